/*
 * Holds one shared silent host, built on first use.
 */
#include "host/NullGameHost.h"

NullGameHost& NullGameHost::instance() {
    static NullGameHost host;
    return host;
}
