/*
 * Keeps entries in a recency list with a hash index of iterators into it. touch moves or adds an
 * entry at the front, setBytes updates the byte total, and trim evicts from the back.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

SdlTextCache::SdlTextCache(std::size_t maxEntries, std::size_t maxBytes)
    : maxEntries_(std::max<std::size_t>(maxEntries, 1)), maxBytes_(maxBytes) {}

std::size_t SdlTextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    std::size_t extra = std::bit_cast<std::uint32_t>(key.size) * 2 + (key.bold ? 1 : 0);
    return hash ^ (extra + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}

SdlTextCache::Entry& SdlTextCache::touch(const Key& key, bool& isNew) {
    if (auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        isNew = false;
        return entries_.front();
    }
    entries_.push_front(Entry{key, {}, nullptr, 0});
    index_.emplace(key, entries_.begin());
    isNew = true;
    trim();
    return entries_.front();
}

void SdlTextCache::setBytes(Entry& entry, std::size_t bytes) {
    // The entry's old count comes off first: with a total of 500, an entry going from 100 to 300
    // bytes makes it 700.
    bytes_ = bytes_ - entry.bytes + bytes;
    entry.bytes = bytes;
    trim();
}

void SdlTextCache::dropTextures() {
    for (Entry& entry : entries_) {
        entry.texture.reset();
        entry.bytes = 0;
    }
    bytes_ = 0;
}

void SdlTextCache::setLimits(std::size_t maxEntries, std::size_t maxBytes) {
    maxEntries_ = std::max<std::size_t>(maxEntries, 1);
    maxBytes_ = maxBytes;
    trim();
}

void SdlTextCache::trim() {
    // The front entry stays even when it alone exceeds maxBytes_, so the reference touch returns
    // after trimming is still valid.
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        Entry& oldest = entries_.back();
        bytes_ -= oldest.bytes;
        // Must come before pop_back, because the key is read from the entry being removed.
        index_.erase(oldest.key);
        entries_.pop_back();
    }
}
