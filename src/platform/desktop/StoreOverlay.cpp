/*
 * Builds a purchase confirmation sheet and turns whichever way it ends into a single answer. open
 * attaches the component to a fresh root, stores the callback and then builds the panel. The
 * buttons lead to buy or cancel, the back key to cancel, and each of those answers before
 * destroying the view. All endings, onDestroy included, pass through answerOnce, which empties
 * answer_ so that later calls do nothing.
 */
#include "platform/desktop/StoreOverlay.h"

#include "platform/core/View.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Above the dialogs, the toasts, the loading overlay and the adverts.
constexpr int kSortingOrder = 1100;

constexpr Color kBackdrop{4, 8, 16, 220};
constexpr Color kSheetTop{250, 250, 252, 255};
constexpr Color kSheetBottom{226, 230, 238, 255};
constexpr Color kInk{28, 32, 44, 255};
constexpr Color kMuted{104, 112, 130, 255};
constexpr Color kBuyTop{46, 160, 90, 255};
constexpr Color kBuyBottom{24, 118, 62, 255};
constexpr Color kCancelTop{214, 218, 228, 255};
constexpr Color kCancelBottom{186, 192, 206, 255};
constexpr Color kWhite{255, 255, 255, 255};

}  // namespace

StoreOverlay* StoreOverlay::open(const std::string& product, const std::string& price,
                                 Answer answer) {
    View* root = createRoot(kViewName, kSortingOrder, kBackdrop);
    // The answer is not called in this case, so the null result is the caller's only sign that no
    // purchase was asked for.
    if (!root)
        return nullptr;
    auto* overlay = root->addComponent<StoreOverlay>();
    overlay->answer_ = std::move(answer);
    overlay->build(product, price);
    return overlay;
}

void StoreOverlay::build(const std::string& product, const std::string& price) {
    View* panel = addView(view(), "Panel", {0, 0}, {640, 400});
    addShape(*panel, kSheetTop, kSheetBottom, 26, {160, 168, 186, 255}, 2);
    addText(*panel, "Store", {0, 160}, {560, 36}, "Sandbox Store", 24, kMuted, true);
    addText(*panel, "Heading", {0, 112}, {560, 44}, "Confirm your in-app purchase", 30, kInk, true);
    addText(*panel, "Product", {0, 48}, {580, 44}, product, 26, kInk);
    addText(*panel, "Price", {0, -8}, {560, 56}, price, 44, kInk, true);
    addText(*panel, "Note", {0, -62}, {580, 30}, "Test purchase: you will not be charged.", 20,
            kMuted);

    // The two buttons are 240 wide with positions 280 apart, which leaves a gap of 40. A radius of
    // 36 is half their height of 72, so their ends are fully round.
    View* cancel = addView(*panel, "Cancel", {-140, -140}, {240, 72});
    addShape(*cancel, kCancelTop, kCancelBottom, 36);
    addText(*cancel, "Label", {0, 0}, {240, 72}, "Cancel", 28, kInk, true);
    // The listener goes through a Ref and a null test instead of a bare this, so a press does
    // nothing once the overlay can no longer be reached.
    cancel->addComponent<Button>()->addListener([self = Ref<StoreOverlay>(this)] {
        if (StoreOverlay* overlay = self.get())
            overlay->cancel();
    });

    View* buy = addView(*panel, "Buy", {140, -140}, {240, 72});
    addShape(*buy, kBuyTop, kBuyBottom, 36);
    addText(*buy, "Label", {0, 0}, {240, 72}, "Buy", 30, kWhite, true);
    buy->addComponent<Button>()->addListener([self = Ref<StoreOverlay>(this)] {
        if (StoreOverlay* overlay = self.get())
            overlay->buy();
    });
}

void StoreOverlay::buy() {
    answerOnce(true);
    view().destroy();
}

void StoreOverlay::cancel() {
    answerOnce(false);
    view().destroy();
}

void StoreOverlay::answerOnce(bool bought) {
    // The callback is moved out and the member cleared before the call, so a callback that takes
    // the overlay down cannot be called again through onDestroy. The explicit null is needed
    // because a moved-from std::function is not guaranteed to be empty.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (answer)
        answer(bought);
}

void StoreOverlay::onBack() {
    cancel();
}

// Covers removal without a choice; after buy or cancel the answer is already spent and this has no
// effect.
void StoreOverlay::onDestroy() {
    answerOnce(false);
}
