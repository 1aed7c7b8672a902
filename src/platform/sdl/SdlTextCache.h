#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Geometry.h"
#include "platform/sdl/SdlTextTexture.h"

// Rendered lines by text, size and weight, least recently used dropped first once
// there are too many or their pixels take too much memory, so that frames showing
// the same text do not measure or rasterise it again.
class SdlTextCache {
  public:
    struct Key {
        std::string text;
        float size = 0;
        bool bold = false;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        // Measured size in canvas units.
        Vec2 size;
        // Made on the first renderText; may be null when the text cannot be drawn.
        std::shared_ptr<SdlTextTexture> texture;
        std::size_t bytes = 0;
    };

    SdlTextCache(std::size_t maxEntries, std::size_t maxBytes);

    // The entry for the key, now the most recently used; isNew tells the caller to
    // fill it in.
    Entry& touch(const Key& key, bool& isNew);
    // Records how many bytes of pixels an entry holds now and trims the cache (never
    // the most recently used entry).
    void setBytes(Entry& entry, std::size_t bytes);
    // Forgets every texture but keeps the measurements (the density changed).
    void dropTextures();
    void setLimits(std::size_t maxEntries, std::size_t maxBytes);

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    void trim();

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};
