#include "ui/club/screens/ClubScreenTypes.h"

#include "platform/scene/ComponentTypes.h"
#include "ui/club/draft/DraftPointsScreen.h"
#include "ui/club/exchange/PlayerExchangeOptionsScreen.h"
#include "ui/club/exchange/PlayerExchangeScreen.h"
#include "ui/club/landing/DivProgressLandingScreen.h"
#include "ui/club/landing/LandingScreen.h"
#include "ui/club/landing/PlayButtonScript.h"
#include "ui/club/map/FacilitiesScreen.h"
#include "ui/club/map/StadiumScreen.h"
#include "ui/club/map/TZLMap.h"
#include "ui/club/match/PostMatchScreen.h"
#include "ui/club/onboarding/ChooseCaptainTCScreen.h"
#include "ui/club/onboarding/ClubCreationScreen.h"
#include "ui/club/onboarding/PlaceholderScreens.h"
#include "ui/club/onboarding/SmallClubScreens.h"
#include "ui/club/match/PreMatchScreen.h"
#include "ui/club/screens/FormationPitch.h"
#include "ui/club/squad/SquadScreen.h"
#include "ui/club/tactics/TacticsMatchScreen.h"
#include "ui/club/tactics/TacticsPlayer.h"
#include "ui/club/tactics/TacticsScreen.h"

namespace GVX {

namespace {
template <class T>
void add(const char* name) {
    if (!ComponentTypes::Has(name)) ComponentTypes::Register<T>(name);
}
}  // namespace

void RegisterClubScreenTypes() {
    add<DraftPointsScreen>("GVX.DraftPointsScreen");
    add<PlayerExchangeOptionsScreen>("GVX.PlayerExchangeOptionsScreen");
    add<PlayerExchangeScreen>("GVX.PlayerExchangeScreen");
    add<LandingScreen>("GVX.LandingScreen");
    add<DivProgressLandingScreen>("GVX.DivProgressLandingScreen");
    add<PlayButtonScript>("GVX.PlayButtonScript");
    add<SquadScreen>("GVX.SquadScreen");
    add<PreMatchScreen>("GVX.PreMatchScreen");
    add<PostMatchScreen>("GVX.PostMatchScreen");
    add<StadiumScreen>("GVX.StadiumScreen");
    add<TZLMap>("GVX.TZLMap");
    add<FacilitiesScreen>("GVX.FacilitiesScreen");
    add<ClubCreationScreen>("GVX.ClubCreationScreen");
    add<ChooseCaptainTCScreen>("GVX.ChooseCaptainTCScreen");
    add<MaintenanceModeScreen>("GVX.MaintenanceModeScreen");
    add<TemporaryOnboardingScreen>("GVX.TemporaryOnboardingScreen");
    add<PromoScreen>("GVX.PromoScreen");
    add<UpgradeScoutScreen>("GVX.UpgradeScoutScreen");
    add<TransfersScreen>("GVX.TransfersScreen");
    add<ManagerScreen>("GVX.ManagerScreen");
    add<ConfirmTacticsScreen>("GVX.ConfirmTacticsScreen");
    add<SelectStartingSquadScreen>("GVX.SelectStartingSquadScreen");
    add<ScoutDiscoveryScreen>("GVX.ScoutDiscoveryScreen");
    add<ViewOpponentsScreen>("GVX.ViewOpponentsScreen");
    add<MatchInfoScreen>("GVX.MatchInfoScreen");
    add<YouthCardsScreen>("GVX.YouthCardsScreen");
    add<YouthUpgradeScreen>("GVX.YouthUpgradeScreen");
    add<FormationPitch>("GVX.FormationPitch");
    add<TacticsScreen>("GVX.TacticsScreen");
    add<TacticsPlayer>("GVX.TacticsPlayer");
    add<TacticsMatchScreen>("GVX.TacticsMatchScreen");
}

}  // namespace GVX
