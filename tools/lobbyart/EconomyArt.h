#pragma once

#include <string>

#include "Motifs.h"

// The economy's pictures: coins, gifts, the daily calendar's cells, the shop's coin packs
// and badges, the mission badges and the buy-in chips.
namespace economy {

sdfart::Raster coin();           // 96 x 96
sdfart::Raster coinsPile();      // 240 x 180
sdfart::Raster gift(bool open);  // 320 x 320
enum class Cell { Plain, Today, Done };
sdfart::Raster calendarCell(Cell cell);            // 260 x 300
sdfart::Raster shopPack(int size);                 // 280 x 220, size 1..6
sdfart::Raster badgeBest();                        // 160 x 160
sdfart::Raster noAds(const motifs::Fonts& fonts);  // 128 x 128
sdfart::Raster glowRays();                         // 400 x 400
sdfart::Raster checkDone();                        // 128 x 128
sdfart::Raster missionBadge(const std::string& game, const motifs::Fonts& fonts);  // 176 x 176
sdfart::Raster buyinChips();                                                       // 440 x 300

}  // namespace economy
