/*
 * Checks that a picture's size is read from the head of a PNG file, and that sizes too large or
 * empty are told apart from usable ones. pngHead() builds just enough of a file for the reader,
 * which then works on it from disk.
 */
#include "platform/services/PngDimensions.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempFolder.h"

namespace {

// The first bytes of a PNG file that declares the given size (the rest of the file does
// not matter to the header).
std::string pngHead(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The explicit lengths here and below keep the nul bytes. 0x0d is the header chunk's length: 4
    // + 4 bytes of size and the 5 at the end.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xff);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

TEST(PngDimensions, ReadsTheDeclaredSizeAndRefusesGiants) {
    TempFolder folder;
    const auto written = [&folder](const std::string& name, const std::string& bytes) {
        folder.write(name, bytes);
        return folder.path() / name;
    };
    struct Case {
        std::uint32_t width, height;
        bool fits;
    };
    // Both side and area count: 8193 x 10 is refused for its width, 5000 x 5000 for its 25,000,000
    // pixels, while 8192 x 2048 fits.
    for (const Case& c : {Case{2560, 1440, true}, Case{8192, 2048, true}, Case{1, 1, true},
                          Case{30000, 30000, false}, Case{8193, 10, false}, Case{5000, 5000, false},
                          Case{0, 10, false}, Case{0xffffffffu, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const auto file = written("picture.png", pngHead(c.width, c.height));
        const std::optional<PngDimensions> read = PngDimensions::read(file);
        // Even refused sizes are read successfully; only fitsInMemory() turns them down.
        ASSERT_TRUE(read);
        EXPECT_EQ(read->fitsInMemory(), c.fits);
    }
    EXPECT_FALSE(PngDimensions::read(written("text.png", "not a picture at all, no")));
    EXPECT_FALSE(PngDimensions::read(written("short.png", "\x89PNG")));
    EXPECT_FALSE(PngDimensions::read(folder.path() / "missing.png"));
}

}  // namespace
