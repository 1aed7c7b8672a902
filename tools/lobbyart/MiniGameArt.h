#pragma once

#include "Motifs.h"

// The mini games' pictures: the 777 reel window and digits, the lucky wheel's face,
// pointer and hub.
namespace minigames {

sdfart::SdfRaster reelWindow777();                                  // 880 x 360
sdfart::SdfRaster digit777(int digit, const motifs::Fonts& fonts);  // 240 x 280
sdfart::SdfRaster wheelFace();                                      // 1040 x 1040
sdfart::SdfRaster wheelPointer();                                   // 160 x 200
sdfart::SdfRaster wheelHub();                                       // 240 x 240

}  // namespace minigames
