/*
 * Turns an SDL surface into PNG bytes by handing SDL_image a custom stream whose callbacks work on
 * a local string. The stream carries a pointer to that string and its position, so the callbacks
 * share state without globals. On success the string is moved out; a failed allocation or save
 * gives nullopt.
 */
#include "platform/sdl/SdlPngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace {

// An SDL stream over a growing string: what the PNG writer writes lands in memory.
struct MemoryFile {
    std::string bytes;
    Sint64 position = 0;
};

MemoryFile& fileOf(SDL_RWops* context) {
    return *static_cast<MemoryFile*>(context->hidden.unknown.data1);
}

Sint64 sizeOf(SDL_RWops* context) {
    return static_cast<Sint64>(fileOf(context).bytes.size());
}

Sint64 seekTo(SDL_RWops* context, Sint64 offset, int whence) {
    MemoryFile& file = fileOf(context);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? file.position
                                                : static_cast<Sint64>(file.bytes.size());
    if (base + offset < 0)
        return SDL_SetError("seek before the start");
    // May lie past the end: reads then return 0, and the next write fills the gap.
    file.position = base + offset;
    return file.position;
}

size_t readFrom(SDL_RWops* context, void* into, size_t size, size_t count) {
    MemoryFile& file = fileOf(context);
    const Sint64 available = static_cast<Sint64>(file.bytes.size()) - file.position;
    if (size == 0 || available <= 0)
        return 0;
    // Only whole items are copied: with 10 bytes left and size 4, count 5 gives 2 items and leaves
    // 2 bytes unread.
    const size_t whole = std::min(count, static_cast<size_t>(available) / size);
    std::copy_n(file.bytes.data() + file.position, whole * size, static_cast<char*>(into));
    file.position += static_cast<Sint64>(whole * size);
    return whole;
}

size_t writeTo(SDL_RWops* context, const void* from, size_t size, size_t count) {
    MemoryFile& file = fileOf(context);
    const size_t length = size * count;
    // Writing 6 bytes at position 4 of 8 ends at 10: four are overwritten and the string grows by
    // two. Growth zero-fills any gap left by a seek.
    const size_t end = static_cast<size_t>(file.position) + length;
    if (file.bytes.size() < end)
        file.bytes.resize(end);
    std::copy_n(static_cast<const char*>(from), length, file.bytes.data() + file.position);
    file.position = static_cast<Sint64>(end);
    return count;
}

int closeStream(SDL_RWops* context) {
    // Frees only the stream; the bytes belong to encode, which still needs them after the close.
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

std::optional<std::string> SdlPngEncoder::encode(SDL_Surface* surface) {
    MemoryFile file;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return std::nullopt;
    stream->size = sizeOf;
    stream->seek = seekTo;
    stream->read = readFrom;
    stream->write = writeTo;
    stream->close = closeStream;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &file;
    // The writer closes (frees) the stream itself.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0)
        return std::nullopt;
    return std::move(file.bytes);
}
