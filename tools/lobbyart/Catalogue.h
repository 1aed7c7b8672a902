#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Motifs.h"

// Every picture the generator draws: its path under the resource root and how to draw it.
struct Picture {
    std::string path;
    std::function<sdfart::SdfRaster(const motifs::Fonts&)> draw;
};

std::vector<Picture> slotPictures();
std::vector<Picture> lobbyPictures();
std::vector<Picture> economyPictures();
std::vector<Picture> miniGamePictures();
