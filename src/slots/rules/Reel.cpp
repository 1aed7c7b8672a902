/*
 * Maps indices 0 to 4 to the named strips and throws for others.
 */
#include "slots/rules/Reel.h"

#include <stdexcept>

const ReelInfo& Reel::at(int index) const {
    switch (index) {
        case 0:
            return Reel_A;
        case 1:
            return Reel_B;
        case 2:
            return Reel_C;
        case 3:
            return Reel_D;
        case 4:
            return Reel_E;
    }
    throw std::out_of_range("a machine has reels A to E only");
}

ReelInfo& Reel::at(int index) {
    // The object is not const here, so casting const off the shared lookup's result is allowed.
    return const_cast<ReelInfo&>(static_cast<const Reel&>(*this).at(index));
}
