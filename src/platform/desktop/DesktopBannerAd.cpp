/*
 * Imitates a banner advert with a coloured strip in the current scene. A load waits on a timer
 * before it counts as loaded, and show does nothing until then. Hiding removes the strip but
 * leaves the advert loaded, so it can be shown again without another load.
 */
#include "platform/desktop/DesktopBannerAd.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/desktop/DesktopTimers.h"
#include "platform/ui/Image.h"
#include "platform/ui/SortingOverride.h"
#include "platform/ui/Text.h"

namespace {

constexpr Vec2 kBannerSize{728, 90};
constexpr float kCanvasHalfHeight = 360;

}  // namespace

DesktopBannerAd::DesktopBannerAd(std::string network, std::string unitId, Position position,
                                 DesktopAdSettings settings)
    : network_(std::move(network)),
      unitId_(std::move(unitId)),
      position_(position),
      settings_(settings) {}

DesktopBannerAd::~DesktopBannerAd() {
    *alive_ = false;
    hide();
}

void DesktopBannerAd::load() {
    if (loading_ || isLoaded_ || settings_.noFill)
        return;
    loading_ = true;
    // The timer can fire after the banner is destroyed, so the callback checks this flag before it
    // touches a member.
    std::weak_ptr<bool> alive = alive_;
    DesktopTimers::after(settings_.loadDelay, [this, alive] {
        auto living = alive.lock();
        if (!living || !*living)
            return;
        loading_ = false;
        isLoaded_ = true;
        // Runs a copy, so a handler that sets another one does not destroy itself while running.
        if (auto loaded = loaded_)
            loaded();
    });
}

void DesktopBannerAd::show() {
    if (!isLoaded_ || strip_ || !Engine::hasCurrent())
        return;
    View* strip = Engine::current().sceneRoot().createChild(kViewName);
    // Centre of the strip, half its height inside the edge: 360 - 90 / 2 = 315, or -315 at the
    // bottom.
    float edge = kCanvasHalfHeight - kBannerSize.y / 2;
    strip->setLocalPosition({0, position_ == Position::Top ? edge : -edge});
    strip->setSize(kBannerSize);
    strip->addComponent<SortingOverride>("Overlay", 900);
    auto* image = strip->addComponent<Image>();
    image->setColor({38, 62, 120, 255});
    image->applyStyle(Image::Style::Panel);
    View* label = strip->createChild("Label");
    label->setFillParent(true);
    auto* text = label->addComponent<Text>();
    text->setText(fmt::format("Test banner from {} · unit {}", network_, unitId_));
    text->setFontSize(22);
    text->setRichText(false);
    strip_ = strip;
}

void DesktopBannerAd::hide() {
    if (View* strip = strip_.get())
        strip->destroy();
    strip_.reset();
}
