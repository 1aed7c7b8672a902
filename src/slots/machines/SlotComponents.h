#pragma once

// Makes the slot machines' components known to scene and template files.
class SlotComponents {
  public:
    static void Register();
};
