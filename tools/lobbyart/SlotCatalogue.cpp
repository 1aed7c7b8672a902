#include <string>

#include "Catalogue.h"
#include "FruitSymbols.h"
#include "OceanSymbols.h"

std::vector<Picture> slotPictures() {
    std::vector<Picture> out;
    for (int id = 1; id <= 12; ++id)
        out.push_back({"Games/Slots/Fruit/Symbols/" + std::to_string(id) + ".png",
                       [id](const motifs::Fonts& fonts) { return fruit::symbol(id, fonts); }});
    for (int id = 1; id <= 12; ++id)
        out.push_back({"Games/Slots/Ocean/Symbols/" + std::to_string(id) + ".png",
                       [id](const motifs::Fonts& fonts) { return ocean::symbol(id, fonts); }});
    return out;
}
