#pragma once

#include <functional>

#include "host/GameHost.h"

// The application frame as every game's host: the sound manager, the language, the
// money formats, the game manager's toast, boxes and lobby. Game events go to the
// listener the economy installs above the shell (its mission counts); before that they
// are dropped.
class FrameGameHost final : public GameHost {
  public:
    using EventListener = std::function<void(GameEvent event, int amount)>;

    static FrameGameHost& instance();
    static void SetEventListener(EventListener listener);

    void playSound(const std::string& key) override;
    std::string text(int id) override;
    std::string groupDigits(std::int64_t value, const std::string& separator) override;
    std::string shortMoney(std::int64_t money) override;
    void showToast(const std::string& content) override;
    void tell(const std::string& title, const std::string& content) override;
    void askYesNo(const std::string& title, const std::string& content,
                  std::function<void()> onYes) override;
    void loadLobby() override;
    void report(GameEvent event, int amount) override;
    using GameHost::report;

  private:
    static inline EventListener eventListener_;
};
