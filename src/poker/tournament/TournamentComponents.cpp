/*
 * Ties each tournament component type to a text name in the shared component registry, covering
 * the game itself, the configuration list, the dialogs and the items they are filled with.
 */
#include "poker/tournament/TournamentComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "poker/tournament/PokerTournamentGame.h"
#include "poker/tournament/TournamentCity.h"
#include "poker/tournament/TournamentCityItem.h"
#include "poker/tournament/TournamentConfigs.h"
#include "poker/tournament/TournamentInfoItem.h"
#include "poker/tournament/TournamentRank.h"
#include "poker/tournament/TournamentRankItem.h"
#include "poker/tournament/TournamentRoom.h"
#include "poker/tournament/TournamentWin.h"

void TournamentComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The names are plain strings, so renaming a class leaves its registered name unchanged; a new
    // component of this group needs its own line here.
    registry.add<PokerTournamentGame>("PokerTournamentGame");
    registry.add<TournamentConfigs>("TournamentConfigs");
    registry.add<TournamentCity>("TournamentCity");
    registry.add<TournamentCityItem>("TournamentCityItem");
    registry.add<TournamentRoom>("TournamentRoom");
    registry.add<TournamentInfoItem>("TournamentInfoItem");
    registry.add<TournamentRank>("TournamentRank");
    registry.add<TournamentRankItem>("TournamentRankItem");
    registry.add<TournamentWin>("TournamentWin");
}
