#pragma once
// The rate-the-app panel's component: five white stars, each with its gold
// star, a rating kept in "App-Rating" (0 for one star to 4 for five), a
// redirect to the store page for a rating above three, and
// "RATE_DONT_SHOW_STATUS" once the user asked not to be asked again (or was
// sent to the store). The panel's layout holds the stars under
// "BottomPanel/Panel" and the rate button at "BottomPanel/RateAppButton";
// the panel that shows it sets the three buttons.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <array>
#include <functional>
#include <string>

namespace ui {
class Button;
}

namespace GVX {

class RateAppManager : public Component {
public:
    static constexpr int rateFeedbackLimit = 4;
    // 1 to 5; 5 before any choice.
    static inline int currentRating = 5;
    // Opens the store page (the host's; the address is configuration).
    static inline std::function<void(const std::string& address)> OpenStorePage = [](const std::string&) {};
    static inline std::string StoreAddress = "market://details?id=com.gvx.football";

    std::array<Handle<GameObject>, 5> whiteStars, goldStars;
    Handle<ui::Button> rateAppBtn, dontAskBtn, remindMeBtn;

    // Shows the stars' panel and finds the stars; a tap on a white star
    // chooses its rating.
    void EnableStars();
    // A star tapped: 0 for the first. The gold stars up to it show, the
    // rating is stored and the rate button shows.
    void ChangeRating(int newRating);
    static bool ShouldTakeToRate() { return currentRating > 3; }
    static void RedirectBasedOnRating();
    static void RedirectUserToRate();
    static void DontAskAgain();
    static void RedirectToFeedback() {}
    static void HandleButtonInput() {}
    // Whether the panel may be offered.
    static bool MayAsk();
};

}  // namespace GVX
