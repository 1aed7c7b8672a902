// Draws the card-table art: card faces and back, chips, table felts, the poker table's
// pieces and the chat emoji. Run with the resources folder:
//   casino_cardart resources
// With --sheet FILE.png it writes instead one picture of every card, for looking at
// the whole deck at once.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "CardPainter.h"
#include "ChipPainter.h"
#include "EmojiPainter.h"
#include "FeltPainter.h"
#include "Lettering.h"
#include "PokerPiecePainter.h"

using namespace sdfart;

namespace {

// create_directories also returns false when the folder already exists, so success is judged by
// the error code alone. Passing that code makes filesystem errors come back here instead of being
// thrown.
bool makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
    return !error;
}

int writeSheet(const Lettering& lettering, const std::filesystem::path& file) {
    const CardPainter painter(lettering);
    constexpr int kGap = 8;
    constexpr int kStepX = CardPainter::kWidth + kGap;
    constexpr int kStepY = CardPainter::kHeight + kGap;
    // Fourteen columns hold the thirteen ranks and the back, four rows the suits. Each step is a
    // card plus a gap, and one more gap closes the far edge.
    SdfRaster sheet(kStepX * 14 + kGap, kStepY * 4 + kGap);
    // The region is true at every point, so the green covers the whole sheet, gaps included.
    sheet.paint([](float, float) { return true; }, hex(0x1f5e3a));
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank)
            sheet.drawAt(painter.face(rank, suit), kGap + (rank - 1) * kStepX,
                         kGap + suit * kStepY);
    }
    // Ranks fill columns 0 to 12, so the back stands in column 13 of the first row.
    sheet.drawAt(painter.back(), kGap + 13 * kStepX, kGap);
    if (!sheet.savePng(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The option counts only as the second argument after the program name, with a file behind it.
    // Other argument counts, or a different word there, print the usage and return 2.
    const bool sheet = argc == 4 && std::string(argv[2]) == "--sheet";
    if (argc != 2 && !sheet) {
        std::fprintf(stderr, "usage: %s RESOURCES_FOLDER [--sheet FILE.png]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const Lettering lettering(root / "Fonts");
    if (!lettering.loaded()) {
        std::fprintf(stderr, "the DejaVu fonts are missing under %s\n",
                     (root / "Fonts").string().c_str());
        return 1;
    }
    if (sheet)
        return writeSheet(lettering, argv[3]);
    const auto cards = root / "Games" / "Cards";
    // Each folder is made before its painter runs, and the first failure skips everything after
    // it. Pictures written before that point remain on disk.
    const bool written =
        makeFolder(cards / "Cards") && CardPainter(lettering).drawAll(cards / "Cards") &&
        makeFolder(cards / "Chips") && ChipPainter().drawAll(cards / "Chips") &&
        makeFolder(cards / "Poker") && PokerPiecePainter(lettering).drawAll(cards / "Poker") &&
        makeFolder(root / "Games" / "Tables") &&
        FeltPainter(lettering).drawAll(root / "Games" / "Tables") &&
        makeFolder(root / "Users" / "Chats") &&
        EmojiPainter(lettering).drawAll(root / "Users" / "Chats");
    if (!written) {
        std::fprintf(stderr, "cannot write the pictures under %s\n", root.string().c_str());
        return 1;
    }
    return 0;
}
