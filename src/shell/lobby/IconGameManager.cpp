/*
 * Filters the lobby tiles by type and resizes their grid to match. awake hooks the toggles to the
 * OnClick handlers, which go through showOnly to switch tiles on or off. fitColumns then counts
 * the active tiles, so it has to run after the switching.
 */
#include "shell/lobby/IconGameManager.h"

#include <algorithm>

#include "platform/core/Binder.h"
#include "platform/core/View.h"

void IconGameManager::bind(Binder& binder) {
    binder.component("scrollRect", scrollRect);
    binder.components("games", games);
    binder.component("layout", layout_);
    binder.component("toggleAll", toggleAll_);
    binder.component("toggleCasino", toggleCasino_);
    binder.component("toggleSlot", toggleSlot_);
}

void IconGameManager::awake() {
    listen(toggleAll_, &IconGameManager::OnClickAll);
    listen(toggleCasino_, &IconGameManager::OnClickCasino);
    listen(toggleSlot_, &IconGameManager::OnClickSlot);
    fitColumns();
}

void IconGameManager::listen(const Ref<Toggle>& toggle, void (IconGameManager::*handler)(bool)) {
    if (toggle)
        toggle->addListener([this, handler](bool isOn) { (this->*handler)(isOn); });
}

void IconGameManager::OnClickAll(bool isOn) {
    if (isOn)
        showOnly(GameType::All);
    // Outside the check on purpose: All being switched off, as another filter takes over, scrolls
    // back as well.
    scrollToStart();
}

void IconGameManager::OnClickCasino(bool isOn) {
    // Being switched off needs no work here; the toggle that comes on sets the new filter.
    if (isOn)
        showOnly(GameType::Casino);
}

void IconGameManager::OnClickSlot(bool isOn) {
    if (isOn)
        showOnly(GameType::Slot);
}

void IconGameManager::showOnly(GameType type) {
    gameType = type;
    for (const Ref<IconGame>& game : games) {
        if (game)
            game->view().setActive(type == GameType::All || game->type == type);
    }
    fitColumns();
}

void IconGameManager::fitColumns() {
    if (!layout_)
        return;
    const auto shown = std::count_if(games.begin(), games.end(), [](const Ref<IconGame>& game) {
        return game && game->view().activeSelf();
    });
    // Rounds up, so 7 tiles in two rows get (7 + 1) / 2 = 4 columns; no tiles still give 1.
    layout_->setColumns(std::max(1, static_cast<int>((shown + kRows - 1) / kRows)));
    layout_->arrange();
}

void IconGameManager::scrollToStart() {
    if (scrollRect)
        scrollRect->scrollToStart();
}
