#pragma once
// The pack-contents modal (RewardPackContents, 28): the players a pack
// brought, best first (name and rating), under the pack's title,
// with a continue button. Opening a pack here goes straight to its contents
// (the opening animation counts as skipped). Continuing after a first-time
// opening (pack type "Initial": the new user's first pack, or the new
// season's pack) finishes the launch flow's step: for a new user it logs
// "newUser" and cancels the first pack's reminder, in the new season it
// logs the season's end and the pack's type and rating.
#include "app/events/EventBase.h"
#include "app/records/UIConstants.h"
#include "ui/modals/BaseModalUI.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GVX {

class RewardPackContentsModalOpts : public EventBase {
public:
    UIConstants::Modal ModalID = UIConstants::Modal::RewardPackContents;
    // The pack result ("newPlayerData": the records of the players it brought).
    nlohmann::json pack;
    std::string packType;
    bool animationSkipped = true;
    // Players given by ID (the new season's pack), read from the static data.
    std::vector<std::int32_t> playerIds;

    RewardPackContentsModalOpts(nlohmann::json pack_, std::string packType_, bool skipped)
        : pack(std::move(pack_)), packType(std::move(packType_)), animationSkipped(skipped) {}

protected:
    void DescribeFields(FieldList& f) const override {
        f("ModalID", static_cast<std::int32_t>(ModalID));
        f("packType", packType);
        f("animationSkipped", animationSkipped);
    }
};

class PackContentsModal : public BaseModalUI {
public:
    struct Row {
        std::int32_t id = 0;
        std::string name;
        std::int32_t rating = 0;
    };
    // The players of a record, highest rating first (equal ratings by ID).
    static std::vector<Row> RowsOf(const RewardPackContentsModalOpts& record);

    void InitModal(const EventBase* record) override;
    // Closing the modal in any way continues.
    void CloseModalSafely() override { Continue(); }
    void Continue();
    const std::vector<Row>& rows() const { return rows_; }

protected:
    void Awake() override;

private:
    std::vector<Row> rows_;
    std::string packType_;
    bool done_ = false;
};

}  // namespace GVX
