#pragma once

#include <climits>
#include <string>
#include <vector>

#include "platform/core/MonoSingleton.h"

// The ticker's message queue: timed messages in priority order, each shown a number of
// times per turn, and a default text (string 2006) for when none is due.
class MessageRunManager : public MonoSingleton<MessageRunManager> {
  public:
    static constexpr int kDefaultTextId = 2006;
    // What a loop of 0 or less (unlimited) is stored as.
    static constexpr int kUnlimitedLoop = INT_MAX;

    struct TextRunModel {
        std::string content;
        // Carried with the message; nothing opens it.
        std::string link;
        // Unix seconds (UTC): shown after startTime, expired after endTime.
        int startTime = 0;
        int endTime = 0;
        // Showings per turn in the queue.
        int loop = 0;
        int countLoop = 0;
        // Lower first.
        int priority = 0;
    };

    // The start-up step: an empty queue, the default text in the current language and
    // a language listener that keeps it so. The singleton's first lookup runs it as
    // well, which is harmless: nothing is queued before start-up is over.
    void Init() override;
    void OnLoadLanguage();

    // Appends without checks or ordering.
    void AddMessage(TextRunModel item);
    // Drops an expired item; otherwise resets its count and places it after the items
    // of lower or equal priority.
    void AddTextRun(TextRunModel item);
    // The next text to show: a due item's content, or the default text.
    std::string getMessage();

    std::vector<TextRunModel> datas;
    std::string autoTextRun;
    int currentTextRun = 0;

  protected:
    // Registered by the first lookup, not by its view.
    void awake() override {}

  private:
    static int now();
};
