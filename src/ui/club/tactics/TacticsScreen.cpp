/*
 * Fills sixteen tactics cards from the account's line-up and keeps them in step with it while the
 * screen is shown. Start makes the one-time setup, and later changes come back through
 * TacticsChangedRefresh, which has InitPlayers refill the existing cards. A card's slot is its
 * child index in its container, so lookups and placing both rest on child order. InitPlayers sets
 * flight to zero and Update then carries the pitch cards to their formation marks, while bench
 * cards are placed at once. During onboarding the line-up is rearranged around the season-pass
 * card before the cards are filled.
 */
#include "ui/club/tactics/TacticsScreen.h"

#include "app/account/GVXAccount.h"
#include "app/core/Constants.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "app/launch/Tutorial.h"
#include "app/launch/Tutorials.h"
#include "me/setup/FormationData.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/AutoPick.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/club/tactics/TacticsController.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/ClubModalRecords.h"
#include "ui/modals/club/TacticsModals.h"
#include "ui/shell/TextCase.h"
#include "ui/shell/UIController.h"

#include <algorithm>

namespace GVX {

namespace {

constexpr const char* Content = "ScreenContainer/ScreenContent";

ui::RectTransform* rectOf(GameObject* go) { return go ? go->GetComponent<ui::RectTransform>() : nullptr; }

// Gives {0, 0} when the object or its rect transform is missing. A width of zero triggers a layout
// pass over the canvases, so marks can be computed in the frame the screen appears.
ui::Vec2 sizeOf(GameObject* go) {
    ui::RectTransform* rt = rectOf(go);
    if (!rt) return {0, 0};
    ui::Rect r = rt->rect();
    if (r.width <= 0) {
        // Not laid out yet (a screen shown this frame): lay the canvases out now.
        ui::Canvas::UpdateAllLayouts();
        r = rt->rect();
    }
    return {r.width, r.height};
}

// Both anchors sit in the parent's lower-left corner and the pivot in the card's middle, so the
// position given is where the card's centre goes, measured from that corner. A null card is
// ignored.
void placeAt(TacticsPlayer* card, ui::Vec2 at) {
    if (ui::RectTransform* rt = card ? rectOf(card->gameObject()) : nullptr) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(at);
    }
}

// TacticsObject is dereferenced without a check, so it has to be set by then; Start calls
// InitTactics before the setup that comes here.
ME::cTactics& tactics() { return *TacticsController::GetInstance().TacticsObject; }

// An empty slot (-1) and an id the account does not own both count as not season-pass.
bool isSeasonPass(std::int32_t id) {
    if (id == -1) return false;
    const std::optional<Player> owned = ScreenParts::Account().GetPlayer(id);
    return owned && owned->CardType == CardConstants::PlayerCardType::SeasonPass;
}

// The account's line-up with its sixteen places.
ME::cTactics::LineUp& sixteen() {
    ME::cTactics::LineUp& lineUp = *tactics().lineUp;
    // A short line-up is padded with -1, the mark of an empty slot, so callers can index every
    // slot: eleven ids gain five times -1. The reference returned is the record itself, so writes
    // through it change the line-up.
    if (lineUp.size() < ME::cTactics::NUM_SLOTS) lineUp.resize(ME::cTactics::NUM_SLOTS, -1);
    return lineUp;
}

}  // namespace

bool TacticsScreen::Onboarding() { return ClubScreenHooks::Current().IsNewUser(); }

void TacticsScreen::RequestSwapDialog(const SwapRequest& request) {
    // Noted before the dialog is chosen, so the request can be read back whether the hook or the
    // bus event handles it.
    lastSwapRequest = request;
    if (OpenSwapDialog) OpenSwapDialog(request);
    else ScreenParts::Bus().Emit(SwapPlayerModalOpts(request.Position, request.PlayerID, request.LineupIndex));
}

GameObject* TacticsScreen::DragLayer() {
    return Instance ? ScreenParts::Object(Instance->gameObject(), std::string(Content) + "/DragLayer") : nullptr;
}

void TacticsScreen::ArrangeAll() {
    if (!Instance) return;
    // Ends a running flight, so Update leaves the cards where they are put here.
    Instance->flight = FlightSeconds;
    for (int slot = 0; slot < 11; ++slot) {
        TacticsPlayer* card = Instance->PitchCard(slot);
        placeAt(card, Instance->MarkOf(slot));
        // A card that was exchanged from the bench still has the bench's 0.92 size, so the full
        // size is set again.
        if (auto* rt = card ? rectOf(card->gameObject()) : nullptr) rt->SetSizeDelta(CardLooks::TacticsCardSize);
    }
    Instance->placeBench();
}

void TacticsScreen::findReferences() {
    GameObject* c = ScreenParts::Object(gameObject(), Content);
    formationContainer = ScreenParts::Object(c, "TacticPitch/Formation");
    subsContainer = ScreenParts::Object(c, "Subs");
    arrows = ScreenParts::Object(c, "TacticPitch/Arrows");
    formations = ScreenParts::Object(c, "TacticPitch/Formations");
    formationPanelBtn = ScreenParts::Button(c, "LeftOptionsPanel/FormationButton");
    autoPickBtn = ScreenParts::Button(c, "LeftOptionsPanel/AutoPickButton");
    decreaseMentalityButton = ScreenParts::Button(c, "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Left");
    increaseMentalityButton = ScreenParts::Button(c, "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Right");
    instructionMentalityText = ScreenParts::Text(c, "LeftOptionsPanel/PlayStyleButtonButton/PageNumber");
    squadBtn = ScreenParts::Button(c, "ViewSquadButton");
}

void TacticsScreen::Start() {
    BackBtnFunc = UIConstants::BackBtnType::ReturnLandingScreen;
    ReloadDel = [this] { TacticsChangedRefresh(TacticsChange(false)); };
    // The back button and reload hook above are set even when the setup was already done; the rest
    // must happen once, or the buttons would get their listeners twice.
    if (initialised) return;
    TacticsController::GetInstance().InitTactics();
    InitTacticsScreen();
    // Comes after InitTacticsScreen, so the onboarding move of the star is already in the line-up.
    TacticsController::GetInstance().MakeTempTactics();
    ScreenParts::Bus().AddListener(this, &TacticsScreen::TacticsChangedRefresh);
    listening_ = true;
}

void TacticsScreen::InitTacticsScreen() {
    // Has to come first: the button wiring and InitPlayers below use these handles, and
    // InitPlayers returns without making cards if a container is missing.
    findReferences();
    GameObject* c = ScreenParts::Object(gameObject(), Content);
    ScreenParts::SetText(c, "LeftOptionsPanel/FormationButton/Text",
                         FormationData::GetName(TacticsController::GetInstance().GetFormationID()));
    ScreenParts::SetKey(c, "LeftOptionsPanel/AutoPickButton/Text", "auto-pick");
    ScreenParts::SetText(c, "SubsText", ToUpperText(Translation::GetText("gvx-subs")));
    if (decreaseMentalityButton) decreaseMentalityButton->onClick.AddListener([this] { DecreaseMentality(); });
    if (increaseMentalityButton) increaseMentalityButton->onClick.AddListener([this] { IncreaseMentality(); });
    if (squadBtn)
        squadBtn->onClick.AddListener([] {
            if (UIController::Instance) UIController::Instance->ChangeScreen(UIConstants::Screen::Squad, true);
        });
    if (autoPickBtn) autoPickBtn->onClick.AddListener([] { AutoPick::AutoPickTeam(); });
    instructionMentality = tactics().inst ? tactics().inst->mentality.value : balancedMentalityIndex;
    setMentalityText();
    // Must precede InitPlayers, which gives the drag permissions once by what each slot then
    // holds. That way the star's bench card and the card of the place he left are both draggable.
    if (Onboarding()) MoveStarToBench();
    InitPlayers();
    initialised = true;
}

void TacticsScreen::MoveStarToBench() {
    ME::cTactics::LineUp& lineUp = sixteen();
    for (std::size_t slot = 0; slot < ME::cTactics::NUM_SLOTS; ++slot) {
        if (!isSeasonPass(lineUp[slot])) continue;
        starPlayerID = lineUp[slot];
        // A star already on the first bench place stays there.
        if (slot == 11) return;
        // With the star on slot 9, slot 11 takes his id and slot 9 becomes -1. The id that stood
        // on slot 11 leaves the line-up.
        lineUp[11] = starPlayerID;
        lineUp[slot] = -1;
        return;
    }
    Debug::LogError("Star player cant be found for tutorial swap");
}

void TacticsScreen::ForceInitialSetup(const ForceInitialTutorialSetup&) {
    ME::cTactics::LineUp& lineUp = sixteen();
    int empty = -1, star = -1;
    // The scan does not stop at the first match, so the highest empty slot wins: with slots 4 and
    // 9 empty and the star on 11, he goes to 9 and slot 11 becomes -1.
    for (int slot = 0; slot < static_cast<int>(ME::cTactics::NUM_SLOTS); ++slot) {
        if (lineUp[static_cast<std::size_t>(slot)] == -1) empty = slot;
        else if (isSeasonPass(lineUp[static_cast<std::size_t>(slot)])) star = slot;
    }
    if (empty == -1 || star == -1) return;
    // With both flags true the refresh below reuses the cards and keeps their drag permissions,
    // instead of judging them again by the new line-up.
    pitchPlayerCardsInstantiated = true;
    subsPlayerCardsInstantiated = true;
    // The refresh fills the cards again, so the count towards the tutorial's highlight event
    // starts over.
    fullyLoadedCount = 0;
    flight = FlightSeconds;
    lineUp[static_cast<std::size_t>(empty)] = lineUp[static_cast<std::size_t>(star)];
    lineUp[static_cast<std::size_t>(star)] = -1;
    TacticsChangedRefresh(TacticsChange(false));
}

// Reads what the card currently shows, so the card must be filled before this is called.
void TacticsScreen::SetIfCardCanBeDragged(TacticsPlayer& card) const {
    card.state.allowSwapping = !Onboarding() || card.state.IsEmpty() || card.isSeasonPassCard;
}

void TacticsScreen::OnCardLoaded(const TacticsPlayerFullyLoaded&) {
    ++fullyLoadedCount;
    // The test is "at least", so each further face loaded during onboarding emits the event again.
    if (fullyLoadedCount >= 17 && Onboarding()) ScreenParts::Bus().Emit(TutorialHighlightEvent());
}

void TacticsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    Instance = this;
    // During onboarding the tutorial drives the formation button.
    if (formationPanelBtn && !Onboarding()) {
        // This runs at every showing; without the clearing, one tap would emit the formation
        // dialog's event once per earlier showing.
        formationPanelBtn->onClick.RemoveAllListeners();
        formationPanelBtn->onClick.AddListener([] { ScreenParts::Bus().Emit(TacticsFormationModalOpts()); });
    }
    if (!listeningShown_) {
        ScreenParts::Bus().AddListener(this, &TacticsScreen::ForceInitialSetup);
        ScreenParts::Bus().AddListener(this, &TacticsScreen::OnCardLoaded);
        listeningShown_ = true;
    }
    // Change events are ignored while the screen is inactive, so the cards catch up here. Before
    // the setup in Start there is nothing to refresh.
    if (initialised) TacticsChangedRefresh(TacticsChange(false));
}

void TacticsScreen::OnDisable() {
    // Update passes over the card held here, so a drag cut short by hiding the screen must not
    // leave its pointer behind.
    playerDragged = nullptr;
    if (listeningShown_) {
        ScreenParts::Bus().RemoveListener(this, &TacticsScreen::ForceInitialSetup);
        ScreenParts::Bus().RemoveListener(this, &TacticsScreen::OnCardLoaded);
        listeningShown_ = false;
    }
}

void TacticsScreen::OnDestroy() {
    OnDisable();
    if (listening_) ScreenParts::Bus().RemoveListener(this, &TacticsScreen::TacticsChangedRefresh);
    listening_ = false;
    // Another screen may have become the Instance since, and it must keep its place.
    if (Instance.get() == this) Instance = nullptr;
}

// Unlike TacticsChangedRefresh, this refills the cards even when the screen is inactive, and
// neither renews the formation name nor saves.
void TacticsScreen::UpdateTacticsScreen() {
    TacticsController::GetInstance().InitTactics();
    InitPlayers();
}

void TacticsScreen::TacticsChangedRefresh(const TacticsChange& e) {
    // A player swap needs no refill, and InitPlayers would start the flight of the pitch cards
    // again.
    if (e.isPlayerSwap) return;
    if (!gameObject()->activeInHierarchy()) return;
    TacticsController::GetInstance().InitTactics();
    InitPlayers();
    ScreenParts::SetText(ScreenParts::Object(gameObject(), Content), "LeftOptionsPanel/FormationButton/Text",
                         FormationData::GetName(TacticsController::GetInstance().GetFormationID()));
    if (Onboarding()) TacticsController::GetInstance().SaveTactics();
}

void TacticsScreen::setMentalityText() {
    const auto& keys = Constants::instructionMentalityStrings();
    auto it = keys.find(instructionMentality);
    // An index without an entry leaves the old text standing.
    if (instructionMentalityText && it != keys.end()) instructionMentalityText->text = Translation::GetText(it->second);
}

void TacticsScreen::IncreaseMentality() {
    // Wraps at the top: from 4 the next value is 5 % 5 = 0.
    instructionMentality = (instructionMentality + 1) % MentalityCount;
    if (tactics().inst) tactics().inst->mentality.value = static_cast<std::uint8_t>(instructionMentality);
    setMentalityText();
    // SetArrows reads the mentality from the tactics record, not from instructionMentality, so the
    // record must be written first.
    SetArrows();
}

void TacticsScreen::DecreaseMentality() {
    // Wraps at the bottom: from 0 it goes to 4.
    instructionMentality = instructionMentality - 1 < 0 ? MentalityCount - 1 : instructionMentality - 1;
    if (tactics().inst) tactics().inst->mentality.value = static_cast<std::uint8_t>(instructionMentality);
    setMentalityText();
    SetArrows();
}

void TacticsScreen::SetArrows() {
    if (!arrows) return;
    // All arrows are hidden first, then the child whose index equals the mentality is shown: 4
    // shows child 4, and the balanced value 2 shows none. The children's order therefore matters.
    for (Transform* child : arrows->transform()->children()) child->gameObject()->SetActive(false);
    const int mentality = tactics().inst ? tactics().inst->mentality.value : balancedMentalityIndex;
    if (mentality != balancedMentalityIndex)
        if (Transform* t = arrows->transform()->GetChild(mentality)) t->gameObject()->SetActive(true);
}

ui::Vec2 TacticsScreen::MarkOf(int slot) const {
    const ui::Vec2 size = sizeOf(formationContainer.get());
    const auto& cells = FormationCells(TacticsController::GetInstance().GetFormationID());
    // A slot outside 0-10 takes the nearest pitch slot's cell, so 15 gets the mark of slot 10.
    const auto& pos = cells[static_cast<std::size_t>(std::clamp(slot, 0, 10))].pos;
    // Column 0 is the right touchline, row 0 the goalkeeper's line (at the bottom).
    const float marginX = CardLooks::TacticsCardSize.x * 0.6f, marginY = CardLooks::TacticsCardSize.y * 0.62f;
    // The margins exceed half a card, so a card at the edge stays wholly inside. With a container
    // 700 wide and a margin of 60, column 0 lands at 640, column 3 at 350 and column 6 at 60.
    const float x = marginX + (6.0f - static_cast<float>(pos[0])) / 6.0f * (size.x - 2 * marginX);
    const float y = marginY + static_cast<float>(pos[1]) / 9.0f * (size.y - 2 * marginY);
    return {x, y};
}

ui::Vec2 TacticsScreen::BenchSpot(int index) const {
    const ui::Vec2 size = sizeOf(subsContainer.get());
    const float step = size.y / 5.0f;
    // Five equal rows counted from the top, each spot in the middle of its row: at a height of
    // 500, index 0 is at 450 and index 4 at 50.
    return {size.x / 2, size.y - step * (static_cast<float>(index) + 0.5f)};
}

TacticsPlayer* TacticsScreen::PitchCard(int slot) const {
    // Any other child put among the cards would shift the slots. The result is null when the
    // container, the child or its card component is missing.
    Transform* t = formationContainer ? formationContainer->transform()->GetChild(slot) : nullptr;
    return t ? t->gameObject()->GetComponent<TacticsPlayer>() : nullptr;
}

// Index 0-4 stands for line-up slots 11-15.
TacticsPlayer* TacticsScreen::BenchCard(int index) const {
    Transform* t = subsContainer ? subsContainer->transform()->GetChild(index) : nullptr;
    return t ? t->gameObject()->GetComponent<TacticsPlayer>() : nullptr;
}

void TacticsScreen::placeBench() {
    for (int i = 0; i < 5; ++i)
        if (TacticsPlayer* card = BenchCard(i)) {
            placeAt(card, BenchSpot(i));
            if (auto* rt = rectOf(card->gameObject())) rt->SetSizeDelta(CardLooks::TacticsCardSize * 0.92f);
        }
}

void TacticsScreen::InitPlayers() {
    if (!formationContainer || !subsContainer) return;
    GVXAccount& account = ScreenParts::Account();
    const std::vector<std::int32_t> lineUp = account.TacticsLineUpIDs();
    // Slots beyond the end of a short line-up read as empty.
    auto entry = [&](int slot) { return slot < static_cast<int>(lineUp.size()) ? lineUp[slot] : -1; };
    // Taken before the flag is set below, so the later loop still knows the cards are new.
    const bool firstPitch = !pitchPlayerCardsInstantiated;
    if (!pitchPlayerCardsInstantiated) {
        for (int slot = 0; slot < 11; ++slot) {
            TacticsPlayer* card = TacticsPlayer::Build(formationContainer->transform());
            // New cards start at the middle of the lower edge, from where the flight spreads them
            // out.
            placeAt(card, {sizeOf(formationContainer.get()).x / 2, 0});
        }
        pitchPlayerCardsInstantiated = true;
    }
    for (int slot = 0; slot < 11; ++slot) {
        TacticsPlayer* card = PitchCard(slot);
        if (!card) continue;
        if (entry(slot) == -1) card->InitEmptyLineup(slot);
        else card->InitPlayer(entry(slot), slot, TacticsConstants::TacticsUsage::LINEUP);
        // Standing in the eleven takes a player off the list of new players; the bench loop below
        // does not do this.
        std::erase(account.newPlayersIDsList, entry(slot));
        // The drag permissions are given once, when the cards are made.
        if (firstPitch) SetIfCardCanBeDragged(*card);
        card->gameObject()->SetActive(true);
    }
    // On a refresh the cards set off from wherever they stand, so one already on its mark does not
    // move.
    flight = 0;
    const bool firstBench = !subsPlayerCardsInstantiated;
    if (!subsPlayerCardsInstantiated) {
        for (int i = 0; i < 5; ++i) TacticsPlayer::Build(subsContainer->transform());
        subsPlayerCardsInstantiated = true;
    }
    for (int i = 0; i < 5; ++i) {
        TacticsPlayer* card = BenchCard(i);
        if (!card) continue;
        const int slot = 11 + i;
        if (entry(slot) == -1) card->InitEmptyLineup(slot);
        else card->InitPlayer(entry(slot), slot, TacticsConstants::TacticsUsage::SUB);
        if (firstBench) SetIfCardCanBeDragged(*card);
        card->gameObject()->SetActive(true);
    }
    placeBench();
    SetArrows();
}

void TacticsScreen::Update() {
    // The pitch cards fly to their marks over half a second.
    if (flight < FlightSeconds) {
        const float before = flight;
        flight = std::min(flight + Time::deltaTime(), FlightSeconds);
        const float remaining = FlightSeconds - before;
        // The share is of the time still left, which keeps the speed even. With steps of 0.1 s it
        // is 0.1 / 0.5 = 0.2, then 0.1 / 0.4 = 0.25 of the remaining 80 percent, again a fifth of
        // the way. The last step gives 1 and lands exactly on the mark.
        const float share = remaining > 0 ? std::clamp((flight - before) / remaining, 0.0f, 1.0f) : 1.0f;
        for (int slot = 0; slot < 11; ++slot) {
            TacticsPlayer* card = PitchCard(slot);
            ui::RectTransform* rt = card ? rectOf(card->gameObject()) : nullptr;
            // The dragged card follows the pointer and must not be pulled towards its mark.
            if (!rt || card == playerDragged) continue;
            const ui::Vec2 at = rt->anchoredPosition(), mark = MarkOf(slot);
            rt->SetAnchoredPosition({at.x + (mark.x - at.x) * share, at.y + (mark.y - at.y) * share});
        }
    }
    BaseScreenUI::Update();
}

}  // namespace GVX
