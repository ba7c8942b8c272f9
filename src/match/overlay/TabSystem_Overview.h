#pragma once
// The overview panel's generated tabs (tab system "Overview_GVX"): the
// overview tab, then the ratings, latest-scores, statistics and settings
// tabs of the enabled match-day features (latest scores and statistics only
// outside multiplayer). The tactics panel shows while the tactics view is
// open; a switch to the overview view brings the overview tab back.
#include "match/overlay/TabSystem.h"

#include <string>

namespace ui {
class Image;
class Text;
}  // namespace ui
namespace ME::MatchdayEvent {
class ChangeView;
class TacticsClose;
class TacticsOpen;
}  // namespace ME::MatchdayEvent

namespace overlay {

struct OverviewButtonContent : ButtonContent {
    std::string ButtonIcon;  // sprite key
};

class TabSystemButton_Overview : public TabSystemButton {
public:
    ui::Text* buttonNameText = nullptr;
    ui::Image* buttonIcon = nullptr;
    GameObject* highlightIcon = nullptr;  // shown while the tab is selected
    void SetButtonVisuals(const std::string& name, const std::string& icon);

protected:
    void Awake() override;
};

class TabSystem_Overview : public TabSystem {
public:
    static constexpr const char* kId = "Overview_GVX";
    static constexpr const char* kOverviewKey = "overview";

    std::string overviewSpr, ratingsSpr, tacticsSpr, settingsSpr, liveGamesSpr, statsSpr;
    GameObject *overView = nullptr, *ratings = nullptr, *stats = nullptr, *latestScores = nullptr,
               *tactics = nullptr, *settings = nullptr;
    TabsBlue* myTabs = nullptr;
    // The in-match tactics screen's parent, hidden once the tabs are made.
    GameObject* tacticsScreenParent = nullptr;

    TabSystem_Overview() { tabSystemID = kId; }
    void GenerateContent() override;
    TabSystemButton* GenerateButton(const ButtonContent& content, std::function<void()> onButtonClick) override;
    void OnButtonSelect(TabSystemButton* pressed) override;
    void SetHighlightOff(TabSystemButton* turnOff);
    void OnTacticsOpen(const ME::MatchdayEvent::TacticsOpen& e);
    void OnTacticsClose(const ME::MatchdayEvent::TacticsClose& e);
    void OnChangeView(const ME::MatchdayEvent::ChangeView& e);
    // The generated overview tab; none before the content is made.
    TabSystemButton* OverviewButton() const;

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace overlay
