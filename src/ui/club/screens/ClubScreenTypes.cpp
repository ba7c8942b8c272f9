/*
 * Links each club component class to the text name under which a layout file asks for it. The work
 * is one function of independent lines, each giving a class as template argument and its name as a
 * string. It has to run before a layout that uses these names is loaded.
 */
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

// The names are plain strings, so renaming a class does not change them. Layouts hold the same
// strings, and the two must be changed together. A new club component needs its header included
// above and a line here.
void RegisterClubScreenTypes() {
    ComponentTypes::RegisterOnce<DraftPointsScreen>("GVX.DraftPointsScreen");
    ComponentTypes::RegisterOnce<PlayerExchangeOptionsScreen>("GVX.PlayerExchangeOptionsScreen");
    ComponentTypes::RegisterOnce<PlayerExchangeScreen>("GVX.PlayerExchangeScreen");
    ComponentTypes::RegisterOnce<LandingScreen>("GVX.LandingScreen");
    ComponentTypes::RegisterOnce<DivProgressLandingScreen>("GVX.DivProgressLandingScreen");
    ComponentTypes::RegisterOnce<PlayButtonScript>("GVX.PlayButtonScript");
    ComponentTypes::RegisterOnce<SquadScreen>("GVX.SquadScreen");
    ComponentTypes::RegisterOnce<PreMatchScreen>("GVX.PreMatchScreen");
    ComponentTypes::RegisterOnce<PostMatchScreen>("GVX.PostMatchScreen");
    ComponentTypes::RegisterOnce<StadiumScreen>("GVX.StadiumScreen");
    ComponentTypes::RegisterOnce<TZLMap>("GVX.TZLMap");
    ComponentTypes::RegisterOnce<FacilitiesScreen>("GVX.FacilitiesScreen");
    ComponentTypes::RegisterOnce<ClubCreationScreen>("GVX.ClubCreationScreen");
    ComponentTypes::RegisterOnce<ChooseCaptainTCScreen>("GVX.ChooseCaptainTCScreen");
    // The game can install this screen's quit function before any layout has made the screen,
    // because the function is a static member.
    ComponentTypes::RegisterOnce<MaintenanceModeScreen>("GVX.MaintenanceModeScreen");
    ComponentTypes::RegisterOnce<TemporaryOnboardingScreen>("GVX.TemporaryOnboardingScreen");
    ComponentTypes::RegisterOnce<PromoScreen>("GVX.PromoScreen");
    ComponentTypes::RegisterOnce<UpgradeScoutScreen>("GVX.UpgradeScoutScreen");
    // From here to YouthUpgradeScreen come the nine placeholder classes. They are registered like
    // the finished screens, so their names resolve although they have no content.
    ComponentTypes::RegisterOnce<TransfersScreen>("GVX.TransfersScreen");
    ComponentTypes::RegisterOnce<ManagerScreen>("GVX.ManagerScreen");
    ComponentTypes::RegisterOnce<ConfirmTacticsScreen>("GVX.ConfirmTacticsScreen");
    ComponentTypes::RegisterOnce<SelectStartingSquadScreen>("GVX.SelectStartingSquadScreen");
    ComponentTypes::RegisterOnce<ScoutDiscoveryScreen>("GVX.ScoutDiscoveryScreen");
    ComponentTypes::RegisterOnce<ViewOpponentsScreen>("GVX.ViewOpponentsScreen");
    ComponentTypes::RegisterOnce<MatchInfoScreen>("GVX.MatchInfoScreen");
    ComponentTypes::RegisterOnce<YouthCardsScreen>("GVX.YouthCardsScreen");
    ComponentTypes::RegisterOnce<YouthUpgradeScreen>("GVX.YouthUpgradeScreen");
    // This one derives from Component, not from BaseScreenUI: it is a part placed inside a
    // screen's layout, and it needs a name for the same reason.
    ComponentTypes::RegisterOnce<FormationPitch>("GVX.FormationPitch");
    ComponentTypes::RegisterOnce<TacticsScreen>("GVX.TacticsScreen");
    ComponentTypes::RegisterOnce<TacticsPlayer>("GVX.TacticsPlayer");
    ComponentTypes::RegisterOnce<TacticsMatchScreen>("GVX.TacticsMatchScreen");
}

}  // namespace GVX
