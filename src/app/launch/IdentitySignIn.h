#pragma once
// The identity sign-in of this device at the project's backend, the
// component start-up makes on the object "FirebaseControllerAuthentication".
// The device's identity (user id and refresh token) is kept in one file of
// the app's data folder, readable by its owner only; the first start signs
// in anonymously and writes it, every later start refreshes its token. Once
// signed in, the identity token cache (FirebaseControllerAuthentication)
// serves every request and the customer-data load starts.
//
// A sign-in that finds no backend reports it through OnError and tries
// again after RetrySeconds. SwitchAccount signs in as another identity: the
// app is then reloaded for it (OnBeginLoadOfOtherUser) and the new account's
// record is loaded, not the old one kept.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace GVX {

class IdentitySignIn : public Component {
public:
    struct Identity {
        std::string uid;
        std::string refreshToken;
    };

    static inline Handle<IdentitySignIn> Instance;

    // Where the identity is kept (made on the first sign-in).
    std::string identityFile;
    std::string deviceId = "matchday-device";
    bool testAccount = false;
    float RetrySeconds = 3.0f;

    std::function<void()> OnBeginLoadOfOtherUser;
    std::function<void(const std::string& message)> OnError;
    // Raised on the main thread once a sign-in attempt succeeded.
    std::function<void()> OnSignedIn;

    void Awake() override;
    void OnDestroy() override;

    // The sign-in chain: sign in (or refresh), then the customer-data load.
    void AuthenticateUser();
    // Signs in as the identity in the given file (with the reset flag): the
    // app reloads and loads that account.
    void SwitchAccount(const std::string& otherIdentityFile);

    // The kept identity; none when the file is missing or does not read.
    static std::optional<Identity> ReadIdentity(const std::string& file);
    static bool WriteIdentity(const std::string& file, const Identity& identity);

    int attempts() const { return attempts_; }

private:
    void attempt(bool requiresReset);
    void signedIn(const Identity& identity, const std::string& firstToken, bool requiresReset);

    bool isInstance_ = false;
    int attempts_ = 0;
};

}  // namespace GVX
