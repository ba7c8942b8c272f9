/*
 * Looks up the block's texts and images below its own object, then writes the fixture's
 * competition, stadium, team names and colours into them. Start stores the pointers first, because
 * ShowDivisionCrest and the filling both work on them. The crest depends on the signed-in account
 * and not on the fixture, so it is settled before the early return for a missing fixture. Each
 * part is optional: a path that finds no child leaves a null pointer, and the step that would fill
 * it is skipped.
 */
#include "match/overlay/TZLOverviewDataScreen.h"

#include "app/account/CustomerDataController.h"
#include "app/account/GVXAccount.h"
#include "app/assets/AddressablesController.h"
#include "match/day/MatchdayColours.h"
#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayFixtureRecord.h"
#include "match/kits/FixtureKitHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace overlay {

namespace {

template <class T>
T* At(Transform* root, const std::string& suffix) {
    // kContent ends in a slash, so a suffix such as "CompDetails/Stadium" must not begin with one.
    Transform* t = root->Find(std::string(TZLOverviewDataScreen::kContent) + suffix);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// White, black or grey: whichever stands out most from both colours.
Color NameColour(const ME::MatchdayTeam& team) {
    const Color primary = ME::MatchdayColours::HexToColour(team.primaryColour);
    const Color secondary = ME::MatchdayColours::HexToColour(team.secondaryColour);
    // The first list holds the colours to stand out from, the second the candidates to choose
    // among.
    return ME::FixtureKitHelper::FindHighestContrastColor(
        {primary, secondary}, {Color{1, 1, 1, 1}, Color{0, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}});
}

}  // namespace

void TZLOverviewDataScreen::Start() {
    ME::MatchdayFixtureRecord* fixture = ME::MatchdayContext::instance().Fixture();
    Transform* root = transform();
    divisionNameText = At<ui::Text>(root, "CompDetails/CompText");
    stadiumNameText = At<ui::Text>(root, "CompDetails/Stadium");
    divisionImage = At<ui::Image>(root, "CompDetails/CompImage");
    homeBar = At<ui::Image>(root, "TopPanel/HomeTeam");
    awayBar = At<ui::Image>(root, "TopPanel/AwayTeam");
    homeBackground = At<ui::Image>(root, "MatchStats/ShadowPanelWithHeader/bg/HomeTeam");
    awayBackground = At<ui::Image>(root, "MatchStats/ShadowPanelWithHeader/bg/AwayTeam");
    homeTeamNameText = At<ui::Text>(root, "TopPanel/HomeTeam/teamname");
    awayTeamNameText = At<ui::Text>(root, "TopPanel/AwayTeam/teamname");
    ShowDivisionCrest();
    // Without a fixture the texts and bar colours stay as the scene set them.
    if (!fixture) return;
    if (divisionNameText) divisionNameText->text = fixture->competitionName;
    if (stadiumNameText && fixture->homeTeam) stadiumNameText->text = fixture->homeTeam->stadium.name;
    // Ties each team to its own images and name text so that one loop serves both sides. The team
    // pointers are borrowed from the fixture and are used only within this call; a side without a
    // team is passed over on its own.
    const struct {
        const ME::MatchdayTeam* team;
        ui::Image* bar;
        ui::Image* background;
        ui::Text* name;
    } sides[] = {{fixture->homeTeam.get(), homeBar, homeBackground, homeTeamNameText},
                 {fixture->awayTeam.get(), awayBar, awayBackground, awayTeamNameText}};
    for (const auto& side : sides) {
        if (!side.team) continue;
        const Color primary = ME::MatchdayColours::HexToColour(side.team->primaryColour);
        for (ui::Image* image : {side.bar, side.background})
            if (image) image->color = primary;
        if (side.name) {
            side.name->text = side.team->name;
            side.name->color = NameColour(*side.team);
        }
    }
}

void TZLOverviewDataScreen::ShowDivisionCrest() {
    if (!divisionImage) return;
    // The crest of the division the signed-in user's account stands in; a
    // match played without an account (the standalone viewer's) has none,
    // and its empty frame is not shown.
    const bool hasAccount = CustomerDataController::Instance().CustomerDataHolder != nullptr;
    // Set both ways, so a frame left inactive in the scene shows again when there is an account.
    divisionImage->gameObject()->SetActive(hasAccount);
    // The account is read only behind the hasAccount test. Sprites are numbered one above the
    // division ids: a DivisionID of 2 requests sprite 3.
    if (hasAccount && GVX::AddressablesController::Instance)
        GVX::AddressablesController::Instance->LoadAddressableByType(
            GVX::AddressableDataLoader::AddressableSpriteType::DivisionPatterns,
            GVX::GVXAccount().Division().DivisionID + 1, divisionImage);
}

}  // namespace overlay
