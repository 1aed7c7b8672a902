#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "shell/lobby/GameType.h"
#include "shell/lobby/IconGame.h"

// The lobby's category filter over its tiles: All shows every tile, Casino and Slot
// only the tiles of that type. Each change scrolls the list back to its start.
//
// File fields: "scrollRect" (a ScrollView), "games" (views with an IconGame),
// "layout" (optional LayoutGroup grid of the tiles: its columns follow the number
// shown, so they fill two rows), "toggleAll", "toggleCasino", "toggleSlot" (Toggles
// whose changes call the handlers below).
class IconGameManager : public Behaviour {
  public:
    static constexpr int kRows = 2;

    Ref<ScrollView> scrollRect;
    std::vector<Ref<IconGame>> games;
    GameType gameType = GameType::All;

    void bind(Binder& binder) override;

    void OnClickAll(bool isOn);
    void OnClickCasino(bool isOn);
    void OnClickSlot(bool isOn);

  protected:
    void awake() override;

  private:
    // Shows exactly the tiles of the active filter.
    void showOnly(GameType type);
    void fitColumns();
    void scrollToStart();
    void listen(const Ref<Toggle>& toggle, void (IconGameManager::*handler)(bool));

    Ref<LayoutGroup> layout_;
    Ref<Toggle> toggleAll_;
    Ref<Toggle> toggleCasino_;
    Ref<Toggle> toggleSlot_;
};
