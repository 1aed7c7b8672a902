#include "Catalogue.h"
std::vector<Picture> economyPictures() {
    return {};
}
std::vector<Picture> miniGamePictures() {
    return {};
}
