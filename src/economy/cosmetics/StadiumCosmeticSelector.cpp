/*
 * Keeps the chosen id of one stadium slot, draws the slot's pictures and writes the choice to the
 * account's club when the stadium is saved. Taps only change ItemID; the club changes when a
 * SetCosmeticToAccount event reaches a selector that registered on the bus in its constructor. The
 * five subclasses differ only in kind, picture key and name, and MakeStadiumCosmetic picks among
 * them by kind.
 */
#include "economy/cosmetics/StadiumCosmeticSelector.h"

#include "app/core/GVXController.h"
#include "economy/cosmetics/CosmeticArt.h"
#include "economy/cosmetics/CosmeticKinds.h"
#include "platform/ui/Image.h"
#include "ui/shell/AppBus.h"

namespace GVX {

StadiumCosmeticSelector::StadiumCosmeticSelector(Kind kind, std::int32_t id, std::string imageKey, std::string name, Saves saves)
    : CosmeticType(kind), ImageKey(std::move(imageKey)) {
    ItemID = id;
    Name = std::move(name);
    // Offered reads CosmeticType, which the initialiser list has already set. UnlockedIDs is a
    // snapshot from construction, while a later Offered call asks again.
    UnlockedIDs = Offered();
    // With Saves::Never, or with no bus, bus_ stays null; SavesWithTheStadium then answers false
    // and the destructor removes nothing.
    if (saves == Saves::WithTheStadium)
        if ((bus_ = AppBus())) bus_->AddListener(this, &StadiumCosmeticSelector::SetCosmeticToAccount);
}

StadiumCosmeticSelector::~StadiumCosmeticSelector() {
    // The bus is the app controller's; it may have gone first.
    if (bus_ && AppBus() == bus_) bus_->RemoveListener(this, &StadiumCosmeticSelector::SetCosmeticToAccount);
}

// Works on a local Club and hands it back through SetClub, so the change to this one slot reaches
// the account only with that last call.
void StadiumCosmeticSelector::SetCosmeticToAccount(const GVX::SetCosmeticToAccount&) {
    GVXAccount& account = GVXController::GVXaccount;
    Club club = account.Club();
    CosmeticKinds::Choose(club, CosmeticType, ItemID);
    account.SetClub(club);
}

std::vector<std::int32_t> StadiumCosmeticSelector::Offered() const { return CosmeticKinds::Owned(CosmeticType); }

// Channels run from 0 to 1, so byte values are divided by 255: the green of id 5 is 119 / 255,
// about 0.47. Id 6 has no case and comes out magenta like other unknown ids.
Color StadiumCosmeticSelector::GetCosmeticColour(std::int32_t id) {
    switch (id) {
        case 1: return {0.5f, 0.5f, 0.5f, 1};
        case 2: return {0, 0, 1, 1};
        case 3: return {0, 1, 0, 1};
        case 4: return {0, 1, 1, 1};
        case 5: return {1, 119.0f / 255, 0, 1};
        case 7: return {1, 0, 0, 1};
        case 8: return {1, 1, 1, 1};
        case 9: return {1, 235.0f / 255, 4.0f / 255, 1};
        case 10: return {0, 0, 0, 1};
        default: return {1, 0, 1, 1};
    }
}

void StadiumCosmeticSelector::LoadImageCosmeticByType(ui::Image* image, std::int32_t id) const {
    if (!image) return;
    if (CosmeticType == Kind::Stadium_CornerFlag || CosmeticType == Kind::Stadium_PitchStyle) {
        // The draw reports back through a callback, by which time the image may be gone, hence the
        // handle. Setting white there clears an earlier tint, which would otherwise colour the
        // sprite.
        Handle<ui::Image> target(image);
        CosmeticArt::Draw(CosmeticType, id, image, [target] {
            if (ui::Image* drawn = target.get()) drawn->color = {1, 1, 1, 1};
        });
        return;
    }
    // The picture is the same for every id of the slot; only the tint tells them apart. A net with
    // id 7 is "nettingimage" in red.
    CosmeticArt::DrawPicture(ImageKey, image);
    image->color = GetCosmeticColour(id);
}

SeatCosmetic::SeatCosmetic(std::int32_t id, Saves saves)
    : StadiumCosmeticSelector(Kind::Stadium_Seat, id, "seats", "Stadium Seats", saves) {}
FlagCosmetic::FlagCosmetic(std::int32_t id, Saves saves)
    : StadiumCosmeticSelector(Kind::Stadium_CornerFlag, id, "CornerFlagsSpriteSheet[cornerflag", "Flags", saves) {}
PitchCosmetic::PitchCosmetic(std::int32_t id, Saves saves)
    : StadiumCosmeticSelector(Kind::Stadium_PitchStyle, id, "PitchPatternsSpriteSheet[pitchpatterns", "Pitchfloor", saves) {}
PitchLinesCosmetic::PitchLinesCosmetic(std::int32_t id, Saves saves)
    : StadiumCosmeticSelector(Kind::Stadium_PitchLine, id, "centercircleimage", "Pitchlines", saves) {}
NetCosmetic::NetCosmetic(std::int32_t id, Saves saves)
    : StadiumCosmeticSelector(Kind::Stadium_NetColour, id, "nettingimage", "Nets", saves) {}

// The caller owns the result and must check it for null, which is what a kind outside the five
// gives.
std::unique_ptr<StadiumCosmeticSelector> MakeStadiumCosmetic(GVXConstants::CosmeticType kind, std::int32_t id,
                                                     StadiumCosmeticSelector::Saves saves) {
    using K = GVXConstants::CosmeticType;
    switch (kind) {
        case K::Stadium_Seat: return std::make_unique<SeatCosmetic>(id, saves);
        case K::Stadium_CornerFlag: return std::make_unique<FlagCosmetic>(id, saves);
        case K::Stadium_PitchStyle: return std::make_unique<PitchCosmetic>(id, saves);
        case K::Stadium_PitchLine: return std::make_unique<PitchLinesCosmetic>(id, saves);
        case K::Stadium_NetColour: return std::make_unique<NetCosmetic>(id, saves);
        default: return nullptr;
    }
}

}  // namespace GVX
