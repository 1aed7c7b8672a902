/*
 * Ties the type names used in scene and template files to the classes that implement them.
 */
#include "shell/ProfileComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "shell/ChangeAvatarDialog.h"
#include "shell/ChangeAvatarItem.h"
#include "shell/PlayerInfoDialog.h"
#include "shell/RankDialog.h"
#include "shell/RankItem.h"
#include "shell/UpdateNicknameDialog.h"
#include "shell/UserAvartar.h"
#include "shell/UserMoney.h"
#include "shell/UserNickname.h"

void ProfileComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    // The string is the name the files use, so it has to match them letter for letter,
    // "UserAvartar" included. Changing one means changing the files that refer to it. A new
    // profile component needs its own line here before a file can name it.
    registry.add<UserMoney>("UserMoney");
    registry.add<UserNickname>("UserNickname");
    registry.add<UserAvartar>("UserAvartar");
    registry.add<PlayerInfoDialog>("PlayerInfoDialog");
    registry.add<UpdateNicknameDialog>("UpdateNicknameDialog");
    registry.add<ChangeAvatarDialog>("ChangeAvatarDialog");
    registry.add<ChangeAvatarItem>("ChangeAvatarItem");
    registry.add<RankDialog>("RankDialog");
    registry.add<RankItem>("RankItem");
}
