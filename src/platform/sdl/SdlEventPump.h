#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/Geometry.h"
#include "platform/core/KeyboardHandler.h"

union SDL_Event;
class Input;
class SdlGraphicsDevice;

// Reads SDL's event queue and hands it to the engine's Input in canvas coordinates
// (centre origin, y up): the left mouse button, motion and wheel, touch fingers,
// typed text and the editing keys. Escape reaches Input as Key::Escape and the
// Android back button as Key::Back (Input counts both as back). It also keeps the
// device informed of window resizes and turns the platform's text input (the
// on-screen keyboard on phones) on while an input field has the focus.
class SdlEventPump {
  public:
    // device maps window positions to the canvas; without one (or offscreen) window
    // positions are taken as canvas pixels.
    explicit SdlEventPump(SdlGraphicsDevice* device = nullptr);

    // Forwards every waiting event; false once the user asked to quit (window
    // closed), and from then on.
    bool poll(Input& input);
    // The same for the current engine's input.
    bool poll();
    bool quitRequested() const { return quit_; }

    // One event, as poll would handle it.
    void handle(const SDL_Event& event, Input& input);

    // The SDL key code's engine key, if it is one the engine uses.
    static std::optional<Key> keyFor(std::int32_t keyCode);

  private:
    Vec2 mouseToCanvas(int x, int y) const;
    Vec2 fingerToCanvas(float x, float y) const;
    int pointerForFinger(std::int64_t finger);
    void handleWindowEvent(const SDL_Event& event, Input& input);
    void syncTextInput(const Input& input);

    SdlGraphicsDevice* device_;
    bool quit_ = false;
    bool mouseDown_ = false;
    Vec2 lastMouse_;
    // Touch fingers by SDL id; pointer ids start at 1 (0 is the mouse).
    std::map<std::int64_t, int> fingers_;
    bool textInputOn_ = false;
};
