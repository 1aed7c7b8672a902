/*
 * Connects nine profile classes with the string keys by which the registry knows them. It creates
 * no component itself.
 */
#include "shell/profile/ProfileComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shell/profile/ChangeAvatarDialog.h"
#include "shell/profile/ChangeAvatarItem.h"
#include "shell/profile/PlayerInfoDialog.h"
#include "shell/profile/RankDialog.h"
#include "shell/profile/RankItem.h"
#include "shell/profile/UpdateNicknameDialog.h"
#include "shell/profile/UserAvartar.h"
#include "shell/profile/UserMoney.h"
#include "shell/profile/UserNickname.h"

void ProfileComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<UserMoney>("UserMoney");
    registry.add<UserNickname>("UserNickname");
    registry.add<UserAvartar>("UserAvartar");
    registry.add<PlayerInfoDialog>("PlayerInfoDialog");
    registry.add<UpdateNicknameDialog>("UpdateNicknameDialog");
    registry.add<ChangeAvatarDialog>("ChangeAvatarDialog");
    // ChangeAvatarDialog searches each item it builds for this class and stops building when it is
    // absent, so the item template depends on this entry.
    registry.add<ChangeAvatarItem>("ChangeAvatarItem");
    registry.add<RankDialog>("RankDialog");
    registry.add<RankItem>("RankItem");
}
