#pragma once

// Registers the application frame's behaviours (GameManager, SoundManager, SoundBase,
// BaseScene, BaseDialog, MessageBox, Notification, Loading) under their class names,
// for scene and template files, and hands the card tables the frame (CardTableFrame).
// Safe to call more than once.
class FrameComponents {
  public:
    static void Register();
};
