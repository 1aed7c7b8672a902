#pragma once

#include <filesystem>
#include <functional>

#include "Canvas.h"
#include "Lettering.h"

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
    Canvas poker() const;
    Canvas blackjack() const;
    Canvas baccarat() const;

  private:
    struct Cloth {
        Color centre;
        Color edge;
    };
    static Canvas blank();
    void drawRoom(Canvas& canvas) const;
    // Shadow, padded rail, trim and cloth of a table whose outer edge is `outline`.
    void drawTable(Canvas& canvas, const Outline& outline, float railWidth, const Cloth& cloth,
                   float lightX, float lightY) const;
    void drawChipTray(Canvas& canvas, float cx, float top) const;
    void drawShoe(Canvas& canvas, float cx, float cy) const;
    void drawHalfMoonMarkings(Canvas& canvas, Color ink) const;
    void drawBaccaratSpots(Canvas& canvas) const;

    const Lettering& lettering_;
};
