#pragma once

#include <any>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "shell/frame/BaseDialog.h"
#include "table/ChatType.h"

// The emoji picker: one item per picture under "Users/Chats/"; a click sends it to
// the table as the player's chat message.
//
// File fields: those of BaseDialog, and "emojiTemplate" (the template path of one
// ChatItem), "panelChat" (where the items go).
class ChatDialogs : public BaseDialog {
  public:
    static constexpr const char* kChatFolder = "Users/Chats";

    void bind(Binder& binder) override;

    // data: the player's id (an int).
    void OnShow(std::any data) override;
    void OnHide() override;
    void ClickChat(const std::string& message, ChatType type);

    std::string emojiTemplate = "GUI/Dialogs/Chats/ChatItem";
    Ref<View> panelChat;

  private:
    void destroyItems();
};
