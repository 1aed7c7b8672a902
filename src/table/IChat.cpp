/*
 * Pops one chat bubble at a time, either the text panel or the emoji picture. OnChat stops
 * whatever is still running, lets one of the prepare methods hide the other view and fill its own,
 * then hands that view to the PopBubble sequence, which grows it, holds it and shrinks it. The id
 * in seq links a new message to the old sequence; 0 means there is none to stop.
 */
#include "table/IChat.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"

void IChat::bind(Binder& binder) {
    binder.view("panel", panel);
    binder.component("txtMessage", txtMessage);
    binder.component("imgEmoji", imgEmoji);
}

void IChat::OnChat(const std::string& message, ChatType chatType, float timeDelay) {
    stopRunning();
    View* bubble = chatType == ChatType::Emoji ? prepareEmoji(message) : prepareMessage(message);
    if (!bubble)
        return;
    // At scale 0 the active view stays invisible through timeDelay, until PopBubble grows it.
    bubble->setLocalScale({0, 0});
    bubble->setActive(true);
    seq = startSequence(PopBubble(bubble, timeDelay));
}

void IChat::OnClear() {
    if (panel)
        panel->setActive(false);
    if (imgEmoji)
        imgEmoji->view().setActive(false);
}

View* IChat::prepareEmoji(const std::string& message) {
    if (!imgEmoji)
        return nullptr;
    if (panel)
        panel->setActive(false);
    std::string path = kEmojiFolder + message;
    Resources& resources = Engine::current().resources();
    if (!resources.exists(path))
        return nullptr;
    auto sprite = resources.sprite(path);
    if (!sprite)
        return nullptr;
    imgEmoji->setSprite(sprite);
    return &imgEmoji->view();
}

View* IChat::prepareMessage(const std::string& message) {
    if (imgEmoji)
        imgEmoji->view().setActive(false);
    if (!panel)
        return nullptr;
    if (txtMessage)
        txtMessage->setText(message);
    return panel.get();
}

void IChat::stopRunning() {
    if (seq)
        stopSequence(seq);
    seq = 0;
    if (panel)
        Tweens::killTarget(panel.get());
    if (imgEmoji)
        Tweens::killTarget(&imgEmoji->view());
}

Sequence IChat::PopBubble(Ref<View> bubble, float timeDelay) {
    co_await Wait(timeDelay);
    // The view can be destroyed during a wait, so the Ref is tested again before the next tween.
    if (!bubble)
        co_return;
    Tweens::scaleTo(bubble, 1, kPopSeconds).ease(Ease::Linear);
    // Covers the growth and the stay: 0.2 + 2.0 = 2.2 s pass before the shrinking starts.
    co_await Wait(kPopSeconds + kStaySeconds);
    if (!bubble)
        co_return;
    Tweens::scaleTo(bubble, 0, kPopSeconds).ease(Ease::Linear);
    co_await Wait(kPopSeconds);
    seq = 0;
    OnClear();
}
