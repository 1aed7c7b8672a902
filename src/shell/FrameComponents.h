#pragma once

// Registers the application frame's behaviours (GameManager, SoundManager, SoundBase,
// BaseScene, BaseDialog, MessageBox, Notification, Loading) under their class names,
// for scene and template files. Safe to call more than once.
class FrameComponents {
  public:
    static void Register();
};
