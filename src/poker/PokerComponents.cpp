/*
 * Adds the poker component classes to the shared component registry, each under a text name, after
 * the table components they are used with.
 */
#include "poker/PokerComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "poker/ChatDialogs.h"
#include "poker/ChatItem.h"
#include "poker/PokerBet.h"
#include "poker/PokerCard.h"
#include "poker/PokerCardType.h"
#include "poker/PokerComunityCard.h"
#include "poker/PokerControler.h"
#include "poker/PokerGame.h"
#include "poker/PokerMainPlayer.h"
#include "poker/PokerPlayer.h"
#include "poker/PokerRaise.h"
#include "poker/PokerStatus.h"
#include "poker/PokerWinType.h"
#include "table/TableComponents.h"

// Components have to be registered before anything looks them up by name.
void PokerComponents::Register() {
    TableComponents::Register();
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The name is a separate string, so renaming a class leaves its registered name as it was.
    // Names that files refer to must keep their exact spelling, including "PokerControler" and
    // "PokerComunityCard".
    registry.add<PokerGame>("PokerGame");
    registry.add<PokerPlayer>("PokerPlayer");
    registry.add<PokerMainPlayer>("PokerMainPlayer");
    registry.add<PokerControler>("PokerControler");
    registry.add<PokerRaise>("PokerRaise");
    registry.add<PokerCard>("PokerCard");
    registry.add<PokerComunityCard>("PokerComunityCard");
    registry.add<PokerBet>("PokerBet");
    registry.add<PokerStatus>("PokerStatus");
    registry.add<PokerWinType>("PokerWinType");
    registry.add<PokerCardType>("PokerCardType");
    registry.add<ChatDialogs>("ChatDialogs");
    registry.add<ChatItem>("ChatItem");
}
