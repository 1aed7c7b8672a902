#pragma once

#include "Motifs.h"

// The twelve symbols of the ocean machine, by symbol id, on a 300 x 260 picture.
namespace ocean {
constexpr int kWidth = 300;
constexpr int kHeight = 260;
sdfart::SdfRaster symbol(int id, const motifs::Fonts& fonts);
}  // namespace ocean
