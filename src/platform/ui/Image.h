#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DrawContext.h"
#include "platform/core/Geometry.h"
#include "platform/core/PointerHandler.h"
#include "platform/core/Sprite.h"

// A picture filling its view's box: a sprite with a tint, or, without a sprite, a
// plain shape (rounded corners, optional vertical gradient, border and drop shadow)
// so panels and buttons look finished without artwork. Either can be filled only
// in part (horizontal or radial) for bars and timers.
//
// File fields: "sprite" (resource path), "color", "preserveAspect", "fillMethod"
// ("none", "horizontal", "radial360"), "fillAmount", "fillOrigin" ("left", "right",
// "bottom", "top"), "fillClockwise", "style" ("plain", "button", "panel": a look
// derived from the colour, applied before the fields below), "radius",
// "gradientTop", "gradientBottom", "borderWidth", "borderColor", "shadow",
// "raycastTarget" (catches the pointer; default true).
class Image : public Component, public PointerHandler {
  public:
    enum class Style { Plain, Button, Panel };

    void bind(Binder& binder) override;
    void draw(DrawContext& context) override;
    bool blocksPointer() const override { return raycastTarget_; }

    // The sprite shown; null draws the plain shape.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Loads the sprite through the engine's resources; an empty path clears it.
    void setSprite(const std::string& path);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

    float fillAmount() const { return fill_.amount; }
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fill_.method; }
    void setFillMethod(FillMethod method) { fill_.method = method; }
    FillOrigin fillOrigin() const { return fill_.origin; }
    void setFillOrigin(FillOrigin origin) { fill_.origin = origin; }
    void setFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }

    // The plain shape's look (its fill colour is color()).
    const RoundedRectStyle& shape() const { return shape_; }
    void setShape(const RoundedRectStyle& shape) { shape_ = shape; }
    void applyStyle(Style style);
    bool shadow() const { return shadow_; }
    void setShadow(bool shadow) { shadow_ = shadow; }

    void setRaycastTarget(bool catches) { raycastTarget_ = catches; }

    // Multiplies every colour drawn; buttons use it for their pressed and disabled
    // looks without touching the image's own colour.
    Color stateTint() const { return stateTint_; }
    void setStateTint(Color tint) { stateTint_ = tint; }

  protected:
    void awake() override;

  private:
    Rect spriteBox(const Rect& box) const;

    std::string spritePath_;
    std::shared_ptr<Sprite> sprite_;
    Color color_;
    bool preserveAspect_ = false;
    FillMask fill_;
    RoundedRectStyle shape_;
    bool shadow_ = false;
    bool raycastTarget_ = true;
    Color stateTint_;
};
