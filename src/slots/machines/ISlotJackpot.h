#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/GameHostClient.h"
#include "platform/core/MonoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class KeyValueStore;

// A machine's progressive jackpot, one per machine scene: it grows by 1 to 9 coins a
// second while the scene is open and is kept in the store under the machine's key
// (Game followed by "100000") as a decimal string. Its creation step loads it; the
// first lookup registers it.
//
// Beside the pool it shows what a jackpot at the machine's current stake would win.
//
// File fields: "Game" (names the machine), "txtJackpot", "txtStakeWins".
class ISlotJackpot : public MonoSingleton<ISlotJackpot>, public GameHostClient {
  public:
    static constexpr std::int64_t DEFAULT_JACKPOT = 100000;
    static constexpr float kGrowSeconds = 1;
    static constexpr int kGrowMin = 1;
    static constexpr int kGrowMax = 9;

    void bind(Binder& binder) override;

    static constexpr int kStakeWinsId = 4073;  // "Your bet wins {0}"

    void ResetJackpot();
    // What a jackpot at the current stake wins out of a pool; shown from now on.
    void SetStakeShare(std::function<std::int64_t(std::int64_t pool)> shareOfPool);
    // Shows the pool and the stake's share again (the stake changed).
    void Show();
    // Shows the amount and stores it; a claimed pool is shown but not stored.
    void UpdateJackpot();
    // A spin has won that much of the pool: the saves hold the rest (at least the starting
    // pool) from now on, so a game killed before the win is shown cannot pay the same pool
    // again, while the view goes on showing the pool until ResetJackpot starts it again
    // from the rest. KeepStored takes the claim back. Returns the rest.
    std::int64_t ClaimStored(std::int64_t paid);
    void KeepStored();
    // The amount a jackpot line pays now.
    std::int64_t OnWinJackpot() const { return jackpot; }
    std::int64_t GetJackpot() const { return jackpot; }
    const std::string& key() const { return storeKey; }

    static std::string KeyFor(const std::string& game);
    // The stored amount of the key: nothing stored or a value that is not a whole
    // positive amount gives DEFAULT_JACKPOT.
    static std::int64_t ReadStored(const KeyValueStore& store, const std::string& key);
    static void WriteStored(KeyValueStore& store, const std::string& key, std::int64_t amount);

    std::string Game;
    Ref<Text> txtJackpot;
    Ref<Text> txtStakeWins;

  protected:
    void awake() override;
    void update(float dt) override;

  private:
    std::int64_t jackpot = DEFAULT_JACKPOT;
    float time = 0;
    bool claimed = false;
    std::int64_t restartAt = DEFAULT_JACKPOT;
    std::string storeKey;
    std::function<std::int64_t(std::int64_t)> shareOfPool_;
};
