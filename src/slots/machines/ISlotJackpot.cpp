/*
 * Keeps a pool that starts from the stored amount, grows while update runs and is written back at
 * each growth step. A claim splits what is shown from what is stored: the store gets the rest at
 * once while the view keeps the old pool, and ResetJackpot then continues from that rest.
 */
#include "slots/machines/ISlotJackpot.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

void ISlotJackpot::bind(Binder& binder) {
    binder.value("Game", Game);
    binder.component("txtJackpot", txtJackpot);
    binder.component("txtStakeWins", txtStakeWins);
}

std::string ISlotJackpot::KeyFor(const std::string& game) {
    return game + std::to_string(DEFAULT_JACKPOT);
}

std::int64_t ISlotJackpot::ReadStored(const KeyValueStore& store, const std::string& key) {
    if (!store.has(key))
        return DEFAULT_JACKPOT;
    std::string text = store.getString(key);
    std::int64_t amount = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text has to be a positive number that fits 64 bits: "12a" stops before its end and
    // "0" is not positive, so both give the default.
    if (fault != std::errc() || end != text.data() + text.size() || amount <= 0) {
        Log::error("ISlotJackpot: stored jackpot {} is not an amount: {:.40}", key, text);
        return DEFAULT_JACKPOT;
    }
    return amount;
}

void ISlotJackpot::WriteStored(KeyValueStore& store, const std::string& key, std::int64_t amount) {
    store.setString(key, std::to_string(amount));
}

void ISlotJackpot::awake() {
    storeKey = KeyFor(Game);
    KeyValueStore& store = Engine::current().store();
    // The first opening stores the default, so the key exists from then on.
    if (!store.has(storeKey)) {
        ResetJackpot();
        return;
    }
    jackpot = ReadStored(store, storeKey);
    Show();
}

void ISlotJackpot::update(float dt) {
    time += dt;
    if (time < kGrowSeconds)
        return;
    // The upper bound is exclusive; the + 1 lets kGrowMax itself be drawn.
    jackpot += Engine::current().random().range(kGrowMin, kGrowMax + 1);
    UpdateJackpot();
    // Time past the second is dropped, so a long frame still adds one step.
    time = 0;
}

void ISlotJackpot::SetStakeShare(std::function<std::int64_t(std::int64_t pool)> shareOfPool) {
    shareOfPool_ = std::move(shareOfPool);
    Show();
}

void ISlotJackpot::Show() {
    if (txtJackpot)
        txtJackpot->setText(host().money(jackpot));
    if (txtStakeWins && shareOfPool_)
        txtStakeWins->setText(texts().fill(kStakeWinsId, host().money(shareOfPool_(jackpot))));
}

void ISlotJackpot::UpdateJackpot() {
    Show();
    if (!claimed)
        WriteStored(Engine::current().store(), storeKey, jackpot);
}

std::int64_t ISlotJackpot::ClaimStored(std::int64_t paid) {
    claimed = true;
    // With a pool of 250000 and 200000 paid, 50000 is left, so the next pool starts at 100000.
    restartAt = std::max(jackpot - paid, DEFAULT_JACKPOT);
    WriteStored(Engine::current().store(), storeKey, restartAt);
    return restartAt;
}

void ISlotJackpot::KeepStored() {
    claimed = false;
    UpdateJackpot();
}

void ISlotJackpot::ResetJackpot() {
    jackpot = claimed ? restartAt : DEFAULT_JACKPOT;
    // The claim ends before UpdateJackpot, which would otherwise show the new pool without storing
    // it.
    claimed = false;
    restartAt = DEFAULT_JACKPOT;
    UpdateJackpot();
}
