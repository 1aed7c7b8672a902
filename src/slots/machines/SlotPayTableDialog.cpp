/*
 * Shows a machine's symbol pays and its figures. OnShow looks up the game, builds the grid once,
 * and starts a SlotParSheet for the player's lines unless one is running or its result is at hand.
 * update then works on the sheet for a slice of each frame; when it is done, its result moves to
 * figures and the sheet is dropped, so a set sheet means work in progress. ShowPage and update
 * both call ShowFigures, which paints the finished text or the progress. The figures depend on the
 * lines; the stake enters only when they are painted.
 */
#include "slots/machines/SlotPayTableDialog.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "slots/machines/ISlotGame.h"
#include "slots/rules/SlotParSheet.h"

namespace {
constexpr int kFreeSpinsWord = 4009;
constexpr int kJackpotWord = 4008;
constexpr int kWildWord = 4069;
constexpr int kReturnLine = 4053;
constexpr int kHitLine = 4054;
constexpr int kFreeSpinLine = 4055;
constexpr int kJackpotLine = 4056;
constexpr int kMaxWinLine = 4057;
constexpr int kVolatilityLine = 4058;
constexpr int kVolatilityLow = 4059;
constexpr int kVolatilityMedium = 4060;
constexpr int kVolatilityHigh = 4061;
constexpr int kExactLine = 4062;
constexpr int kWorkingLine = 4068;
constexpr int kStakeReturnLine = 4074;
// Standard deviation of one spin's return, in total stakes, where the swings of a
// machine stop being gentle, and where they become wild: the fruit machine swings by
// about 2.6 stakes, the ocean machine by about 5.4.
constexpr double kMediumFrom = 3.5;
constexpr double kHighFrom = 5;

// Counts are grouped with spaces, which no language reads as a decimal point.
std::string grouped(GameHost& host, std::int64_t count) {
    return host.groupDigits(count, " ");
}

// "1 in 3.2": below ten with one decimal, above as a grouped whole number.
std::string oneIn(GameHost& host, double probability) {
    // A chance of zero has no such reading and would divide by zero, hence the dash. 0.3125 gives
    // "3.2" and 0.004 gives "250".
    if (probability <= 0)
        return "-";
    double spins = 1.0 / probability;
    if (spins < 10)
        return fmt::format("{:.1f}", spins);
    return grouped(host, static_cast<std::int64_t>(std::llround(spins)));
}

// Ordinary symbols by what five of them pay, best first; then wild, jackpot, scatter.
int displayRank(const SymbolRewardInfo& reward) {
    // Lower ranks come first in BuildGrid: jackpot, wild, scatter, then the rest.
    switch (reward.id) {
        case SlotRule::SYMBOL_WILD:
            return 1;
        case SlotRule::SYMBOL_JACKPOT:
            return 0;
        case SlotRule::SYMBOL_SCATTER:
            return 2;
        default:
            return 3;
    }
}
}  // namespace

void SlotPayTableDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.views("pages", pages);
    binder.component("txtPage", txtPage);
    binder.view("grid", grid);
    binder.component("txtFigures", txtFigures);
    binder.handler("OnClickNextPage", [this](const std::string&) { OnClickNextPage(); });
    binder.handler("OnClickPrevPage", [this](const std::string&) { OnClickPrevPage(); });
}

ISlotGame* SlotPayTableDialog::FindGame() {
    return Engine::current().sceneRoot().getComponentInChildren<ISlotGame>();
}

void SlotPayTableDialog::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    ISlotGame* game = FindGame();
    if (game && game->isReady()) {
        if (!gridBuilt)
            BuildGrid(*game);
        // Work under way or finished for the same lines is kept from one show to the next. Other
        // lines need a new sheet, as the figures hold for one choice of lines only.
        if ((!sheet && !figures) || figuresLines != game->session().Stake().Lines())
            StartFigures(*game);
    }
    ShowPage(0);
}

void SlotPayTableDialog::OnClickNextPage() {
    ShowPage(pages.empty() ? 0 : (page + 1) % static_cast<int>(pages.size()));
}

void SlotPayTableDialog::OnClickPrevPage() {
    int count = static_cast<int>(pages.size());
    // Adding count before taking one away keeps the value from going negative: with two pages,
    // page 0 leads to (0 + 2 - 1) % 2 = 1.
    ShowPage(count == 0 ? 0 : (page + count - 1) % count);
}

void SlotPayTableDialog::ShowPage(int shown) {
    page = shown;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i])
            pages[i]->setActive(static_cast<int>(i) == page);
    }
    if (txtPage)
        txtPage->setText(fmt::format("{} / {}", page + 1, std::max<size_t>(pages.size(), 1)));
    // update repaints the text only while a sheet is running, so turning to this page has to paint
    // it here, with the stake as it is now.
    if (page == 1)
        ShowFigures();
}

std::string SlotPayTableDialog::DescribePays(const Texts& texts, const SymbolRewardInfo& reward) {
    std::vector<std::string> lines;
    if (reward.id == SlotRule::SYMBOL_SCATTER)
        lines.push_back(texts.get(kFreeSpinsWord));
    else if (reward.id == SlotRule::SYMBOL_WILD)
        lines.push_back(texts.get(kWildWord));
    // Index 0 stands for five of a kind, so the count is 5 - i and the lines run from five down to
    // two.
    std::array<int, 4> pays = {reward.five, reward.four, reward.three, reward.two};
    for (int i = 0; i < 4; ++i) {
        int count = 5 - i;
        int pay = pays[static_cast<size_t>(i)];
        std::string amount;
        if (reward.id == SlotRule::SYMBOL_SCATTER) {
            // The pay table knows free spins for three to five scatters only.
            if (pay <= 0 || count < 3)
                continue;
            amount = std::to_string(pay);
        } else if (reward.id == SlotRule::SYMBOL_JACKPOT && count == 5 && pay > 0) {
            // Five jackpots show the jackpot word in place of a multiplier; two to four of them
            // are written like ordinary pays.
            amount = texts.get(kJackpotWord);
        } else {
            if (pay <= 0)
                continue;
            amount = fmt::format("x{}", pay);
        }
        lines.push_back(fmt::format("<color=#ffd86b><b>{}</b></color>  {}", count, amount));
    }
    std::string described;
    for (const auto& line : lines)
        described += (described.empty() ? "" : "\n") + line;
    return described;
}

void SlotPayTableDialog::MakeCell(const SymbolRewardInfo& reward, const std::string& symbolFolder,
                                  int slot) {
    int column = slot % kColumns;
    int row = slot / kColumns;
    View* cell = grid->createChild("Symbol" + std::to_string(reward.id));
    cell->setSize({kCellWidth - 12, kCellHeight - 10});
    // Centres the columns on the grid and counts the rows down from its top edge: slot 5 is column
    // 1 of row 1, at x = -0.5 * 232 = -116 and 177 below the top.
    cell->setLocalPosition(
        {(static_cast<float>(column) - (kColumns - 1) * 0.5f) * kCellWidth,
         grid->size().y * 0.5f - (static_cast<float>(row) + 0.5f) * kCellHeight});
    auto* plate = cell->addComponent<Image>();
    RoundedRectStyle shape;
    shape.fill = Color{8, 20, 40, 150};
    shape.radius = 14;
    shape.borderWidth = 1.5f;
    shape.borderColor = Color{233, 196, 106, 120};
    plate->setShape(shape);
    plate->setColor(shape.fill);
    plate->setRaycastTarget(false);

    View* picture = cell->createChild("Picture");
    picture->setSize({104, 90});
    picture->setLocalPosition({-kCellWidth * 0.5f + 64, 0});
    auto* image = picture->addComponent<Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    image->setSprite(
        Engine::current().resources().sprite(symbolFolder + "/" + std::to_string(reward.id)));

    View* pays = cell->createChild("Pays");
    pays->setSize({112, 100});
    pays->setLocalPosition({52, 0});
    auto* text = pays->addComponent<Text>();
    text->setRichText(true);
    text->setFontSize(19);
    text->setBold(true);
    text->setColor(Color{246, 237, 211, 255});
    text->setAlignment(Text::Align::Left, Text::VerticalAlign::Middle);
    text->setWrap(true);
    text->setBestFit(true, 11);
    text->setText(DescribePays(texts(), reward));
}

void SlotPayTableDialog::BuildGrid(const ISlotGame& game) {
    if (!grid)
        return;
    std::vector<SymbolRewardInfo> shown;
    for (const auto& reward : game.session().Rule().rewards().rewards) {
        bool seen = std::any_of(shown.begin(), shown.end(), [&](const SymbolRewardInfo& other) {
            return other.id == reward.id;
        });
        if (!seen)
            shown.push_back(reward);
    }
    // The rank decides first; within a rank the higher pay for five goes first, then for four,
    // then for three. The pay for two does not count, and full ties keep the pay table's order.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        if (displayRank(a) != displayRank(b))
            return displayRank(a) < displayRank(b);
        return std::tie(a.five, a.four, a.three) > std::tie(b.five, b.four, b.three);
    });
    std::string symbolFolder = game.PATH_CONFIGS + "Symbols";
    for (size_t i = 0; i < shown.size(); ++i)
        MakeCell(shown[i], symbolFolder, static_cast<int>(i));
    gridBuilt = true;
}

std::string SlotPayTableDialog::DescribeFigures(GameHost& host, const SlotParFigures& par,
                                                double jackpotReturn) {
    const Texts texts(host);
    // The higher threshold is tested first and both are inclusive: 5.4 reads as high, 3.5 as
    // medium and 2.6 as low.
    int volatility = par.stdDev >= kHighFrom     ? kVolatilityHigh
                     : par.stdDev >= kMediumFrom ? kVolatilityMedium
                                                 : kVolatilityLow;
    // The rates are fractions, so 0.95 prints as 95.0; the second line adds the jackpot's share
    // before scaling. The largest win is rounded down, so the text does not promise more than the
    // figure holds.
    std::vector<std::string> lines = {
        texts.fill(kReturnLine, fmt::format("{:.1f}", par.rtp * 100)),
        texts.fill(kStakeReturnLine, fmt::format("{:.1f}", (par.rtp + jackpotReturn) * 100)),
        texts.fill(kHitLine, oneIn(host, par.hitFrequency)),
        texts.fill(kFreeSpinLine, oneIn(host, par.freeSpinTrigger)),
        texts.fill(kJackpotLine, oneIn(host, par.jackpotSpinProbability)),
        texts.fill(kMaxWinLine, grouped(host, static_cast<std::int64_t>(std::floor(par.maxWin)))),
        texts.fill(kVolatilityLine, texts.get(volatility)),
        texts.fill(kExactLine, grouped(host, par.combinations)),
    };
    std::string described;
    for (const auto& line : lines) {
        if (!described.empty())
            described += "\n\n";
        described += line;
    }
    return described;
}

void SlotPayTableDialog::StartFigures(const ISlotGame& game) {
    // The old figures go first, since ShowFigures prefers them to a running sheet and would go on
    // showing the values for the former lines.
    figures.reset();
    figuresLines = game.session().Stake().Lines();
    try {
        sheet = std::make_unique<SlotParSheet>(game.session().Rule(), figuresLines);
    } catch (const std::exception& fault) {
        Log::error("SlotPayTableDialog: no figures for {}: {}", game.PATH_CONFIGS, fault.what());
    }
}

void SlotPayTableDialog::WorkOnFigures() {
    using Clock = std::chrono::steady_clock;
    auto until = Clock::now() + std::chrono::duration<double>(kWorkSecondsPerFrame);
    try {
        // The clock is read between steps, so a single step can overrun the limit by its own
        // length.
        while (!sheet->Done() && Clock::now() < until)
            sheet->Step();
        if (!sheet->Done())
            return;
        figures = sheet->Figures();
    } catch (const std::exception& fault) {
        // After a fault figures stays empty and the sheet is dropped below, so update stops
        // working and the next show with a ready game starts afresh.
        Log::error("SlotPayTableDialog: no figures: {}", fault.what());
    }
    sheet.reset();
}

void SlotPayTableDialog::update(float) {
    if (!sheet)
        return;
    WorkOnFigures();
    // Runs also in the frame that finishes the sheet, which is when the figures replace the
    // progress text.
    if (page == 1)
        ShowFigures();
}

void SlotPayTableDialog::ShowFigures() {
    if (!txtFigures)
        return;
    // With neither figures nor a sheet, as after a fault, the text stays as it was.
    if (figures) {
        const ISlotGame* game = FindGame();
        // The jackpot's share is worked out on each paint from the present stake, with the default
        // jackpot and not the pool's current amount. Without a game it counts as 0.
        const double jackpot =
            game ? SlotParSheet::JackpotReturn(*figures, game->session().Stake().Total(),
                                               game->session().Stake().TopTotal(),
                                               SlotRule::DEFAULT_JACKPOT)
                 : 0;
        txtFigures->setText(DescribeFigures(host(), *figures, jackpot));
    } else if (sheet)
        txtFigures->setText(
            texts().fill(kWorkingLine, std::to_string(static_cast<int>(sheet->Progress() * 100))));
}
