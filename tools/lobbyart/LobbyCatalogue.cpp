/*
 * Lists the lobby's pictures as pairs of an output path and a function that draws it. Nothing is
 * drawn while the list is built; a caller invokes the stored function with the fonts when it wants
 * that picture.
 */
#include "Catalogue.h"
#include "LobbyArt.h"

std::vector<Picture> lobbyPictures() {
    std::vector<Picture> out;
    out.push_back(
        {"GUI/Home/lobby_bg.png", [](const motifs::Fonts&) { return lobby::background(); }});
    for (const char* name : {"Poker", "Tournament", "SlotFruit", "SlotOcean", "BlackJack",
                             "BlackJackClassic", "Baccarat", "Mini777", "Wheel", "FreeCoin"})
        out.push_back({std::string("GUI/Home/Tiles/") + name + ".png",
                       [name = std::string(name)](const motifs::Fonts& fonts) {
                           return lobby::tile(name, fonts);
                       }});
    using lobby::WheelLayer;
    // The init-capture gives each function its own copy of the layer, as it runs after this loop
    // has ended.
    for (const auto& [name, layer] :
         {std::pair{"Wheel_base", WheelLayer::Base}, std::pair{"Wheel_circle", WheelLayer::Circle},
          std::pair{"Wheel_pointer", WheelLayer::Pointer}})
        out.push_back({std::string("GUI/Home/Tiles/") + name + ".png",
                       [layer = layer](const motifs::Fonts&) { return lobby::wheelLayer(layer); }});
    return out;
}
