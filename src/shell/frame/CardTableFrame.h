#pragma once

// Makes the frame the host of every game: each component the registry makes that
// talks to a host (GameHostClient) gets FrameGameHost before it is bound or awake.
class CardTableFrame {
  public:
    static void Install();
};
