/*
 * Ties the tournament's component classes to the names under which the shared ComponentRegistry
 * knows them.
 */
#include "poker/TournamentComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "poker/PokerTournamentGame.h"
#include "poker/TournamentCity.h"
#include "poker/TournamentCityItem.h"
#include "poker/TournamentConfigs.h"
#include "poker/TournamentInfoItem.h"
#include "poker/TournamentRank.h"
#include "poker/TournamentRankItem.h"
#include "poker/TournamentRoom.h"
#include "poker/TournamentWin.h"

// The strings are independent of the class names: renaming a class does not change its string, and
// changing a string means that every lookup has to use the new one. A further component needs its
// own line here.
void TournamentComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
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
