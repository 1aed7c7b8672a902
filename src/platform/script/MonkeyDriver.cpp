/*
 * Plays a game by repeated turns: it gathers the views a finger could reach, draws one at random,
 * words the choice as a script line and lets the ScriptDriver execute it. The loop never steps the
 * engine itself; game time passes inside the executed lines, and the frame observer set for the
 * run keeps the first complaint until the action is over. One generator feeds each random choice,
 * so an added or removed draw changes everything a seed plays after it. Lines are remembered as
 * they go, for failure reports and for the crash note.
 */
#include "platform/script/MonkeyDriver.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/View.h"
#include "platform/script/CrashNote.h"
#include "platform/script/ScriptDriver.h"
#include "platform/script/StoreKillSwitch.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

// Shares of the actions that are not a gesture on a view.
constexpr double kBackShare = 0.04;
// The shares are laid end to end on one roll from 0 to 1: below 0.04 is the back key, from 0.04 to
// 0.16 a wait, and the rest a gesture.
constexpr double kWaitShare = 0.12;

// The pattern must take exactly one double; a result over 63 characters is cut.
std::string format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

// A blank ends the PATH word of a script line, so a path holding one could not be written there.
bool hasBlank(const std::string& text) {
    return text.find_first_of(" \t") != std::string::npos;
}

}  // namespace

std::string MonkeyFailure::message() const {
    std::string text = "monkey seed " + std::to_string(seed) +
                       (start > 1 ? " (start " + std::to_string(start) + ")" : "") + " failed at " +
                       format("%.2f", time) + " s in " + scene + ": " + reason +
                       "\nlast actions (replay: the same --seed):";
    for (const auto& action : lastActions)
        text += "\n  " + action;
    return text;
}

MonkeyDriver::MonkeyDriver(Engine& engine, ScriptDriver& driver, std::uint64_t seed)
    : engine_(engine), driver_(driver), seed_(seed), runSeed_(seed), random_(seed) {}

// Only the reports change; the generator keeps the seed given to the constructor.
void MonkeyDriver::nameRun(std::uint64_t runSeed, int start) {
    runSeed_ = runSeed;
    start_ = start;
}

std::string MonkeyDriver::runName() const {
    return "monkey seed " + std::to_string(runSeed_) +
           (start_ > 1 ? " (start " + std::to_string(start_) + ")" : "");
}

std::optional<MonkeyFailure> MonkeyDriver::run(double seconds) {
    // Runs after each stepped frame, also in the middle of an action. Once a breach is stored the
    // check is not asked again, so the first reason survives until the loop reads it.
    driver_.setFrameObserver([this] {
        if (!breach_ && check_)
            breach_ = check_();
    });
    const double end = engine_.time() + seconds;
    double idleSince = engine_.time();
    std::optional<MonkeyFailure> result;
    while (!result && engine_.time() < end && !engine_.quitRequested()) {
        std::vector<Target> choices = targets();
        // Any target restarts the idle clock. Without targets the loop still presses back and
        // waits, so game time moves on and the stuck rule can come due.
        if (!choices.empty())
            idleSince = engine_.time();
        else if (engine_.time() - idleSince >= kStuckSeconds)
            result = failure(format("nothing to press for %.0f s", kStuckSeconds));
        if (!result) {
            // Looked at only between actions, so the kill comes at the first turn that starts at
            // or after the chosen time.
            if (killAt_ && engine_.time() >= *killAt_)
                StoreKillSwitch::killNow("killed by the monkey at its chosen moment");
            perform(pick(choices));
            if (breach_)
                result = failure(*breach_);
        }
    }
    // The observer captures this driver, so it must not stay behind in the ScriptDriver after the
    // run.
    driver_.setFrameObserver({});
    return result;
}

std::string MonkeyDriver::pick(const std::vector<Target>& choices) {
    const double roll = uniform(0, 1);
    if (roll < kBackShare)
        return "key back";
    // With nothing to press, every roll that is not the back key becomes a wait of at most 1 s
    // instead of 6, so new targets and the stuck rule are looked at often.
    if (choices.empty() || roll < kBackShare + kWaitShare)
        return "wait " + format("%.1f", uniform(0.2, choices.empty() ? 1.0 : 6.0));
    // Both ends of between are included, hence the minus one; an empty list has already returned
    // above.
    return gestureLine(choices[static_cast<size_t>(between(0, int(choices.size()) - 1))]);
}

std::string MonkeyDriver::gestureLine(const Target& target) {
    const std::string path = target.view->path();
    const Vec2 size = target.view->size();
    switch (target.gesture) {
        case Gesture::Press:
            return "click " + path;
        // Drags up to one full size of the view either way: a slider 200 wide moves between -200
        // and 200 across.
        case Gesture::Slide:
            return "drag " + path + " " + format("%.0f", uniform(-size.x, size.x)) + " " +
                   format("%.0f", uniform(-size.y, size.y));
        case Gesture::Type:
            return "type " + path + " " + randomText();
        // Sideways movement is halved: a list 400 wide is dragged at most 200 across, but its full
        // height up or down.
        case Gesture::Scroll:
            return "drag " + path + " " + format("%.0f", uniform(-size.x, size.x) / 2) + " " +
                   format("%.0f", uniform(-size.y, size.y));
    }
    return "wait 1";
}

std::string MonkeyDriver::randomText() {
    // Awkward input on purpose: empty, negative, a number too large for 64 bits, non-ASCII
    // letters, and long text. Blanks are fine, since the type command takes the rest of the line.
    static const std::array<const char*, 9> texts = {
        "",
        "7",
        "1000",
        "-50",
        "99999999999999999999",
        "Lucky Ace",
        "名前 Ünïcode",
        "0123456789abcdefghijklmnopqrstuvwxyz0123456789",
        "x'; DROP TABLE kv; --"};
    return texts[static_cast<size_t>(between(0, int(texts.size()) - 1))];
}

void MonkeyDriver::perform(const std::string& line) {
    // Read before remember raises the count, or the first action could not be told apart.
    const bool first = actions_ == 0;
    // Remembered before it runs, so a crash inside the action still finds it in the note. A
    // refused line does not fail the run; it only adds a remark.
    remember(line);
    if (auto problem = driver_.execute(line))
        remember("# did not take: " + *problem);
    // A moment between actions, as a hand takes; some actions start animations.
    const int pause = between(1, 20);
    driver_.execute("frames " + std::to_string(pause));
    remember("frames " + std::to_string(pause));
    if (first && onFirstAction_)
        onFirstAction_();
}

void MonkeyDriver::remember(const std::string& line) {
    // Remarks start with '#', which the ScriptDriver skips on replay, so they are not counted as
    // actions. They do take up room among the kept lines.
    if (line.rfind("#", 0) != 0)
        ++actions_;
    recent_.push_back(line);
    while (recent_.size() > kActionsKept)
        recent_.pop_front();
    // Rebuilt after each line, so the text is complete before any signal arrives.
    std::string note =
        runName() + ", " + format("%.2f", engine_.time()) + " s, stopped by a signal after:";
    for (const auto& action : recent_)
        note += "\n  " + action;
    CrashNote::set(note);
}

// The view pointers hold only while the game stands still, so the list is gathered anew each turn.
std::vector<MonkeyDriver::Target> MonkeyDriver::targets() const {
    std::vector<Target> found;
    for (View* root : {&engine_.sceneRoot(), &engine_.keptRoot()})
        collect(*root, found);
    return found;
}

void MonkeyDriver::collect(View& view, std::vector<Target>& into) const {
    // An inactive view hides its whole subtree. A view that is a target does not: the buttons
    // inside a list are choices beside the list itself.
    if (!view.activeSelf())
        return;
    if (auto gesture = gestureOf(view); gesture && reachable(view))
        into.push_back({&view, *gesture});
    for (const auto& child : view.children())
        collect(*child, into);
}

// The first match decides: a view with both an interactable Button and a ScrollView is pressed,
// not dragged. A disabled control falls through to the next kind.
std::optional<MonkeyDriver::Gesture> MonkeyDriver::gestureOf(const View& view) const {
    if (auto* button = view.getComponent<Button>(); button && button->interactable())
        return Gesture::Press;
    if (auto* toggle = view.getComponent<Toggle>(); toggle && toggle->interactable())
        return Gesture::Press;
    if (auto* slider = view.getComponent<Slider>(); slider && slider->interactable())
        return Gesture::Slide;
    if (auto* field = view.getComponent<InputField>(); field && field->interactable())
        return Gesture::Type;
    if (view.getComponent<ScrollView>())
        return Gesture::Scroll;
    return std::nullopt;
}

// Only what a finger could press, and only what a script line can name again.
bool MonkeyDriver::reachable(View& view) const {
    if (!view.activeInHierarchy())
        return false;
    // The same rule as the ScriptDriver's reachableCentre, so a chosen view is one that its click
    // or drag will accept.
    View* hit = engine_.input().hitTest(view.worldPosition());
    if (!hit || (hit != &view && !view.isAncestorOf(hit) && !hit->isAncestorOf(&view)))
        return false;
    const std::string path = view.path();
    // When two views share a path, findView returns at most one of them; the other is left out,
    // since its line would act on the wrong view.
    return !hasBlank(path) && engine_.findView(path) == &view;
}

double MonkeyDriver::uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
}

int MonkeyDriver::between(int from, int to) {
    // Both ends can come up; from must not be greater than to.
    return std::uniform_int_distribution<int>(from, to)(random_);
}

MonkeyFailure MonkeyDriver::failure(const std::string& reason) const {
    return MonkeyFailure{runSeed_,       start_,
                         engine_.time(), engine_.scenes().currentScene(),
                         reason,         std::vector<std::string>(recent_.begin(), recent_.end())};
}
