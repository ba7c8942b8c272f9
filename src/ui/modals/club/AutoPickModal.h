#pragma once
// A panel that picks the line-up automatically, restricted by a country, a
// league and a club chosen among those of the user's own players ("Any" for
// none). A scene component of its own, not a modal of the stack.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace ui {
class Dropdown;
}

namespace GVX {

class AutoPickModal : public Component {
public:
    Handle<ui::Dropdown> leagueDropdown, countryDropdown, clubDropdown;
    std::vector<std::int32_t> countryIDs, leagueIDs, clubIDs;
    std::int32_t selectedCountryID = 0, selectedLeagueID = 0, selectedClubID = 0;

    void InitReferences();
    void SetDropdownBlocker();

protected:
    void Start() override { InitReferences(); }
};

}  // namespace GVX
