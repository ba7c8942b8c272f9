/*
 * Shows one slot's pack with its timer, price and contents, and turns the two buttons into an open
 * request or a reward video. InitModal stores the pack and slot, decides whether a countdown is
 * needed and has setView lay out the parts for the pack's state. From then on Update rewrites the
 * time and price each frame until the pack can be opened, then stops itself through timerRunning_.
 * OpenPack reads the clock and state afresh instead of relying on what is displayed. Awake must
 * have run first, since the other methods work through the handles it fills.
 */
#include "economy/screens/OpenMatchPackModal.h"

#include "app/account/GVXAccount.h"
#include "app/backend/RequestModalOptions.h"
#include "app/backend/ServerCallController.h"
#include "app/backend/ServerCallServices.h"
#include "app/backend/requests/TimedPackOpenSlot.h"
#include "app/core/GVXController.h"
#include "app/core/Helpers.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "economy/ads/AdsController.h"
#include "economy/packs/PackCatalogueRecord.h"
#include "economy/packs/TimedPackCost.h"
#include "economy/screens/MatchPackSlots.h"
#include "platform/Debug.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/shell/AppBus.h"
#include "ui/shell/TextCase.h"

#include <exception>

namespace GVX {

namespace {

GVXAccount& account() { return GVXController::GVXaccount; }

template <class T>
T* part(const BaseModalUI& modal, std::string_view path) {
    return modal.PartComponent<T>(path);
}

// Both overloads accept null, so callers can pass a handle's content without testing it. The text
// overload switches the whole object that holds the text.
void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void setActive(ui::Text* text, bool on) {
    if (text) text->gameObject()->SetActive(on);
}

constexpr float kRowGap = 16;

}  // namespace

void OpenMatchPackModal::Awake() {
    SetUpModalNew();
    timerText = part<ui::Text>(*this, "OpeningTime/Time");
    clock = Part("OpeningTime/Clock");
    packOpensText = part<ui::Text>(*this, "OpeningTime/PackOpensText");
    openButton = part<ui::Button>(*this, "Buttons/OpenBtn");
    openText = part<ui::Text>(*this, "Buttons/OpenBtn/Texts/OpenText");
    creditsText = part<ui::Text>(*this, "Buttons/OpenBtn/Texts/CreditsText");
    coinIcon = Part("Buttons/OpenBtn/Circle");
    videoButton = part<ui::Button>(*this, "Buttons/x_Button_Video");
    videoText = part<ui::Text>(*this, "Buttons/x_Button_Video/Text");
    packType = part<ui::Text>(*this, "PackTitle/PackType");
    division = part<ui::Text>(*this, "PackTitle/Division");
    containsText = part<ui::Text>(*this, "BottomPanel/ContainsText");
    contentsList = Part("BottomPanel/ContentsContainer");
    rowTemplate = Part("BottomPanel/ContentsContainer/GreyCards");
    // The row is a pattern to copy from and is kept hidden; fillContents switches on the copies it
    // makes.
    if (GameObject* row = rowTemplate.get()) row->SetActive(false);
    if (ui::Button* b = openButton.get()) b->onClick.AddListener([this] { OpenPack(); });
    if (ui::Button* b = videoButton.get()) b->onClick.AddListener([this] { WatchVideo(); });
    if (ui::Text* t = openText.get()) t->text = Translation::GetText("gvx-pack-open-now");
    if (ui::Text* t = containsText.get()) t->text = ToUpperText(Translation::GetText("gvx-packcontains"));
    if (ui::Text* t = videoText.get()) t->text = ToUpperText(Translation::GetText("gvx-watch-video"));
}

void OpenMatchPackModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const OpenMatchPackModalOpts*>(record);
    if (!opts) return;
    packData = opts->PackData;
    slotID = opts->SlotID;
    const std::int64_t now = MatchPack::Now();
    // A pack that can already be opened starts with the timer off, so Update returns at once and
    // the "-" written by setView stays.
    timerRunning_ = !TimedPackCost::CanOpenPack(packData, now);
    setView(now);
}

// Puts the shared parts into a neutral state first, then lets the pack's state switch on what it
// needs. The time is taken as a parameter so that the state and the price are judged at the same
// moment.
void OpenMatchPackModal::setView(std::int64_t nowMs) {
    if (ui::Text* t = timerText.get()) t->text = "-";
    setActive(coinIcon.get(), false);
    setActive(packType.get(), false);
    if (ui::Image* image = part<ui::Image>(*this, "CardPack")) image->color = MatchPack::TierColour(packData.PackID);
    fillContents();
    switch (TimedPackCost::GetTimedPackState(packData, nowMs)) {
    case TimedPackState::Opened:
        // The clock is shown in this state too, but with "-" for the time and without a price, as
        // there is nothing to pay.
        showTimer(true, nowMs);
        if (ui::Text* t = packOpensText.get()) t->text = Translation::GetText("gvx-pack-opens-in");
        setActive(creditsText.get(), false);
        setActive(coinIcon.get(), false);
        break;
    case TimedPackState::Locked:
        // Another pack unlocks: this one opens only for its full price, and no video helps it.
        showTimer(false, nowMs);
        if (ui::Text* t = packOpensText.get()) t->text = Translation::GetText("gvx-already-pack-opening");
        setActive(coinIcon.get(), true);
        if (ui::Button* b = videoButton.get()) b->gameObject()->SetActive(false);
        break;
    case TimedPackState::Opening:
        showTimer(true, nowMs);
        if (ui::Text* t = packOpensText.get()) t->text = Translation::GetText("gvx-pack-opens-in");
        setActive(coinIcon.get(), true);
        break;
    }
}

// Writes the price even when the timer is being hidden, because a locked pack still shows what
// opening it costs.
void OpenMatchPackModal::showTimer(bool on, std::int64_t nowMs) {
    setActive(clock.get(), on);
    setActive(timerText.get(), on);
    writeCost(nowMs);
}

void OpenMatchPackModal::writeCost(std::int64_t nowMs) {
    if (ui::Text* t = creditsText.get()) t->text = Helpers::FormatNumberString(TimedPackCost::GetCreditOpenCost(packData, nowMs));
}

// Rebuilds the rows from nothing: old copies are destroyed, the lines are gathered from the best
// source at hand, and one copy of the template is placed per line. With no list or template the
// old rows are still removed and none are made.
void OpenMatchPackModal::fillContents() {
    for (auto& row : rows_)
        if (GameObject* go = row.get()) Object::Destroy(go);
    // Cleared before the early return below, so ContentRows cannot report rows of an earlier pack.
    rows_.clear();
    GameObject* list = contentsList.get();
    GameObject* templ = rowTemplate.get();
    if (!list || !templ) return;
    // The pack's odds by card type when the static pack records hold it
    // (by its ID, or by the type and key of the shop catalogue's record of
    // it: the backend's IDs name no type), else the catalogue's lines of
    // what it holds.
    std::vector<std::string> lines;
    const auto product = PackCatalogueRecord(packData.PackID);
    std::optional<nlohmann::json> record = StaticData::GetPackDataFromFullPackID(packData.PackID);
    if (!record && product && product->metaData) {
        const auto key = StaticData::ConvertPackIDToStringArray(product->metaData->SK);
        // The second and third pieces of the key pick the record, hence the test for at least
        // three pieces.
        if (key.size() >= 3) record = StaticData::GetPackDataByTypeAndID(product->metaData->PK, key[1], key[2]);
    }
    if (record) {
        const auto sk = StaticData::ConvertPackIDToStringArray(record->value("SK", std::string()));
        // A missing or non-string "Type" is passed on as no type; reading it as a string without
        // the test would throw.
        const std::optional<std::string> type = record->contains("Type") && (*record)["Type"].is_string()
                                                    ? std::optional<std::string>((*record)["Type"].get<std::string>())
                                                    : std::nullopt;
        if (sk.size() >= 3)
            for (const auto& [cardType, percent] : StaticData::GetCardPercentages(type, sk[1], sk[2]))
                lines.push_back(Helpers::FormatNumberString(static_cast<std::int64_t>(percent)) + "%");
    }
    // Also reached when a record was found but gave no percentages, so the test is on the lines
    // and not on the record.
    if (lines.empty() && product) lines = product->ContentChances;
    const auto* base = templ->GetComponent<ui::RectTransform>();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GameObject* row = Object::Instantiate(templ, list->transform(), false);
        row->name = "GreyCards" + std::to_string(i);
        if (auto* rt = row->GetComponent<ui::RectTransform>(); rt && base) {
            ui::Vec2 at = base->anchoredPosition();
            // Row 0 sits exactly on the template's place. With a template 80 wide, row 2 is moved
            // right by 2 * (80 + 16) = 192.
            at.x += static_cast<float>(i) * (base->sizeDelta().x + kRowGap);
            rt->SetAnchoredPosition(at);
        }
        if (Transform* amount = row->transform()->Find("Amount"))
            if (auto* text = amount->gameObject()->GetComponent<ui::Text>()) text->text = lines[i];
        // Copies of the hidden template start hidden, so each must be switched on.
        row->SetActive(true);
        rows_.emplace_back(row);
    }
}

// Reads the texts back from the live rows instead of a stored list; a row that is gone, or has no
// "Amount" text, is left out, so the result can be shorter than rows_.
std::vector<std::string> OpenMatchPackModal::ContentRows() const {
    std::vector<std::string> texts;
    for (const auto& row : rows_)
        if (GameObject* go = row.get())
            if (Transform* amount = go->transform()->Find("Amount"))
                if (auto* text = amount->gameObject()->GetComponent<ui::Text>()) texts.push_back(text->text);
    return texts;
}

void OpenMatchPackModal::Update() {
    if (!timerRunning_) return;
    const std::int64_t now = MatchPack::Now();
    // The moment the pack becomes openable the price is hidden and the flag drops, so this branch
    // runs once per countdown.
    if (TimedPackCost::CanOpenPack(packData, now)) {
        if (ui::Text* t = timerText.get()) t->text = "-";
        setActive(creditsText.get(), false);
        timerRunning_ = false;
        return;
    }
    // The value is negated for display: the countdown relies on GetTimeLeftMs being below zero
    // while time remains, so -90000 is formatted as 90 seconds.
    if (ui::Text* t = timerText.get())
        t->text = Helpers::FormatTime(TimeSpan::FromMilliseconds(-TimedPackCost::GetTimeLeftMs(packData, now)));
    // The price is rewritten along with the time because it is computed from the current moment.
    writeCost(now);
}

// Checks the balance first and the squad second, and both only for a pack that is not yet Opened.
// A failed check closes the modal without sending anything. The Opened result means that the
// checks here were passed; it is also returned when the request was refused or there was no
// controller.
OpenMatchPackModal::OpenResult OpenMatchPackModal::OpenPack() {
    // Read once, so the state and the price below belong to the same moment.
    const std::int64_t now = MatchPack::Now();
    bool pay = false;
    if (TimedPackCost::GetTimedPackState(packData, now) != TimedPackState::Opened) {
        // The coins shown must be there; the backend prices and charges the opening itself.
        if (account().PremiumCurrency() - TimedPackCost::GetCreditOpenCost(packData, now) < 0) {
            EmitOnAppBus(InsufficentFundsModalOpts(InsufficentFundsModalOpts::Currency::Coins));
            CloseModal();
            return OpenResult::InsufficientFunds;
        }
        const auto [warning, state] = account().GetAccountPlayerCountState();
        if (state == GVXAccount::AccountPlayerCapState::Full) {
            // The first half of the pair is a translation key, not finished text.
            ServerCallServices::ShowToast(Translation::GetText(warning));
            CloseModal();
            return OpenResult::SquadFull;
        }
        // Tells the request that this is a paid opening; it stays false for a pack whose state is
        // already Opened.
        pay = true;
    }
    if (GVXController* app = GVXController::Instance.get(); app && app->ServerCallController) {
        try {
            app->ServerCallController->RequestServerCall(
                std::make_shared<TimedPackOpenSlot>(slotID, pay, packData.PackID, MatchPack::OpenedCallback(slotID)));
        } catch (const std::exception& refused) {
            Debug::Log(std::string("OpenMatchPackModal: ") + refused.what());
        }
    }
    CloseModal();
    return OpenResult::Opened;
}

void OpenMatchPackModal::WatchVideo() {
    // The slot number doubles as the reward video's type, so a number outside 0 to 3 must not
    // reach the cast.
    if (slotID < 0 || slotID > 3) return;
    AdsController::ShowRewardVideo(static_cast<RewardVideoType>(slotID));
}

}  // namespace GVX
