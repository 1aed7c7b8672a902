#include "Catalogue.h"
std::vector<Picture> lobbyPictures() {
    return {};
}
std::vector<Picture> economyPictures() {
    return {};
}
std::vector<Picture> miniGamePictures() {
    return {};
}
