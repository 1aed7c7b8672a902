/*
 * Resolves the host on each call, so a later setHost takes effect at once.
 */
#include "host/GameHostClient.h"

#include "host/NullGameHost.h"

GameHost& GameHostClient::host() const {
    return host_ ? *host_ : NullGameHost::instance();
}
