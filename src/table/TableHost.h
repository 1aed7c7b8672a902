#pragma once

#include <cstdint>
#include <functional>
#include <string>

class GameHost;

// The old entry point of the card tables to their host, kept only for the classes that
// do not take a GameHost yet (ICardGame, the mini 777, the blackjack and baccarat
// tables): each call goes to the host the frame set with Use, the silent NullGameHost
// until then. New code derives from GameHostClient and calls host() instead.
class TableHost {
  public:
    static void Use(GameHost* host);
    static GameHost& Host();

    static void OnPlaySound(const std::string& key);
    // Digits grouped by three with "." (1.234.567).
    static std::string FormatMoneyDot(std::int64_t money);
    // The text of a string id in the player's language.
    static std::string Text(int id);
    static void ShowNotification(const std::string& content);
    // A yes/no box; onYes runs only when the player answers "Yes".
    static void AskYesNo(const std::string& title, const std::string& content,
                         std::function<void()> onYes);
    static void LoadLobby();

  private:
    static inline GameHost* host_ = nullptr;
};
