#pragma once

#include <filesystem>
#include <functional>

#include "Lettering.h"
#include "SdfRaster.h"

// The three table backgrounds, each the whole screen: a dim card room, a padded rail and
// the felt with its printed markings. The markings carry no words: the game writes its
// labels over them in the player's language.
class FeltPainter {
  public:
    static constexpr int kWidth = 2560;
    static constexpr int kHeight = 1440;
    // Signed distance to the table's outer edge, negative inside.
    using Outline = std::function<float(float x, float y)>;

    explicit FeltPainter(const Lettering& lettering) : lettering_(lettering) {}

    bool drawAll(const std::filesystem::path& folder) const;
    sdfart::SdfRaster poker() const;
    sdfart::SdfRaster blackjack() const;
    sdfart::SdfRaster baccarat() const;

  private:
    struct Cloth {
        sdfart::Rgba centre;
        sdfart::Rgba edge;
    };
    static sdfart::SdfRaster blank();
    void drawRoom(sdfart::SdfRaster& canvas) const;
    // Shadow, padded rail, trim and cloth of a table whose outer edge is `outline`.
    void drawTable(sdfart::SdfRaster& canvas, const Outline& outline, float railWidth,
                   const Cloth& cloth, float lightX, float lightY) const;
    void drawChipTray(sdfart::SdfRaster& canvas, float cx, float top) const;
    void drawShoe(sdfart::SdfRaster& canvas, float cx, float cy) const;
    void drawHalfMoonMarkings(sdfart::SdfRaster& canvas, sdfart::Rgba ink) const;
    void drawBaccaratSpots(sdfart::SdfRaster& canvas) const;

    const Lettering& lettering_;
};
