#pragma once
// The end-of-season overview, the first screen a user sees after his season
// was reset: the club and stadium names, the season's wins, draws and
// losses, the highest division reached, the season-pass level, the club
// value and the end-of-season pack earned, all from the backend's season
// summary and the account. Its claim button finishes the new season's first
// step; the ladder follows.
#include "app/records/SeasonEndData.h"
#include "ui/shell/BaseScreenUI.h"

#include <optional>
#include <string>

namespace GVX {

class EndOfSeasonOverviewScreen : public BaseScreenUI {
public:
    // The summary shown: the backend's, or without one a placeholder.
    std::optional<SeasonEndData> seasonEndData;

    void ContinueButtonPressed();
    // The text of the pack earned ("packAchieved"): a pack of the ladder
    // named by its place (1 for the lowest), shown by its name; none
    // reached (empty, 0), a dash; a place the ladder lacks, its number;
    // any other text translated.
    static std::string PackName(const std::string& packAchieved);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetupScreenValues();
    void SetupDivision();
    void SetupBattlePass();
    void SetupDraftPoints();
    void SetTranslations();
    bool continued_ = false;
};

}  // namespace GVX
