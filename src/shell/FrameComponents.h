#pragma once

// Registers the application frame's behaviours (GameManager, SoundManager, SoundBase,
// BaseScene, BaseDialog, MessageBox, Notification, Loading, and the developer scene's
// DevFrameScene) under their class names,
// for scene and template files. Safe to call more than once.
class FrameComponents {
  public:
    static void Register();
};
