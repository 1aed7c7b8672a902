#pragma once

#include <cstdint>

// Counts the program's heap allocations (every operator new), so that `casino measure`
// can tell how many a frame makes. Sanitizer builds keep their own allocator and count
// nothing.
class AllocationCounter {
  public:
    static bool available();
    // Allocations made since the program started.
    static std::uint64_t count();
};
