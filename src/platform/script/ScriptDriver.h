#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Engine;
class View;

// Where a UI script stopped: the line number (from 1), the line as written and why.
struct ScriptFailure {
    int line = 0;
    std::string source;
    std::string reason;

    // "line 12: click Home/Open: no view at Home/Open"
    std::string message() const;
};

// Drives the engine from a UI script, the way a player would, for end-to-end tests and
// `casino --headless --script FILE`. One command per line; a `#` at the start of a
// line or after a blank starts a comment (except inside the TEXT of type and
// expect-text, which runs to the end of the line). PATH is the "/"-separated names of
// views from a root of the current scene or a kept object.
//
//   wait SECONDS            advance game time (whole frames, rounded up)
//   frames N                advance N frames
//   click PATH              press and release the pointer at the view's centre
//   drag PATH DX DY         drag from the view's centre by DX, DY canvas units (y up)
//   wheel PATH STEPS        turn the mouse wheel over the view (positive: towards the start)
//   type PATH TEXT          click the input field, type TEXT, press Enter
//   key NAME                press a key: escape, back, enter, backspace, tab, ...
//   expect-text PATH TEXT   the Text at PATH shows exactly TEXT
//   expect-active PATH      the view is active in the hierarchy
//   expect-inactive PATH    it is missing or not active
//   expect-sound NAME       the recording audio device played that clip
//   expect-log TEXT         a log line since the driver started contains TEXT
//   expect-quit             the game asked to quit
//   scene NAME              load a scene now (jump straight to a screen)
//   screenshot FILE         save what the screen shows as PNG
//   dump FILE               write the view tree as JSON
//   kill                    kill the process with SIGKILL at once
//   kill-at-save N          kill it in the middle of the N-th store write from now
//                           (see StoreKillSwitch; `casino --script` installs it)
//
// Every pointer and key event goes through Input and is followed by stepped frames so
// that it is dispatched. Frames advance by a fixed time, so the same seed, clock and
// script give the same run.
class ScriptDriver {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit ScriptDriver(Engine& engine, float frameTime = kFrameTime);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs the lines in order and stops at the first that fails.
    std::optional<ScriptFailure> run(std::istream& script);
    // The same for a file; a file that cannot be read fails at line 0.
    std::optional<ScriptFailure> runFile(const std::string& file);
    // One line: a command, a comment or a blank. Nothing when it held, else why not.
    std::optional<std::string> execute(std::string_view line);

    void stepFrames(int count);

    // The click command for a view the caller holds (tests that have one by pointer):
    // nothing when it held, else why not.
    std::optional<std::string> click(const View& view);
    // The same press and release within one frame, as a quick tap lands on a view that
    // is still moving (a dialog scaling in or out).
    std::optional<std::string> tap(const View& view);
    // What the Text on the view shows, as expect-text reads it; nothing without a Text.
    static std::optional<std::string> shownText(const View& view);

    // Called after every frame the driver steps (a soak run checks its invariants there).
    void setFrameObserver(std::function<void()> observer);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
