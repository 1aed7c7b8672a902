// Draws the slot machines', lobby's, shop's and mini games' pictures under a resource
// root, each at twice its size on screen:
//   casino_lobbyart RESOURCES [--only TEXT] [--sheet FILE.png] [--check]
// --only draws just the pictures whose path contains TEXT; --sheet also lays every
// picture drawn out on one contact sheet, for looking them over together; --check
// writes nothing under RESOURCES and fails when a committed picture differs from what
// the generator draws now.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "GlyphOutlines.h"

namespace {

using sdfart::SdfRaster;

int usage() {
    std::fprintf(stderr,
                 "usage: casino_lobbyart RESOURCES [--only TEXT] [--sheet FILE.png] [--check]\n");
    return 2;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves the picture where it belongs, or in check mode writes it to a scratch file and
// compares that with the committed one.
bool deliver(const SdfRaster& raster, const std::filesystem::path& file, bool check) {
    if (!check) {
        std::filesystem::create_directories(file.parent_path());
        if (!raster.savePng(file)) {
            std::fprintf(stderr, "casino_lobbyart: cannot write %s\n", file.string().c_str());
            return false;
        }
        std::printf("%s\n", file.string().c_str());
        return true;
    }
    // Named by process, so checks running side by side (several build folders, parallel
    // test runs) never share a scratch file.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("casino_lobbyart_" + std::to_string(getpid()) + "_" + file.filename().string());
    const bool saved = raster.savePng(scratch);
    const bool present = std::filesystem::exists(file);
    const bool same = saved && present && contents(scratch) == contents(file);
    std::filesystem::remove(scratch);
    if (!same)
        std::fprintf(stderr, "casino_lobbyart: %s %s\n", file.string().c_str(),
                     present ? "differs from what is drawn now" : "is missing");
    return same;
}

SdfRaster contactSheet(const std::vector<SdfRaster>& pictures) {
    constexpr int kCell = 280;
    const int columns = 8;
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    SdfRaster sheet(columns * kCell, std::max(1, rows) * kCell);
    sheet.fill(sdfart::shapes::everywhere(static_cast<float>(sheet.width()),
                                          static_cast<float>(sheet.height())),
               sdfart::vertical(0, static_cast<float>(sheet.height()),
                                {{0, sdfart::hex(0x3a4658)}, {1, sdfart::hex(0x1c222c)}}));
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SdfRaster& p = pictures[i];
        const float scale = std::min(1.f, static_cast<float>(kCell - 16) /
                                              static_cast<float>(std::max(p.width(), p.height())));
        const float w = static_cast<float>(p.width()) * scale;
        const float h = static_cast<float>(p.height()) * scale;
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
    bool check = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--sheet" && i + 1 < argc)
            sheetFile = argv[++i];
        else if (arg == "--check")
            check = true;
        else
            return usage();
    }
    const sdfart::GlyphOutlines bold(root / "Fonts/DejaVuSans-Bold.ttf");
    const sdfart::GlyphOutlines regular(root / "Fonts/DejaVuSans.ttf");
    if (!bold.loaded() || !regular.loaded()) {
        std::fprintf(stderr, "casino_lobbyart: no fonts under %s/Fonts\n", root.string().c_str());
        return 1;
    }
    const motifs::Fonts fonts{bold, regular};
    std::vector<Picture> all;
    for (auto group : {slotPictures, lobbyPictures, economyPictures, miniGamePictures})
        for (Picture& p : group())
            all.push_back(std::move(p));
    std::vector<SdfRaster> drawn;
    int failures = 0;
    for (const Picture& picture : all) {
        if (!only.empty() && picture.path.find(only) == std::string::npos)
            continue;
        const SdfRaster raster = picture.draw(fonts);
        if (!deliver(raster, root / picture.path, check))
            ++failures;
        if (!sheetFile.empty())
            drawn.push_back(raster);
    }
    if (!sheetFile.empty() && !contactSheet(drawn).savePng(sheetFile)) {
        std::fprintf(stderr, "casino_lobbyart: cannot write %s\n", sheetFile.string().c_str());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
