#pragma once
// The screen of a user without a clan: a create panel (name, country, level
// requirement, description and the create button with its cost) and a join
// panel (search by name, the top joinable clans, one row per clan found).
// Creating and joining are the clan hub's; it moves the user to the clan
// home screen when the backend agrees.
#include "clans/hub/ClanRecords.h"
#include "platform/scene/Handle.h"
#include "ui/shell/BaseScreenUI.h"

#include <vector>

namespace GVX {

class ClanParamSelector;
class ClanSearchContainer;
class SearchCountryCriteraSet;
class UpdateTranslations;

class CreateJoinClanScreen : public BaseScreenUI {
public:
    enum class ClanView : std::int32_t { Join = 0, Create = 1, None = 2 };
    static constexpr std::int32_t kDefaultCountry = 61;

    std::vector<GameObject*> clanRows;
    std::int32_t chosenCountryIndex = 0;
    Handle<GameObject> createPanel, joinPanel, resultsList, rowTemplate;
    Handle<ClanParamSelector> levelSelector;

    void SwitchView(ClanView view);
    void OnCreateClicked();
    void OnSearchClicked();
    void OnTopClansClicked();
    void OnCountryClicked();
    void ShowResults(const std::vector<ClanData>& clans);
    void WriteLabels();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onCountry(const SearchCountryCriteraSet& e);
    void onTranslations(const UpdateTranslations&);
    void clearRows();
    std::string inputText(const char* path) const;
    void clearInput(const char* path) const;
    bool listening_ = false;
};

}  // namespace GVX
