/*
 * Fills three dropdowns from the user's own cards and turns the chosen entries into ids for the
 * automatic pick. InitReferences, run from Start, collects the distinct ids, writes one option per
 * id and attaches the listeners; each listener stores an id in its selected field, and the pick
 * button hands the three fields to AutoPick as they stand at the press. The id lists must keep the
 * order they had when the options were written, because a choice is known only by its position.
 */
#include "ui/modals/club/AutoPickModal.h"

#include "app/core/GVXController.h"
#include "app/data/StaticData.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "ui/club/tactics/AutoPick.h"
#include "ui/shell/TextCase.h"

#include <algorithm>
#include <set>

namespace GVX {

namespace {
ui::Dropdown* dropdownAt(GameObject* root, const char* path) {
    Transform* t = root->transform()->Find(path);
    if (!t) return nullptr;
    auto* d = t->gameObject()->GetComponent<ui::Dropdown>();
    return d ? d : t->gameObject()->AddComponent<ui::Dropdown>();
}
// The distinct values of the players' records, ascending, without the ones left out.
template <class Field>
std::vector<std::int32_t> distinct(Field field, std::set<std::int32_t> leftOut) {
    // The set drops duplicates and sorts. A player whose record lookup throws out_of_range is
    // passed over, so one unknown card does not stop the list.
    std::set<std::int32_t> values;
    for (const auto& [id, p] : GVXController::GVXaccount.Players()) {
        try {
            const std::int32_t v = field(p.PlayerData());
            if (!leftOut.count(v)) values.insert(v);
        } catch (const std::out_of_range&) {
        }
    }
    return {values.begin(), values.end()};
}
}  // namespace

void AutoPickModal::InitReferences() {
    leagueDropdown = dropdownAt(gameObject(), "Content/DropDownLeague");
    countryDropdown = dropdownAt(gameObject(), "Content/DropDownCountry");
    clubDropdown = dropdownAt(gameObject(), "Content/DropDownClub");
    countryIDs = distinct([](const PlayerData& d) { return d.CountryDataID; }, {});
    leagueIDs = distinct([](const PlayerData& d) { return d.LeagueID; }, {-1});
    clubIDs = distinct([](const PlayerData& d) { return d.ClubDataID; }, {0, -1});
    struct List { ui::Dropdown* dropdown; const std::vector<std::int32_t>& ids; std::int32_t& selected; std::string (*name)(std::int32_t); };
    for (const List& l : {List{countryDropdown.get(), countryIDs, selectedCountryID, [](std::int32_t id) { return StaticData::GetNationality(id); }},
                          List{leagueDropdown.get(), leagueIDs, selectedLeagueID, [](std::int32_t id) { return ToUpperText(StaticData::GetLeagueName(id)); }},
                          List{clubDropdown.get(), clubIDs, selectedClubID, [](std::int32_t id) { return ToUpperText(StaticData::GetClubName(id)); }}}) {
        if (!l.dropdown) continue;
        l.dropdown->ClearOptions();
        std::vector<std::string> texts{"Any"};
        for (std::int32_t id : l.ids) texts.push_back(l.name(id));
        l.dropdown->AddOptions(texts);
        // These pointers go to the component's own vectors and fields, which outlive the loop; the
        // List entries they are read from do not.
        const std::vector<std::int32_t>* ids = &l.ids;
        std::int32_t* selected = &l.selected;
        // Option 0 is "Any", so option v stands for ids[v - 1]: with ids 4 and 9, option 2 stores
        // 9, while 0 or anything past 2 stores 0.
        l.dropdown->onValueChanged.AddListener([this, ids, selected](int v) {
            *selected = v <= 0 || static_cast<std::size_t>(v) > ids->size() ? 0 : (*ids)[static_cast<std::size_t>(v - 1)];
            SetDropdownBlocker();
        });
    }
    if (Transform* pick = transform()->Find("Content/PickBtn"))
        if (auto* b = pick->gameObject()->GetComponent<ui::Button>())
            b->onClick.AddListener([this] { AutoPick::AutoPickBasedOnOptions(selectedLeagueID, selectedCountryID, selectedClubID); });
}

void AutoPickModal::SetDropdownBlocker() {
    if (GameObject* blocker = GameObject::Find("Blocker")) {
        // Reparented first, since the local position is relative to the new parent.
        blocker->transform()->SetParent(transform());
        blocker->transform()->SetLocalPosition({0, 0, 0});
    }
}

}  // namespace GVX
