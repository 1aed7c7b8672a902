#pragma once

#include "baccarat/table/BaccaratPlayer.h"

// The banker hand's seat. It shows its hand as the player hand's seat does; the table
// file names it apart, and the game seats it as the house.
class BaccaratBanker : public BaccaratPlayer {};
