#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Image.h"
#include "table/ChatType.h"

// One choice of the chat picker: a picture that sends its message when clicked.
//
// File fields: "Type" (0 message, 1 emoji), "imgChat". Handler offered: "OnClickChat".
class ChatItem : public Behaviour {
  public:
    using Callback = std::function<void(const std::string& message, ChatType type)>;

    void bind(Binder& binder) override;

    void ParseData(std::shared_ptr<Sprite> spr, const std::string& message, Callback callback);
    void OnClickChat();

    ChatType Type = ChatType::Emoji;
    std::string message;
    Ref<Image> imgChat;
    Callback callback;
};
