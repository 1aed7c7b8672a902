#pragma once

#include <string_view>

// What a soak run was doing, kept ready to print when the process dies: a crash
// signal, a sanitizer report or a termination (a timeout) writes it to standard
// error before the default action, so even a run that dies shows its seed and last
// actions.
class CrashNote {
  public:
    // Installs the handlers once; later calls only replace the note.
    static void install();
    // Cut to the buffer's size; safe to call every action.
    static void set(std::string_view note);
    // Writes the note to standard error (async-signal-safe).
    static void write();
};
