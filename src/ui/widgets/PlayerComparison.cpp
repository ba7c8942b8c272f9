/*
 * Builds the list of squad players to compare with a subject and, on a press, fills the statistics
 * rows with both players' numbers. InitaliseComparison must run first: it finds the parts, makes
 * the rows and stores the subject's values in playerDefaultAttributes. A press goes to
 * PopulateStatRows, which has a card made and then lets FillRows set those stored values against
 * the pressed player's. SwitchView flips between list and comparison, and the back button uses it
 * to return. Reading a player's record may throw std::out_of_range, which the callers here catch.
 */
#include "ui/widgets/PlayerComparison.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/assets/AddressablesController.h"
#include "app/core/GVXController.h"
#include "me/setup/FormationData.h"
#include "platform/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Button.h"
#include "ui/widgets/AttributeLabels.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "ui/widgets/PlayerCardView.h"
#include "ui/widgets/PlayerRow.h"
#include "ui/widgets/StatisticsRow.h"
#include "ui/widgets/WidgetParts.h"

#include <stdexcept>

namespace GVX {

// Each entry is a bit mask to be tested with &, not a position to compare for equality. With five
// fallbacks the result has four entries; with none it holds the mask alone.
std::vector<int> PlayerComparison::PositionsToMatch(int positionMask) {
    std::vector<int> out{positionMask};
    const std::vector<int>& fallback = FormationData::GetFallbackPosition(positionMask);
    for (std::size_t i = 0; i < fallback.size() && i < 3; ++i) out.push_back(fallback[i]);
    return out;
}

std::vector<float> PlayerComparison::GetAttributeValueList(const Player& p) {
    const PlayerData& record = p.PlayerData();
    return record.PlayerIsGoalKeeper() ? record.GetGoalKeepingAttributes() : record.GetDefaultAttributes();
}

// The goalkeeper test is the same as in GetAttributeValueList and has to stay so, because FillRows
// pairs label i with value i.
std::vector<std::string> PlayerComparison::GetAttributeTextList(const Player& p) {
    return UIConstants::GetAttributeGroup(p.PlayerData().PlayerIsGoalKeeper() ? GroupedAttributes::GK
                                                                              : GroupedAttributes::Default);
}

// ViewMode::None matches neither test, so it hides all three parts.
void PlayerComparison::SwitchView(ViewMode mode) {
    widgets::SetShown(squadContent, mode == ViewMode::SquadView);
    widgets::SetShown(comparisonContent, mode == ViewMode::ComparisonView);
    widgets::SetShown(comparePlayerContainer, mode == ViewMode::ComparisonView);
}

void PlayerComparison::InitaliseComparison(const Player& subject) {
    squadListContainer = widgets::PartObject(*this, "SquadContent/SquadContainer/ScrollView/SquadPanel");
    squadContent = widgets::PartObject(*this, "SquadContent");
    comparisonContent = widgets::PartObject(*this, "ComparisonContent");
    comparePlayerContainer = widgets::PartObject(*this, "PlayerInfoContainer2");
    comparePlayerCard = widgets::PartObject(comparePlayerContainer ? comparePlayerContainer->transform() : nullptr,
                                            "PlayerCard");
    backButton = widgets::Part<ui::Button>(*this, "PlayerInfoContainer2/ActionButtons/BackButton");
    if (backButton) backButton->onClick.AddListener([this] { SwitchView(ViewMode::SquadView); });
    statisticsRows.clear();
    if (comparisonContent)
        for (Transform* child : comparisonContent->transform()->children())
            if (auto* row = child->gameObject()->GetComponent<StatisticsRow>()) statisticsRows.push_back(row);
    player = subject;

    allPlayers.clear();
    if (CustomerDataController::Instance().CustomerDataHolder)
        allPlayers = GVXController::GVXaccount.GetPlayersByRatingEx(subject);
    Transform* list = squadListContainer ? squadListContainer->transform() : nullptr;
    // The list's first child is the pattern for the rows. It is hidden after the loop, so each
    // copy is switched on itself in case an earlier call has already hidden the pattern.
    Transform* rowTemplate = list ? list->GetChild(0) : nullptr;
    int subjectMask = 0;
    // A subject without a record keeps mask 0; that entry matches no one, since any mask & 0 is 0.
    try {
        subjectMask = subject.PlayerData().Position;
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
    }
    const std::vector<int> positions = PositionsToMatch(subjectMask);
    if (rowTemplate) {
        for (const Player& other : allPlayers) {
            int mask = 0;
            try {
                mask = other.PlayerData().Position;
            } catch (const std::out_of_range&) {
                continue;
            }
            for (int wanted : positions) {
                // One shared bit is enough: mask 6 matches wanted 4, as 6 & 4 is 4, but not wanted
                // 8.
                if ((mask & wanted) == 0) continue;
                GameObject* copy = Instantiate(rowTemplate->gameObject(), list, false);
                copy->SetActive(true);
                auto* row = copy->GetComponent<PlayerRow>();
                if (!row) row = copy->AddComponent<PlayerRow>();
                // The row's action may run after this panel has gone, so it tests a Handle and
                // holds its own copy of the player.
                Handle<PlayerComparison> self(this);
                row->InitRow(other, [self, other] {
                    if (self) self->PopulateStatRows(other);
                });
            }
        }
        rowTemplate->gameObject()->SetActive(false);
    }
    SwitchView(ViewMode::SquadView);
    // These are the subject's side of every later comparison; if the record is missing the list
    // stays empty and FillRows uses 0 for each.
    playerDefaultAttributes.clear();
    try {
        playerDefaultAttributes = GetAttributeValueList(subject);
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
    }
}

void PlayerComparison::FillRows(const Player& compared) {
    SwitchView(ViewMode::ComparisonView);
    std::vector<float> values;
    std::vector<std::string> labels;
    try {
        values = GetAttributeValueList(compared);
        labels = GetAttributeTextList(compared);
    } catch (const std::out_of_range& e) {
        Debug::LogError(e.what());
        return;
    }
    // The rows set the length of the loop, not the values: a row past the end of a list gets 0 or
    // an empty label.
    for (std::size_t i = 0; i < statisticsRows.size(); ++i) {
        const float mine = i < playerDefaultAttributes.size() ? playerDefaultAttributes[i] : 0.0f;
        const float theirs = i < values.size() ? values[i] : 0.0f;
        statisticsRows[i]->InitStatBar(mine, theirs, i < labels.size() ? labels[i] : std::string());
    }
}

void PlayerComparison::PopulateStatRows(const Player& playerToCompare) {
    Transform* parent = comparePlayerCard ? comparePlayerCard->transform() : nullptr;
    if (AddressablesController* assets = AddressablesController::Instance) {
        Handle<PlayerComparison> self(this);
        // The rows are filled in the callback, once a card has come; a null card leaves the view
        // as it is.
        assets->CreateUsersPlayerCard(playerToCompare, CardConstants::CardSize::Large, parent, {},
                                      [self, playerToCompare](GameObject* card) {
                                          if (self && card) self->FillRows(playerToCompare);
                                      });
        return;
    }
    // Without the asset service the card is the built-in large card.
    const auto size = static_cast<std::int32_t>(playerToCompare.CardType) >= 4 ? CardConstants::CardSize::LargeElite
                                                                                : CardConstants::CardSize::Large;
    if (PlayerCardView* card = BuildPlayerCard(size, parent)) card->InitUsersPlayerCard(playerToCompare);
    FillRows(playerToCompare);
}

}  // namespace GVX
