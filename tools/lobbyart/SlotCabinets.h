#pragma once

#include "Motifs.h"

// The machines' scenery: the cabinet backgrounds, the reel window's frame and backdrop,
// and the plates of the win dialogs and the pay table.
namespace cabinets {

enum class Machine { Fruit, Ocean };
enum class Plate { Win, BigWin, MegaWin, Jackpot, FreeSpin };

sdfart::SdfRaster background(Machine machine);  // 2560 x 1440
sdfart::SdfRaster frame(Machine machine);       // 1640 x 860, the window clear
sdfart::SdfRaster reelWindow(Machine machine);  // 1640 x 860, goes behind the reels
sdfart::SdfRaster plate(Plate plate);           // 1200 x 720
sdfart::SdfRaster paytablePanel();              // 2000 x 1200

}  // namespace cabinets
