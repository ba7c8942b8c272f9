#pragma once
// The club's placeholder screens: classes the menus know by name with no
// content of their own yet. The five with a screen number are made by the
// shell from their layouts like any screen; the transfers screen's back
// button returns to the landing screen and it opens first in its group,
// the manager screen's goes back one screen. The four without a number
// cannot be switched to.
#include "ui/shell/BaseScreenUI.h"

namespace GVX {

class TransfersScreen : public BaseScreenUI {
protected:
    void Start() override;
    void Update() override {}
};

class ManagerScreen : public BaseScreenUI {
protected:
    void Start() override;
    void Update() override {}
};

class ConfirmTacticsScreen : public BaseScreenUI {
protected:
    void Start() override {}
};

class SelectStartingSquadScreen : public BaseScreenUI {
protected:
    void Start() override {}
};

class ScoutDiscoveryScreen : public BaseScreenUI {
protected:
    void Start() override {}
    void Update() override {}
};

class ViewOpponentsScreen : public BaseScreenUI {
protected:
    void Start() override {}
};

class MatchInfoScreen : public BaseScreenUI {
protected:
    void Start() override {}
};

class YouthCardsScreen : public BaseScreenUI {
protected:
    void Start() override {}
};

class YouthUpgradeScreen : public BaseScreenUI {
protected:
    void Start() override {}
};

}  // namespace GVX
