#pragma once

#include <string>

// Brings up the SDL subsystems the process needs, each once (repeated calls are
// cheap and succeed if the first did). Nothing here needs a display except
// startVideo, so headless runs never touch the video subsystem.
class SdlRuntime {
  public:
    // Video and events for a window. False, with SDL's reason in `error`, when there
    // is no display to open a window on.
    static bool startVideo(std::string& error);
    // Events only (the event pump without a window).
    static bool startEvents(std::string& error);
    // Font rendering (SDL2_ttf) and PNG reading (SDL2_image); needs no display.
    static bool startGraphics(std::string& error);
    // The audio subsystem and the OGG decoder; false when there is no sound output.
    static bool startAudio(std::string& error);

    // Whether a window could be opened here (starts video when it can), with SDL's
    // reason when not.
    static bool displayAvailable(std::string* reason = nullptr);

    // A message box with one OK button, for what stops the game before its window
    // opens; false when no box could be shown (no display).
    static bool showError(const std::string& title, const std::string& text);

    // The line to print when there is no display.
    static std::string noDisplayMessage(const std::string& reason);
};
