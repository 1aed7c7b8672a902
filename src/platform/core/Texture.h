#pragma once

// A picture the graphics device can draw, in its own pixel size.
class Texture {
  public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};
