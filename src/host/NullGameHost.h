#pragma once

#include "host/GameHost.h"

// The host of a game that was given none (a component made in a test): silent, a text
// is its id's digits, money is plain digits, no box is shown and no event counted.
class NullGameHost final : public GameHost {
  public:
    static NullGameHost& instance();

    void playSound(const std::string&) override {}
    std::string text(int id) override { return std::to_string(id); }
    std::string groupDigits(std::int64_t value, const std::string&) override {
        return std::to_string(value);
    }
    std::string shortMoney(std::int64_t money) override { return std::to_string(money); }
    void showToast(const std::string&) override {}
    void tell(const std::string&, const std::string&) override {}
    void askYesNo(const std::string&, const std::string&, std::function<void()>) override {}
    void loadLobby() override {}
    void report(GameEvent, int) override {}
    using GameHost::report;
};
