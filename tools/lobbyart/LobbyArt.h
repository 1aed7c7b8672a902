#pragma once

#include <string>

#include "Motifs.h"

// The lobby: its background and one illustrated tile per game (the name is written over
// the tile's darker bottom band by the game, in the player's language).
namespace lobby {

sdfart::SdfRaster background();                                               // 2560 x 1440
sdfart::SdfRaster tile(const std::string& name, const motifs::Fonts& fonts);  // 600 x 400
// The wheel tile in layers, so the lobby can turn the wheel: the tile without the wheel
// (600 x 400), the wheel (320 x 320, centred 20 px above the tile's centre) and the
// pointer (64 x 64, its tip down, centred on x, 8 px from the tile's top edge).
enum class WheelLayer { Base, Circle, Pointer };
sdfart::SdfRaster wheelLayer(WheelLayer layer);

}  // namespace lobby
