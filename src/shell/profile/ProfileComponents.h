#pragma once

// Registers the profile labels and dialogs (UserMoney, UserNickname, UserAvartar,
// PlayerInfoDialog, UpdateNicknameDialog, ChangeAvatarDialog, ChangeAvatarItem,
// RankDialog, RankItem) under their class names, for scene and template files. Safe
// to call more than once.
class ProfileComponents {
  public:
    static void Register();
};
