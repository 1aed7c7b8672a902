#include "shell/ProfileComponents.h"

#include "account/AccountManager.h"
#include "account/UserProfile.h"
#include "platform/ComponentRegistry.h"
#include "shell/ChangeAvatarDialog.h"
#include "shell/ChangeAvatarItem.h"
#include "shell/PlayerInfoDialog.h"
#include "shell/RankDialog.h"
#include "shell/RankItem.h"
#include "shell/UpdateNicknameDialog.h"
#include "shell/UserAvartar.h"
#include "shell/UserMoney.h"
#include "shell/UserNickname.h"
#include "table/BotManager.h"

void ProfileComponents::Register() {
    ComponentRegistry& registry = ComponentRegistry::instance();
    registry.add<AccountManager>("AccountManager");
    registry.add<UserProfile>("UserProfile");
    registry.add<BotManager>("BotManager");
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
