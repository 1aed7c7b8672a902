#pragma once

#include "table/ICard.h"

// A card of a baccarat hand; its face comes from the card pictures by id.
class BaccaratCard : public ICard {};
