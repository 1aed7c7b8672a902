/*
 * Rolls the reel strips in a loop that feeds itself: the end of one reel's tween calls roll again.
 * Init starts the loop, and OnClear breaks it by killing the tweens and putting the strips back at
 * 0.
 */
#include "shell/lobby/IconSlot.h"

#include "platform/core/Binder.h"
#include "platform/core/Tweens.h"
#include "platform/core/View.h"
#include "platform/services/Random.h"

void IconSlot::bind(Binder& binder) {
    IconGame::bind(binder);
    binder.value("position", position);
    binder.views("reels", reels);
}

void IconSlot::Init() {
    IconGame::Init();
    roll();
}

void IconSlot::roll() {
    const float start = motionRandom().rangeFloat(1.0f, 2.0f);
    for (size_t i = 0; i < reels.size(); ++i) {
        Ref<View> reel = reels[i];
        if (!reel)
            continue;
        // With a start of 1.5, reels 0, 1 and 2 finish at 2.5, 2.7 and 2.9 seconds.
        Tweens::moveYTo(reel, position, kRollTime)
            .delay(start + kReelStep * static_cast<float>(i))
            .onComplete([this, reel, i] {
                reel->setLocalPosition({reel->localPosition().x, 0});
                // Of three reels this one finishes last, so the others are already back at 0.
                if (i == kLastReel)
                    roll();
            });
    }
}

void IconSlot::OnClear() {
    IconGame::OnClear();
    for (const Ref<View>& reel : reels) {
        if (!reel)
            continue;
        Tweens::killTarget(reel.get());
        reel->setLocalPosition({reel->localPosition().x, 0});
    }
}
