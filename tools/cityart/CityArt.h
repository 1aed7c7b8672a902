#pragma once

#include <string>
#include <vector>

#include "SdfRaster.h"

// The tournament cities at dusk: a sky, the city's landmark and skyline, lit windows and
// their reflection in the water, framed with rounded corners.
namespace cityart {

constexpr int kWidth = 480;
constexpr int kHeight = 280;

struct City {
    // File name under Games/Tournament/Cities/.
    std::string name;
    sdfart::SdfRaster (*draw)();
};

std::vector<City> cities();

}  // namespace cityart
