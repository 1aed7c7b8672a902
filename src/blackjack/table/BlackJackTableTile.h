#pragma once

#include <string>

#include "platform/core/Behaviour.h"

// The lobby tile's way to a blackjack table beside the house one: a press loads the
// table's scene.
//
// File fields: "scene" (the table's scene name). Handler offered: "OnClickJoinTable".
class BlackJackTableTile : public Behaviour {
  public:
    static constexpr const char* kClassicScene = "Game_BlackJackClassic";

    void bind(Binder& binder) override;

    void OnClickJoinTable();

    std::string scene = kClassicScene;
};
