/*
 * Shows a row for each objective flagged as updated and hides the toast again after a wait.
 * ShowToast gathers the flagged objectives from the three account lists, clears their flags there,
 * finds or clones a row for each and passes it to drawRow. Update counts the waits down and calls
 * HideToast. The row members, such as objectiveName and progressBar, are pointed at each row in
 * turn, so afterwards they refer to the last one drawn.
 */
#include "ui/shell/ObjectiveToast.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/account/CustomerDataController.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "platform/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/TextCase.h"

namespace GVX {

namespace {
template <class T>
T* part(GameObject* root, const char* path) {
    // A null root is accepted, so drawRow can look for the fill and amount even when a row has no
    // progress bar.
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The first parameter of an objective is its target.
std::int64_t targetOf(const Objective& o) {
    if (o.Value.empty()) return 0;
    const auto& v = o.Value.front();
    // A fraction is cut off, so 2.5 becomes 2. A string counts by its leading number: "10 goals"
    // gives 10, while text without one, or a number too large, throws and gives 0. drawRow treats
    // 0 as having no target to measure against.
    if (v.is_number()) return v.get<std::int64_t>();
    if (v.is_string()) {
        try {
            return std::stoll(v.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string targetText(const Objective& o) {
    if (o.Value.empty() || o.Value.front().is_null()) return "";
    const auto& v = o.Value.front();
    // A string is taken as it is because dump would put quotation marks around it.
    return v.is_string() ? v.get<std::string>() : v.dump();
}

const char* completionEvent(GVXConstants::ObjectiveType type) {
    switch (type) {
        case GVXConstants::ObjectiveType::Daily: return "completeDailyObjective";
        case GVXConstants::ObjectiveType::Seasonal: return "completeSeasonObjective";
        case GVXConstants::ObjectiveType::Club: return "completeClubObjective";
        // Other types have no event, and drawRow then logs nothing.
        default: return nullptr;
    }
}
}  // namespace

void ObjectiveToast::findParts() {
    // Parts already found are kept, so repeated calls are cheap. ShowToast calls this too, because
    // a toast that starts inactive may be shown before its Awake has run.
    if (!toastBtn) toastBtn = GetComponent<ui::Button>();
    if (!objectivesPanel)
        if (Transform* t = transform()->Find("ObjectiveScrollView/Viewport/OptionsPanel")) {
            objectivesPanel = t->gameObject();
            if (Transform* r = t->Find("ObjectiveRow0")) helperRow = r->gameObject();
        }
}

void ObjectiveToast::Awake() { findParts(); }

// Waits left from this showing would otherwise hide the next one too early.
void ObjectiveToast::OnDisable() { waits_.clear(); }

void ObjectiveToast::ShowToast() {
    findParts();
    objectives.clear();
    if (!CustomerDataController::Instance().CustomerDataHolder) return;
    GVXAccount& account = GVXController::GVXaccount;
    // Take the changed ones and clear their flags in the account's lists.
    auto collect = [this](std::vector<Objective> list) {
        // Works on its own copy of the list and returns it with the flags cleared. The account's
        // setter is then called only if something changed. The flag is cleared before the
        // objective is copied out, so the toast's copy is clear as well.
        bool changed = false;
        for (Objective& o : list)
            if (o.updated) {
                o.updated = false;
                objectives.push_back(o);
                changed = true;
            }
        return std::pair{changed, std::move(list)};
    };
    // The order of these three calls is the order of the rows: daily, account, seasonal.
    if (auto [changed, list] = collect(account.DailyObjectives()); changed) account.SetDailyObjectives(std::move(list));
    if (auto [changed, list] = collect(account.AccountObjectives()); changed) account.SetAccountObjectives(std::move(list));
    if (auto [changed, list] = collect(account.SeasonalObjectives()); changed) account.SetSeasonalObjectives(std::move(list));
    if (objectives.empty()) return;

    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const std::string name = "ObjectiveRow" + std::to_string(i);
        // Rows stay in the panel between showings and are found again by name, so a clone is made
        // only for an index not used before. Index 0 is the template row itself.
        Transform* existing = objectivesPanel ? objectivesPanel->transform()->Find(name) : nullptr;
        GameObject* row = existing ? existing->gameObject() : nullptr;
        if (!row && helperRow && objectivesPanel) {
            row = Instantiate(helperRow.get(), objectivesPanel->transform());
            row->name = name;
            // Rows stand one under the other, a row's height and its margin apart.
            auto* from = helperRow->GetComponent<ui::RectTransform>();
            if (auto* rt = row->GetComponent<ui::RectTransform>(); rt && from) {
                const ui::Vec2 p = from->anchoredPosition();
                // The template's negative y is its margin from the top. With a height of 100 and y
                // at -10 the step is 110, and row 2 lands at -10 - 220 = -230.
                const float step = from->sizeDelta().y - p.y;
                rt->SetAnchoredPosition({p.x, p.y - step * static_cast<float>(i)});
            }
        }
        if (!row) continue;
        row->SetActive(true);
        currentObjectiveRow = row;
        objective = objectives[i];
        drawRow(row, objectives[i]);
    }
    // Each call adds its own wait, so a second call while the toast is up does not extend the
    // first.
    waits_.push_back(ShowSeconds);
}

void ObjectiveToast::drawRow(GameObject* row, const Objective& o) {
    objectiveName = part<ui::Text>(row, "ObjectiveName");
    rewardImage = part<ui::Image>(row, "RewardImage");
    rewardAmount = part<ui::Text>(row, "RewardImage/Amount");
    Transform* bar = row->transform()->Find("ProgressBar");
    progressBar = bar ? bar->gameObject() : nullptr;

    if (objectiveName)
        objectiveName->text =
            ToUpperText(Translation::TemplateReplace(Translation::GetText(o.Name), {{"Number", targetText(o)}}));
    if (auto* button = row->GetComponent<ui::Button>()) {
        // Rows are reused, so without this a click would run one more listener for each earlier
        // drawing.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::EditClub);
            HideToast();
        });
    }
    auto* fill = part<ui::Image>(progressBar.get(), "progressbar/ProgBar/Fill");
    auto* amount = part<ui::Text>(progressBar.get(), "progressbar/XPAmount");
    if (fill) fill->color = {149 / 255.0f, 1.0f, 121 / 255.0f, 1.0f};
    const std::int64_t target = targetOf(o);
    // A target below 1 counts as complete, which also keeps the division below away from zero.
    if (o.complete || target < 1) {
        if (amount) amount->text = ToUpperText(Translation::GetText("gvx-complete"));
        if (fill) fill->SetFillAmount(1.0f);
        if (const char* event = completionEvent(o.Type)) FirebaseEventLogger::LogEvent(event, false);
    } else {
        // Both sides are converted first, since integer division would give 0 until the target is
        // reached. Progress 3 of 10 fills 0.3 and reads "3/10".
        if (fill) fill->SetFillAmount(static_cast<float>(o.ProgressValue) / static_cast<float>(target));
        if (amount) amount->text = std::to_string(o.ProgressValue) + "/" + std::to_string(target);
    }
    // The reward's amount for the two currencies; the reward's picture is
    // the template's.
    if (rewardAmount) {
        rewardAmount->text.clear();
        const BattlePassReward* reward = o.Reward.get();
        // A cast of a null reward gives null, so itemID is read only when a reward of that type
        // exists. In other cases the amount stays blank.
        const auto* cash = dynamic_cast<const FreeCurrencyReward*>(reward);
        const auto* credits = dynamic_cast<const PremiumCurrencyReward*>(reward);
        if (cash && reward->itemID == 0)
            rewardAmount->text = Helpers::FormatNumberString(static_cast<std::int64_t>(cash->freeCurrencyAmount));
        else if (credits && reward->itemID == 1)
            rewardAmount->text = Helpers::FormatNumberString(static_cast<std::int64_t>(credits->premiumCurrencyAmount));
    }
}

void ObjectiveToast::HideToast() { gameObject()->SetActive(false); }

void ObjectiveToast::Update() {
    const float dt = Time::deltaTime();
    // Hiding waits until the loop and the erase are done, because deactivating the object can lead
    // to OnDisable, which clears the same vector.
    bool hide = false;
    for (float& w : waits_) {
        w -= dt;
        if (w <= 0) hide = true;
    }
    std::erase_if(waits_, [](float w) { return w <= 0; });
    if (hide) HideToast();
}

}  // namespace GVX
