#pragma once

// Makes the frame the host of every game: each component the registry makes that
// talks to a host (GameHostClient) gets FrameGameHost, and the card tables' old
// TableHost entry point forwards to it.
class CardTableFrame {
  public:
    static void Install();
};
