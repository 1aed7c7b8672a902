#include "table/CardTableSeats.h"

#include <algorithm>

IPlayer* CardTableSeats::pickHub(const Hubs& hubs, bool isHuman, RandomSource& random) {
    if (hubs.empty() || !hubs[0])
        return nullptr;
    if (isHuman)
        return hubs[0]->isFree() ? hubs[0].get() : nullptr;
    if (hubs[0]->isFree())
        return nullptr;
    const bool anyFree = std::any_of(hubs.begin() + 1, hubs.end(),
                                     [](const Ref<IPlayer>& hub) { return hub && hub->isFree(); });
    if (!anyFree)
        return nullptr;
    for (;;) {
        IPlayer* hub = hubs[random.range(1, static_cast<int>(hubs.size()))].get();
        if (hub && hub->isFree())
            return hub;
    }
}

void CardTableSeats::renumber(const Hubs& hubs) {
    int seat = 1;
    for (const auto& hub : hubs) {
        if (hub && !hub->isFree())
            hub->setSlot(seat++);
    }
}
