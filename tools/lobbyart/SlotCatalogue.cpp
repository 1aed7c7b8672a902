/*
 * Lists the slot machines' pictures, each as a path under the resource root and a function that
 * draws it. Building the list draws nothing: main.cpp filters on the path first and calls the
 * function only for pictures it keeps.
 */
#include <string>

#include "Catalogue.h"
#include "FruitSymbols.h"
#include "OceanSymbols.h"
#include "SlotCabinets.h"

std::vector<Picture> slotPictures() {
    std::vector<Picture> out;
    // The id is captured by value because the function runs long after this loop has ended.
    for (int id = 1; id <= 12; ++id)
        out.push_back({"Games/Slots/Fruit/Symbols/" + std::to_string(id) + ".png",
                       [id](const motifs::Fonts& fonts) { return fruit::symbol(id, fonts); }});
    for (int id = 1; id <= 12; ++id)
        out.push_back({"Games/Slots/Ocean/Symbols/" + std::to_string(id) + ".png",
                       [id](const motifs::Fonts& fonts) { return ocean::symbol(id, fonts); }});
    using cabinets::Machine;
    for (const auto& [name, machine] :
         {std::pair{"Fruit", Machine::Fruit}, std::pair{"Ocean", Machine::Ocean}}) {
        // The name is a plain C string here, so one side must be a std::string for + to join them.
        const std::string folder = std::string("Games/Slots/") + name + "/";
        // C++17 lambdas cannot capture a structured binding directly; machine = machine makes an
        // ordinary copy that outlives the loop.
        out.push_back({folder + "background.png", [machine = machine](const motifs::Fonts&) {
                           return cabinets::background(machine);
                       }});
        out.push_back({folder + "frame.png", [machine = machine](const motifs::Fonts&) {
                           return cabinets::frame(machine);
                       }});
        out.push_back({folder + "reel_window.png", [machine = machine](const motifs::Fonts&) {
                           return cabinets::reelWindow(machine);
                       }});
    }
    using cabinets::Plate;
    for (const auto& [name, plate] :
         {std::pair{"win_plate", Plate::Win}, std::pair{"bigwin", Plate::BigWin},
          std::pair{"megawin", Plate::MegaWin}, std::pair{"jackpot", Plate::Jackpot},
          std::pair{"freespin", Plate::FreeSpin}})
        out.push_back({std::string("Games/Slots/Common/") + name + ".png",
                       [plate = plate](const motifs::Fonts&) { return cabinets::plate(plate); }});
    out.push_back({"Games/Slots/Common/paytable_panel.png",
                   [](const motifs::Fonts&) { return cabinets::paytablePanel(); }});
    return out;
}
