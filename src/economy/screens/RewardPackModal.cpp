/*
 * Shows what a match earned by switching prepared parts of the modal template on and off and
 * writing their texts. Awake finds the parts, wires the two buttons and draws the division panel
 * from the account; InitModal later copies the rewards out of the record and decides which tiles,
 * and whether that panel, are visible. The rewards come from the record, while level, XP and
 * premium state are read from the account, so the account must already hold the match's outcome
 * when the modal opens. Confirm works on the copy InitModal kept.
 */
#include "economy/screens/RewardPackModal.h"

#include "app/account/GVXAccount.h"
#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/TextCase.h"
#include "ui/widgets/WidgetParts.h"

#include <algorithm>

namespace GVX {

namespace {

// A missing part or one without a Text is skipped, so callers need not test the path.
void write(GameObject* root, const std::string& path, const std::string& text) {
    GameObject* go = widgets::PartObject(root, path);
    if (auto* t = go ? go->GetComponent<ui::Text>() : nullptr) t->text = text;
}
std::string numbered(const char* key, std::int64_t n) {
    return Translation::TemplateReplace(Translation::GetText(key), {{"Number", std::to_string(n)}});
}
GVXAccount& account() { return GVXController::GVXaccount; }
// The table is indexed by the level itself; a missing table or a level outside it gives null,
// which callers take as no such level.
const BattlePassLevel* levelEntry(std::int32_t level) {
    const auto& table = StaticData::BattlePassData;
    if (!table || level < 0 || static_cast<std::size_t>(level) >= table->size()) return nullptr;
    return &(*table)[static_cast<std::size_t>(level)];
}
void crest(GameObject* root, const char* path, std::int32_t division) {
    GameObject* go = widgets::PartObject(root, path);
    auto* image = go ? go->GetComponent<ui::Image>() : nullptr;
    if (image && AddressablesController::Instance)
        AddressablesController::Instance->LoadAddressableByType(AddressableDataLoader::AddressableSpriteType::DivisionPatterns,
                                                                division, image);
}

}  // namespace

void RewardPackModal::Awake() {
    SetUpModalNew();
    CanClick = false;  // no closing by a tap outside
    GameObject* root = modalTemplate.get();
    matchPackReward = widgets::PartObject(root, "Content/Container/MatchReward/MatchPackReward");
    divisionPackReward = widgets::PartObject(root, "Content/Container/MatchReward/DivisionPackReward");
    freeSeasonPassReward = widgets::PartObject(root, "Content/Container/MatchReward/FreeSeasonPassReward");
    premiumSeasonPassReward = widgets::PartObject(root, "Content/Container/MatchReward/PremiumSeasonPassReward");
    xpBar = widgets::PartObject(root, "Content/Container/xpBar");
    newDivision = widgets::PartObject(root, "Content/Divisions/NewDivision");
    GameObject* confirm = widgets::PartObject(root, "Buttons/ConfirmButton");
    confirmButton = confirm ? confirm->GetComponent<ui::Button>() : nullptr;
    if (ui::Button* b = confirmButton.get()) b->onClick.AddListener([this] { Confirm(); });
    GameObject* pass = widgets::PartObject(root, "Buttons/SeasonPassButton");
    seasonPassButton = pass ? pass->GetComponent<ui::Button>() : nullptr;
    if (ui::Button* b = seasonPassButton.get()) {
        b->onClick.AddListener([] { OpenSeasonPass(); });
        write(pass, "ButtonText", ToUpperText(Translation::GetText("gvx-season-pass")));
    }
    drawDivisions();
}

void RewardPackModal::drawDivisions() {
    GameObject* panel = newDivision.get();
    const std::int32_t division = account().Division().DivisionID;
    crest(panel, "NewDiv", division + 1);
    if (division == 0 || division == 1) {
        // The panel's own crest stands: the bottom division's.
        crest(panel, "CurrentDiv", 1);
        return;
    }
    // The texts come down to the normalised number plus one and the normalised number itself: with
    // DivisionID 3 and normalised number 5, divisions is 8, so CurrentDiv reads 8 - 3 + 1 = 6 and
    // NewDiv reads 8 - 3 = 5.
    const std::int32_t divisions = account().DivisionNumberNormalised() + division;
    crest(panel, "CurrentDiv", division);
    write(panel, "CurrentDiv/CurrentDivText", numbered("gvx-division", divisions - division + 1));
    write(panel, "NewDiv/NewDivText", numbered("gvx-division", divisions - division));
}

// The exact string is compared, so another spelling of noPromotion would leave the panel showing
// for an unchanged division.
void RewardPackModal::setTrigger(const std::string& trigger) {
    animatorTrigger = trigger;
    if (GameObject* panel = newDivision.get()) panel->SetActive(trigger != "noPromotion");
}

void RewardPackModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const RewardPackModalOpts*>(record);
    if (!opts) return;
    const std::int32_t level = account().battlePassData().Level;
    rewardsData = opts->PostMatchRewards;
    // All four tiles start hidden, and each is shown again only when its own reward is found
    // below.
    for (GameObject* go : {matchPackReward.get(), divisionPackReward.get(), freeSeasonPassReward.get(),
                           premiumSeasonPassReward.get()})
        if (go) go->SetActive(false);
    const std::optional<ResultData>& result = rewardsData.ResultRewards;
    if (result && result->matchReward) {
        write(matchPackReward.get(), "PackRewardText", "Match Pack");
        if (GameObject* go = matchPackReward.get()) go->SetActive(true);
    }
    if (result && result->HasDivisionReward()) {
        using Promotion = DivisionUpdate::PromotionType;
        const Promotion type = result->divisionUpdate->promoType;
        // Champions counts as a promotion; a type other than these two and NoChange falls through
        // to Relegation.
        setTrigger(type == Promotion::Promotion || type == Promotion::Champions ? "Promotion"
                   : type == Promotion::NoChange                              ? "noPromotion"
                                                                              : "Relegation");
        // An unknown pack or one without a text Name leaves the name empty, and the tile is still
        // shown; the is_string test keeps get from throwing on another type.
        const auto pack = StaticData::GetPackDataFromFullPackID(result->divisionUpdate->reward);
        std::string name;
        if (pack && pack->contains("Name") && (*pack)["Name"].is_string()) name = (*pack)["Name"].get<std::string>();
        write(divisionPackReward.get(), "PackRewardText", name);
        if (GameObject* go = divisionPackReward.get()) go->SetActive(true);
    } else {
        setTrigger("noPromotion");
    }
    // Rewards are looked up for the account's present level only, so after two levels gained in
    // one match the tiles show those of the higher one.
    if (result && result->HasLeveledUp())
        if (const BattlePassLevel* entry = levelEntry(level)) {
            if (entry->FreeReward) {
                write(freeSeasonPassReward.get(), "Text", entry->FreeReward->GetName());
                if (GameObject* go = freeSeasonPassReward.get()) go->SetActive(true);
            }
            if (account().battlePassData().IsPremium && entry->PremiumReward) {
                write(premiumSeasonPassReward.get(), "Text", entry->PremiumReward->GetName());
                if (GameObject* go = premiumSeasonPassReward.get()) go->SetActive(true);
            }
        }
    // The bar within the level; at the top level (no next entry) it is full.
    std::int32_t xp = account().battlePassData().XP;
    // XP is a running total, so the total belonging to this level is taken off: with 950 XP, 800
    // accumulated at this level and 300 required for the next, the bar reads 150/300 and fills to
    // 0.5.
    if (level > 0)
        if (const BattlePassLevel* entry = levelEntry(level)) xp -= entry->XPAccumlated;
    // A pass starts at level 1 before its XP reaches that level's total:
    // none gathered within the level yet.
    xp = std::max(xp, 0);
    write(xpBar.get(), "CurrentLevel", numbered("gvx-level", level));
    const BattlePassLevel* next = levelEntry(level + 1);
    const std::int32_t needed = next ? next->XPRequired : 0;
    write(xpBar.get(), "XPAmount", next ? std::to_string(xp) + "/" + std::to_string(needed) : std::to_string(xp));
    // needed is 0 when there is no next level, and the test then gives a full bar instead of
    // dividing by zero.
    const float fill = needed > 0 ? std::clamp(static_cast<float>(xp) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
    if (GameObject* bar = widgets::PartObject(xpBar.get(), "ProgBar/Fill"))
        if (auto* rt = bar->GetComponent<ui::RectTransform>()) rt->SetAnchorMax({fill, 1});
}

void RewardPackModal::OpenSeasonPass() {
    // Over the rewards, which stand again once the pass is closed.
    if (ModalController::Instance) ModalController::Instance->ShowModal(UIConstants::Modal::SeasonPass);
}

void RewardPackModal::Confirm() {
    const std::optional<ResultData>& result = rewardsData.ResultRewards;
    // Each link is tested before the next is followed; without a match pack the modal just closes.
    if (result && result->matchReward && result->matchReward->packData && result->matchReward->packData->PackID) {
        const BaseTimePack& pack = *result->matchReward->packData;
        // A slot that holds this pack already (the backend's reply put it
        // there) is not filled twice.
        bool held = false;
        // Pack id and opening time must both agree, so a second pack with the same id but another
        // opening time is still added.
        for (const auto& [slot, timed] : account().TimedPacks())
            if (timed && timed->PackID == *pack.PackID && timed->PackOpenTime == pack.PackOpenTime) held = true;
        if (!held) account().AddMatchPack(*pack.PackID, pack.PackOpenTime);
    }
    if (ModalController::Instance) ModalController::Instance->CloseModal(UIConstants::Modal::RewardPack);
}

}  // namespace GVX
