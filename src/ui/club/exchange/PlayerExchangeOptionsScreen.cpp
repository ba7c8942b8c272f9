#include "ui/club/exchange/PlayerExchangeOptionsScreen.h"

#include "app/account/GVXAccount.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/events/EventManager.h"
#include "app/records/PlayerExchangeData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/shell/UIController.h"

namespace GVX {

namespace {
constexpr const char* General = "ScreenContainer/ChallengeContainer/GeneralExchange";
const char* colourKey(CardConstants::PlayerCardType t) {
    switch (t) {
        case CardConstants::PlayerCardType::Silver: return "gvx-card-silver";
        case CardConstants::PlayerCardType::Green: return "gvx-card-green";
        case CardConstants::PlayerCardType::Blue: return "gvx-card-blue";
        default: return "gvx-card-purple";
    }
}
const char* titleKeys[] = {"gvx-wildcard-name-silver", "gvx-wildcard-name-green", "gvx-wildcard-name-blue",
                           "gvx-wildcard-name-purple"};
}  // namespace

void PlayerExchangeOptionsScreen::Awake() {
    SetupScreen();
    InitTypeCounts();
    for (int i = 0; i < 4; ++i)
        if (ui::Button* b = ScreenParts::Button(gameObject(), std::string(General) + "/" + Tiles[static_cast<std::size_t>(i)].part))
            b->onClick.AddListener([this, i] { Choose(i); });
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ScreenContainer/Tabs/GeneralExchangeButton"))
        b->onClick.AddListener([this] {
            ScreenParts::SetActive(gameObject(), General, true);
            ScreenParts::SetActive(gameObject(), "ScreenContainer/ChallengeContainer/ChallengeExchange", false);
        });
    const bool challenges = StaticData::PlayerExchangeChallengeData && !StaticData::PlayerExchangeChallengeData->empty();
    if (ui::Button* b = ScreenParts::Button(gameObject(), "ScreenContainer/Tabs/ChallengeExchangeButton"))
        b->SetInteractable(challenges);
    UpdateMaximumPlayerUIs();
}

void PlayerExchangeOptionsScreen::OnEnable() {
    BaseScreenUI::OnEnable();
    InitTypeCounts();
    InitTranslations();
    UpdateMaximumPlayerUIs();
}

void PlayerExchangeOptionsScreen::InitTypeCounts() {
    counts.fill(0);
    for (const auto& [id, p] : ScreenParts::Account().Players()) {
        const int t = static_cast<int>(p.CardType);
        if (t >= 0 && t < 5) ++counts[static_cast<std::size_t>(t)];
    }
    maxed.fill(false);
}

void PlayerExchangeOptionsScreen::UpdateMaximumPlayerUIs() {
    const auto owned = static_cast<std::int32_t>(ScreenParts::Account().Players().size());
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        const Tile& t = Tiles[i];
        const std::int32_t c = counts[static_cast<std::size_t>(t.required)];
        const bool m = maxed[static_cast<std::size_t>(t.reward)];
        GameObject* tile = ScreenParts::Object(gameObject(), std::string(General) + "/" + t.part);
        if (auto* b = tile ? tile->GetComponent<ui::Button>() : nullptr) b->SetInteractable(!m && c >= 6 && owned - 5 > 15);
        if (ui::Image* image = ScreenParts::Image(tile, "Holder/Image")) image->color.a = !m && c > 5 ? 1.0f : 0.2f;
    }
}

void PlayerExchangeOptionsScreen::InitTranslations() {
    for (std::size_t i = 0; i < Tiles.size(); ++i) {
        const Tile& t = Tiles[i];
        GameObject* tile = ScreenParts::Object(gameObject(), std::string(General) + "/" + t.part);
        ScreenParts::SetKey(tile, "ContentHeader/Text", titleKeys[i]);
        ScreenParts::SetText(tile, "CardAmount/Text",
                             Translation::TemplateReplace(Translation::GetText("gvx-wildcard-owned"),
                                                          {{"Card Type", Translation::GetText(colourKey(t.required))},
                                                           {"Number", std::to_string(counts[static_cast<std::size_t>(t.required)])}}));
    }
    ScreenParts::SetKey(gameObject(), "ScreenContainer/Tabs/GeneralExchangeButton/ButtonText", "gvx-general-exchange");
    ScreenParts::SetKey(gameObject(), "ScreenContainer/Tabs/ChallengeExchangeButton/ButtonText", "gvx-challenge-exchange");
}

void PlayerExchangeOptionsScreen::Choose(int tile) {
    const Tile t = Tiles[static_cast<std::size_t>(tile)];
    if (!UIController::Instance) return;
    UIController::Instance->ChangeScreen(UIConstants::Screen::PlayerExchange, false, [t] {
        auto req = std::make_shared<PlayerExchangeRequirementsInfo>();
        req->requiredPlayerCard = t.required;
        req->rewardCardType = t.reward;
        ScreenParts::Bus().Emit(OnPlayerExchangeTypeSelected(req));
    });
}

}  // namespace GVX
