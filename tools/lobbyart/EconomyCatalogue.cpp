/*
 * Lists the economy pictures as pairs of an output path and a function that draws the picture on
 * demand. Building the list draws nothing; the work happens when an entry's function is called
 * with the fonts. Fixed entries come first, then two loops add the numbered and the named
 * families.
 */
#include "Catalogue.h"
#include "EconomyArt.h"

std::vector<Picture> economyPictures() {
    using economy::Cell;
    const std::string art = "GUI/Common/Art/";
    std::vector<Picture> out{
        {art + "coin.png", [](const motifs::Fonts&) { return economy::coin(); }},
        {art + "coins_pile.png", [](const motifs::Fonts&) { return economy::coinsPile(); }},
        {art + "gift_closed.png", [](const motifs::Fonts&) { return economy::gift(false); }},
        {art + "gift_open.png", [](const motifs::Fonts&) { return economy::gift(true); }},
        {art + "calendar_cell.png",
         [](const motifs::Fonts&) { return economy::calendarCell(Cell::Plain); }},
        {art + "calendar_cell_today.png",
         [](const motifs::Fonts&) { return economy::calendarCell(Cell::Today); }},
        {art + "calendar_cell_done.png",
         [](const motifs::Fonts&) { return economy::calendarCell(Cell::Done); }},
        {art + "badge_best.png", [](const motifs::Fonts&) { return economy::badgeBest(); }},
        {art + "noads.png", [](const motifs::Fonts& fonts) { return economy::noAds(fonts); }},
        {art + "glow_rays.png", [](const motifs::Fonts&) { return economy::glowRays(); }},
        {art + "check_done.png", [](const motifs::Fonts&) { return economy::checkDone(); }},
        {"GUI/Dialogs/Buyin/buyin_chips.png",
         [](const motifs::Fonts&) { return economy::buyinChips(); }},
    };
    // The size is captured by value because the loop variable is gone by the time an entry runs; 1
    // to 6 is the range shopPack takes.
    for (int size = 1; size <= 6; ++size)
        out.push_back({art + "shop_pack_" + std::to_string(size) + ".png",
                       [size](const motifs::Fonts&) { return economy::shopPack(size); }});
    // The name is copied into a std::string that the lambda owns, so the entry stays valid after
    // the loop; "slot" gives mission_slot.png.
    for (const char* game : {"poker", "slot", "wheel"})
        out.push_back({art + "mission_" + game + ".png",
                       [game = std::string(game)](const motifs::Fonts& fonts) {
                           return economy::missionBadge(game, fonts);
                       }});
    return out;
}
