#include "GameSetup.h"

// The desktop stand-ins are installed here once they exist; until then every phone
// service is absent, which the game handles like a phone without them.
void installPhoneServices(Engine&, const AppOptions&) {}
