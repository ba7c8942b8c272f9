#include "ui/launch/PackContentsModal.h"

#include "app/analytics/FirebaseEventLogger.h"
#include "app/backend/ServerCallServices.h"
#include "app/core/GVXController.h"
#include "app/core/Translation.h"
#include "app/data/StaticData.h"
#include "app/events/AppEvents.h"
#include "app/launch/LaunchFlow.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"
#include "ui/modals/ModalController.h"
#include "ui/shell/TextCase.h"

#include <algorithm>
#include <cstdlib>

namespace GVX {

namespace {

GameStatePending pendingState() {
    GVXController* app = GVXController::Instance.get();
    if (app && app->MainSceneLaunchFlow)
        if (const auto* flow = dynamic_cast<const LaunchFlow*>(app->MainSceneLaunchFlow.get()))
            return flow->playerGameStateData.gameState;
    return GameStatePending::ReturningUser;
}

PackContentsModal::Row rowOf(const nlohmann::json& record, std::int32_t id) {
    PackContentsModal::Row row;
    row.id = record.value("PlayerID", id);
    const std::string forename = record.value("Forename", std::string());
    const std::string surname = record.value("Surname", std::string());
    row.name = forename.empty() ? surname : forename + " " + surname;
    row.rating = record.value("Rating", 0);
    return row;
}

constexpr int Columns = 2;
constexpr int RowsPerColumn = 9;
constexpr float RowHeight = 52;
constexpr float ColumnWidth = 560;

}  // namespace

std::vector<PackContentsModal::Row> PackContentsModal::RowsOf(const RewardPackContentsModalOpts& record) {
    std::vector<Row> rows;
    if (auto it = record.pack.find("newPlayerData"); it != record.pack.end()) {
        if (it->is_object()) {
            for (const auto& [key, value] : it->items())
                if (value.is_object()) rows.push_back(rowOf(value, std::atoi(key.c_str())));
        } else if (it->is_array()) {
            for (const auto& value : *it)
                if (value.is_object()) rows.push_back(rowOf(value, 0));
        }
    }
    for (std::int32_t id : record.playerIds) {
        Row row;
        row.id = id;
        if (auto it = StaticData::PlayerDataDict.find(id); it != StaticData::PlayerDataDict.end()) {
            row.name = it->second.Forename.empty() ? it->second.Surname : it->second.Forename + " " + it->second.Surname;
            row.rating = it->second.Rating;
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.rating != b.rating ? a.rating > b.rating : a.id < b.id;
    });
    return rows;
}

void PackContentsModal::Awake() {
    HasCloseBtn = false;
    SetUpModalNew();
    if (ui::Button* b = PartComponent<ui::Button>("Buttons/ContinueBtn")) b->onClick.AddListener([this] { Continue(); });
}

void PackContentsModal::InitModal(const EventBase* record) {
    const auto* opts = dynamic_cast<const RewardPackContentsModalOpts*>(record);
    if (!opts) return;
    packType_ = opts->packType;
    rows_ = RowsOf(*opts);
    SetModalTitle(ToUpperText(Translation::GetText(packType_ == "Initial" ? "setting-packing-opening" : "gvx-pack")));
    GameObject* list = Part("Content/Players");
    if (!list) return;
    // Two columns of names with their ratings; what does not fit is left out.
    const int shown = std::min<int>(static_cast<int>(rows_.size()), Columns * RowsPerColumn);
    for (int i = 0; i < shown; ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        const int column = i / RowsPerColumn, line = i % RowsPerColumn;
        GameObject* go = GameObject::Create("Player" + std::to_string(i), list->transform());
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition({static_cast<float>(column) * (ColumnWidth + 40), -static_cast<float>(line) * RowHeight});
        rt->SetSizeDelta({ColumnWidth, RowHeight});
        auto* text = go->AddComponent<ui::Text>();
        text->text = std::to_string(row.rating) + "   " + row.name;
        text->fontSize = 34;
        text->alignment = ui::TextAnchor::MiddleLeft;
        text->color = i == 0 ? Color{0.95f, 0.78f, 0.2f, 1} : Color{1, 1, 1, 1};
        text->bold = i == 0;
        text->raycastTarget = false;
    }
}

void PackContentsModal::Continue() {
    if (done_) return;
    done_ = true;
    CloseModal();
    if (packType_ != "Initial") return;
    // The end of a first-time opening.
    if (pendingState() == GameStatePending::NewSeasonDraft) {
        FirebaseEventLogger::LogEvent("endOfSeasonFlowCompleted", false);
        std::vector<FirebaseEventLogger::Parameter> params{{"packType", packType_},
                                                           {"packRating", rows_.empty() ? 0 : rows_.front().rating}};
        FirebaseEventLogger::LogEvent("openedEndOfSeasonPack", params);
    } else {
        FirebaseEventLogger::LogEvent("newUser", false);
        ServerCallServices::CancelNotification(402);
    }
    ScreenParts::Bus().Emit(OnCompletedFlowStep(std::any{}));
}

}  // namespace GVX
