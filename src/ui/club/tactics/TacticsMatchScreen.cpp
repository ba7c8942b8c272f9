/*
 * Keeps the in-match panel and the match-day copy of the tactics in step. Awake wires the buttons,
 * Open supplies the state, and later formation, mentality and line-up edits go into the state's
 * modified copies. InitPlayers is the hub: it builds sixteen cards on its first run and afterwards
 * refills them by slot, so formation changes, drops and undo end there. The card at child position
 * n stands for slot n of its container, and the look-ups and swaps depend on that. A drop comes
 * back through the handlers installed on the cards, first swap, then InitPlayers.
 */
#include "ui/club/tactics/TacticsMatchScreen.h"

#include "app/core/Constants.h"
#include "app/core/Translation.h"
#include "app/events/EventManager.h"
#include "me/setup/FormationData.h"
#include "platform/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/club/tactics/FormationHelper.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/shell/TextCase.h"

#include <algorithm>

namespace GVX {

namespace {

constexpr const char* Content = "ScreenContainer/ScreenContent";

std::string content(const std::string& rest) { return std::string(Content) + "/" + rest; }

// Measures the object's rectangle, forcing a layout pass when the width is still zero, as it can
// be before the canvas has laid the object out. Without that pass the cards would be spread over
// an empty area. A null object, or one without a RectTransform, gives {0, 0}.
ui::Vec2 sizeOf(GameObject* go) {
    auto* rt = go ? go->GetComponent<ui::RectTransform>() : nullptr;
    if (!rt) return {0, 0};
    ui::Rect r = rt->rect();
    if (r.width <= 0) {
        ui::Canvas::UpdateAllLayouts();
        r = rt->rect();
    }
    return {r.width, r.height};
}

// Both anchors sit on the parent's lower-left corner and the pivot is the card's middle, so the
// given point is where the card's centre lands, counted from that corner. A null card is ignored,
// which lets arrange pass look-up results straight in.
void placeAt(TacticsPlayer* card, ui::Vec2 at, ui::Vec2 size) {
    if (auto* rt = card ? card->GetComponent<ui::RectTransform>() : nullptr) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(at);
        rt->SetSizeDelta(size);
    }
}

// An index without a row in the table gives an empty label instead of failing.
std::string mentalityText(int index) {
    const auto& keys = Constants::instructionMentalityStrings();
    auto it = keys.find(index);
    return it == keys.end() ? std::string() : Translation::GetText(it->second);
}

}  // namespace

bool TacticsMatchScreen::RolesMode = false;

// One function-local instance serves every panel, so links installed before a panel is made are
// already there when its Awake asks isTutorial.
TacticsMatchScreen::Links& TacticsMatchScreen::links() {
    static Links l;
    return l;
}

// Returns null when the layout cannot be loaded, so the result has to be checked before Open is
// called on it.
TacticsMatchScreen* TacticsMatchScreen::Create(Transform* parent) {
    GameObject* original = Resources::Load("Overlay/TacticsMatchPanel");
    if (!original) return nullptr;
    GameObject* made = Instantiate(original, parent);
    made->name = "TacticsMatchPanel";
    return made->GetComponent<TacticsMatchScreen>();
}

void TacticsMatchScreen::Awake() {
    GameObject* root = gameObject();
    formationContainer = ScreenParts::Object(root, content("TacticPitch/Formation"));
    subsContainer = ScreenParts::Object(root, content("Subs"));
    modalPanel = ScreenParts::Object(root, content("ModalPanel"));
    arrows = ScreenParts::Object(root, content("TacticPitch/Arrows"));
    formationSelectPanel = ScreenParts::Object(root, content("ModalPanel/FormationSlide"));
    instructionSelectPanel = ScreenParts::Object(root, content("ModalPanel/InstructionSlide"));
    if (modalPanel) modalPanel->SetActive(false);
    // RolesMode is static and may still be on from an earlier panel, so the highlight has to be
    // brought in line with it here.
    showRolesMode();
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/PlayMatchBtn")))
        b->onClick.AddListener([this] { ContinueMatchButton(); });
    ScreenParts::SetKey(root, content("LeftOptionsPanel/PlayMatchBtn/ButtonText"), "gvx-continue");
    // A tutorial match stops the wiring here: continue works, but the formation, mentality, roles
    // and undo buttons get no listeners. listening_ stays false, so OnDestroy has nothing to
    // remove from the bus.
    if (links().isTutorial && links().isTutorial()) return;
    ScreenParts::Bus().AddListener(this, &TacticsMatchScreen::SetTacticsFormation);
    listening_ = true;
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/FormationButton")))
        b->onClick.AddListener([this] {
            CloseAllPanels();
            ToggleModesOff();
            ShowFormationPanel();
        });
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/InstructionsButton")))
        b->onClick.AddListener([this] {
            CloseAllPanels();
            ToggleModesOff();
            ShowInstructionsPanel();
        });
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/RolesButton")))
        b->onClick.AddListener([this] { ToggleRolesMode(); });
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/StatsButton")))
        b->onClick.AddListener([this] { OpenCloseStatsScreen(); });
    for (const char* slide : {"ModalPanel/FormationSlide/ModalHeader/CloseBtn", "ModalPanel/InstructionSlide/ModalHeader/CloseBtn"})
        if (ui::Button* b = ScreenParts::Button(root, content(slide)))
            b->onClick.AddListener([this] { CloseAllPanels(); });
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/PlayStyleButtonButton/x_Button_Left")))
        b->onClick.AddListener([this] { DecreaseMentality(); });
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/PlayStyleButtonButton/x_Button_Right")))
        b->onClick.AddListener([this] { IncreaseMentality(); });
    if (ui::Button* b = ScreenParts::Button(root, content("LeftOptionsPanel/UndoTactics")))
        b->onClick.AddListener([this] { UndoTactics(); });
    ScreenParts::SetText(root, content("LeftOptionsPanel/UndoTactics/ButtonText"),
                         ToUpperText(Translation::GetText("undo-changes")));
    // The formation list: one entry per playable formation while entries last.
    if (GameObject* list = ScreenParts::Object(root, content("ModalPanel/FormationSlide/Container"))) {
        const int count = static_cast<int>(FormationData::gvx_formations().size());
        // The loop ends at the shorter of table and layout: 30 formations over 24 child entries
        // would fill ids 0 to 23. The id is captured by value, since the loop variable is gone by
        // the time an entry is pressed.
        for (int id = 0; id < count && id < list->transform()->childCount(); ++id) {
            GameObject* entry = list->transform()->GetChild(id)->gameObject();
            entry->name = "Formation " + std::to_string(id);
            ScreenParts::SetText(entry, "Title", FormationData::GetName(id));
            if (auto* b = entry->GetComponent<ui::Button>())
                b->onClick.AddListener([this, id] { ChangeFormation(static_cast<std::uint8_t>(id)); });
            entry->SetActive(true);
        }
    }
    // The instructions list: the mentalities, chosen like the arrows choose them.
    if (GameObject* list = ScreenParts::Object(root, content("ModalPanel/InstructionSlide/Container"))) {
        for (int index = 0; index < MentalityCount && index < list->transform()->childCount(); ++index) {
            GameObject* entry = list->transform()->GetChild(index)->gameObject();
            entry->name = "Mentality " + std::to_string(index);
            ScreenParts::SetText(entry, "Title", mentalityText(index));
            if (auto* b = entry->GetComponent<ui::Button>()) b->onClick.AddListener([this, index] { setMentality(index); });
            entry->SetActive(true);
        }
    }
}

// Both lists live in the same modal panel, so the other one is switched off before the panel is
// shown.
void TacticsMatchScreen::ShowFormationPanel() {
    if (instructionSelectPanel) instructionSelectPanel->SetActive(false);
    if (formationSelectPanel) formationSelectPanel->SetActive(true);
    if (modalPanel) modalPanel->SetActive(true);
}

void TacticsMatchScreen::ShowInstructionsPanel() {
    if (formationSelectPanel) formationSelectPanel->SetActive(false);
    if (instructionSelectPanel) instructionSelectPanel->SetActive(true);
    if (modalPanel) modalPanel->SetActive(true);
}

void TacticsMatchScreen::CloseAllPanels() {
    if (formationSelectPanel) formationSelectPanel->SetActive(false);
    if (instructionSelectPanel) instructionSelectPanel->SetActive(false);
    if (modalPanel) modalPanel->SetActive(false);
}

void TacticsMatchScreen::OpenCloseStatsScreen() {
    if (links().openCloseStats) links().openCloseStats();
}

void TacticsMatchScreen::ToggleRolesMode() {
    RolesMode = !RolesMode;
    showRolesMode();
}

void TacticsMatchScreen::ToggleModesOff() {
    RolesMode = false;
    showRolesMode();
}

void TacticsMatchScreen::showRolesMode() {
    ScreenParts::SetActive(gameObject(), content("LeftOptionsPanel/RolesButton/ButtongreenImage"), RolesMode);
}

void TacticsMatchScreen::OnDestroy() {
    if (listening_) ScreenParts::Bus().RemoveListener(this, &TacticsMatchScreen::SetTacticsFormation);
    listening_ = false;
}

// Keeps a pointer to the caller's state, which must therefore outlive the panel's use of it. In a
// tutorial match the panel is shown without building cards, yet the stored state still lets the
// continue button hand it over.
void TacticsMatchScreen::Open(MatchTacticsState& matchState) {
    state = &matchState;
    gameObject()->SetActive(true);
    if (links().isTutorial && links().isTutorial()) return;
    ReInitialiseTactics();
    initialised = true;
}

// Turns a slot's formation cell into a card centre on the pitch. Column 6 lands at the left margin
// and column 0 at the right one, while rows 0 to 9 run upwards. Column 3 gives mx + 0.5 * (width -
// 2 * mx), exactly half the width. The margins are a little over half a card, so cards at the
// border stay inside. The clamp keeps a slot outside 0 to 10 on an existing cell.
ui::Vec2 TacticsMatchScreen::MarkOf(int slot) const {
    const ui::Vec2 size = sizeOf(formationContainer.get());
    const auto& pos = FormationCells(formationID)[static_cast<std::size_t>(std::clamp(slot, 0, 10))].pos;
    const float mx = CardLooks::TacticsCardSize.x * 0.6f, my = CardLooks::TacticsCardSize.y * 0.62f;
    return {mx + (6.0f - static_cast<float>(pos[0])) / 6.0f * (size.x - 2 * mx),
            my + static_cast<float>(pos[1]) / 9.0f * (size.y - 2 * my)};
}

// The child index equals the slot because InitPlayers builds the cards in slot order and a swap
// makes two cards trade sibling positions. A card lifted into the drag layer leaves a gap that
// shifts the later children down by one, so look-ups by slot are right once it is back home.
TacticsPlayer* TacticsMatchScreen::PitchCard(int slot) const {
    Transform* t = formationContainer ? formationContainer->transform()->GetChild(slot) : nullptr;
    return t ? t->gameObject()->GetComponent<TacticsPlayer>() : nullptr;
}

TacticsPlayer* TacticsMatchScreen::BenchCard(int index) const {
    Transform* t = subsContainer ? subsContainer->transform()->GetChild(index) : nullptr;
    return t ? t->gameObject()->GetComponent<TacticsPlayer>() : nullptr;
}

void TacticsMatchScreen::arrange() {
    for (int slot = 0; slot < 11; ++slot) placeAt(PitchCard(slot), MarkOf(slot), CardLooks::TacticsCardSize);
    const ui::Vec2 bench = sizeOf(subsContainer.get());
    // The bench is a column of five equal bands, filled from the top: at a height of 500 the
    // centres fall at 450, 350, 250, 150 and 50.
    for (int i = 0; i < 5; ++i)
        placeAt(BenchCard(i), {bench.x / 2, bench.y - bench.y / 5 * (static_cast<float>(i) + 0.5f)},
                CardLooks::TacticsCardSize * 0.92f);
}

// Decides a drop of one card onto another. False leaves both cards where they were; true tells the
// dragged card to trade places with the target in the scene.
bool TacticsMatchScreen::swap(TacticsPlayer& dragged, TacticsPlayer& target) {
    auto cardOf = [this](const TacticsPlayer& c) -> TacticsMatchPlayer* {
        // A filled card is matched by player id, which still fits after the card has moved. Empty
        // cards share the id -1, so they are told apart by slot.
        for (const auto& m : matchCards)
            if (m && (c.state.PlayerID != -1 ? m->PlayerID == c.state.PlayerID : m->LineupIndex == c.state.LineupIndex))
                return m.get();
        return nullptr;
    };
    TacticsMatchPlayer* a = cardOf(dragged);
    TacticsMatchPlayer* b = cardOf(target);
    // Substituted and sent-off players are refused before the controller is asked, and the
    // controller may still refuse the pair by its own rules.
    if (!a || !b || a->SubbedOff || b->SubbedOff || a->SentOff || b->SentOff) return false;
    if (!MatchTacticsController::GetInstance().SwapPlayer(*a, *b)) return false;
    // Slot and area change hands while the player ids stay with their cards, so after a swap of
    // slots 4 and 12 the card from the bench carries slot 4 and counts as line-up.
    std::swap(dragged.state.LineupIndex, target.state.LineupIndex);
    std::swap(dragged.state.TacticsArea, target.state.TacticsArea);
    return true;
}

// Brings the cards in line with the modified line-up and can be run again after any edit. It does
// nothing until Open has set the state.
void TacticsMatchScreen::InitPlayers() {
    if (!state || !formationContainer || !subsContainer) return;
    const auto& ids = *state->ModifiedMatchPlayerIdTactics->lineUp;
    auto& controller = MatchTacticsController::GetInstance();
    // Cards are built on the first run and reused afterwards; building them again would double the
    // children and break the tie between child index and slot.
    if (matchCards.empty()) {
        for (int slot = 0; slot < 16; ++slot) {
            auto card = std::make_shared<TacticsMatchPlayer>();
            card->LineupIndex = slot;
            // A line-up shorter than sixteen leaves its last slots at -1, which marks them vacant.
            card->PlayerID = slot < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(slot)] : -1;
            card->TacticsArea = slot < 11 ? TacticsConstants::TacticsUsage::LINEUP : TacticsConstants::TacticsUsage::SUB;
            controller.AddCard(card);
            matchCards.push_back(card);
        }
        GameObject* layer = ScreenParts::Object(gameObject(), content("DragLayer"));
        for (int i = 0; i < 16; ++i) {
            TacticsPlayer* c = TacticsPlayer::Build((i < 11 ? formationContainer : subsContainer)->transform());
            c->dragLayer = layer;
            // With these handlers a card edits the match instead of the account's tactics. A set
            // swapHandler also exempts the card from the onboarding rules.
            c->swapHandler = [this](TacticsPlayer& a, TacticsPlayer& b) { return swap(a, b); };
            c->arrangeHandler = [this] { InitPlayers(); };
            // An empty handler still counts as set, which keeps a click from requesting the swap
            // dialog.
            c->tapHandler = [](TacticsPlayer&) {};
        }
    }
    // The match cards follow the edited line-up (a cancel puts it back).
    for (const auto& m : matchCards) {
        // Vacant cards are skipped because -1 can occur several times in the line-up, and the
        // search would give them all the first vacant slot.
        if (!m || m->PlayerID == -1) continue;
        auto it = std::find(ids.begin(), ids.end(), m->PlayerID);
        if (it == ids.end()) continue;
        m->LineupIndex = static_cast<std::int32_t>(it - ids.begin());
        m->TacticsArea = m->LineupIndex < 11 ? TacticsConstants::TacticsUsage::LINEUP : TacticsConstants::TacticsUsage::SUB;
    }
    for (int slot = 0; slot < 16; ++slot) {
        TacticsPlayer* c = slot < 11 ? PitchCard(slot) : BenchCard(slot - 11);
        if (!c) continue;
        const std::int32_t id = slot < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(slot)] : -1;
        const auto area = slot < 11 ? TacticsConstants::TacticsUsage::LINEUP : TacticsConstants::TacticsUsage::SUB;
        // The match's own record comes first. Without one the id is looked up among the account's
        // cards, and an id not found there either is drawn as an empty slot.
        const PlayerData* record = id != -1 && links().matchPlayer ? links().matchPlayer(id) : nullptr;
        if (id == -1) c->InitEmptyLineup(slot);
        else if (record) c->InitMatchPlayer(*record, slot, area);
        else c->InitPlayer(id, slot, area);
        // A substituted or sent-off player's card is dimmed and takes no drop.
        for (const auto& m : matchCards)
            if (m && m->PlayerID == id && (m->SubbedOff || m->SentOff)) {
                if (auto* frame = c->GetComponent<ui::Image>()) frame->color = {0.25f, 0.25f, 0.27f, 1};
                c->state.allowSwapping = false;
            }
    }
    arrange();
    SetArrows();
}

// formationID has to be set before InitPlayers runs, since MarkOf reads it when the cards are
// placed.
void TacticsMatchScreen::ChangeFormation(std::uint8_t id) {
    formationID = id;
    if (state && state->ModifiedMatchTactics->inst) state->ModifiedMatchTactics->inst->formationid = id;
    ScreenParts::SetText(gameObject(), content("LeftOptionsPanel/FormationButton/Text"), FormationData::GetName(id));
    InitPlayers();
}

void TacticsMatchScreen::SetTacticsFormation(const TacticsChange& e) {
    // A swap event is built without a formation and so carries formationID 0; acting on it would
    // switch the team to formation 0.
    if (!state || e.isPlayerSwap) return;
    ChangeFormation(e.formationID);
}

// The arrows and the instructions list both end here. The index is not checked, so callers keep it
// within 0 to MentalityCount - 1.
void TacticsMatchScreen::setMentality(int index) {
    instructionMentality = index;
    if (state && state->ModifiedMatchTactics->inst)
        state->ModifiedMatchTactics->inst->mentality.ModifyValue(static_cast<std::uint8_t>(index));
    ScreenParts::SetText(gameObject(), content("LeftOptionsPanel/PlayStyleButtonButton/PageNumber"), mentalityText(index));
    SetArrows();
}

// Wraps at the top: from 4 the next value is (4 + 1) % 5 = 0.
void TacticsMatchScreen::IncreaseMentality() { setMentality((instructionMentality + 1) % MentalityCount); }

// Wraps at the bottom with a test, because -1 % 5 is -1 in C++: from 0 it goes to 4.
void TacticsMatchScreen::DecreaseMentality() {
    setMentality(instructionMentality - 1 < 0 ? MentalityCount - 1 : instructionMentality - 1);
}

// The arrow groups are children in mentality order, so the index picks the one to show after the
// others are hidden.
void TacticsMatchScreen::SetArrows() {
    if (!arrows) return;
    for (Transform* child : arrows->transform()->children()) child->gameObject()->SetActive(false);
    if (Transform* t = arrows->transform()->GetChild(instructionMentality)) t->gameObject()->SetActive(true);
}

// Reloads the formation from MatchTactics and the mentality from the account's record, falling
// back to 0 and 2. The labels are set directly because ChangeFormation and setMentality would also
// write to the modified tactics.
void TacticsMatchScreen::ReInitialiseTactics() {
    if (!state) return;
    formationID = state->MatchTactics && state->MatchTactics->inst ? state->MatchTactics->inst->formationid : 0;
    const auto account = ScreenParts::Account().Tactics();
    instructionMentality = account && account->inst ? account->inst->mentality.value : 2;
    ScreenParts::SetText(gameObject(), content("LeftOptionsPanel/FormationButton/Text"), FormationData::GetName(formationID));
    ScreenParts::SetText(gameObject(), content("LeftOptionsPanel/PlayStyleButtonButton/PageNumber"),
                         mentalityText(instructionMentality));
    InitPlayers();
}

// The controller has to drop the edits first, because the reload redraws the cards from the
// modified line-up.
void TacticsMatchScreen::UndoTactics() {
    MatchTacticsController::GetInstance().CancelTactics();
    ReInitialiseTactics();
}

void TacticsMatchScreen::ContinueMatchButton() {
    if (state && links().applyTacticsChanges) links().applyTacticsChanges(*state);
    continued = true;
    GameObject* root = gameObject();
    // The instructions list edits what the arrows edit: it goes with them.
    for (const char* p : {"LeftOptionsPanel/PlayMatchBtn", "LeftOptionsPanel/UndoTactics",
                          "LeftOptionsPanel/PlayStyleButtonButton/PageNumber", "LeftOptionsPanel/FormationButton",
                          "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Left",
                          "LeftOptionsPanel/PlayStyleButtonButton/x_Button_Right", "LeftOptionsPanel/InstructionsButton"})
        ScreenParts::SetActive(root, content(p), false);
}

}  // namespace GVX
