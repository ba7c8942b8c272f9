/*
 * Builds the overview panel's tabs and ties each button to the panel or view it shows.
 * GenerateButton makes a button with its selection and highlight actions; GenerateContent then
 * adds the actions that hide its panel and, for some tabs, one that records the selection in
 * myTabs. A click therefore highlights the pressed tab and closes the others before its own panel
 * appears. The tactics panel has no tab here: it follows events from the two buses, which are
 * listened to from the first GenerateContent until OnDestroy.
 */
#include "match/overlay/TabSystem_Overview.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "match/day/MatchdayFeatures.h"
#include "match/overlay/MatchEventParent.h"
#include "match/overlay/OverlayMatchDay.h"
#include "match/overlay/UpperCaseText.h"
#include "match/scene/MatchSceneController.h"
#include "match/stats/views/RatingsParent.h"
#include "match/stats/views/StatsOverviewController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace overlay {

namespace {

bool Multiplayer() { return ME::MatchdayContext::instance().isMultiplayerMatch(); }
bool Feature(MatchdayFeature f) { return MatchdayFeatures::Instance().ShouldUseFeature(f); }
void SetShown(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void StartPause() {
    // A multiplayer match keeps running when a tab is opened.
    if (Multiplayer()) return;
    if (ME::MatchSceneController* scene = SceneController()) scene->PauseGame();
}
// Looked up at each use and not kept; SetShown accepts the null returned when there is no view.
GameObject* StatsView() {
    stats::StatsOverviewController* view = stats::StatsOverviewController::Instance();
    return view ? view->gameObject() : nullptr;
}
GameObject* RatingsView() {
    stats::RatingsParent* view = stats::RatingsParent::Instance();
    return view ? view->gameObject() : nullptr;
}

}  // namespace

void TabSystemButton_Overview::Awake() {
    // The base hooks the click up to Open; without this call the button would do nothing when
    // pressed.
    TabSystemButton::Awake();
    // References that are already set are kept; only missing ones are looked up by child name.
    if (!buttonNameText)
        if (Transform* t = transform()->Find("Text")) buttonNameText = t->gameObject()->GetComponent<ui::Text>();
    if (!buttonIcon)
        if (Transform* t = transform()->Find("Icon")) buttonIcon = t->gameObject()->GetComponent<ui::Image>();
    if (!highlightIcon)
        if (Transform* t = transform()->Find("Highlight")) highlightIcon = t->gameObject();
}

void TabSystemButton_Overview::SetButtonVisuals(const std::string& name, const std::string& icon) {
    if (buttonNameText) buttonNameText->text = name;
    if (buttonIcon) buttonIcon->sprite = icon;
}

TabSystemButton* TabSystem_Overview::GenerateButton(const ButtonContent& content, std::function<void()> onButtonClick) {
    const auto* overview = dynamic_cast<const OverviewButtonContent*>(&content);
    // Null is also returned for a name already in MyButtons, so callers must test the result
    // before adding actions to it.
    if (!overview || !ButtonPrefab) return nullptr;
    GameObject* go = Object::Instantiate(ButtonPrefab, ButtonParent ? ButtonParent : transform());
    go->SetActive(true);
    go->name = content.ButtonName;
    auto* button = go->GetComponent<TabSystemButton_Overview>();
    // A prefab without the component still works: it gets one here, which finds its text, icon and
    // highlight by name.
    if (!button) button = go->AddComponent<TabSystemButton_Overview>();
    if (myTabs) myTabs->AddTab(button);
    if (MyButtons.count(content.ButtonName)) return nullptr;
    MyButtons[content.ButtonName] = button;
    button->MySystem = this;
    button->SetButtonVisuals(content.ButtonName, overview->ButtonIcon);
    // Order matters: the list runs from front to back, so the other tabs' close actions have
    // finished before onButtonClick shows this tab's panel.
    button->OnTabOpen.push_back([this, button] { OnButtonSelect(button); });
    button->OnTabOpen.push_back(std::move(onButtonClick));
    button->OnTabClose.push_back([this, button] { SetHighlightOff(button); });
    SetHighlightOff(button);
    return button;
}

void TabSystem_Overview::OnButtonSelect(TabSystemButton* pressed) {
    // The pressed button is lit here because the base call passes over it; the others go dark
    // through the close action each got in GenerateButton.
    if (auto* b = dynamic_cast<TabSystemButton_Overview*>(pressed); b && b->highlightIcon) b->highlightIcon->SetActive(true);
    TabSystem::OnButtonSelect(pressed);
}

void TabSystem_Overview::SetHighlightOff(TabSystemButton* turnOff) {
    if (auto* b = dynamic_cast<TabSystemButton_Overview*>(turnOff); b && b->highlightIcon) b->highlightIcon->SetActive(false);
}

void TabSystem_Overview::OnTacticsOpen(const ME::MatchdayEvent::TacticsOpen&) { SetShown(tactics, true); }
void TabSystem_Overview::OnTacticsClose(const ME::MatchdayEvent::TacticsClose&) { SetShown(tactics, false); }
void TabSystem_Overview::OnChangeView(const ME::MatchdayEvent::ChangeView& e) {
    // Changes to other views leave the panels alone. For the overview, the panel is shown directly
    // and not through the button's Open, so this does not pause the game.
    if (e.matchview() != ME::MatchView::Overview) return;
    SetShown(tactics, false);
    SetShown(overView, true);
}

TabSystemButton* TabSystem_Overview::OverviewButton() const {
    // Buttons are stored under their capitalised translated label, not under the key, so the
    // lookup has to build the same label. It finds the button only while the translation is the
    // one it was made with.
    auto at = MyButtons.find(UpperTranslation(kOverviewKey));
    return at == MyButtons.end() ? nullptr : at->second;
}

void TabSystem_Overview::OnDestroy() {
    // Mirrors the four registrations in GenerateContent, so that neither bus goes on calling a
    // destroyed object.
    if (listening_) {
        UIBus().RemoveListener(this, &TabSystem_Overview::OnTacticsClose);
        EventBus().RemoveListener(this, &TabSystem_Overview::OnTacticsClose);
        UIBus().RemoveListener(this, &TabSystem_Overview::OnChangeView);
        EventBus().RemoveListener(this, &TabSystem_Overview::OnTacticsOpen);
    }
    TabSystem::OnDestroy();
}

void TabSystem_Overview::GenerateContent() {
    if (!myTabs) myTabs = gameObject()->GetComponent<TabsBlue>();
    // Content may be generated more than once; the flag keeps each handler from being registered
    // twice and so called twice per event.
    if (!listening_) {
        listening_ = true;
        UIBus().AddListener(this, &TabSystem_Overview::OnTacticsClose);
        EventBus().AddListener(this, &TabSystem_Overview::OnTacticsClose);
        UIBus().AddListener(this, &TabSystem_Overview::OnChangeView);
        EventBus().AddListener(this, &TabSystem_Overview::OnTacticsOpen);
    }
    auto content = [](const char* key, const std::string& icon) {
        OverviewButtonContent c;
        // This one label serves as the button's text, its object name and its key in MyButtons, so
        // two tabs with the same translation would collide.
        c.ButtonName = UpperTranslation(key);
        c.ButtonIcon = icon;
        return c;
    };

    TabSystemButton* overviewButton = GenerateButton(content(kOverviewKey, overviewSpr), [this] {
        SetShown(overView, true);
        // The button is looked up at click time, because overviewButton has no value yet while
        // this action is being made.
        if (myTabs) myTabs->TabSelected(OverviewButton());
        StartPause();
        if (MatchEventParent* list = MatchEventParent::Instance()) list->OnOverviewOpen();
    });
    if (overviewButton) {
        overviewButton->OnTabClose.push_back([this] { SetShown(overView, false); });
        // Marks the overview as the starting tab without running its open actions, which would
        // pause an offline match during set-up.
        if (auto* b = dynamic_cast<TabSystemButton_Overview*>(overviewButton); b && b->highlightIcon) b->highlightIcon->SetActive(true);
        if (myTabs) {
            myTabs->defaultTab = overviewButton;
            myTabs->SelectTab(overviewButton);
        }
    }

    if (Feature(MatchdayFeature::Ratings)) {
        TabSystemButton* button = GenerateButton(content("menu-ratings", ratingsSpr), [this] {
            SetShown(ratings, true);
            StartPause();
            if (stats::RatingsParent* view = stats::RatingsParent::Instance()) {
                // The figures are refreshed before the scroll position is reset, each time the tab
                // opens.
                view->UpdatePlayerStats();
                view->ForceScrollToTop();
            }
        });
        if (button) {
            // Added after creation because the action needs the button itself, which exists only
            // once GenerateButton has returned.
            button->OnTabOpen.push_back([this, button] {
                if (myTabs) myTabs->TabSelected(button);
            });
            button->OnTabClose.push_back([this] { SetShown(ratings, false); });
            // The ratings button is made complete with its actions but starts hidden, until
            // something activates it.
            button->gameObject()->SetActive(false);
        }
    }
    if (!Multiplayer()) {
        if (Feature(MatchdayFeature::LiveTable))
            if (TabSystemButton* button = GenerateButton(content("menu-latestScores", liveGamesSpr), [this] { SetShown(latestScores, true); })) {
                button->OnTabOpen.push_back([this, button] {
                    if (myTabs) myTabs->TabSelected(button);
                });
                button->OnTabClose.push_back([this] { SetShown(latestScores, false); });
            }
        if (Feature(MatchdayFeature::Stats)) {
            // These two capture nothing, so sharing one static copy between systems ties them to
            // none; they find the view when they run. Init comes before SetActive, so the view is
            // prepared before it shows.
            static const auto open = [] {
                if (stats::StatsOverviewController* view = stats::StatsOverviewController::Instance()) {
                    view->Init();
                    view->gameObject()->SetActive(true);
                }
            };
            static const auto close = [] { SetShown(StatsView(), false); };
            if (TabSystemButton* button = GenerateButton(content("stats", statsSpr), open)) button->OnTabClose.push_back(close);
        }
    }
    if (Feature(MatchdayFeature::Settings))
        if (TabSystemButton* button = GenerateButton(content("menu-controls", settingsSpr), [this] { SetShown(settings, true); })) {
            button->OnTabOpen.push_back([this, button] {
                if (myTabs) myTabs->TabSelected(button);
            });
            button->OnTabClose.push_back([this] { SetShown(settings, false); });
        }

    // Runs last, so the hidden state holds whatever was made above. The statistics and ratings
    // views are hidden even when their features are off, and the overview's button is hidden
    // although its tab stays the default and selected one.
    SetShown(settings, false);
    SetShown(latestScores, false);
    if (overviewButton) overviewButton->gameObject()->SetActive(false);
    SetShown(StatsView(), false);
    SetShown(RatingsView(), false);
    SetShown(tacticsScreenParent, false);
}

}  // namespace overlay
