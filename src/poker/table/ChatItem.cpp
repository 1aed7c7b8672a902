/*
 * Holds a picture, its message and a callback; a click hands the message and Type to that
 * callback. ParseData has to run first, as a click without a callback does nothing.
 */
#include "poker/table/ChatItem.h"

#include "platform/core/Binder.h"

void ChatItem::bind(Binder& binder) {
    int type = static_cast<int>(Type);
    binder.value("Type", type);
    // Any number other than the one for Message becomes Emoji, so Type never holds a value outside
    // the enum.
    Type = type == static_cast<int>(ChatType::Message) ? ChatType::Message : ChatType::Emoji;
    binder.component("imgChat", imgChat);
    binder.handler("OnClickChat", [this](const std::string&) { OnClickChat(); });
}

void ChatItem::ParseData(std::shared_ptr<Sprite> spr, const std::string& text, Callback onClick) {
    message = text;
    callback = std::move(onClick);
    if (imgChat)
        imgChat->setSprite(std::move(spr));
}

void ChatItem::OnClickChat() {
    if (callback)
        callback(message, Type);
}
