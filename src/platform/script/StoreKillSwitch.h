#pragma once

// Kills the game with SIGKILL at a chosen moment, for the tests that prove a killed run
// loses nothing: at once, or in the middle of a later write of the key-value store.
// Only UI scripts reach it; a normal start never installs it.
//
// The store's writes are SQLite transactions in write-ahead-log mode. Installed before
// the store opens, the switch sits between SQLite and the files: armed for the N-th
// commit, it lets that transaction's pages and the header of its commit frame reach the
// log, and kills the process before the commit frame's page is written, so the
// transaction is torn exactly as a power cut would leave it.
class StoreKillSwitch {
  public:
    // Makes the switch SQLite's default file layer; later opens go through it. False
    // when SQLite has no file layer to wrap. Calling it again changes nothing.
    static bool install();
    static bool installed();

    // The commit-th store commit from now (1: the next) is cut short; 0 disarms.
    static void arm(int commit);
    // Says why on stderr and kills the process with SIGKILL: no clean shutdown, no
    // destructors, no atexit handlers.
    [[noreturn]] static void killNow(const char* why);
};
