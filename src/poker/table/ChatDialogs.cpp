/*
 * Fills the panel with one clickable item per chat picture each time the dialog is shown, and
 * empties it again on hiding. A click travels from the ChatItem through its callback to ClickChat,
 * which passes it to the PokerGame in the scene and closes the dialog.
 */
#include "poker/table/ChatDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "poker/table/ChatItem.h"
#include "poker/table/PokerGame.h"

void ChatDialogs::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.value("emojiTemplate", emojiTemplate);
    binder.view("panelChat", panelChat);
}

void ChatDialogs::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    // Items of an earlier showing go first, so showing the dialog twice does not double them.
    destroyItems();
    if (!panelChat)
        return;
    Resources& resources = Engine::current().resources();
    auto sprites = resources.sprites(kChatFolder);
    // Numbered pictures in number order ("2" before "10").
    std::stable_sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) {
        // atoi gives 0 for a name that does not start with a number, so such pictures come before
        // "1", and the stable sort keeps their order.
        return std::atoi(a->name.c_str()) < std::atoi(b->name.c_str());
    });
    Ref<ChatDialogs> self(this);
    for (const auto& sprite : sprites) {
        View* made = resources.instantiate(emojiTemplate, *panelChat);
        ChatItem* item = made ? made->getComponent<ChatItem>() : nullptr;
        if (!item) {
            // A template without a ChatItem would leave a dead view in the panel, so the view is
            // removed and the picture skipped.
            if (made)
                made->destroy();
            continue;
        }
        item->ParseData(sprite, sprite->name, [self](const std::string& message, ChatType type) {
            if (self)
                self->ClickChat(message, type);
        });
    }
}

void ChatDialogs::ClickChat(const std::string& message, ChatType type) {
    // Yields null when the dialog was shown with anything but an int; nothing is sent then, but
    // the dialog still closes.
    const int* playerId = std::any_cast<int>(&data);
    PokerGame* game = Engine::current().sceneRoot().getComponentInChildren<PokerGame>();
    if (game && playerId)
        game->OnChat(*playerId, message, type);
    OnCloseDialog();
}

void ChatDialogs::OnHide() {
    destroyItems();
    BaseDialog::OnHide();
}

// Removes every child of panelChat, whoever put it there. The children are gathered into a
// separate list first, because destroying one may change the list being walked.
void ChatDialogs::destroyItems() {
    if (!panelChat)
        return;
    std::vector<Ref<View>> items;
    for (const auto& child : panelChat->children())
        items.emplace_back(child.get());
    for (auto& item : items) {
        if (item)
            item->destroy();
    }
}
