#include "match/tutorial/MatchTutorialEndScreen.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "platform/scene/GameObject.h"

void MatchTutorialEndScreen::Start() {
    if (ContinueButton) ContinueButton->onClick.AddListener([this] { CompleteTutorial(); });
    if (LoadingText) LoadingText->gameObject()->SetActive(false);
}

void MatchTutorialEndScreen::CompleteTutorial() {
    ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::TutorialMatchCompleted());
    if (ContinueButton) ContinueButton->gameObject()->SetActive(false);
    if (LoadingText) LoadingText->gameObject()->SetActive(true);
}
