/*
 * Shows a pretend advert and reports how it ended. open() creates the root view, fills in the
 * state and builds the panel; after that update() counts remaining_ down and refresh() copies the
 * state into the text, the progress bar and the close button. Running out goes through finish(),
 * which sets ranOut_. Closing destroys the view, and onDestroy() then makes the closing report, so
 * a scene that goes away reports in the same way as a click.
 */
#include "platform/desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/View.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Above the dialogs, the toasts and the loading overlay.
constexpr int kSortingOrder = 1000;

constexpr Color kBackdrop{6, 10, 20, 235};
constexpr Color kPanelTop{38, 62, 120, 255};
constexpr Color kPanelBottom{16, 24, 52, 255};
constexpr Color kGold{233, 196, 106, 255};
constexpr Color kPale{226, 232, 245, 255};
constexpr Color kMuted{150, 163, 190, 255};

}  // namespace

AdOverlay* AdOverlay::open(Kind kind, const std::string& network, const std::string& unitId,
                           double seconds, Handlers handlers) {
    View* root = createRoot(kViewName, kSortingOrder, kBackdrop);
    if (!root)
        return nullptr;
    auto* overlay = root->addComponent<AdOverlay>();
    overlay->kind_ = kind;
    // A negative length counts as zero, which update() treats as run out on its first call.
    overlay->length_ = std::max(0.0, seconds);
    overlay->remaining_ = overlay->length_;
    overlay->handlers_ = std::move(handlers);
    // build() reads kind_ to choose the title and the progress bar, so the fields are set before
    // it. The refresh() after it puts the first countdown text in place and hides an
    // interstitial's close button before any update.
    overlay->build(network, unitId);
    overlay->refresh();
    return overlay;
}

void AdOverlay::build(const std::string& network, const std::string& unitId) {
    bool video = kind_ == Kind::RewardedVideo;
    View* panel = addView(view(), "Panel", {0, 0}, {980, 560});
    addShape(*panel, kPanelTop, kPanelBottom, 22, kGold, 3);

    View* badge = addView(*panel, "Badge", {-420, 240}, {90, 40});
    addShape(*badge, kGold, kGold, 10);
    addText(*badge, "Label", {0, 0}, {90, 40}, "AD", 22, {40, 28, 6, 255}, true);
    addText(*panel, "Kind", {0, 240}, {600, 40}, video ? "Rewarded video" : "Interstitial", 26,
            kMuted);

    // The advert's "creative": what a player would see from a real network.
    View* creative = addView(*panel, "Creative", {0, 40}, {820, 300});
    addShape(*creative, {196, 52, 62, 255}, {96, 18, 40, 255}, 16);
    addText(*creative, "Headline", {0, 70}, {760, 80}, "Royal Flush Resort", 54, kGold, true);
    addText(*creative, "Pitch", {0, -10}, {760, 50}, "Spin, win and relax by the sea", 28, kPale);
    addText(*creative, "Source", {0, -100}, {760, 36},
            fmt::format("Test advert from {} · unit {}", network, unitId), 20, kPale);

    if (video) {
        View* bar = addView(*panel, "Progress", {0, -165}, {820, 18});
        addShape(*bar, {10, 14, 30, 255}, {10, 14, 30, 255}, 9);
        View* fill = addView(*bar, "Fill", {0, 0}, {820, 18});
        // The fill always spans the whole bar; progress shows through the fill amount set in
        // refresh(), not through the view's size.
        fill->setFillParent(true);
        progress_ = addShape(*fill, kGold, {200, 150, 50, 255}, 9);
        progress_->setFillMethod(FillMethod::Horizontal);
        progress_->setFillOrigin(FillOrigin::Left);
        progress_->setRaycastTarget(false);
    }
    countdown_ = addText(*panel, "Countdown", {0, -220}, {820, 44}, "", 28, kPale, true);

    View* close = addView(*panel, "Close", {440, 230}, {64, 64});
    addShape(*close, {235, 238, 245, 255}, {180, 186, 200, 255}, 32, {20, 24, 40, 255}, 2);
    // The listener holds a Ref and not a bare pointer, so a click that arrives after the overlay
    // was destroyed does nothing.
    close->addComponent<Button>()->addListener([self = Ref<AdOverlay>(this)] {
        if (AdOverlay* overlay = self.get())
            overlay->close();
    });
    addText(*close, "Label", {0, 2}, {64, 64}, "✕", 34, {20, 24, 40, 255}, true);
    closeButton_ = close;
}

bool AdOverlay::canClose() const {
    return kind_ == Kind::RewardedVideo || remaining_ <= 0;
}

void AdOverlay::refresh() {
    // Rounding up keeps the count from showing 0 while time is left: 4.2 seconds reads as 5, and
    // 0.3 as 1.
    int seconds = static_cast<int>(std::ceil(std::max(0.0, remaining_)));
    std::string text;
    if (kind_ == Kind::RewardedVideo)
        text = ranOut_ ? "Reward earned! You can close the video"
                       : fmt::format("Reward in {} s", seconds);
    else
        text = remaining_ > 0 ? fmt::format("You can close this ad in {} s", seconds)
                              : "Thanks for watching";
    // The Refs are checked because the ranOut handler may have destroyed the overlay just before
    // update() calls this.
    if (countdown_ && countdown_->text() != text)
        countdown_->setText(text);
    // With a length of 15 and 6 seconds left the bar is at 1 - 6/15 = 0.6. A zero length would
    // divide by zero, so it counts as full.
    if (progress_)
        progress_->setFillAmount(length_ > 0 ? static_cast<float>(1 - remaining_ / length_) : 1);
    if (closeButton_)
        closeButton_->setActive(canClose());
}

void AdOverlay::update(float dt) {
    if (remaining_ > 0) {
        remaining_ -= dt;
        // Repeated subtraction of frame times can leave a tiny remainder, which would hold the end
        // back by another frame.
        if (remaining_ <= 1e-6) {
            remaining_ = 0;
            finish();
        }
    } else if (!ranOut_) {
        finish();
    }
    refresh();
}

void AdOverlay::onBack() {
    close();
}

void AdOverlay::finish() {
    ranOut_ = true;
    if (kind_ == Kind::RewardedVideo && handlers_.ranOut)
        handlers_.ranOut();
}

void AdOverlay::close() {
    if (canClose())
        view().destroy();
}

void AdOverlay::dismiss() {
    // Emptying the handlers before the destroy is what keeps onDestroy() silent.
    handlers_ = {};
    view().destroy();
}

void AdOverlay::onDestroy() {
    // The handler is moved out and the rest cleared before the call, so nothing it sets off can
    // report a second time. A rewarded video closed early passes false.
    auto closed = std::move(handlers_.closed);
    handlers_ = {};
    if (closed)
        closed(ranOut_);
}
