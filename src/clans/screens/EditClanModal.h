#pragma once
// The administrator's edit of the clan: name, description, country, level
// requirement and the clan's cosmetics (badge, name plate, kit), each chosen
// in the cosmetic selector modal among the cosmetics the user owns. The hub
// sends the change; the backend applies the same name rules as at creation.
#include "economy/cosmetics/EditCosmetics.h"
#include "platform/scene/Handle.h"
#include "ui/modals/BaseModalUI.h"

namespace GVX {

class ClanParamSelector;
class SearchCountryCriteraSet;

class EditClanModal : public BaseModalUI {
public:
    std::int32_t chosenCountryIndex = 0;
    // The badge, name-plate and kit selections: they start at the user's own
    // club's, and the edit sends their chosen ids.
    EditCosmetics editCosmetics;
    Handle<ClanParamSelector> levelSelector;

    void InitModal(const EventBase* record) override;
    void TogglePanel(bool showDetails);
    void OnConfirmEdit();
    void OnCountrySelect();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void onCountry(const SearchCountryCriteraSet& e);
    bool listening_ = false;
};

}  // namespace GVX
