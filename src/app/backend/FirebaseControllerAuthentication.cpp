/*
 * Holds one process-wide user, token source and cached token behind a single mutex. SignIn
 * installs user and source and drops the previous token, so the next GetFirebaseToken fetches for
 * the new user. SignOut clears all of it, after which the token comes back empty.
 */
#include "app/backend/FirebaseControllerAuthentication.h"

#include <mutex>

namespace {

struct State {
    std::mutex mutex;
    std::optional<FirebaseControllerAuthentication::User> user;
    FirebaseControllerAuthentication::TokenSource source;
    std::string token;
    std::optional<FirebaseControllerAuthentication::Clock::time_point> fetchedAt;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void FirebaseControllerAuthentication::SignIn(User user, TokenSource source) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.user = std::move(user);
    s.source = std::move(source);
    s.token.clear();
    s.fetchedAt.reset();
}

void FirebaseControllerAuthentication::SignOut() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.user.reset();
    s.source = nullptr;
    s.token.clear();
    s.fetchedAt.reset();
}

std::optional<FirebaseControllerAuthentication::User> FirebaseControllerAuthentication::CurrentUser() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.user;
}

std::string FirebaseControllerAuthentication::GetFirebaseToken() {
    auto& s = state();
    // One refresh at a time: callers on other threads wait and then reuse it.
    std::lock_guard lock(s.mutex);
    if (!s.user || !s.source) return {};
    // Taken before the fetch, so the time the fetch lasts counts against the 45 minutes.
    const auto now = Clock::now();
    if (s.fetchedAt && now - *s.fetchedAt < TokenLifetime) return s.token;
    // Runs with the mutex held, so the source must not call back into this class: the mutex isn't
    // recursive.
    auto fresh = s.source();
    // A failed fetch leaves fetchedAt as it was, so the next call tries again.
    if (!fresh) return {};
    s.token = *fresh;
    s.fetchedAt = now;
    return s.token;
}

void FirebaseControllerAuthentication::ClearTokenCache() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.token.clear();
    s.fetchedAt.reset();
}
