#pragma once

// Makes the mini games' components known to scene and template files, and lets the
// table-entry helper open the wheel.
class MiniGameComponents {
  public:
    static void Register();
};
