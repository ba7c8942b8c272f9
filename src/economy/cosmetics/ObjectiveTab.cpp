/*
 * Draws the objectives of one tab at a time and lets the player claim their rewards. DrawTab
 * fetches the list and fills one row per objective, reusing rows found by name and copying a
 * template row for the rest. A tap on a row's claim button starts an ObjectiveClaim, whose reports
 * redraw that row through drawRowState. A claimed pack reward can go on to OpenPack, which closes
 * the profile modal and requests the opening. Replies can come late, so the callbacks check that
 * the tab still lives, or use nothing of it.
 */
#include "economy/cosmetics/ObjectiveTab.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/requests/OpenPack.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/events/AppEvents.h"
#include "economy/cosmetics/EditClubModal.h"
#include "economy/shop/PackValueChanged.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/landing/LandingScreen.h"
#include "ui/club/landing/SeasonPassClaims.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetParts.h"

namespace GVX {

namespace {

using widgets::Part;
using widgets::PartObject;

// A string value is returned bare, because dump would put quotes around it; a number goes through
// dump, so a first value of 5 gives "5". An empty list or a null first value gives an empty text.
std::string firstValueText(const Objective& o) {
    if (o.Value.empty() || o.Value[0].is_null()) return "";
    return o.Value[0].is_string() ? o.Value[0].get<std::string>() : o.Value[0].dump();
}

// The number is filled in before the upper-casing, while the placeholder still has the spelling of
// its key.
std::string numbered(const std::string& key, const Objective& o) {
    return ToUpperText(Translation::TemplateReplace(Translation::GetText(key), {{"Number", firstValueText(o)}}));
}

void setText(GameObject* row, const char* path, const std::string& text) {
    if (auto* t = Part<ui::Text>(row, path)) t->text = text;
}

void setActive(GameObject* row, const char* path, bool on) {
    if (GameObject* go = PartObject(row, path)) go->SetActive(on);
}

}  // namespace

// The references must be found before the buttons are wired and the first tab is drawn, as both
// work on them.
void ObjectiveTab::Awake() {
    InitReferences();
    InitButtons();
    DrawTab(Type::Daily);
}

// Resetting alive_ makes the weak pointers held by claim callbacks expire, so a late report
// returns before it touches this object.
void ObjectiveTab::OnDestroy() {
    claims_.clear();
    alive_.reset();
}

void ObjectiveTab::InitReferences() {
    tabsPanel = PartObject(*this, "Tabs");
    seasonBtn = Part<ui::Button>(*this, "Tabs/Season");
    dailyBtn = Part<ui::Button>(*this, "Tabs/Daily");
    clubBtn = Part<ui::Button>(*this, "Tabs/Club");
    viewportTransform = PartObject(*this, "ObjectiveScrollView/Viewport");
    noObjectivesText = Part<ui::Text>(*this, "ObjectiveScrollView/NoObjectives");
    objectivesPanel = PartObject(*this, "ObjectiveScrollView/Viewport/OptionsPanel");
    // Row 0 is also the template from which the further rows are copied.
    if (objectivesPanel) helperRow = PartObject(objectivesPanel.get(), "Objective0");
}

void ObjectiveTab::InitButtons() {
    const std::pair<ui::Button*, std::pair<const char*, Type>> tabs[] = {
        {seasonBtn.get(), {"gvx-pn-title-season", Type::Seasonal}},
        {dailyBtn.get(), {"gvx-daily", Type::Daily}},
        {clubBtn.get(), {"gvx-club", Type::Club}}};
    for (const auto& [button, tab] : tabs) {
        if (!button) continue;
        setText(button->gameObject(), "ButtonText", ToUpperText(Translation::GetText(tab.first)));
        // Copied to a local so that the listener captures the value; the table itself is gone when
        // this method returns.
        const Type type = tab.second;
        button->onClick.AddListener([this, type] { SwitchTab(type); });
    }
}

// Fetching a list also logs that it was viewed, so a call stands for one showing of the tab. The
// default branch returns the daily list without logging.
std::vector<Objective> ObjectiveTab::GetObjectivesList(Type tab) {
    GVXAccount& account = GVXController::GVXaccount;
    switch (tab) {
        case Type::Club:
            FirebaseEventLogger::LogEvent("viewClubObjective", false);
            return account.AccountObjectives();
        case Type::Seasonal:
            FirebaseEventLogger::LogEvent("viewSeasonObjective", false);
            return account.SeasonalObjectives();
        case Type::Daily:
            FirebaseEventLogger::LogEvent("viewDailyObjective", false);
            return account.DailyObjectives();
        default: return account.DailyObjectives();
    }
}

// Rows are hidden, not destroyed, so GetTransformToEdit can find them by name and use them again.
void ObjectiveTab::ClearRows() {
    if (!objectivesPanel) return;
    for (Transform* child : objectivesPanel->transform()->children()) child->gameObject()->SetActive(false);
}

void ObjectiveTab::DrawTab(Type tab) {
    // Claim callbacks compare this with the tab they started on, so it must change before the rows
    // do.
    shownTab = tab;
    const std::vector<Objective> list = GetObjectivesList(tab);
    // All rows are hidden first and only the needed ones shown again. Going from five objectives
    // to two leaves rows 2 to 4 hidden.
    ClearRows();
    // The reasons are kept by row index, and the same index now means another objective.
    reasons_.clear();
    const bool empty = list.empty();
    if (viewportTransform) viewportTransform->SetActive(!empty);
    if (ui::Text* none = noObjectivesText.get()) {
        none->gameObject()->SetActive(empty);
        // The text's own key: the tab has no objectives now.
        if (empty) none->text = ToUpperText(Translation::GetText("gvx-no-objectives"));
    }
    if (empty) return;
    for (std::size_t i = 0; i < list.size(); ++i) DrawObjectiveRow(static_cast<int>(i), list[i]);
}

// Returns the row for an index, making it if it does not exist yet. Null when the panel or the
// template is missing.
GameObject* ObjectiveTab::GetTransformToEdit(int index) {
    if (!objectivesPanel || !helperRow) return nullptr;
    const std::string name = "Objective" + std::to_string(index);
    if (GameObject* row = PartObject(objectivesPanel.get(), name)) return row;
    GameObject* row = Object::Instantiate(helperRow.get(), objectivesPanel->transform());
    // The name is what the lookup above searches for; without it each draw would add another copy.
    row->name = name;
    // The rows stand one under the other from the template's place.
    auto* template_ = helperRow->GetComponent<ui::RectTransform>();
    // The offset is measured from the template: row 1 stands one RowHeight below it and row 3
    // three.
    if (auto* rt = row->GetComponent<ui::RectTransform>(); rt && template_)
        rt->SetAnchoredPosition({template_->anchoredPosition().x, template_->anchoredPosition().y - RowHeight * static_cast<float>(index)});
    return row;
}

void ObjectiveTab::DrawObjectiveRow(int index, const Objective& objective) {
    GameObject* row = GetTransformToEdit(index);
    if (!row) return;
    row->SetActive(true);
    setText(row, "Headerbar/Title", numbered(objective.Name, objective));
    setText(row, "TaskDescription", numbered(objective.Description, objective));
    // Stays empty for a reward that is neither of the two currencies and for an objective without
    // a reward, since dynamic_cast of a null pointer gives null. The text is written anyway, so a
    // reused row loses its old amount.
    std::string amount;
    if (const auto* cash = dynamic_cast<const FreeCurrencyReward*>(objective.Reward.get()))
        amount = Helpers::FormatNumberString(static_cast<std::int64_t>(cash->freeCurrencyAmount));
    else if (const auto* coins = dynamic_cast<const PremiumCurrencyReward*>(objective.Reward.get()))
        amount = Helpers::FormatNumberString(static_cast<std::int64_t>(coins->premiumCurrencyAmount));
    setText(row, "RewardImage/RewardAmount", amount);
    // The GVX:: prefix picks the free function that works out the row's state; the bare name would
    // mean this member function.
    drawRowState(row, objective, GVX::DrawObjectiveRow(objective), index);
}

// Used for the first drawing and again for each report of a claim, so it sets every part that
// depends on the state, on or off.
void ObjectiveTab::drawRowState(GameObject* row, const Objective& objective, const ObjectiveRowState& state, int index) {
    setActive(row, "ProgressBar", state.progressShown);
    if (state.progressShown) {
        setText(row, "ProgressBar/progressbar/XPAmount", state.progressText);
        if (auto* fill = Part<ui::Image>(row, "ProgressBar/progressbar/ProgBar/Fill")) {
            fill->SetFillAmount(state.fill);
            fill->color = {149 / 255.0f, 1, 121 / 255.0f, 1};
        }
    }
    setActive(row, "x_Button_Primary", state.claimButton);
    setActive(row, "ClaimedIcon", state.claimedIcon);
    if (auto* button = Part<ui::Button>(row, "x_Button_Primary")) {
        setText(button->gameObject(), "ButtonText", ToUpperText(Translation::GetText("gvx-claim")));
        // Rows are reused between tabs and redraws. Without this, one tap would also run the
        // listeners of objectives drawn here earlier.
        button->onClick.RemoveAllListeners();
        // The objective is captured by value, because the list it comes from is local to DrawTab
        // and gone before the tap.
        if (state.claimButton) button->onClick.AddListener([this, index, objective] { ClaimReward(index, objective); });
    }
}

// Looks up without adding an entry. The static empty string keeps the returned reference valid
// when the row has no reason.
const std::string& ObjectiveTab::ClaimReason(int index) const {
    static const std::string none;
    auto it = reasons_.find(index);
    return it == reasons_.end() ? none : it->second;
}

void ObjectiveTab::ClaimReward(int index, const Objective& objective) {
    // A first claim on this row creates an empty entry here. The reference lets the new claim be
    // stored in the same place below.
    auto& claim = claims_[index];
    // A second tap while the claim is running is ignored, so the reward is not requested twice.
    if (claim && claim->Running()) return;
    // Send, when set, replaces the normal route through the server call controller.
    auto send = Send ? Send : [](const std::shared_ptr<ServerCallBase>& request) {
        GVXController::Instance->ServerCallController->RequestServerCall(request);
    };
    if (!GVXController::Instance) return;
    claim = std::make_unique<ObjectiveClaim>(GVXController::Instance->Events, send);
    GVXController::Instance->Events.Emit(CurrencyValueChanged());
    // The callback holds only a weak pointer, so it can tell that the tab is gone without keeping
    // anything alive.
    std::weak_ptr<int> alive = alive_;
    const Type tab = shownTab;
    claim->Claim(objective, [this, alive, index, objective, tab](const ObjectiveRowState& state) {
        // The life check must come first, as shownTab is read from this object. A report for a tab
        // no longer shown is dropped, because its row index now belongs to another objective.
        if (alive.expired() || tab != shownTab) return;
        // The row is looked up again instead of being captured, so the callback holds no pointer
        // to it.
        GameObject* row = GetTransformToEdit(index);
        if (!row) return;
        drawRowState(row, objective, state, index);
        reasons_[index] = state.reason;
        if (GVXController::Instance) GVXController::Instance->Events.Emit(CurrencyValueChanged());
        // Reports that do not show the claimed icon end here, so the event and the pack opening
        // follow only a claimed reward.
        if (!state.claimedIcon) return;
        switch (objective.Type) {
            case Type::Daily: FirebaseEventLogger::LogEvent("claimDailyObjective", false); break;
            case Type::Seasonal: FirebaseEventLogger::LogEvent("claimSeasonObjective", false); break;
            case Type::Club: FirebaseEventLogger::LogEvent("claimClubObjective", false); break;
            default: break;
        }
        // The last step: it closes the modal this tab stands on.
        if (objective.Reward && objective.Reward->itemID == 2) OpenPack(objective.Reward);
    });
}

// Closes the profile, then asks the backend to open the pack if the account holds one. A reward of
// another type does nothing, not even the closing.
void ObjectiveTab::OpenPack(const std::shared_ptr<BattlePassReward>& reward) {
    const auto* pack = dynamic_cast<const PackReward*>(reward.get());
    if (!pack) return;
    const std::string key = SeasonPassPackKey(*pack);
    if (GameObject* modal = GameObject::Find("EditClubModal"))
        if (auto* profile = modal->GetComponent<EditClubModal>()) profile->CloseModalSafely();
    if (!GVXController::Instance) return;
    const auto packs = GVXController::GVXaccount.Packs();
    // The pack must be listed with a count of at least 1; otherwise no request is sent, though the
    // profile has been closed by then.
    if (auto it = packs.find(key); it == packs.end() || it->second < 1) return;
    auto send = Send ? Send : [](const std::shared_ptr<ServerCallBase>& request) {
        GVXController::Instance->ServerCallController->RequestServerCall(request);
    };
    // This callback captures nothing, as the reply can arrive after the tab and its modal are
    // gone.
    send(std::make_shared<GVX::OpenPack>(key, [](const std::any& result, const std::string& packType) {
        // The pointer form of any_cast gives null for another type instead of throwing. The reply
        // must also be an object with updatedData and no error, or nothing opens.
        const auto* reply = std::any_cast<nlohmann::json>(&result);
        if (!reply || !reply->is_object() || !reply->contains("updatedData") || reply->contains("error")) return;
        // Whatever modals are open by now are closed before the pack scene is loaded.
        if (ModalController::Instance) ModalController::Instance->CloseAllModal();
        AppControllerServices::LoadPackOpeningScene(*reply, packType);
        if (!GVXController::Instance) return;
        EventManager& bus = GVXController::Instance->Events;
        // Sent after LoadPackOpeningScene has been given the reply, to tell listeners of the
        // currency, the packs and the season pass count.
        bus.Emit(CurrencyValueChanged());
        bus.Emit(PackValueChanged());
        bus.Emit(UpdateSeasonPassPackCount());
    }));
}

}  // namespace GVX
