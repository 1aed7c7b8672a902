/*
 * Binds the ranking list and, on hide, destroys the listed rows.
 */
#include "shell/profile/RankDialog.h"

#include "platform/core/Binder.h"

void RankDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.view("panelRank", panelRank);
    binder.value("rankItem", rankItem);
}

void RankDialog::OnHide() {
    BaseDialog::OnHide();
    for (const Ref<RankItem>& rank : ranks) {
        if (rank)
            rank->view().destroy();
    }
    // Drops the references left empty by destroyed rows.
    ranks.clear();
}
