/*
 * Turns the hubs into flags by place for TablePlaces, which picks places and numbers seats, and
 * carries its answers back to the hubs.
 */
#include "table/CardTableSeats.h"

#include "base/TablePlaces.h"

namespace {

// Hubs nobody may take: occupied ones, and any without a seat view.
std::vector<bool> unavailable(const CardTableSeats::Hubs& hubs) {
    std::vector<bool> taken;
    for (const auto& hub : hubs)
        taken.push_back(!hub || !hub->isFree());
    return taken;
}

// A missing hub counts as not occupied here, the opposite of unavailable, so that renumber does
// not call setSlot on null.
std::vector<bool> occupied(const CardTableSeats::Hubs& hubs) {
    std::vector<bool> taken;
    for (const auto& hub : hubs)
        taken.push_back(hub && !hub->isFree());
    return taken;
}

}  // namespace

IPlayer* CardTableSeats::pickHub(const Hubs& hubs, bool isHuman, RandomSource& random) {
    // Without hub 0 nobody is seated, even when other hubs are free.
    if (hubs.empty() || !hubs[0])
        return nullptr;
    const int place = TablePlaces::pick(unavailable(hubs), isHuman, random);
    return place < 0 ? nullptr : hubs[static_cast<std::size_t>(place)].get();
}

void CardTableSeats::renumber(const Hubs& hubs) {
    const std::vector<bool> taken = occupied(hubs);
    const std::vector<int> numbers = TablePlaces::seatNumbers(taken);
    for (std::size_t place = 0; place < hubs.size(); ++place) {
        if (taken[place])
            hubs[place]->setSlot(numbers[place]);
    }
}
