#pragma once
// The pack-contents modal's animations. The modal's layout holds no
// animator, so its states are built here, as clips of the toolkit's
// animator, and played on the parts by name:
//
// - "PackSummary" (the modal's panel): a settle of its scale, 0.92 to 1.02
//   and back to 1 in 0.35 s;
// - "AppearInSlot" (a player's row, a currency card): a pop from nothing,
//   1.12 at 0.18 s, then 1 at 0.3 s;
// - "CollectButtonSlideUp" (the collect button): up from 60 units below
//   its laid-out place in 0.3 s;
// - "GivePackCash" (a counter of the currency bar): a pulse of its scale,
//   1 to 1.12 and back in 0.4 s, while the counter rolls up.
//
// Each part's animator is added when it first plays; a state played stays
// at its last pose, which is the part as laid out.
//
// The summary's order (`PackSummaryTimeline`): the panel plays
// "PackSummary" and the bar's counters roll up from the balances before the
// pack to the ones the backend's reply left (each over 1.5 s); 0.5 s later
// the rows and cards appear in their slots, the squad-cap warning shows and
// the collect button slides up. Taps do not hurry it.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

struct AnimatorController;

namespace GVX {

struct PackContentsAnimation {
    static constexpr const char* Summary = "PackSummary";
    static constexpr const char* AppearInSlot = "AppearInSlot";
    static constexpr const char* CollectSlideUp = "CollectButtonSlideUp";
    static constexpr const char* GiveCash = "GivePackCash";

    static constexpr float SummaryLength = 0.35f;
    static constexpr float AppearLength = 0.3f;
    static constexpr float SlideLength = 0.3f;
    static constexpr float SlideDistance = 60.0f;
    static constexpr float GiveCashLength = 0.4f;

    // The controller that holds the named state (none for an unknown name).
    static std::shared_ptr<const AnimatorController> Controller(const std::string& state);
    // Plays the named state on the part from its start, its first pose
    // written at once (nothing without a part or for an unknown name).
    static void Play(GameObject* part, const std::string& state);
};

// Runs the summary's order on the modal (above): started once the modal has
// filled its parts, it shows the hidden ones when their time comes.
class PackSummaryTimeline : public Component {
public:
    static constexpr float CardsAfter = 0.5f;

    struct Parts {
        GameObject* panel = nullptr;
        std::vector<GameObject*> cards;  // shown and popped in their slots, in order
        GameObject* warning = nullptr;   // shown with the cards, when given
        GameObject* collect = nullptr;   // slid up with the cards
    };
    // Hides the cards, the warning and the collect button and starts the
    // summary from 0.
    void Begin(const Parts& parts);
    float elapsed() const { return elapsed_; }
    bool cardsShown() const { return cardsShown_; }

protected:
    void Update() override;

private:
    void showCards();

    std::vector<Handle<GameObject>> cards_;
    Handle<GameObject> warning_, collect_;
    float elapsed_ = 0;
    bool running_ = false;
    bool cardsShown_ = false;
};

}  // namespace GVX
