#pragma once

#include <string>

// The old way of the slot machine base (ISlotGame) to its texts, kept until it takes a
// GameHost of its own: the text of a string id through the card tables' TableHost
// entry point. New code calls texts() of a GameHostClient.
class SlotText {
  public:
    static std::string Get(int id);
};
