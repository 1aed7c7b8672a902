#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/GameHostClient.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/ui/Text.h"
#include "shell/frame/BaseDialog.h"
#include "slots/rules/SlotParFigures.h"
#include "slots/rules/SlotParSheet.h"
#include "slots/rules/SymbolReward.h"

class ISlotGame;

// A machine's pay table, in pages: what each symbol pays, read from the machine's own
// pay table, and the machine's exact figures in plain words at the player's lines, with
// the return at the player's stake, the jackpot's share included. The figures take every
// combination of stops, about a second of work: it is spread over the frames from the
// first show on, a few milliseconds a frame.
//
// File fields: those of BaseDialog, "pages" (one view a page), "txtPage" ("1 / 2"),
// "grid" (where the symbol cells are laid out), "txtFigures" (the second page's text).
// Handlers offered: "OnClickNextPage", "OnClickPrevPage".
class SlotPayTableDialog : public BaseDialog, public GameHostClient {
  public:
    static constexpr int kColumns = 4;
    static constexpr float kCellWidth = 232;
    static constexpr float kCellHeight = 118;
    // Time the figures may take of one frame.
    static constexpr double kWorkSecondsPerFrame = 0.006;

    void bind(Binder& binder) override;
    void OnShow(std::any data) override;

    void OnClickNextPage();
    void OnClickPrevPage();
    void ShowPage(int page);
    int currentPage() const { return page; }

    // The words of the second page for a machine's figures; jackpotReturn is the jackpot's
    // share of the return at the player's stake.
    static std::string DescribeFigures(GameHost& host, const SlotParFigures& figures,
                                       double jackpotReturn);
    // What one symbol pays, one line per count ("5  x500"), best first.
    static std::string DescribePays(const Texts& texts, const SymbolRewardInfo& reward);

    std::vector<Ref<View>> pages;
    Ref<Text> txtPage;
    Ref<View> grid;
    Ref<Text> txtFigures;

  protected:
    void update(float dt) override;

  private:
    void BuildGrid(const ISlotGame& game);
    void StartFigures(const ISlotGame& game);
    void WorkOnFigures();
    void MakeCell(const SymbolRewardInfo& reward, const std::string& symbolFolder, int slot);
    void ShowFigures();
    static ISlotGame* FindGame();

    int page = 0;
    bool gridBuilt = false;
    std::unique_ptr<SlotParSheet> sheet;
    std::optional<SlotParFigures> figures;
    // The lines the figures are for: other lines picked since start them again.
    std::vector<int> figuresLines;
};
