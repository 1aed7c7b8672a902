#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "table/ChatType.h"

enum class GameMode : int { OFFLINE = 0, ONLINE = 1 };

// Base of every game screen: it opens when it becomes active and clears up when it
// stops being active.
class IGame : public Behaviour {
  public:
    virtual void OnInit() {}
    virtual void OnPlayerJoinTable(int, const std::string&, const std::string&, std::int64_t,
                                   bool) {}
    virtual void OnPlayerLeaveTable(int) {}
    virtual void OnClearTable() {}
    virtual void OnClear() { stopAllSequences(); }
    virtual void OnLeaveTable() {}
    virtual bool OnCheckMoneyToStart() { return true; }
    virtual void OnChat(int, const std::string&, ChatType) {}

    bool isPlaying = false;
    std::int64_t GAME_BET = 0;

  protected:
    void onEnable() override { OnInit(); }
    void onDisable() override { OnClear(); }
};
