/*
 * Gives lobby tiles their type and their idle motion. bind turns the category name into a
 * GameType, Init starts a shake on each panel and OnClear ends it. Init and OnClear run on enable
 * and disable, so they must stay a matching pair: the shakes have no end of their own.
 */
#include "shell/lobby/IconGame.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/core/View.h"
#include "platform/services/Random.h"

namespace {
constexpr int kVibrato = 10;
constexpr float kRandomness = 90;
constexpr std::uint64_t kMotionSeed = 777;
}  // namespace

std::optional<GameType> gameTypeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, GameType> kNames[] = {
        {"Other", GameType::Other}, {"All", GameType::All},           {"Casino", GameType::Casino},
        {"Slot", GameType::Slot},   {"MiniGame", GameType::MiniGame}, {"Chess", GameType::Chess}};
    // The match is exact, including case: "Slot" is found, "slot" is not.
    for (const auto& [text, value] : kNames) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

void IconGame::bind(Binder& binder) {
    std::string typeName;
    binder.value("category", typeName);
    // An empty name leaves type unchanged; an unknown one is reported and leaves it unchanged too.
    if (!typeName.empty()) {
        if (auto named = gameTypeNamed(typeName))
            type = *named;
        else
            binder.fail("category", "no game type named \"" + typeName + "\"");
    }
    binder.views("panels", panels);
    binder.handler("OnClick", [this](const std::string&) { OnClick(); });
    binder.handler("OnClickJoinGame", [this](const std::string&) { OnClickJoinGame(); });
}

void IconGame::Init() {
    for (const Ref<View>& panel : panels)
        shake(panel);
}

Random& IconGame::motionRandom() {
    // Created on first use and shared by the tiles, so each draw affects the values the next
    // caller gets.
    static Random random(kMotionSeed);
    return random;
}

void IconGame::shake(const Ref<View>& panel) {
    if (!panel)
        return;
    Random& random = motionRandom();
    // Separate draws for each panel keep the panels from moving in step.
    const float duration = random.rangeFloat(1.0f, 2.5f);
    const float strength = random.rangeFloat(0.05f, 0.15f);
    const float delay = random.rangeFloat(0.5f, 1.5f);
    Tweens::shakeScale(panel, duration, strength, kVibrato, kRandomness, true)
        .delay(delay)
        .loops(-1, LoopType::Yoyo);
}

void IconGame::OnClear() {
    for (const Ref<View>& panel : panels) {
        if (!panel)
            continue;
        // Killed before the scale is reset, or the running shake would overwrite it.
        Tweens::killTarget(panel.get());
        // A shake stopped midway would leave the panel squashed the next time it shows.
        panel->setLocalScale({1, 1});
    }
}
