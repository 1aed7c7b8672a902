/*
 * Runs script lines against a live engine. A line is trimmed, its first word is looked up in a
 * table, and the matching Impl method reads the remaining words through Arguments, then sends
 * input, steps frames or checks the state. A command that does not hold throws; execute turns that
 * into a reason, and run adds the line number and stops there. Every frame goes through one step
 * method, which is what lets the frame observer see them all.
 */
#include "platform/script/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/RecordingAudioDevice.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/script/StoreKillSwitch.h"
#include "platform/services/LogCapture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using Json = nlohmann::ordered_json;

// Why a command did not hold; caught by execute() and returned as the reason.
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The carriage return counts as blank, so scripts with Windows line ends read the same.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The line up to a comment: a '#' at its start or after a blank.
std::string_view withoutComment(std::string_view line) {
    // In "click Row#2 # note" the first '#' follows a letter and stays part of the path; the
    // second follows a blank and starts the comment.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

// The words of one command line, taken left to right.
class Arguments {
  public:
    // Holds a view, not a copy: the line must stay alive while its arguments are read.
    explicit Arguments(std::string_view text) : rest_(text) {}

    std::string word(const char* what) {
        skipBlanks();
        if (rest_.empty())
            throw CommandError(std::string("missing ") + what);
        size_t end = 0;
        while (end < rest_.size() && !isBlank(rest_[end]))
            ++end;
        std::string result(rest_.substr(0, end));
        // The blank after the word is left in place, because text() drops exactly one.
        rest_.remove_prefix(end);
        return result;
    }

    // Everything after the one blank that follows the previous word, as written (a
    // carriage return of a Windows line end aside).
    std::string text() {
        // For " a  b" the result is "a  b"; with nothing left it is an empty string, not an error.
        // Blanks at the end of the line are already gone, since execute trims it first.
        std::string_view rest = rest_;
        if (!rest.empty() && isBlank(rest.front()))
            rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n'))
            rest.remove_suffix(1);
        rest_ = {};
        return std::string(rest);
    }

    // The whole word must be used up, so "12px" is refused. "inf" and "nan" do parse, which is why
    // the value must also be finite.
    float number(const char* what) {
        std::string text = word(what);
        float value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw CommandError(std::string(what) + " is not a number: " + text);
        return value;
    }

    // "1.5" stops at the point and "-1" is below zero, so both are refused, as is a number too
    // large for an int.
    int count(const char* what) {
        std::string text = word(what);
        int value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0)
            throw CommandError(std::string(what) + " is not a whole number >= 0: " + text);
        return value;
    }

    // Commands call this before they act, so a line with a word too many is refused before it has
    // touched the game.
    void finish() {
        skipBlanks();
        if (!rest_.empty())
            throw CommandError("unexpected \"" + std::string(rest_) + "\" at the end");
    }

  private:
    void skipBlanks() {
        while (!rest_.empty() && isBlank(rest_.front()))
            rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

std::string describePoint(Vec2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", p.x, p.y);
    return buffer;
}

const std::map<std::string, Key>& keyNames() {
    static const std::map<std::string, Key> names = {
        {"escape", Key::Escape}, {"back", Key::Back},
        {"enter", Key::Enter},   {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right},   {"home", Key::Home},
        {"end", Key::End},       {"tab", Key::Tab},
    };
    return names;
}

// Runs a command's work: nothing when it held, else why not.
template <class Work>
std::optional<std::string> whyNot(Work work) {
    // Catches every standard exception, not only CommandError: one thrown by game code during a
    // stepped frame also becomes the reason the line failed.
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace

std::string ScriptFailure::message() const {
    return "line " + std::to_string(line) + ": " + source + ": " + reason;
}

struct ScriptDriver::Impl {
    // Held by reference, so the engine must outlive the driver.
    Engine& engine;
    float frameTime;
    LogCapture log;
    std::function<void()> frameObserver;

    // A command either reads words (comments stripped) or ends in free TEXT.
    struct Command {
        // True for commands that call text(): their '#' is kept as text instead of starting a
        // comment.
        bool endsInText;
        void (Impl::*run)(Arguments&);
    };

    static const std::map<std::string, Command>& commands();

    Impl(Engine& engine, float frameTime) : engine(engine), frameTime(frameTime) {}

    // A count of zero steps nothing. The observer runs after each frame and so sees the state the
    // frame left.
    void step(int count) {
        for (int i = 0; i < count; ++i) {
            engine.step(frameTime);
            if (frameObserver)
                frameObserver();
        }
    }

    View* find(const std::string& path) const { return engine.findView(path); }

    // Gives the two failures their own reasons: a path that names nothing, and a view that is
    // itself inactive or sits under an inactive parent.
    View& activeView(const std::string& path) const {
        View* view = find(path);
        if (!view)
            throw CommandError("no view at " + path);
        if (!view->activeInHierarchy())
            throw CommandError(path + " is not active");
        return *view;
    }

    // For callers that already hold the view; commands that start from a path get the same
    // activity check from activeView.
    Vec2 reachableActiveCentre(const View& view) const {
        if (!view.activeInHierarchy())
            throw CommandError(view.path() + " is not active");
        return reachableCentre(view);
    }

    // The view's centre, checked to be where the pointer would reach it: the hit
    // view must be the view itself, inside it, or the ancestor that catches for it.
    Vec2 reachableCentre(const View& view) const {
        Vec2 centre = view.worldPosition();
        View* hit = engine.input().hitTest(centre);
        if (!hit)
            throw CommandError("nothing catches the pointer at " + describePoint(centre) +
                               ", the centre of " + view.path());
        // A button whose label catches the pointer passes, as the label is inside it; a panel
        // elsewhere in the tree that lies on top does not, and the reason names it.
        if (hit != &view && !view.isAncestorOf(hit) && !hit->isAncestorOf(&view))
            throw CommandError(view.path() + " is covered by " + hit->path() + " at " +
                               describePoint(centre));
        return centre;
    }

    // Press and release fall in separate frames, so the game lives through one frame with the
    // pointer held down.
    void clickAt(Vec2 position) {
        engine.input().pointerDown(position);
        step(1);
        engine.input().pointerUp(position);
        step(1);
    }

    // Press and release reach the input before the same frame, so a tap costs one frame where a
    // click costs two.
    void tapAt(Vec2 position) {
        engine.input().pointerDown(position);
        engine.input().pointerUp(position);
        step(1);
    }

    void wait(Arguments& args) {
        // The time is rounded up to whole frames: at 60 frames a second 0.01 s is 0.6 of a frame
        // and steps one, while 0 steps none.
        float seconds = args.number("SECONDS");
        args.finish();
        if (seconds < 0)
            throw CommandError("SECONDS must not be negative");
        // A tiny tolerance keeps 1.5 s at 60 frames a second at exactly 90 frames.
        step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4)));
    }

    void frames(Arguments& args) {
        int count = args.count("N");
        args.finish();
        step(count);
    }

    void click(Arguments& args) {
        std::string path = args.word("PATH");
        args.finish();
        clickAt(reachableCentre(activeView(path)));
    }

    void drag(Arguments& args) {
        std::string path = args.word("PATH");
        // Braces evaluate from left to right, so DX is read before DY; ordinary call parentheses
        // would not promise that order.
        Vec2 by{args.number("DX"), args.number("DY")};
        args.finish();
        // The start is fixed before the press, so each move is measured from it even if the view
        // travels with the pointer.
        Vec2 from = reachableCentre(activeView(path));
        // Several moves, a frame each, as a hand would drag; the last lands exactly.
        constexpr int kMoves = 10;
        Input& input = engine.input();
        input.pointerDown(from);
        step(1);
        // For a drag by (50, 0) the pointer goes to 5, 10 and on to 50 from the start. With the
        // press and the release the whole drag takes 12 frames.
        for (int i = 1; i <= kMoves; ++i) {
            input.pointerMove(from + by * (static_cast<float>(i) / kMoves));
            step(1);
        }
        input.pointerUp(from + by);
        step(1);
    }

    void wheel(Arguments& args) {
        std::string path = args.word("PATH");
        float steps = args.number("STEPS");
        args.finish();
        // The wheel turns at the view's centre, under the same covering check as a click.
        engine.input().wheel(reachableCentre(activeView(path)), steps);
        step(1);
    }

    void type(Arguments& args) {
        std::string path = args.word("PATH");
        std::string text = args.text();
        View& view = activeView(path);
        // A real click gives the focus, so a covered or inactive field fails here before any text
        // is sent.
        clickAt(reachableCentre(view));
        // With nothing focused the cast gives null as well, so both cases end in the same error.
        auto* owner = dynamic_cast<Component*>(engine.input().focused());
        // The focus may sit on the view or on something inside it, so PATH can name the frame
        // around a field.
        if (!owner || (&owner->view() != &view && !view.isAncestorOf(&owner->view())))
            throw CommandError(path + " did not take the keyboard focus");
        // The text gets a frame of its own before Enter, so the field has it when the key arrives.
        engine.input().textInput(text);
        step(1);
        engine.input().keyDown(Key::Enter);
        step(1);
    }

    void key(Arguments& args) {
        std::string name = args.word("NAME");
        args.finish();
        auto found = keyNames().find(name);
        if (found == keyNames().end())
            throw CommandError("unknown key \"" + name + "\" (escape, back, enter, ...)");
        engine.input().keyDown(found->second);
        step(1);
    }

    void expectText(Arguments& args) {
        std::string path = args.word("PATH");
        std::string expected = args.text();
        // Does not ask for an active view, so hidden text can be checked too. No frame is stepped:
        // a script must wait for a change before it expects it.
        View* view = find(path);
        if (!view)
            throw CommandError("no view at " + path);
        std::optional<std::string> shown = shownText(*view);
        if (!shown)
            throw CommandError(path + " has no Text");
        // The whole text must match, letter case and blanks included.
        if (*shown != expected)
            throw CommandError(path + " shows \"" + *shown + "\", expected \"" + expected + "\"");
    }

    void expectActive(Arguments& args) {
        std::string path = args.word("PATH");
        args.finish();
        // Called only for the errors it throws; the view itself is not needed.
        activeView(path);
    }

    void expectInactive(Arguments& args) {
        std::string path = args.word("PATH");
        args.finish();
        // A path that names no view passes as well, so a removed view counts as inactive and so
        // does a mistyped path.
        if (View* view = find(path); view && view->activeInHierarchy())
            throw CommandError(path + " is active");
    }

    void expectQuit(Arguments& args) {
        args.finish();
        if (!engine.quitRequested())
            throw CommandError("the game did not ask to quit");
    }

    void expectSound(Arguments& args) {
        std::string name = args.word("NAME");
        args.finish();
        // Any other audio device is an error rather than a pass, since it could not tell what was
        // played.
        auto* recording = dynamic_cast<RecordingAudioDevice*>(&engine.audio());
        if (!recording)
            throw CommandError("the audio device does not record what it plays");
        // Searches all the device has recorded, so a sound from well before this line also counts.
        for (const auto& played : recording->played()) {
            if (played.clip == name)
                return;
        }
        throw CommandError("the sound \"" + name + "\" was not played");
    }

    void expectLog(Arguments& args) {
        // Looks for the fragment anywhere in a line; an empty fragment matches as soon as one line
        // was logged.
        std::string fragment = args.text();
        for (const auto& line : log.lines()) {
            if (line.text.find(fragment) != std::string::npos)
                return;
        }
        throw CommandError("no log line contains \"" + fragment + "\"");
    }

    // The change happens within the stepped frame, as a game's own request would.
    void scene(Arguments& args) {
        std::string name = args.word("NAME");
        args.finish();
        engine.scenes().loadScene(name);
        step(1);
    }

    void kill(Arguments& args) {
        args.finish();
        StoreKillSwitch::killNow("killed by the script");
    }

    void killAtSave(Arguments& args) {
        float commit = args.number("N");
        args.finish();
        // Read as a number first, so "3.0" is taken as 3, while 0 and 2.5 are refused.
        if (commit < 1 || commit != std::floor(commit))
            throw CommandError("N must be a whole number from 1");
        // Fails at this line, so a script does not play on towards a kill that cannot come.
        if (!StoreKillSwitch::installed())
            throw CommandError("the store was opened without the kill switch");
        StoreKillSwitch::arm(static_cast<int>(commit));
    }

    void screenshot(Arguments& args) {
        std::string file = args.word("FILE");
        args.finish();
        GraphicsDevice* graphics = engine.graphics();
        if (!graphics)
            throw CommandError("there is no graphics device to take a screenshot with");
        // Draws the present state without stepping, so taking a picture costs no game time.
        engine.render();
        if (!graphics->saveScreenshot(file))
            throw CommandError("could not write " + file);
    }

    void dump(Arguments& args) {
        std::string file = args.word("FILE");
        args.finish();
        Json roots = Json::array();
        // The two roots are not written themselves; their children go into one array, the scene's
        // first.
        for (View* root : {&engine.sceneRoot(), &engine.keptRoot()}) {
            for (const auto& child : root->children())
                roots.push_back(describe(*child));
        }
        std::ofstream out(file);
        out << roots.dump(2) << '\n';
        // One check covers both failures: a file that did not open leaves the stream failed, and
        // the writes above then do nothing.
        if (!out)
            throw CommandError("could not write " + file);
    }

    Json describe(const View& view) const {
        // The ordered JSON type keeps the keys as listed here, so dumps compare line by line.
        // "active" takes the parents into account, while position and scale are local to the
        // parent.
        Json node{
            {"path", view.path()},
            {"active", view.activeInHierarchy()},
            {"position", {view.localPosition().x, view.localPosition().y}},
            {"scale", {view.localScale().x, view.localScale().y}},
            {"size", {view.size().x, view.size().y}},
        };
        if (auto text = shownText(view))
            node["text"] = *text;
        if (auto sprite = spriteName(view))
            node["sprite"] = *sprite;
        Json children = Json::array();
        for (const auto& child : view.children())
            children.push_back(describe(*child));
        // A view without children gets no key at all, just as text and sprite appear only where
        // there is one.
        if (!children.empty())
            node["children"] = std::move(children);
        return node;
    }

    static std::optional<std::string> spriteName(const View& view);
};

const std::map<std::string, ScriptDriver::Impl::Command>& ScriptDriver::Impl::commands() {
    // A new command needs its entry here, with true if its method calls text(); otherwise a '#'
    // after a blank would cut the text short.
    static const std::map<std::string, Command> table = {
        {"wait", {false, &Impl::wait}},
        {"frames", {false, &Impl::frames}},
        {"click", {false, &Impl::click}},
        {"drag", {false, &Impl::drag}},
        {"wheel", {false, &Impl::wheel}},
        {"type", {true, &Impl::type}},
        {"key", {false, &Impl::key}},
        {"expect-text", {true, &Impl::expectText}},
        {"expect-active", {false, &Impl::expectActive}},
        {"expect-inactive", {false, &Impl::expectInactive}},
        {"expect-quit", {false, &Impl::expectQuit}},
        {"expect-log", {true, &Impl::expectLog}},
        {"expect-sound", {false, &Impl::expectSound}},
        {"scene", {false, &Impl::scene}},
        {"screenshot", {false, &Impl::screenshot}},
        {"dump", {false, &Impl::dump}},
        {"kill", {false, &Impl::kill}},
        {"kill-at-save", {false, &Impl::killAtSave}},
    };
    return table;
}

// Nothing means the view has no Text component, which differs from a Text showing an empty string.
std::optional<std::string> ScriptDriver::shownText(const View& view) {
    if (const Text* text = view.getComponent<Text>())
        return text->shownText();
    return std::nullopt;
}

// An Image without a sprite gives nothing, the same as no Image.
std::optional<std::string> ScriptDriver::Impl::spriteName(const View& view) {
    if (const Image* image = view.getComponent<Image>(); image && image->sprite())
        return image->sprite()->name;
    return std::nullopt;
}

ScriptDriver::ScriptDriver(Engine& engine, float frameTime)
    : impl_(std::make_unique<Impl>(engine, frameTime)) {}

// Defined here because the unique_ptr needs the full Impl type to delete it.
ScriptDriver::~ScriptDriver() = default;

void ScriptDriver::stepFrames(int count) {
    impl_->step(count);
}

std::optional<std::string> ScriptDriver::click(const View& view) {
    // The check runs inside the wrapper too, so a covered or inactive view comes back as a reason
    // and not as an exception.
    return whyNot([&] { impl_->clickAt(impl_->reachableActiveCentre(view)); });
}

std::optional<std::string> ScriptDriver::tap(const View& view) {
    return whyNot([&] { impl_->tapAt(impl_->reachableActiveCentre(view)); });
}

void ScriptDriver::setFrameObserver(std::function<void()> observer) {
    // There is one observer at a time: a new one replaces the old, and an empty one ends the
    // calls.
    impl_->frameObserver = std::move(observer);
}

std::optional<std::string> ScriptDriver::execute(std::string_view line) {
    std::string_view content = trimmed(line);
    // Blank lines and comments count as held, so run passes over them.
    if (content.empty() || content.front() == '#')
        return std::nullopt;
    size_t nameEnd = 0;
    // For "wait 1.5" the name is "wait" and the rest " 1.5", with its leading blank still there
    // for Arguments.
    while (nameEnd < content.size() && !isBlank(content[nameEnd]))
        ++nameEnd;
    std::string name(content.substr(0, nameEnd));
    auto command = Impl::commands().find(name);
    if (command == Impl::commands().end())
        return "unknown command \"" + name + "\"";
    // Free text keeps its own blanks and '#'; everything else loses its comment.
    std::string_view rest = content.substr(nameEnd);
    Arguments args(command->second.endsInText ? rest : withoutComment(rest));
    return whyNot([&] { (impl_.get()->*command->second.run)(args); });
}

std::optional<ScriptFailure> ScriptDriver::run(std::istream& script) {
    std::string line;
    // Counts blank and comment lines as well, so the number matches the line in the script. The
    // first failure ends the run, and the later lines are not tried.
    for (int number = 1; std::getline(script, line); ++number) {
        if (auto reason = execute(line))
            return ScriptFailure{number, std::string(trimmed(line)), *reason};
    }
    return std::nullopt;
}

std::optional<ScriptFailure> ScriptDriver::runFile(const std::string& file) {
    std::ifstream in(file);
    if (!in)
        return ScriptFailure{0, file, "cannot read the script"};
    return run(in);
}
