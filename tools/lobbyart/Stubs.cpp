/*
 * Gives main.cpp's loop over picture groups an empty mini game list.
 */
#include "Catalogue.h"
std::vector<Picture> miniGamePictures() {
    return {};
}
