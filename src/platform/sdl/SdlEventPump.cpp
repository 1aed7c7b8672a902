/*
 * Drains SDL's event queue into Input, translating positions to canvas coordinates and SDL keys
 * and fingers to the engine's own. poll passes each event to handle and, once the queue is empty,
 * matches the platform's text input to the focused field. Between events it remembers the last
 * mouse position, whether the button is down and which pointer id each finger holds, because
 * wheel, focus-loss and finger events depend on what came before.
 */
#include "platform/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/sdl/CanvasMapping.h"
#include "platform/sdl/SdlGraphicsDevice.h"

SdlEventPump::SdlEventPump(SdlGraphicsDevice* device) : device_(device) {
    // Desktop SDL starts with text input on; it should only run while a field is
    // focused, or phones would keep their keyboard up.
    if (device_ && device_->isWindow() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

bool SdlEventPump::poll() {
    return poll(Engine::current().input());
}

bool SdlEventPump::poll(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        handle(event, input);
    // Runs after the whole queue, so focus that moves from one field to another within a poll does
    // not switch the keyboard off and on.
    syncTextInput(input);
    // Nothing resets quit_, so the answer stays false after the first quit event.
    return !quit_;
}

std::optional<Key> SdlEventPump::keyFor(std::int32_t keyCode) {
    switch (keyCode) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        // Other keys, such as letters, have no Key; typed characters arrive through SDL_TEXTINPUT
        // instead.
        default:
            return std::nullopt;
    }
}

Vec2 SdlEventPump::mouseToCanvas(int x, int y) const {
    // Stands in when there is no device: one point is then one canvas unit, and (640, 360) maps to
    // (0, 0).
    CanvasMapping identity;
    const CanvasMapping& mapping = device_ ? device_->mapping() : identity;
    return mapping.windowToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

Vec2 SdlEventPump::fingerToCanvas(float x, float y) const {
    CanvasMapping identity;
    const CanvasMapping& mapping = device_ ? device_->mapping() : identity;
    // Touch positions are fractions of the window, so (0.5, 0.5) is the canvas centre at any
    // window size.
    return CanvasMapping::screenToCanvas(mapping.normalizedToScreen({x, y}));
}

int SdlEventPump::pointerForFinger(std::int64_t finger) {
    if (auto found = fingers_.find(finger); found != fingers_.end())
        return found->second;
    // Takes the lowest id not in use. With fingers on 1 and 2, lifting the first frees 1, and the
    // next new finger gets 1 while the other keeps 2.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

void SdlEventPump::handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers too; the mouse copies SDL makes of them are
            // dropped so that a tap is not seen twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            // Remembered for the wheel, which reports no position here, and for the release sent
            // on focus loss.
            lastMouse_ = mouseToCanvas(event.button.x, event.button.y);
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            if (mouseDown_)
                input.pointerDown(lastMouse_);
            else
                input.pointerUp(lastMouse_);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            lastMouse_ = mouseToCanvas(event.motion.x, event.motion.y);
            input.pointerMove(lastMouse_);
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            float steps = event.wheel.preciseY;
            // The system's reversed scrolling flips the sign; undoing it gives Input one meaning
            // for a positive step.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                steps = -steps;
            // Wheel away from the user shows what comes before: content moves up.
            if (steps != 0)
                input.wheel(lastMouse_, steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse of the mouse check above: touches that SDL makes from the mouse are
            // dropped, as the mouse events already cover them.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;
            Vec2 position = fingerToCanvas(event.tfinger.x, event.tfinger.y);
            int pointer = pointerForFinger(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                input.pointerDown(position, pointer);
            } else if (event.type == SDL_FINGERMOTION) {
                input.pointerMove(position, pointer);
            } else {
                input.pointerUp(position, pointer);
                // Erased only after the release has been sent with its id; from here on a new
                // finger may take that id.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_TEXTINPUT:
            input.textInput(event.text.text);
            break;
        case SDL_KEYDOWN: {
            std::optional<Key> key = keyFor(event.key.keysym.sym);
            // Held editing keys repeat; a held back key must not close dialog after
            // dialog.
            bool repeats = key && *key != Key::Escape && *key != Key::Back;
            if (key && (!event.key.repeat || repeats))
                input.keyDown(*key);
            break;
        }
        default:
            break;
    }
}

void SdlEventPump::handleWindowEvent(const SDL_Event& event, Input& input) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // Refreshes the device's sizes at once, so that later events in the same poll map to
            // the new window.
            if (device_)
                device_->updateOutputSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A drag that leaves the window would otherwise stay pressed for ever.
            if (mouseDown_)
                input.pointerUp(lastMouse_);
            // Cleared so that losing focus again does not send a second release.
            mouseDown_ = false;
            break;
        default:
            break;
    }
}

void SdlEventPump::syncTextInput(const Input& input) {
    // Without a window there is no keyboard to control.
    if (!device_ || !device_->isWindow())
        return;
    bool wanted = input.focused() != nullptr;
    // Calls SDL only on a change, not on each poll. textInputOn_ starts false, which matches the
    // constructor having stopped text input.
    if (wanted == textInputOn_)
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    textInputOn_ = wanted;
}
