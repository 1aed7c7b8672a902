#pragma once

#include <memory>
#include <string>

#include "platform/core/Texture.h"

// A named picture: a whole PNG, or one PNG of a sprite folder. Sprites are shared;
// the Resources cache hands out the same one for the same path.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;

    int width() const { return texture ? texture->width() : 0; }
    int height() const { return texture ? texture->height() : 0; }
};
