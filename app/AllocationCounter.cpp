/*
 * Replaces the global operator new and delete with malloc and free plus one relaxed atomic tally,
 * which count() reads. Address-sanitizer builds leave the replacement out, so there the tally
 * stays at zero.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CASINO_KEEP_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASINO_KEEP_ALLOCATOR 1
#endif
#endif

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

#ifndef CASINO_KEEP_ALLOCATOR

// The plain forms only: the array, nothrow and sized forms of the standard library
// come through these.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhausted memory below, so zero bytes
    // are requested as one.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

bool AllocationCounter::available() {
    return true;
}

#else

bool AllocationCounter::available() {
    return false;
}

#endif

std::uint64_t AllocationCounter::count() {
    return allocations.load(std::memory_order_relaxed);
}
