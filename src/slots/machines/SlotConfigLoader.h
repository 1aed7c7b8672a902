#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Sequence.h"
#include "slots/rules/SlotRule.h"

// Reads a machine's reel, line and reward files, one a frame behind the loading overlay,
// and sets up its rules from them.
class SlotConfigLoader {
  public:
    // done(true) once the rules are set up; done(false) after logging why the machine in
    // that folder cannot be played.
    static Sequence Load(std::string folder, SlotRule& rule, int maxReel, int maxLine,
                         std::function<void(bool loaded)> done);

  private:
    static bool SetUp(const std::string& folder, SlotRule& rule, int maxReel, int maxLine,
                      const std::optional<std::string>& reelText,
                      const std::optional<std::string>& lineText,
                      const std::optional<std::string>& rewardText);
};
