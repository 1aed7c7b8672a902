#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

// Deferred work of the desktop services, run from the frame loop so that their
// reports never arrive inside the call that caused them. It lives on a kept view of
// the current engine, made on first use; work still pending when the engine goes is
// dropped.
class DesktopTimers : public Behaviour {
  public:
    static constexpr const char* kViewName = "DesktopServices";

    // Runs work once `seconds` of game time have passed (0: in the next frame).
    // Without an engine nothing can run and the work is dropped.
    static void after(double seconds, std::function<void()> work);

  private:
    static DesktopTimers* current();
    Sequence run(double seconds, std::function<void()> work);
};
