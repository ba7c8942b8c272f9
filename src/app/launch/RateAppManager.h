#pragma once
// The rate-the-app panel's model: five stars, the chosen rating kept in
// "App-Rating" (0 for one star to 4 for five), a redirect to the store page
// for a rating above three, and "RATE_DONT_SHOW_STATUS" once the user asked
// not to be asked again (or was sent to the store).
#include <functional>
#include <string>

namespace GVX {

class RateAppManager {
public:
    static constexpr int rateFeedbackLimit = 4;
    static inline int currentRating = 5;
    // Opens the store page (the host's; the address is configuration).
    static inline std::function<void(const std::string& address)> OpenStorePage = [](const std::string&) {};
    static inline std::string StoreAddress = "market://details?id=com.gvx.football";

    // A star tapped: 0 for the first.
    static void ChangeRating(int newRating);
    static bool ShouldTakeToRate() { return currentRating > 3; }
    static void RedirectBasedOnRating();
    static void RedirectUserToRate();
    static void DontAskAgain();
    // Whether the panel may be offered.
    static bool MayAsk();
};

}  // namespace GVX
