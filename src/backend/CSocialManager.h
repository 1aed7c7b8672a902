#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace Tavrins {

// The social sign-in facade. Facebook and Google sign-in are not offered, so it only
// passes e-mail sign-in requests on to whoever listens, and answers "not signed in".
class CSocialManager : public Behaviour {
  public:
    static CSocialManager* Instance() { return instance_.get(); }

    static inline CallbackList<const std::string&, const std::string&> OnLoginEmailComplete;
    static inline CallbackList<const std::string&, const std::string&, const std::string&>
        OnCreateEmailComplete;
    static inline CallbackList<> OnLoginFacebookSuccessed;
    static inline CallbackList<const std::string&> OnLoginFacebookFailed;
    static inline CallbackList<> OnLogoutFacebookCompleted;
    static inline CallbackList<> OnShareFacebookComplete;
    static inline CallbackList<const std::string&> OnShareFacebookError;
    static inline CallbackList<> OnInitFacebookCompleted;
    static inline CallbackList<> OnGetInfoFacebookUserCompleted;
    static inline CallbackList<> OnGetPictureFacebook;
    static inline CallbackList<> OnLoginGoogleSuccessed;
    static inline CallbackList<const std::string&> OnLoginGoogleFailed;

    void LoginEmailPassword(const std::string& email, const std::string& password);
    void CreateUserEmailPassword(const std::string& email, const std::string& password,
                                 const std::string& nickname);
    // The avatar picture (PNG) as Base64 text; empty without a picture.
    std::string ConvertAvatarToBase64() const;
    // The avatar picture as PNG, or none.
    std::optional<std::vector<std::uint8_t>> GetAvatarFacebook() const;
    std::string GetFacebookAccessTokenString() const { return {}; }

    bool EnableFacebook() const { return false; }
    bool IsInitFacebook() const { return false; }
    bool IsLoginFacebook() const { return false; }
    bool HasFacebookAccessTokenString() const { return false; }
    bool IsLoginGoogle() const { return false; }

    void InitFacebook() {}
    void LoginFacebook() {}
    void LogoutFacebook() {}
    void ShareFacebook(const std::string&) {}
    void GetInfoFacebookUser() {}
    void GetPictureFacebook() {}
    void LoginGoogle() {}
    void LogoutGoogle() {}

    // Standard Base64 with padding.
    static std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

    std::map<std::string, std::string> _dicFacebookUserDetails;
    // The avatar picture, PNG encoded; empty when there is none.
    std::vector<std::uint8_t> _fbAvatarTexture;
    std::string strQueryFields;
    std::string facebookUserId;
    std::string googleUserId;
    std::string googleAccessToken;

  protected:
    void awake() override { instance_ = this; }

  private:
    static inline Ref<CSocialManager> instance_;
};

}  // namespace Tavrins
