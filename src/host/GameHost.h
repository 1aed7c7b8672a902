#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/GameEvent.h"

// What a game needs of the application around it: sound cues, texts in the player's
// language, money text, the toast, questions, the way back to the lobby and the events
// the economy counts. The application frame implements it once and hands it to the
// games' components as they are made (GameHostClient); a game never reaches up for it.
class GameHost {
  public:
    // The question every table and machine asks before going back to the lobby.
    static constexpr int kLeaveTitleId = 1021;
    static constexpr int kLeaveQuestionId = 2008;

    virtual ~GameHost() = default;

    virtual void playSound(const std::string& key) = 0;
    // The text of a string id in the player's language.
    virtual std::string text(int id) = 0;
    // All digits grouped by three from the right with the separator ("1.234.567").
    virtual std::string groupDigits(std::int64_t value, const std::string& separator) = 0;
    // The short form of an amount: 1500 as "1.5K".
    virtual std::string shortMoney(std::int64_t money) = 0;
    virtual void showToast(const std::string& content) = 0;
    // A box with an OK button.
    virtual void tell(const std::string& title, const std::string& content) = 0;
    // A yes/no box; onYes runs only when the player answers "Yes".
    virtual void askYesNo(const std::string& title, const std::string& content,
                          std::function<void()> onYes) = 0;
    virtual void loadLobby() = 0;
    virtual void report(GameEvent event, int amount) = 0;

    // Money as the tables show it: digits grouped with ".".
    std::string money(std::int64_t money) { return groupDigits(money, "."); }
    void report(GameEvent event) { report(event, 1); }
    // The leave question; onLeave runs when the player answers "Yes".
    void askToLeave(std::function<void()> onLeave);
};
