#pragma once
// The tactics screen: eleven tactics cards on the pitch standing in the
// formation, five on the bench, the formation and auto-pick buttons, the
// mentality selector with its arrows on the pitch, the play button and the
// way to the squad. It edits the account's tactics record in place through
// the tactics controller and sends nothing itself: the match-day entry
// validates and saves when the play button starts a match, auto-pick saves
// by itself.
//
// While the launch flow onboards a new user the screen prepares the
// onboarding tutorial's swap exercise: the season-pass card (the star)
// stands on the bench at the first start and goes into the last empty
// place when the tutorial's first page asks; only he and the empty cards
// may be dragged, a tap opens nothing, the formation button is the
// tutorial's, and from the seventeenth loaded card face on the screen tells
// the tutorial its targets are on show.
#include "platform/ui/Vec2.h"
#include "ui/club/tactics/TacticsEvents.h"
#include "ui/shell/BaseScreenUI.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace GVX {

class ForceInitialTutorialSetup;
class TacticsPlayer;

// What a tactics card's tap asks the swap-player dialog for.
struct TacticsSwapRequest {
    std::int32_t Position = 0;
    std::int32_t PlayerID = -1;
    std::int32_t LineupIndex = -1;
};

class TacticsScreen : public BaseScreenUI {
public:
    using SwapRequest = TacticsSwapRequest;
    static constexpr int balancedMentalityIndex = 2;
    static constexpr int MentalityCount = 5;
    static constexpr float FlightSeconds = 0.5f;

    static inline TacticsPlayer* playerDragged = nullptr;
    static inline Handle<TacticsScreen> Instance;
    // Opens the swap-player dialog; the default emits the club modals'
    // swap-player record, a test may note the request instead.
    static inline std::function<void(const SwapRequest&)> OpenSwapDialog;
    static inline SwapRequest lastSwapRequest;

    int instructionMentality = balancedMentalityIndex;
    Handle<ui::Text> instructionMentalityText;
    Handle<GameObject> formationContainer, subsContainer, arrows, formations;
    Handle<ui::Button> formationPanelBtn, increaseMentalityButton, decreaseMentalityButton, squadBtn, autoPickBtn;
    bool initialised = false;
    bool pitchPlayerCardsInstantiated = false;
    bool subsPlayerCardsInstantiated = false;
    float flight = FlightSeconds;  // the cards' flight to their marks; done at FlightSeconds
    int fullyLoadedCount = 0;          // card faces loaded during onboarding
    std::int32_t starPlayerID = -1;    // the season-pass card moved to the bench for the onboarding

    // Whether the launch flow is onboarding a new user.
    static bool Onboarding();

    static void RequestSwapDialog(const SwapRequest& request);
    static GameObject* DragLayer();
    // Puts every card at once where its slot stands.
    static void ArrangeAll();

    void InitTacticsScreen();
    void UpdateTacticsScreen();
    void TacticsChangedRefresh(const TacticsChange& e);
    void IncreaseMentality();
    void DecreaseMentality();
    void SetArrows();
    void InitPlayers();
    // The mark of a pitch slot in the current formation, in the pitch
    // container's units from its lower-left corner.
    ui::Vec2 MarkOf(int slot) const;
    ui::Vec2 BenchSpot(int index) const;
    TacticsPlayer* PitchCard(int slot) const;
    TacticsPlayer* BenchCard(int index) const;
    // Onboarding: the star to the first bench place; the forced line-up of
    // the tutorial's first page; who may be dragged; the loaded faces.
    void MoveStarToBench();
    void ForceInitialSetup(const ForceInitialTutorialSetup&);
    void SetIfCardCanBeDragged(TacticsPlayer& card) const;
    void OnCardLoaded(const TacticsPlayerFullyLoaded&);

protected:
    void Awake() override { SetupScreen(); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void findReferences();
    void setMentalityText();
    void placeBench();
    bool listening_ = false;
    bool listeningShown_ = false;
};

}  // namespace GVX
