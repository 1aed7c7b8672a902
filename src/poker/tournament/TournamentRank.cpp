/*
 * Lists the standings as rows made from a template, in the order they are given. Each call
 * replaces the previous rows, and hiding the dialog destroys them, so the references kept here
 * match the rows it has built.
 */
#include "poker/tournament/TournamentRank.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"

namespace {
constexpr float kRowHeight = 58;
}  // namespace

void TournamentRank::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.value("rankTemplate", rankTemplate);
    binder.view("panelRank", panelRank);
}

void TournamentRank::ParseRank(const std::vector<TournamentRoster::Entrant>& models) {
    clearRows();
    if (!panelRank)
        return;
    // The container is made exactly as tall as its rows, 5 entries giving 5 * 58 = 290, while its
    // width is kept.
    panelRank->setSize({panelRank->size().x, kRowHeight * static_cast<float>(models.size())});
    for (std::size_t i = 0; i < models.size(); ++i) {
        View* row = Engine::current().resources().instantiate(rankTemplate, *panelRank);
        if (!row)
            return;
        auto* item = row->getComponent<TournamentRankItem>();
        // Every row uses this template, so a missing component ends the build after the unusable
        // view is removed.
        if (!item) {
            Log::error("TournamentRank: the row template {} has no TournamentRankItem",
                       rankTemplate);
            row->destroy();
            return;
        }
        // Row names count from 1, but the item takes the 0-based rank and adds the one itself.
        row->setName(row->name() + "_" + std::to_string(i + 1));
        item->ParseRank(static_cast<int>(i), models[i]);
        rows.emplace_back(item);
    }
    // The list is measured before it is scrolled to its start.
    if (auto* layout = panelRank->getComponent<LayoutGroup>())
        layout->arrange();
    if (View* viewport = panelRank->parent()) {
        if (auto* scroll = viewport->getComponent<ScrollView>())
            scroll->scrollToStart();
    }
}

void TournamentRank::OnHide() {
    clearRows();
    BaseDialog::OnHide();
}

void TournamentRank::clearRows() {
    for (const Ref<TournamentRankItem>& row : rows) {
        if (row)
            row->view().destroy();
    }
    rows.clear();
}
