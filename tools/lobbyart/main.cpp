// Draws the slot machines', lobby's, shop's and mini games' pictures under a resource
// root, each at twice its size on screen:
//   casino_lobbyart RESOURCES [--only TEXT] [--sheet FILE.png]
// --only draws just the pictures whose path contains TEXT; --sheet also lays every
// picture drawn out on one contact sheet, for looking them over together.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "GlyphOutlines.h"

namespace {

using sdfart::SdfRaster;

// Exit code 2 marks a bad command line, apart from 1 for fonts or pictures that failed.
int usage() {
    std::fprintf(stderr, "usage: casino_lobbyart RESOURCES [--only TEXT] [--sheet FILE.png]\n");
    return 2;
}

// Makes missing parent folders before writing. Only paths really written go to standard output;
// errors go to standard error.
bool save(const SdfRaster& raster, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (!raster.savePng(file)) {
        std::fprintf(stderr, "casino_lobbyart: cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s\n", file.string().c_str());
    return true;
}

// Lays the pictures out in rows of eight square cells, in the order given.
SdfRaster contactSheet(const std::vector<SdfRaster>& pictures) {
    constexpr int kCell = 280;
    const int columns = 8;
    // Rounds up, so nine pictures take (9 + 7) / 8 = 2 rows. No pictures give 0, which the max
    // below raises to one blank row.
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    SdfRaster sheet(columns * kCell, std::max(1, rows) * kCell);
    sheet.fill(sdfart::shapes::everywhere(static_cast<float>(sheet.width()),
                                          static_cast<float>(sheet.height())),
               sdfart::vertical(0, static_cast<float>(sheet.height()),
                                {{0, sdfart::hex(0x3a4658)}, {1, sdfart::hex(0x1c222c)}}));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SdfRaster& p = pictures[i];
        // Shrinks the longer side to 264 at most and never enlarges: 2560 x 1440 becomes 264 x
        // 148.5, while 64 x 64 stays as it is.
        const float scale = std::min(1.f, static_cast<float>(kCell - 16) /
                                              static_cast<float>(std::max(p.width(), p.height())));
        const float w = static_cast<float>(p.width()) * scale;
        const float h = static_cast<float>(p.height()) * scale;
        // Column times cell size, then half the spare room to centre the picture: index 9 lands in
        // column 1, row 1.
        const float x = static_cast<float>(static_cast<int>(i) % columns * kCell) + (kCell - w) / 2;
        const float y = static_cast<float>(static_cast<int>(i) / columns * kCell) + (kCell - h) / 2;
        sheet.draw(p, x, y, w, h);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::filesystem::path root = argv[1];
    std::string only;
    std::filesystem::path sheetFile;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, fails this test and ends in the usage message.
        if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--sheet" && i + 1 < argc)
            sheetFile = argv[++i];
        else
            return usage();
    }
    const sdfart::GlyphOutlines bold(root / "Fonts/DejaVuSans-Bold.ttf");
    const sdfart::GlyphOutlines regular(root / "Fonts/DejaVuSans.ttf");
    if (!bold.loaded() || !regular.loaded()) {
        std::fprintf(stderr, "casino_lobbyart: no fonts under %s/Fonts\n", root.string().c_str());
        return 1;
    }
    // Holds references, so both fonts must outlive every draw call below.
    const motifs::Fonts fonts{bold, regular};
    std::vector<Picture> all;
    // The order of the groups sets the order of drawing and of the contact sheet.
    for (auto group : {slotPictures, lobbyPictures, economyPictures, miniGamePictures})
        for (Picture& p : group())
            all.push_back(std::move(p));
    std::vector<SdfRaster> drawn;
    int failures = 0;
    for (const Picture& picture : all) {
        // Matches any part of the path below the root, case included; an empty text selects
        // everything.
        if (!only.empty() && picture.path.find(only) == std::string::npos)
            continue;
        const SdfRaster raster = picture.draw(fonts);
        if (!save(raster, root / picture.path))
            ++failures;
        // Kept even when saving failed, so the sheet still shows the picture.
        if (!sheetFile.empty())
            drawn.push_back(raster);
    }
    if (!sheetFile.empty() && !contactSheet(drawn).savePng(sheetFile)) {
        std::fprintf(stderr, "casino_lobbyart: cannot write %s\n", sheetFile.string().c_str());
        return 1;
    }
    // A picture that could not be written does not stop the others; it only turns the final result
    // into 1.
    return failures == 0 ? 0 : 1;
}
