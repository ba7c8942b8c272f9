/*
 * Runs a draft from the purchase event to the confirmation dialog. The event empties the draft and
 * asks the backend for players; the reply fills the pool, builds the candidates and wires the
 * markers. Picks come back as bus events, which change the shared DraftPool and then redraw the
 * markers and rows from it. A removal or reset sends the new totals through an event this screen
 * also listens to, so they show only while its handlers are registered.
 */
#include "ui/club/draft/DraftPointsScreen.h"

#include "app/account/GVXAccount.h"
#include "app/backend/requests/SeasonalDraftRetrievePlayerData.h"
#include "app/core/Helpers.h"
#include "app/core/MonetaryHelpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/EventManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/club/tactics/CardLooks.h"
#include "ui/modals/ModalController.h"
#include "ui/modals/club/DraftModals.h"
#include "ui/shell/UIController.h"
#include "ui/widgets/WidgetBuilder.h"

namespace GVX {

namespace {
constexpr const char* Pitch = "DraftPoints/DraftContainer/Container/PitchContainer/Left/TacticPitch/Formation";
constexpr const char* List = "DraftPoints/DraftContainer/Container/DraftInformation/ScrollView/Viewport/OptionsPanel";
constexpr const char* Amount = "DraftPoints/DraftContainer/DraftPointsAmount";
}  // namespace

// The price of one level for this card type; RemovePlayer hands it to DraftPool::Remove as the
// refund rate. A standard exception from the lookup becomes 0 and so never leaves the click
// handler.
std::int64_t DraftPointsScreen::LevelCost(const PlayerData& p) {
    try {
        return Helpers::GetPlayerBaseClubValueCost(static_cast<CardConstants::PlayerCardType>(p.CardType));
    } catch (const std::exception&) {
        return 0;  // no cost table in the metadata yet
    }
}

void DraftPointsScreen::Awake() {
    SetupScreen();
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ConfirmButton")) b->onClick.AddListener([this] { OnContinue(); });
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ResetButton")) b->onClick.AddListener([this] { OnResetSelection(); });
}

void DraftPointsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    // The flag pairs with OnDisable, so enabling twice in a row does not register the handlers a
    // second time.
    if (!listening_) {
        EventManager& bus = ScreenParts::Bus();
        bus.AddListener(this, &DraftPointsScreen::OnFirstDraftPick);
        bus.AddListener(this, &DraftPointsScreen::OnSeasonalDraftPick);
        bus.AddListener(this, &DraftPointsScreen::DisplayDraftPlayers);
        bus.AddListener(this, &DraftPointsScreen::UpdateDraftPoints);
        listening_ = true;
    }
    draftPointsRemaining = ScreenParts::Account().Club_Value();
    draftPointsSpent = 0;
    setPoints();
}

void DraftPointsScreen::OnDisable() {
    if (!listening_) return;
    EventManager& bus = ScreenParts::Bus();
    bus.RemoveListener(this, &DraftPointsScreen::OnFirstDraftPick);
    bus.RemoveListener(this, &DraftPointsScreen::OnSeasonalDraftPick);
    bus.RemoveListener(this, &DraftPointsScreen::DisplayDraftPlayers);
    bus.RemoveListener(this, &DraftPointsScreen::UpdateDraftPoints);
    listening_ = false;
}

// The same index picks the pitch child, the mask, the candidates and the pitchPlayers entry, so
// the order of the children in the layout must match DraftPool::MarkerMasks. Null when the pitch
// or the child is not found, which callers have to check.
GameObject* DraftPointsScreen::Marker(int i) const {
    GameObject* pitch = ScreenParts::Object(gameObject(), Pitch);
    Transform* t = pitch ? pitch->transform()->GetChild(i) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void DraftPointsScreen::setPoints() {
    ScreenParts::SetText(gameObject(), std::string(Amount) + "/PointsRemaining/PointsTotal",
                         MonetaryHelpers::GetValueText(static_cast<double>(draftPointsRemaining), true, ""));
    ScreenParts::SetText(gameObject(), std::string(Amount) + "/PointsSpent/PointsTotal",
                         MonetaryHelpers::GetValueText(static_cast<double>(draftPointsSpent), true, ""));
}

void DraftPointsScreen::OnFirstDraftPick(const OnFirstDraftPurchase&) { start(DraftFlowType::NewUser); }
void DraftPointsScreen::OnSeasonalDraftPick(const OnSeasonDraftPurchase&) { start(DraftFlowType::NewSeason); }

// The flow type is set before the request because the reply handler reads it to decide which
// markers open. The emptied list shows at once, while candidates exist only after the reply.
void DraftPointsScreen::start(DraftFlowType type) {
    draftFlowType = type;
    // A new draft keeps nothing of an earlier one.
    draft.Start({});
    draftPointsRemaining = ScreenParts::Account().Club_Value();
    draftPointsSpent = 0;
    setPoints();
    drawRows();
    // The reply may come after the screen is gone, so the callback tests a handle instead of using
    // a bare this.
    Handle<DraftPointsScreen> self(this);
    ClubScreenHooks::Current().Request(std::make_shared<SeasonalDraftRetrievePlayerData>([self](const std::any& reply) {
        if (self) self->GetDraftPlayerData(reply);
    }));
}

// Takes either JSON whose entries carry a PlayerID, resolved through the static player table, or a
// ready list of players. Ids the table lacks are dropped. Any other content gives an empty pool,
// and the markers are still set up, with no candidates behind them.
void DraftPointsScreen::GetDraftPlayerData(const std::any& reply) {
    std::vector<PlayerData> pool;
    if (const auto* records = std::any_cast<nlohmann::json>(&reply)) {
        if (records->is_object() || records->is_array())
            for (const auto& [key, value] : records->items()) {
                if (!value.is_object()) continue;
                auto it = StaticData::PlayerDataDict.find(value.value("PlayerID", 0));
                if (it != StaticData::PlayerDataDict.end()) pool.push_back(it->second);
            }
    } else if (const auto* list = std::any_cast<std::vector<PlayerData>>(&reply)) {
        pool = *list;
    }
    // Must come before BuildCandidates, which takes players out of the pool set here. It also
    // drops picks made while the reply was under way.
    draft.Start(pool);
    const bool first = draftFlowType == DraftFlowType::NewUser;
    draft.BuildCandidates(first);
    isFirstTimeDraft = isFirstTimeDraft || first;
    const std::vector<std::int32_t> lineUp = ScreenParts::Account().TacticsLineUpIDs();
    for (int i = 0; i < 11; ++i) {
        GameObject* marker = Marker(i);
        auto* b = marker ? marker->GetComponent<ui::Button>() : nullptr;
        if (!b) continue;
        // The markers outlive a draft, so without this each new reply would add one more dialog to
        // a click.
        b->onClick.RemoveAllListeners();
        // Has to agree with BuildCandidates, which fills only candidates[10] in a first draft.
        const bool open = !first || i == 10;
        b->SetInteractable(open);
        // Candidates, levels and totals are read at the click, not when the reply came, so the
        // dialog gets the present state. A player held at level 3 is passed as 4.
        if (open) b->onClick.AddListener([this, i] {
            openedMarker = i;
            // Each candidate with its stored value: 1 unchosen, else the level chosen plus 1.
            DraftList list;
            for (const PlayerData& p : draft.candidates[static_cast<std::size_t>(i)]) {
                const std::int32_t level = draft.LevelOf(p.PlayerID);
                list.emplace_back(p, level > 0 ? level + 1 : 1);
            }
            ScreenParts::Bus().Emit(SelectDraftPlayerModalOpts(list, draftPointsRemaining, draftPointsSpent, i));
        });
        ScreenParts::SetActive(marker, "Text", open);
        ScreenParts::SetActive(marker, "BG", open);
        ScreenParts::SetActive(marker, "PlayerName", !open);
        // The line-up may hold fewer than eleven ids; a marker past its end keeps the text it had.
        if (!open && i < static_cast<int>(lineUp.size()))
            if (const std::optional<Player> p = ScreenParts::Account().GetPlayer(lineUp[static_cast<std::size_t>(i)]))
                ScreenParts::SetText(marker, "PlayerName/Text", p->PlayerData().GetSurname(true));
    }
    ScreenParts::SetKey(gameObject(), "ScreenTitle", "gvx-select-draft-players");
    ScreenParts::SetKey(gameObject(), std::string(Amount) + "/PointsRemaining/PointsRemainingTitle", "gvx-points-remaining");
    ScreenParts::SetKey(gameObject(), std::string(Amount) + "/PointsSpent/PointsSpentTitle", "gvx-points-spent");
}

// Every entry goes through Choose before Place runs, because Place reads ratings out of the
// selection. An entry at level 0 or below loses its pick in Choose and is passed over by Place.
void DraftPointsScreen::DisplayDraftPlayers(const GVX::DisplayDraftPlayers& e) {
    std::vector<DraftPool::Pick> picks;
    for (const auto& [player, level] : e.SelectedDraftPlayers) {
        draft.Choose(player, level);
        picks.push_back({player, level});
    }
    draft.Place(e.PitchIndex, picks);
    drawMarkers();
    drawRows();
}

void DraftPointsScreen::drawMarkers() {
    const bool first = draftFlowType == DraftFlowType::NewUser;
    for (int i = 0; i < 11; ++i) {
        // The other ten markers show line-up names and have no pitchPlayers entry, so drawing them
        // here would turn them back to the empty look.
        if (first && i != 10) continue;
        GameObject* marker = Marker(i);
        if (!marker) continue;
        auto it = draft.pitchPlayers.find(i);
        const bool taken = it != draft.pitchPlayers.end();
        ScreenParts::SetActive(marker, "Text", !taken);
        ScreenParts::SetActive(marker, "BG", !taken);
        ScreenParts::SetActive(marker, "PlayerName", taken);
        if (!taken) continue;
        for (const DraftPool::Pick& p : draft.selection)
            if (p.player.PlayerID == it->second) {
                ScreenParts::SetText(marker, "PlayerName/Text", p.player.GetSurname(false));
                ScreenParts::SetText(marker, "PlayerName/LVLBG/Level", "LVL " + std::to_string(p.level));
                if (auto* image = ScreenParts::Image(marker, "PlayerName"))
                    image->color = CardLooks::FrameOf(static_cast<CardConstants::PlayerCardType>(p.player.CardType));
            }
    }
}

void DraftPointsScreen::drawRows() {
    GameObject* list = ScreenParts::Object(gameObject(), List);
    if (!list) return;
    // The rows are made again whole from the selection.
    for (Transform* child : std::vector<Transform*>(list->transform()->children()))
        if (child->gameObject()->name == "DraftRow") {
            // Detaching takes the old row out of the list before new ones are added. It also
            // changes the children, which is why the loop runs over a copy.
            child->SetParent(nullptr, false);
            Object::Destroy(child->gameObject());
        }
    ScreenParts::SetActive(list, "NoPlayerSelected", draft.selection.empty());
    // Rows hang from the top edge at -10, -90, -170 and so on: 70 high with a gap of 10.
    float y = -10;
    for (const DraftPool::Pick& p : draft.selection) {
        auto* row = widgets::MakeImage(list->transform(), "DraftRow", widgets::Place{{0, 1}, {1, 1}, {0, y}, {-20, 70}, {0.5f, 1}},
                                       CardLooks::FrameOf(static_cast<CardConstants::PlayerCardType>(p.player.CardType)));
        widgets::MakeText(row->transform(), "NameText", widgets::Place::Fill(8), p.player.GetSurname(false) + "  LVL " +
                                                                                   std::to_string(p.level),
                          26, {0.08f, 0.1f, 0.14f, 1}, ui::TextAnchor::MiddleLeft, true);
        auto* remove = widgets::MakeImage(row->transform(), "RemoveButton", widgets::Place::At({1, 0.5f}, {60, 56}, {-36, 0}),
                                          {0.75f, 0.22f, 0.17f, 1});
        auto* button = remove->gameObject()->AddComponent<ui::Button>();
        // Copied by value, because the pick that p refers to is erased when the click is handled.
        const std::int32_t id = p.player.PlayerID;
        button->onClick.AddListener([this, id] { RemovePlayer(id); });
        y -= 80;
    }
}

void DraftPointsScreen::UpdateDraftPoints(const GVX::UpdateDraftPoints& e) {
    draftPointsRemaining = e.DraftPointsRemaining;
    draftPointsSpent = e.DraftPointsSpent;
    setPoints();
}

// The refund moves from spent to remaining, so their sum holds: with 400 left and 600 spent,
// dropping a level 3 pick at 200 a level emits 1000 and 0. The fields themselves change only when
// the event reaches UpdateDraftPoints.
void DraftPointsScreen::RemovePlayer(std::int32_t playerID) {
    const std::int64_t refund = draft.Remove(playerID, &DraftPointsScreen::LevelCost);
    drawMarkers();
    drawRows();
    ScreenParts::Bus().Emit(GVX::UpdateDraftPoints(draftPointsRemaining + refund, draftPointsSpent - refund));
}

// With nothing selected this only brings up OnContinue's notice. Otherwise the pool and candidates
// stay, so the user can choose again without another request.
void DraftPointsScreen::OnResetSelection() {
    if (draft.selection.empty()) return OnContinue();
    draft.selection.clear();
    draft.pitchPlayers.clear();
    drawMarkers();
    drawRows();
    ScreenParts::Bus().Emit(GVX::UpdateDraftPoints(ScreenParts::Account().Club_Value(), 0));
}

void DraftPointsScreen::OnContinue() {
    if (draft.selection.empty()) {
        if (UIController::Instance) UIController::Instance->ShowToast(Translation::GetText("gvx-no-players-selected"), true);
        return;
    }
    DraftList chosen;
    for (const DraftPool::Pick& p : draft.selection) chosen.emplace_back(p.player, p.level);
    ScreenParts::Bus().Emit(ConfirmDraftSelectionModalOpts(chosen, isFirstTimeDraft));
}

}  // namespace GVX
