/*
 * Draws one mission row and passes its claim to the manager. OnParseData stores the shared
 * mission, sets the picture once and calls UpdateMission, which redraws everything that depends on
 * the current tier, the first one not yet claimed. A click checks that tier against the counter,
 * lets MissionManager mark and pay it, then runs UpdateMission again so that the row moves on to
 * the next tier.
 */
#include "economy/MissionItem.h"

#include <algorithm>
#include <charconv>

#include "economy/GameId.h"
#include "economy/MissionManager.h"
#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/GameUtils.h"
#include "shell/frame/SoundManager.h"
#include "shell/startup/LanguageManager.h"

namespace {

constexpr int kSlotMachineTextId = 1200;
constexpr int kPokerTextId = 1001;
constexpr int kLuckyWheelTextId = 1008;

// Labels the template did not bind are skipped, so callers need no check of their own.
void setText(const Ref<Text>& label, const std::string& text) {
    if (label)
        label->setText(text);
}

// The picture of each game's missions; a row keeps its template's look without one.
const char* iconPath(int game) {
    switch (static_cast<GameId>(game)) {
        case GameId::POKER:
            return "GUI/Common/Art/mission_poker";
        case GameId::SLOT:
            return "GUI/Common/Art/mission_slot";
        case GameId::LUCKY_WHEEL:
            return "GUI/Common/Art/mission_wheel";
    }
    // The empty path makes showIcon fall back to the text sign.
    return "";
}

// Shown in the badge while the game's picture is missing.
const char* iconSign(int game) {
    switch (static_cast<GameId>(game)) {
        case GameId::POKER:
            return "♠";
        case GameId::SLOT:
            return "7";
        case GameId::LUCKY_WHEEL:
            return "☸";
    }
    return "★";
}

}  // namespace

void MissionItem::bind(Binder& binder) {
    binder.component("txtGame", txtGame);
    binder.component("txtDescription", txtDescription);
    binder.component("txtMoney", txtMoney);
    binder.component("txtProgress", txtProgress);
    binder.view("panelClamp", panelClamp);
    binder.view("panelProgress", panelProgress);
    binder.component("imgProgress", imgProgress);
    binder.component("imgIcon", imgIcon);
    binder.component("txtIcon", txtIcon);
    binder.view("panelDone", panelDone);
    binder.handler("OnClickClamp", [this](const std::string&) { OnClickClamp(); });
}

// The model has to be set first, as both calls below read it.
void MissionItem::OnParseData(std::shared_ptr<MissionModel> mission) {
    model = std::move(mission);
    showIcon();
    UpdateMission();
}

std::string MissionItem::convertGameId(int game) {
    switch (game) {
        case static_cast<int>(GameId::POKER):
            return "Poker";
        case static_cast<int>(GameId::SLOT):
            return "Slot Machine";
        case static_cast<int>(GameId::LUCKY_WHEEL):
            return "Lucky Wheel";
        default:
            return "";
    }
}

// The English name doubles as the test for a known game: an empty one returns before any string id
// is chosen.
std::string MissionItem::gameName(int game) {
    std::string english = convertGameId(game);
    if (english.empty() || !LanguageManager::HasInstance())
        return english;
    // The last branch can only be the lucky wheel, since unknown games have already returned. A
    // game added to convertGameId needs its own branch here, or it would be shown under the
    // wheel's name.
    const int id = game == static_cast<int>(GameId::POKER)  ? kPokerTextId
                   : game == static_cast<int>(GameId::SLOT) ? kSlotMachineTextId
                                                            : kLuckyWheelTextId;
    const LanguageManager* languages = LanguageManager::Instance();
    // An id absent from the language table falls back to the English name.
    return languages->getLanguageById(id) ? languages->GetString(id) : english;
}

int MissionItem::DescriptionStringId(std::string_view description) {
    int id = -1;
    auto [end, error] =
        std::from_chars(description.data(), description.data() + description.size(), id);
    // The whole text must be one non-negative int: "1200" gives 1200, while "12a" stops early,
    // "-5" has a sign and "99999999999" overflows, so each gives -1. The empty check comes first
    // because front() must not be called on an empty view.
    if (description.empty() || error != std::errc() ||
        end != description.data() + description.size() || description.front() == '-') {
        return -1;
    }
    return id;
}

MissionTarget* MissionItem::GetMissionTargetNotClamp(MissionModel& mission) {
    return mission.firstUnclaimed();
}

// The localized text is fetched before the filling, so a translation can hold {0} too. With a
// Total of 10, "Play {0} hands" becomes "Play 10 hands". The model must be set; UpdateMission has
// checked it.
std::string MissionItem::description(const MissionTarget& target) const {
    std::string format = model->Description;
    const int id = DescriptionStringId(format);
    if (id >= 0 && LanguageManager::HasInstance())
        format = LanguageManager::Instance()->GetString(id);
    return Texts::Fill(format, Texts::PlainNumber(target.Total));
}

void MissionItem::UpdateMission() {
    if (!model)
        return;
    setText(txtGame, gameName(model->Game));
    const MissionTarget* target = GetMissionTargetNotClamp(*model);
    // Without an unclaimed tier only the game name and the done panel are updated; the claim and
    // progress panels keep their state, which is why OnClickClamp hides them itself.
    show(panelDone, target == nullptr);
    if (!target)
        return;
    setText(txtDescription, description(*target));
    setText(txtMoney, host().money(target->Gold));
    setText(txtProgress,
            Texts::PlainNumber(model->Progress) + "/" + Texts::PlainNumber(target->Total));
    if (imgProgress) {
        // A Total of 0 or less counts as full, which avoids dividing by zero. The counter can pass
        // the tier, so the fill is clamped: 12 of 10 gives 1.2 and is drawn as 1.
        const float part = target->Total > 0 ? model->Progress / target->Total : 1.0f;
        imgProgress->setFillAmount(std::clamp(part, 0.0f, 1.0f));
    }
    // Exactly one of the two panels shows. After a claim at 12 of 10, a next tier of 50 brings the
    // progress panel back at 12/50, as the counter is not lowered.
    const bool reached = model->Progress >= target->Total;
    show(panelClamp, reached);
    show(panelProgress, !reached);
}

void MissionItem::OnClickClamp() {
    if (!model)
        return;
    MissionTarget* target = GetMissionTargetNotClamp(*model);
    // The manager does not compare progress with the tier's Total, so an unreached tier has to be
    // stopped here.
    if (!target || model->Progress < target->Total)
        return;
    MissionManager* manager = MissionManager::Instance();
    // On a refusal the row keeps its look and no sound is played.
    if (!manager || !manager->OnClampMission(*model))
        return;
    // Hidden before the redraw: after the last tier UpdateMission returns early and would leave
    // the claim button showing.
    show(panelClamp, false);
    show(panelProgress, false);
    UpdateMission();
    host().playSound(kClaimCue);
}

void MissionItem::showIcon() {
    const std::string path = iconPath(model->Game);
    const bool picture = imgIcon && !path.empty() && Engine::hasCurrent() &&
                         Engine::current().resources().exists(path);
    if (picture) {
        imgIcon->setSprite(path);
        // The empty badge's image is see-through until it has a picture.
        imgIcon->setColor(Color{});
    }
    if (txtIcon) {
        txtIcon->setText(iconSign(model->Game));
        // The sign and the picture exclude each other, so the sign is switched both ways and not
        // just turned on.
        txtIcon->view().setActive(!picture);
    }
}

void MissionItem::show(const Ref<View>& panel, bool shown) {
    if (panel)
        panel->setActive(shown);
}
