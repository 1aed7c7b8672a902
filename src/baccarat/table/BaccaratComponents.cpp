/*
 * Registers the shared table components, then ties each baccarat class to the string by which
 * scene and template files ask for it. The strings are part of the file format: a class can be
 * renamed freely, but changing its string breaks the files that use it, and registration has to
 * come before such files are loaded.
 */
#include "baccarat/table/BaccaratComponents.h"

#include "baccarat/table/BaccaratBanker.h"
#include "baccarat/table/BaccaratBet.h"
#include "baccarat/table/BaccaratCard.h"
#include "baccarat/table/BaccaratChip.h"
#include "baccarat/table/BaccaratGame.h"
#include "baccarat/table/BaccaratPoint.h"
#include "baccarat/table/BaccaratRoad.h"
#include "baccarat/table/BaccaratWin.h"
#include "platform/core/ComponentRegistry.h"
#include "table/TableComponents.h"

void BaccaratComponents::Register() {
    TableComponents::Register();
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<BaccaratGame>("BaccaratGame");
    registry.add<BaccaratPlayer>("BaccaratPlayer");
    registry.add<BaccaratBanker>("BaccaratBanker");
    registry.add<BaccaratBet>("BaccaratBet");
    registry.add<BaccaratChip>("BaccaratChip");
    registry.add<BaccaratCard>("BaccaratCard");
    registry.add<BaccaratPoint>("BaccaratPoint");
    registry.add<BaccaratWin>("BaccaratWin");
    registry.add<BaccaratRoad>("BaccaratRoad");
}
