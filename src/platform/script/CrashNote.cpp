/*
 * Holds a finished text in static memory and puts it out on standard error when a handled signal
 * arrives or a sanitizer ends the process. The copying is done by set() in normal running, so
 * write() only has to send bytes.
 */
#include "platform/script/CrashNote.h"

#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define CASINO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CASINO_SANITIZED 1
#endif
#ifdef CASINO_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A fixed buffer: a signal handler may neither allocate nor lock.
char note[8192];
volatile std::sig_atomic_t noteLength = 0;
bool installed = false;

void onFatalSignal(int signal) {
    CrashNote::write();
    // With the default action back, the raise ends the process under the same signal instead of
    // coming back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void CrashNote::install() {
    if (installed)
        return;
    installed = true;
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTERM})
        std::signal(signal, onFatalSignal);
#ifdef CASINO_SANITIZED
    __sanitizer_set_death_callback(&CrashNote::write);
#endif
}

void CrashNote::set(std::string_view text) {
    noteLength = 0;
    // One byte stays free for the newline: 9000 characters are cut to 8191 and the length becomes
    // 8192.
    const size_t length = std::min(text.size(), sizeof note - 1);
    std::memcpy(note, text.data(), length);
    note[length] = '\n';
    noteLength = static_cast<std::sig_atomic_t>(length + 1);
}

void CrashNote::write() {
    const size_t length = static_cast<size_t>(noteLength);
    for (size_t done = 0; done < length;) {
        ssize_t wrote = ::write(STDERR_FILENO, note + done, length - done);
        if (wrote <= 0)
            return;
        done += static_cast<size_t>(wrote);
    }
}
