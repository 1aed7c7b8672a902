/*
 * Opens and closes a dialog by tweening its panel's scale and its optional backdrop's alpha. open_
 * changes at once while the view stays active until the closing tween completes, so the two differ
 * during that time.
 */
#include "dev/DemoDialog.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/core/View.h"

void DemoDialog::bind(Binder& binder) {
    binder.view("panel", panel_, true);
    binder.view("backdrop", backdrop_);
    binder.handler("OnClickClose", [this](const std::string&) { close(); });
}

void DemoDialog::show() {
    open_ = true;
    view().setActive(true);
    view().setAsLastSibling();
    if (panel_) {
        // A closing tween may still be running; left alone it would shrink the panel again and
        // then hide the dialog just shown.
        Tweens::killTarget(panel_.get());
        panel_->setLocalScale({0, 0});
        Tweens::scaleTo(panel_, 1, kAnimationSeconds).ease(Ease::OutBack);
    }
    if (backdrop_) {
        Tweens::killTarget(backdrop_.get());
        backdrop_->setAlpha(0);
        Tweens::fadeTo(backdrop_, 1, kAnimationSeconds);
    }
}

void DemoDialog::close() {
    if (!open_)
        return;
    open_ = false;
    Ref<View> self(&view());
    auto hide = [self] {
        if (self)
            self->setActive(false);
    };
    // With no panel there is no tween whose completion could hide the view, so it is hidden at
    // once.
    if (!panel_) {
        hide();
        return;
    }
    Tweens::killTarget(panel_.get());
    Tweens::scaleTo(panel_, 0, kAnimationSeconds).ease(Ease::InBack).onComplete(hide);
    if (backdrop_) {
        Tweens::killTarget(backdrop_.get());
        Tweens::fadeTo(backdrop_, 0, kAnimationSeconds);
    }
}
