#pragma once

#include <string>

#include "Motifs.h"

// The economy's pictures: coins, gifts, the daily calendar's cells, the shop's coin packs
// and badges, the mission badges and the buy-in chips.
namespace economy {

sdfart::SdfRaster coin();           // 96 x 96
sdfart::SdfRaster coinsPile();      // 240 x 180
sdfart::SdfRaster gift(bool open);  // 320 x 320
enum class Cell { Plain, Today, Done };
sdfart::SdfRaster calendarCell(Cell cell);            // 260 x 300
sdfart::SdfRaster shopPack(int size);                 // 280 x 220, size 1..6
sdfart::SdfRaster badgeBest();                        // 160 x 160
sdfart::SdfRaster noAds(const motifs::Fonts& fonts);  // 128 x 128
sdfart::SdfRaster glowRays();                         // 400 x 400
sdfart::SdfRaster checkDone();                        // 128 x 128
sdfart::SdfRaster missionBadge(const std::string& game, const motifs::Fonts& fonts);  // 176 x 176
sdfart::SdfRaster buyinChips();                                                       // 440 x 300

}  // namespace economy
