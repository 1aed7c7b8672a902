/*
 * Keeps the ticker moving as a loop of two tweens: OnFinish drops a new text in and its completion
 * calls OnStart, whose scroll calls OnFinish again. Enabling starts the loop, and disabling breaks
 * it by killing the tweens tagged with this object.
 */
#include "shell/startup/MessageRun.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Tweens.h"
#include "platform/services/Utf8.h"
#include "shell/startup/MessageRunManager.h"

namespace {
// Width per character, as a share of the font size, when nothing can measure text.
constexpr float kEstimatedCharWidth = 0.55f;
}  // namespace

void MessageRun::bind(Binder& binder) {
    binder.component("txtMessage", txtMessage);
    binder.value("size", size);
}

void MessageRun::onEnable() {
    if (txtMessage)
        txtMessage->setWrap(false);
    OnFinish();
}

void MessageRun::onDisable() {
    if (Engine::hasCurrent())
        Tweens::killTag(this);
}

void MessageRun::OnFinish() {
    // Returning here starts no tween, so the loop stays stopped until the next enable.
    if (!txtMessage || !MessageRunManager::Instance())
        return;
    txtMessage->setText(MessageRunManager::Instance()->getMessage());
    View& label = txtMessage->view();
    const float width = preferredWidth();
    label.setSize({width, label.size().y});
    // Half the width puts the label's left edge at x 0: a 400-wide text starts at x 200.
    label.setLocalPosition({width / 2, kDropHeight});
    Tweens::moveYTo(&label, 0, kDropSeconds).ease(Ease::Linear).tag(this).onComplete([this] {
        OnStart();
    });
}

void MessageRun::OnStart() {
    if (!txtMessage)
        return;
    View& label = txtMessage->view();
    // For size 1080 and width 400 this is -(540 + 200) = -740, where the label's right edge meets
    // the strip's left edge at -540. The duration is fixed, so longer texts scroll faster.
    const float endX = -(size / 2 + label.size().x / 2);
    Tweens::moveXTo(&label, endX, kScrollSeconds)
        .ease(Ease::Linear)
        .delay(kPauseSeconds)
        .tag(this)
        .onComplete([this] { OnFinish(); });
}

float MessageRun::preferredWidth() {
    if (GraphicsDevice* device = Engine::current().graphics())
        return txtMessage->layout(*device).extent.x;
    // Counts characters, not bytes: 20 characters at font size 40 give 20 * 40 * 0.55 = 440.
    return static_cast<float>(Utf8::length(txtMessage->shownText())) * txtMessage->fontSize() *
           kEstimatedCharWidth;
}
