#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace PokerOdds {

// The card sets of Hand::Hands, produced one at a time while iterating; nothing is
// stored but the loop state. One card is added in ascending card order; more cards come
// in descending lexicographic order of their card indices, the way nested loops from 51
// down would produce them.
class HandSequence {
  public:
    class Iterator {
      public:
        using value_type = uint64_t;
        using difference_type = std::ptrdiff_t;

        uint64_t operator*() const { return current; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return done; }

      private:
        friend class HandSequence;
        static constexpr int kMostAdded = 7;

        void produce();

        std::array<uint8_t, 52> live{};  // cards that may be added, in producing order
        std::array<int, kMostAdded> position{};
        uint64_t shared = 0;
        uint64_t current = 0;
        int liveCount = 0;
        int added = 0;
        bool done = false;
    };

    HandSequence(uint64_t shared, uint64_t dead, int numberOfCards);

    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

  private:
    uint64_t shared;
    uint64_t dead;
    int added;  // cards to add to shared; outside 0 ... 7 the sequence is a single 0
};

}  // namespace PokerOdds
