#pragma once
// The signed-in identity as the backend client sees it: the user's id and
// the identity ID token, cached for 45 minutes. The sign-in itself belongs
// to start-up; it installs the signed-in user and the source that fetches a
// fresh token. The cache is read and refreshed from the main thread and
// from worker threads alike, so it is guarded by a lock.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

class FirebaseControllerAuthentication {
public:
    struct User {
        std::string uid;
        std::string email;
        std::string providerId;
    };
    // Fetches a fresh token with a forced refresh (blocking); none when it
    // cannot be had.
    using TokenSource = std::function<std::optional<std::string>()>;
    using Clock = std::chrono::system_clock;

    static constexpr std::chrono::minutes TokenLifetime{45};

    static void SignIn(User user, TokenSource source);
    static void SignOut();
    // None while nobody is signed in.
    static std::optional<User> CurrentUser();

    // The cached token when fetched less than 45 minutes ago, else a fresh
    // one (cached with its fetch time); the empty text when the fetch fails
    // or nobody is signed in. Blocks while fetching.
    static std::string GetFirebaseToken();
    // Forgets the cached token (the next call fetches).
    static void ClearTokenCache();
};
