/*
 * Draws either a sprite or a styled rounded rectangle, centred on the view's origin. Binding only
 * records the sprite's path; awake loads it through the engine's resources. The sprite is tinted
 * by color_ times stateTint_, while the shape keeps its own gradient and border colours, which
 * applyStyle computes from color_ at the moment it is called. draw combines these with the state
 * tint on a copy, so the stored look is unchanged from one frame to the next.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/BindChoice.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/View.h"

namespace {

// Marks a gradient colour the file did not give.
constexpr Color kUnset{1, 2, 3, 0};

// Alpha is kept. The clamp stops a factor above 1 from wrapping the byte, and fractions are cut
// off: 52 * 0.85 = 44.2 gives 44.
Color scaleColor(Color color, float factor) {
    auto channel = [factor](std::uint8_t c) {
        return static_cast<std::uint8_t>(std::clamp(c * factor, 0.0f, 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// Towards white by amount (0..1), keeping alpha.
Color lighten(Color color, float amount) {
    // 52 lightened by 0.22 is 52 + 203 * 0.22 = 96.66, stored as 96; 255 stays 255.
    auto channel = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(c + (255 - c) * amount);
    };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// Channels act as fractions of 255, so white with full alpha changes nothing. Adding 127 rounds to
// the nearest value: 200 by 200 is 156.86 and gives 157, where plain division would give 156.
Color multiply(Color a, Color b) {
    auto channel = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// The marker goes in when there is no colour yet; if it comes back unchanged, the optional stays
// empty and no gradient colour is set. A file colour equal to the marker therefore counts as not
// given.
void bindOptionalColor(Binder& binder, std::string_view field, std::optional<Color>& target) {
    Color given = target.value_or(kUnset);
    binder.value(field, given);
    if (given != kUnset)
        target = given;
}

constexpr float kShadowOffset = 4;
constexpr Color kShadowColor{0, 0, 0, 80};

}  // namespace

void Image::bind(Binder& binder) {
    binder.value("sprite", spritePath_);
    binder.value("color", color_);
    binder.value("preserveAspect", preserveAspect_);
    bindChoice(binder, "fillMethod", fill_.method,
               {{"none", FillMethod::None},
                {"horizontal", FillMethod::Horizontal},
                {"radial360", FillMethod::Radial360}});
    binder.value("fillAmount", fill_.amount);
    // Passes the raw file value through the setter to bring it into 0..1.
    setFillAmount(fill_.amount);
    bindChoice(binder, "fillOrigin", fill_.origin,
               {{"left", FillOrigin::Left},
                {"right", FillOrigin::Right},
                {"bottom", FillOrigin::Bottom},
                {"top", FillOrigin::Top}});
    binder.value("fillClockwise", fill_.clockwise);
    Style style = Style::Plain;
    bindChoice(binder, "style", style,
               {{"plain", Style::Plain}, {"button", Style::Button}, {"panel", Style::Panel}});
    // Plain is the default here and is not applied, as it would reset a shape and shadow already
    // set. color_ has been bound by now, which the other styles need for their derived colours.
    if (style != Style::Plain)
        applyStyle(style);
    binder.value("radius", shape_.radius);
    bindOptionalColor(binder, "gradientTop", shape_.gradientTop);
    bindOptionalColor(binder, "gradientBottom", shape_.gradientBottom);
    binder.value("borderWidth", shape_.borderWidth);
    binder.value("borderColor", shape_.borderColor);
    binder.value("shadow", shadow_);
    binder.value("raycastTarget", raycastTarget_);
}

// A sprite already set in code is kept rather than replaced by the one at the path.
void Image::awake() {
    if (!sprite_ && !spritePath_.empty())
        setSprite(spritePath_);
}

void Image::setSprite(const std::string& path) {
    spritePath_ = path;
    // Without an engine there is nothing to load from, but the path is already stored, so awake
    // can still load it later.
    if (path.empty() || !Engine::hasCurrent()) {
        sprite_.reset();
        return;
    }
    sprite_ = Engine::current().resources().sprite(path);
}

void Image::setFillAmount(float amount) {
    fill_.amount = std::clamp(amount, 0.0f, 1.0f);
}

// A later setColor does not update the gradient or border; call this again after it to derive them
// from the new colour. Plain resets the whole shape, while the other two overwrite just the fields
// they name.
void Image::applyStyle(Style style) {
    switch (style) {
        case Style::Plain:
            shape_ = RoundedRectStyle{};
            shadow_ = false;
            break;
        case Style::Button:
            shape_.radius = 14;
            shape_.gradientTop = lighten(color_, 0.22f);
            shape_.gradientBottom = scaleColor(color_, 0.85f);
            shape_.borderWidth = 2;
            shape_.borderColor = scaleColor(color_, 0.6f);
            shadow_ = true;
            break;
        case Style::Panel:
            shape_.radius = 18;
            shape_.gradientTop = lighten(color_, 0.08f);
            shape_.gradientBottom = scaleColor(color_, 0.9f);
            shape_.borderWidth = 2;
            shape_.borderColor = lighten(color_, 0.3f);
            shadow_ = true;
            break;
    }
}

// Fits the sprite's proportions inside the box by shrinking one side. A square sprite in a 200 by
// 100 box has aspect 1 against the box's 2, so the width becomes 100 and the result is {-50, -50,
// 100, 100}. The size checks also keep the divisions below from dividing by zero.
Rect Image::spriteBox(const Rect& box) const {
    if (!preserveAspect_ || !sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0)
        return box;
    float aspect = static_cast<float>(sprite_->width()) / static_cast<float>(sprite_->height());
    float width = box.width, height = box.height;
    if (width / height > aspect)
        width = height * aspect;
    else
        height = width / aspect;
    return {-width / 2, -height / 2, width, height};
}

void Image::draw(DrawContext& context) {
    Vec2 size = view().size();
    Rect box{-size.x / 2, -size.y / 2, size.x, size.y};
    Color tint = multiply(color_, stateTint_);
    // A sprite without a texture falls through to the shape; with one, shape and shadow are not
    // drawn.
    if (sprite_ && sprite_->texture) {
        context.drawSprite(*sprite_, spriteBox(box), tint, fill_);
        return;
    }
    // The shadow is drawn without the fill mask, so under a partly filled image it would show the
    // full box.
    if (shadow_ && fill_.method == FillMethod::None) {
        RoundedRectStyle shadow;
        shadow.fill = kShadowColor.withAlpha(tint.a / 255.0f);
        shadow.radius = shape_.radius + 1;
        // One unit wider on each side and 4 lower: a 100 by 40 box at (-50, -20) gets a 102 by 40
        // shadow at (-51, -24). It is drawn first so that the shape covers it.
        context.fillRoundedRect(
            {box.left - 1, box.bottom - kShadowOffset, box.width + 2, box.height}, shadow);
    }
    RoundedRectStyle look = shape_;
    look.fill = tint;
    if (look.gradientTop)
        look.gradientTop = multiply(*look.gradientTop, stateTint_);
    if (look.gradientBottom)
        look.gradientBottom = multiply(*look.gradientBottom, stateTint_);
    look.borderColor = multiply(look.borderColor, stateTint_);
    context.fillRoundedRect(box, look, fill_);
}
