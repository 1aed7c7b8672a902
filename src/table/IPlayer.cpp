/*
 * Seats a player and animates the seat. Init stores the data, fills the labels, shows the panel
 * and slides it in through OnJoinTable; OnFakeLeaveTable slides it out and hides it, while
 * OnLeaveTable is what marks the seat free. The slide in ends at seatOrigin_, so awake has to run
 * before the first join. Views are optional: a missing one skips its display step and the data is
 * still kept.
 */
#include "table/IPlayer.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"

void IPlayer::bind(Binder& binder) {
    binder.view("panelJoin", panelJoin);
    binder.view("panelLeave", panelLeave);
    binder.component("txtNickname", txtNickname);
    binder.component("txtMoney", txtMoney);
    binder.component("imgAvartar", imgAvartar);
    binder.component("timer", timer);
    binder.component("chat", chat);
}

void IPlayer::awake() {
    // Read once, while the panel still stands at its layout place. Read during a slide, it would
    // make some halfway point the resting place.
    if (panelJoin)
        seatOrigin_ = panelJoin->localPosition();
}

void IPlayer::Init(int playerId, const std::string& name, const std::string& avatar,
                   std::int64_t chips, int seat) {
    OnClear();
    id = playerId;
    setNickname(name);
    setAvartar(avatar);
    setMoney(chips);
    slot = seat;
    // OnFakeLeaveTable leaves the panel inactive, so a seat used again has to be shown before it
    // slides in.
    if (panelJoin)
        panelJoin->setActive(true);
    clearTimer();
    if (chat)
        chat->OnClear();
    OnJoinTable();
}

bool IPlayer::OnCheckMoneyToPlay(std::int64_t betMoney) {
    return money >= betMoney;
}

Vec2 IPlayer::toPanelParent(Vec2 world) const {
    View* parent = panelJoin ? panelJoin->parent() : nullptr;
    return parent ? parent->toLocal(world) : world;
}

void IPlayer::OnJoinTable() {
    if (!panelJoin)
        return;
    // A slide out that is still running would otherwise compete with this one for the panel's
    // position.
    Tweens::killTarget(panelJoin.get());
    if (panelLeave)
        panelJoin->setLocalPosition(toPanelParent(panelLeave->worldPosition()));
    Tweens::moveTo(panelJoin, seatOrigin_, kJoinSeconds).delay(kJoinDelay);
}

void IPlayer::OnFakeLeaveTable(std::function<void()> callback) {
    if (!panelJoin) {
        if (callback)
            callback();
        return;
    }
    Ref<View> panel = panelJoin;
    // Without an anchor the target is the panel's own resting place, so it is simply hidden after
    // 0.4 s.
    Vec2 anchor = panelLeave ? toPanelParent(panelLeave->worldPosition()) : seatOrigin_;
    Tweens::killTarget(panel.get());
    // Hidden before the callback runs: it may seat someone new in this very place.
    Tweens::moveTo(panel, anchor, kLeaveSeconds).onComplete([panel, callback] {
        if (panel)
            panel->setActive(false);
        if (callback)
            callback();
    });
}

void IPlayer::OnLeaveTable() {
    // isFree tests this value alone; the name, avatar and chips of the last player stay until Init
    // overwrites them.
    id = -1;
    stopAllSequences();
}

void IPlayer::OnDealCard(Ref<View> dealer, const std::string& cardTemplate, int,
                         std::function<void()> callback) {
    if (!dealer || !panelJoin || !dealer->parent())
        return;
    // The copy shares the dealer's parent, so the dealer's local position can be used as it is,
    // while the seat's world position has to be converted to that space.
    View& table = *dealer->parent();
    View* copy = Engine::current().resources().instantiate(cardTemplate, table);
    if (!copy)
        return;
    copy->setLocalPosition(dealer->localPosition());
    copy->setLocalScale({0, 0});
    Ref<View> flying(copy);
    Tweens::scaleTo(flying, 1, kDealSeconds);
    Tweens::moveTo(flying, table.toLocal(panelJoin->worldPosition()), kDealSeconds)
        .onComplete([flying, callback] {
            if (flying)
                flying->destroy();
            if (callback)
                callback();
        });
}

void IPlayer::OnTurn(float current, float total) {
    if (timer)
        timer->OnTurn(current, total);
}

void IPlayer::OnEndTurn() {
    clearTimer();
}

void IPlayer::OnFinishGame() {
    clearTimer();
}

void IPlayer::clearTimer() {
    if (timer)
        timer->OnClear();
}

void IPlayer::OnWin(std::int64_t total) {
    setMoney(total);
    if (!panelJoin)
        return;
    Ref<View> panel = panelJoin;
    // Grows to 1.5 in 0.3 s, rests for 1.5 s and shrinks in 0.2 s, 2 s in all. The shrink starts
    // from the completion callback, so the two scale tweens do not overlap.
    Tweens::scaleTo(panel, kWinScale, kWinGrowSeconds).onComplete([panel] {
        if (panel)
            Tweens::scaleTo(panel, 1, kWinShrinkSeconds).delay(kWinPauseSeconds);
    });
}

void IPlayer::OnClear() {
    clearTimer();
    if (panelJoin && panelJoin->localScale() != Vec2{1, 1})
        Tweens::scaleTo(panelJoin, 1, kRestoreSeconds);
}

// The amount is stored even without a label, because OnCheckMoneyToPlay compares money and not the
// text.
void IPlayer::setMoney(std::int64_t chips) {
    money = chips;
    if (txtMoney)
        txtMoney->setText(host().money(chips));
}

void IPlayer::OnChat(const std::string& message, ChatType chatType) {
    if (chat)
        chat->OnChat(message, chatType, 0);
}

void IPlayer::setNickname(const std::string& name) {
    nickname = name;
    if (txtNickname)
        txtNickname->setText(name);
}

void IPlayer::setAvartar(const std::string& avatar) {
    avartar = avatar;
    startSequence(ShowAvatarNextFrame(avatar));
}

// The string is taken by value: the coroutine resumes a frame later, when a reference to the
// caller's string could be dangling.
Sequence IPlayer::ShowAvatarNextFrame(std::string avatar) {
    co_await NextFrame();
    std::string path = kAvatarFolder + avatar;
    Resources& resources = Engine::current().resources();
    if (!imgAvartar || !resources.exists(path))
        co_return;
    if (auto sprite = resources.sprite(path))
        imgAvartar->setSprite(sprite);
}
