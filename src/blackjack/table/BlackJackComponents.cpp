/*
 * Pairs each blackjack component class with a string key in the registry, once the shared table
 * components have been registered.
 */
#include "blackjack/table/BlackJackComponents.h"

#include "blackjack/table/BlackJackBet.h"
#include "blackjack/table/BlackJackCard.h"
#include "blackjack/table/BlackJackController.h"
#include "blackjack/table/BlackJackGame.h"
#include "blackjack/table/BlackJackMainPlayer.h"
#include "blackjack/table/BlackJackPoint.h"
#include "blackjack/table/BlackJackStatus.h"
#include "blackjack/table/BlackJackWin.h"
#include "platform/core/ComponentRegistry.h"
#include "table/TableComponents.h"

void BlackJackComponents::Register() {
    TableComponents::Register();
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The string is the key that files refer to, so renaming a class must leave its string alone
    // unless those files change too.
    registry.add<BlackJackGame>("BlackJackGame");
    registry.add<BlackJackPlayer>("BlackJackPlayer");
    registry.add<BlackJackMainPlayer>("BlackJackMainPlayer");
    registry.add<BlackJackController>("BlackJackController");
    registry.add<BlackJackBet>("BlackJackBet");
    registry.add<BlackJackStatus>("BlackJackStatus");
    registry.add<BlackJackPoint>("BlackJackPoint");
    registry.add<BlackJackCard>("BlackJackCard");
    registry.add<BlackJackWin>("BlackJackWin");
}
