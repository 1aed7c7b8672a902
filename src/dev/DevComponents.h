#pragma once

// Registers the development screens' behaviours (the engine's demo scenes, the frame,
// missions and adverts screens) under their class names, for the scene files under
// Scenes/Demo and Scenes/Dev. Safe to call more than once.
class DevComponents {
  public:
    static void Register();
};
