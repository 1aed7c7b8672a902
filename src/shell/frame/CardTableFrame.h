#pragma once

// Hands the card tables what they reach through TableHost: the sound cues, money
// text, strings, toast, message box and the lobby of this application frame.
class CardTableFrame {
  public:
    static void Install();
};
