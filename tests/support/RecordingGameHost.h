#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/GameHost.h"

// A host that keeps what a game asked of it: the sounds, toasts, boxes (as "title /
// content"), lobby loads and events. A text is "text ID"; money is its plain digits.
// The answer to the last yes/no box is kept for the test to give.
class RecordingGameHost : public GameHost {
  public:
    void playSound(const std::string& key) override { sounds.push_back(key); }
    std::string text(int id) override { return "text " + std::to_string(id); }
    std::string groupDigits(std::int64_t value, const std::string&) override {
        return std::to_string(value);
    }
    std::string shortMoney(std::int64_t money) override { return std::to_string(money); }
    void showToast(const std::string& content) override { toasts.push_back(content); }
    void tell(const std::string& title, const std::string& content) override {
        boxes.push_back(title + " / " + content);
    }
    void askYesNo(const std::string& title, const std::string& content,
                  std::function<void()> onYes) override {
        questions.push_back(title + " / " + content);
        answerYes = std::move(onYes);
    }
    void loadLobby() override { ++lobbyLoads; }
    void report(GameEvent event, int amount) override { events.emplace_back(event, amount); }
    using GameHost::report;

    std::vector<std::string> sounds;
    std::vector<std::string> toasts;
    std::vector<std::string> boxes;
    std::vector<std::string> questions;
    std::function<void()> answerYes;
    int lobbyLoads = 0;
    std::vector<std::pair<GameEvent, int>> events;
};
