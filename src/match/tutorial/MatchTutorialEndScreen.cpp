/*
 * Looks up a button and a text below the screen, then waits for the click, which emits the
 * tutorial-completed event and swaps the button for the text.
 */
#include "match/tutorial/MatchTutorialEndScreen.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void MatchTutorialEndScreen::ReadFields(const nlohmann::json& fields) {
    // A key absent from the fields leaves its path as it was.
    continueButtonPath = fields.value("continueButton", continueButtonPath);
    loadingTextPath = fields.value("loadingText", loadingTextPath);
}

void MatchTutorialEndScreen::Start() {
    // A reference set beforehand wins; the path is only searched when there is none.
    if (!ContinueButton && !continueButtonPath.empty())
        if (Transform* t = transform()->Find(continueButtonPath)) ContinueButton = t->gameObject()->GetComponent<ui::Button>();
    if (!LoadingText && !loadingTextPath.empty())
        if (Transform* t = transform()->Find(loadingTextPath)) LoadingText = t->gameObject()->GetComponent<ui::Text>();
    if (ContinueButton) ContinueButton->onClick.AddListener([this] { CompleteTutorial(); });
    if (LoadingText) LoadingText->gameObject()->SetActive(false);
}

void MatchTutorialEndScreen::CompleteTutorial() {
    ME::MatchdayContext::instance().events.Emit(ME::MatchdayEvent::TutorialMatchCompleted());
    // Hiding the button keeps a second click from emitting the event again.
    if (ContinueButton) ContinueButton->gameObject()->SetActive(false);
    if (LoadingText) LoadingText->gameObject()->SetActive(true);
}
