/*
 * Takes a name from the text field, trims it, and stores it in both the live profile and the user
 * record before loading the home scene. The other button handler changes nothing.
 */
#include "shell/profile/UpdateNicknameDialog.h"

#include <string>

#include "account/UserData.h"
#include "account/UserProfile.h"
#include "platform/core/Binder.h"
#include "platform/services/Utf8.h"
#include "shell/frame/GameManager.h"
#include "table/SceneContanst.h"

namespace {

// Cuts blanks at both ends and keeps inner ones. For two spaces, "Ann" and a tab, first is 2 and
// the last match 4, so 4 - 2 + 1 = 3 characters remain. Text of blanks alone gives an empty
// string.
std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void UpdateNicknameDialog::bind(Binder& binder) {
    BaseDialog::bind(binder);
    binder.component("inputNickname", inputNickname);
    binder.handler("OnClickUpdateDisplayName",
                   [this](const std::string&) { OnClickUpdateDisplayName(); });
    binder.handler("UpdateNicknameOffline",
                   [this](const std::string&) { UpdateNicknameOffline(); });
}

bool UpdateNicknameDialog::IsCheckNickname() const {
    return inputNickname && !inputNickname->text().empty();
}

void UpdateNicknameDialog::OnClickUpdateDisplayName() {
    // Names are only ever changed offline, by UpdateNicknameOffline.
    (void)IsCheckNickname();
}

void UpdateNicknameDialog::UpdateNicknameOffline() {
    const std::string name = trimmed(inputNickname ? inputNickname->text() : std::string());
    if (UserProfile* profile = UserProfile::Instance())
        profile->setNickname(name);
    if (UserData* record = UserData::Instance())
        record->NickName = Utf8::valid(name);
    // Loading comes last, so the scene starts with the new name already in place.
    if (GameManager* manager = GameManager::Instance())
        manager->OnLoadScene(SceneContanst::HOME);
}
