#pragma once

#include <string>
#include <vector>

#include "SoundBuffer.h"

// The game's sound cues and its music, each synthesised from the same few voices (a
// struck bell in C major, casino chips, card-paper noise and a soft electric piano),
// so that they sound like one family.
class CueLibrary {
  public:
    // Every clip the generator writes, the looping music "BG" last.
    static std::vector<std::string> names();
    // The clip of a name; an empty buffer for a name it does not know.
    static SoundBuffer make(const std::string& name);

  private:
    static SoundBuffer music();
};
