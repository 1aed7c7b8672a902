/*
 * Ties component names to the classes that the shared ComponentRegistry builds for them. The
 * general card table components are registered first, then the poker ones, and the call has to
 * come before a scene or template that uses these names is loaded.
 */
#include "poker/table/PokerComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "poker/table/ChatDialogs.h"
#include "poker/table/ChatItem.h"
#include "poker/table/PokerBet.h"
#include "poker/table/PokerCard.h"
#include "poker/table/PokerCardType.h"
#include "poker/table/PokerComunityCard.h"
#include "poker/table/PokerControler.h"
#include "poker/table/PokerGame.h"
#include "poker/table/PokerMainPlayer.h"
#include "poker/table/PokerPlayer.h"
#include "poker/table/PokerRaise.h"
#include "poker/table/PokerStatus.h"
#include "poker/table/PokerWinType.h"
#include "table/TableComponents.h"

void PokerComponents::Register() {
    TableComponents::Register();
    ComponentRegistry& registry = ComponentRegistry::instance();
    // Each string is the contract with those files, odd spellings included: PokerControler and
    // PokerComunityCard must stay as they are even if a class is renamed.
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
