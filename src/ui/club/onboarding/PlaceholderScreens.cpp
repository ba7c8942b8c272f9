/*
 * Start-up settings for two content-free club screens: where back leads and which opens first.
 */
#include "ui/club/onboarding/PlaceholderScreens.h"

namespace GVX {

void TransfersScreen::Start() {
    BackBtnFunc = UIConstants::BackBtnType::ReturnLandingScreen;
    DefaultInScreenGroup = true;
}

void ManagerScreen::Start() { BackBtnFunc = UIConstants::BackBtnType::BackPreviousScreen; }

}  // namespace GVX
