#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "shell/lobby/GameType.h"

class Random;
class View;

// A lobby tile: its panels breathe with an endless scale shake while it is shown,
// and stop when it is hidden. Subclasses add their own animation and click.
//
// File fields: "category" (its `type`, since a file's "type" names the component:
// "All", "Casino", "Slot", "MiniGame", "Other", "Chess"), "panels" (views). Handlers offered:
// "OnClick", "OnClickJoinGame".
class IconGame : public Behaviour {
  public:
    GameType type = GameType::Other;
    std::vector<Ref<View>> panels;

    void bind(Binder& binder) override;

    virtual void Init();
    virtual void OnClick() {}
    virtual void OnClear();
    virtual void OnClickJoinGame() {}

  protected:
    // The tiles' own generator: how long the lobby was watched never changes what the
    // games draw from the game's generator.
    static Random& motionRandom();
    // Starts the endless breathing shake on one panel.
    static void shake(const Ref<View>& panel);

    void onEnable() override { Init(); }
    void onDisable() override { OnClear(); }
};
