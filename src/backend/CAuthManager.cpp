/*
 * Connects the sign-in facade to the cloud manager's events in start() and disconnects it in
 * onDestroy(). A Facebook sign-in is passed on to CSocialManager, or quietly dropped when there is
 * none.
 */
#include "backend/CAuthManager.h"

#include "backend/CCloudManager.h"
#include "backend/CSocialManager.h"

namespace Tavrins {

using Cloud::CCloudManager;

void CAuthManager::LoginFacebook() {
    if (CSocialManager* social = CSocialManager::Instance())
        social->LoginFacebook();
}

void CAuthManager::start() {
    CCloudManager::OnAuthSuccess.add(
        {this, "OnAuthSuccess",
         [this](const Cloud::TavrinAuthUser& user) { OnAuthSuccess(user); }});
    CCloudManager::OnAuthFail.add({this, "OnAuthFail", [this] { OnAuthFail(); }});
    CCloudManager::OnCreateUserFail.add({this, "OnCreateUserFail", [this] { OnCreateUserFail(); }});
}

// Entries are matched by owner and name, so the names must equal those in start(); the function
// can stay empty.
void CAuthManager::onDestroy() {
    CCloudManager::OnAuthSuccess.remove({this, "OnAuthSuccess", {}});
    CCloudManager::OnAuthFail.remove({this, "OnAuthFail", {}});
    CCloudManager::OnCreateUserFail.remove({this, "OnCreateUserFail", {}});
}

}  // namespace Tavrins
