#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the card tables need from the application frame above them: sound cues, the
// grouped money text, texts by id, the toast, the yes/no box and the way back to the
// lobby. The frame installs them at start-up; the layering keeps this folder from
// reaching up for them. Without an installed hook a cue is silent, money shows as plain
// digits, a text as its id's digits, and nothing is shown or loaded.
class TableHost {
  public:
    using PlaySound = std::function<void(const std::string& key)>;
    using FormatMoney = std::function<std::string(std::int64_t money)>;

    struct Frame {
        std::function<std::string(int id)> text;
        std::function<void(const std::string& content)> showNotification;
        std::function<void(const std::string& title, const std::string& content,
                           std::function<void()> onYes)>
            askYesNo;
        std::function<void()> loadLobby;
    };

    static void Install(PlaySound playSound, FormatMoney formatMoneyDot);
    static void InstallFrame(Frame frame);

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
    static inline PlaySound playSound_;
    static inline FormatMoney formatMoneyDot_;
    static inline Frame frame_;
};
