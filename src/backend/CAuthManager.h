/*
 * Gives other code one place to ask about sign-in through Instance(), answering "not signed in" to
 * both questions. The cloud events reach handlers that do nothing.
 */
#pragma once

#include <string>

#include "backend/TavrinAuthUser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Tavrins {

// The sign-in facade. Sign-in is not offered: the player is never signed in.
class CAuthManager : public Behaviour {
  public:
    static CAuthManager* Instance() { return instance_.get(); }

    bool IsSignin() const { return false; }
    bool IsLoginFacebook() const { return false; }
    void LoginFacebook();
    void LoginEmailPassword(const std::string&, const std::string&) {}

    void OnAuthSuccess(const Cloud::TavrinAuthUser&) {}
    void OnAuthFail() {}
    void OnCreateUserFail() {}

    std::string emailCache;
    std::string passwordCache;

  protected:
    // Instance() gives nothing useful before this has run, and a second manager would take the
    // first one's place.
    void awake() override { instance_ = this; }
    void start() override;
    void onDestroy() override;

  private:
    static inline Ref<CAuthManager> instance_;
};

}  // namespace Tavrins
