#pragma once
// The stadium's five cosmetic slots as selectors: seat colour, corner
// flags, pitch pattern, pitch-line colour and net colour. Each knows its
// kind, the picture it draws (a sprite of its sheet, or a generic picture
// tinted from the fixed colour table) and the ids it offers. A selector made
// to save with the stadium hears `SetCosmeticToAccount` and writes the id
// chosen in it into its club field, until it is destroyed; a selector made
// only to draw a picture (a shop tile's) never writes anything.
#include "app/events/EventBase.h"
#include "economy/cosmetics/UserCosmetic.h"
#include "platform/Color.h"

namespace GVX {

class EventManager;

// The stadium is being saved: every saving selector writes its choice.
class SetCosmeticToAccount : public EventBase {};
// The stadium was left with choices not saved.
class ResetStadiumCosmetics : public EventBase {};

class StadiumCosmeticSelector : public UserCosmetic {
public:
    enum class Saves { WithTheStadium, Never };

    Kind CosmeticType;
    std::string ImageKey;

    ~StadiumCosmeticSelector() override;
    Kind CosmeticKind() const override { return CosmeticType; }
    // The choice becomes the selector's, so the stadium saves what was chosen.
    void InitSelectionOnclick(std::int32_t itemID) override { ItemID = itemID; }
    void PlayCreationAnimation() override {}
    // A pick is recorded without any event.
    void SaveID(std::int32_t id) override { ItemID = id; }
    // Writes `ItemID` into the club field of the slot.
    virtual void SetCosmeticToAccount(const GVX::SetCosmeticToAccount& e);
    // The ids offered now: the account's owned list of the kind as it stands
    // (ids bought or granted while the selector lives included), 1 to 9 for
    // pitch lines and nets.
    std::vector<std::int32_t> Offered() const;
    bool SavesWithTheStadium() const { return bus_ != nullptr; }

    // Red, green, blue and alpha of a colour id: 1 grey, 2 blue, 3 green,
    // 4 cyan, 5 orange, 7 red, 8 white, 9 yellow, 10 black, any other magenta.
    static Color GetCosmeticColour(std::int32_t id);
    // Draws cosmetic `id` of the slot into the image: the sprite, untinted,
    // for corner flags and pitch patterns; the slot's generic picture
    // tinted with the id's colour for the others.
    void LoadImageCosmeticByType(ui::Image* image, std::int32_t id) const;

protected:
    StadiumCosmeticSelector(Kind kind, std::int32_t id, std::string imageKey, std::string name, Saves saves);

private:
    EventManager* bus_ = nullptr;
};

class SeatCosmetic : public StadiumCosmeticSelector {
public:
    explicit SeatCosmetic(std::int32_t id, Saves saves = Saves::WithTheStadium);
};
class FlagCosmetic : public StadiumCosmeticSelector {
public:
    explicit FlagCosmetic(std::int32_t id, Saves saves = Saves::WithTheStadium);
};
class PitchCosmetic : public StadiumCosmeticSelector {
public:
    explicit PitchCosmetic(std::int32_t id, Saves saves = Saves::WithTheStadium);
};
class PitchLinesCosmetic : public StadiumCosmeticSelector {
public:
    explicit PitchLinesCosmetic(std::int32_t id, Saves saves = Saves::WithTheStadium);
};
class NetCosmetic : public StadiumCosmeticSelector {
public:
    explicit NetCosmetic(std::int32_t id, Saves saves = Saves::WithTheStadium);
};

// The selector of a stadium kind (none for a kind that is not the stadium's).
std::unique_ptr<StadiumCosmeticSelector> MakeStadiumCosmetic(GVXConstants::CosmeticType kind, std::int32_t id,
                                                     StadiumCosmeticSelector::Saves saves);

}  // namespace GVX
