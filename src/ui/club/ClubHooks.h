#pragma once
// Installs the club's logic into the seams the app core leaves for it: the
// automatic line-up after the first pack and at a first-time user's first
// match, the stadium capacity after the records arrive, and the cash a
// stadium upgrade costs in the start request's own check. The game calls it
// once at start; until then the app core's headless defaults hold.
#include "ui/club/ClubServices.h"

namespace GVX {

void InstallClubHooks(const ClubServices& services = ClubServices::Current());

}  // namespace GVX
