/*
 * Fills the lobby with one entry per configured tournament, in the order of the list. Showing the
 * dialog builds the entries and hiding it destroys them; the list of references kept here is what
 * lets them be found and removed again.
 */
#include "poker/tournament/TournamentCity.h"

#include "platform/core/Binder.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Log.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "poker/tournament/TournamentConfigs.h"

void TournamentCity::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.value("cityTemplate", cityTemplate);
    binder.view("panelCity", panelCity);
}

void TournamentCity::OnShow(std::any value) {
    BaseDialog::OnShow(std::move(value));
    ParseCity();
}

void TournamentCity::ParseCity() {
    // Building again without a hide in between would otherwise add a second set of entries.
    clearCities();
    TournamentConfigs* configs = TournamentConfigs::Instance();
    if (!panelCity || !configs)
        return;
    for (const TournamentConfig& config : configs->tournaments) {
        View* entry = Engine::current().resources().instantiate(cityTemplate, *panelCity);
        if (!entry)
            return;
        auto* item = entry->getComponent<TournamentCityItem>();
        // All entries come from the same template, so one without the component means the rest
        // would lack it too; the stray view is removed and building stops.
        if (!item) {
            Log::error("TournamentCity: the entry template {} has no TournamentCityItem",
                       cityTemplate);
            entry->destroy();
            return;
        }
        // Entries are told apart by their tournament (scripts find them so).
        entry->setName(entry->name() + "_" + std::to_string(config.id));
        item->ParseCity(config);
        cities.emplace_back(item);
    }
    // The list is measured before it is scrolled to its start.
    if (auto* layout = panelCity->getComponent<LayoutGroup>())
        layout->arrange();
    // The scroll view is expected on the container's direct parent.
    if (View* viewport = panelCity->parent()) {
        if (auto* scroll = viewport->getComponent<ScrollView>())
            scroll->scrollToStart();
    }
}

void TournamentCity::OnHide() {
    clearCities();
    BaseDialog::OnHide();
}

void TournamentCity::clearCities() {
    for (const Ref<TournamentCityItem>& city : cities) {
        if (city)
            city->view().destroy();
    }
    cities.clear();
}
