/*
 * Builds the starting guest record, with an avatar from the running engine's generator, or avatar
 * 1 without an engine.
 */
#include "account/UserConfigs.h"

#include "platform/core/Engine.h"
#include "platform/services/Random.h"

UserModel UserConfigs::CreateNewAccount() {
    return UserModel(1, "Guest", randomNewAvatar(), MONEY_CREATE_ACCOUNT, 1);
}

int UserConfigs::randomNewAvatar() {
    if (!Engine::hasCurrent())
        return 1;
    return Engine::current().random().range(1, 10);
}
