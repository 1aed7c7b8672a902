#pragma once

#include <string>

#include "Motifs.h"

// The lobby: its background and one illustrated tile per game (the name is written over
// the tile's darker bottom band by the game, in the player's language).
namespace lobby {

sdfart::Raster background();                                               // 2560 x 1440
sdfart::Raster tile(const std::string& name, const motifs::Fonts& fonts);  // 600 x 400

}  // namespace lobby
