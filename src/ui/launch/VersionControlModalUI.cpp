/*
 * Finds the panel's labels and its button by their paths when the object wakes, then fills in the
 * texts and binds the click. The lookup has to come first, because the other two steps work on the
 * handles it sets.
 */
#include "ui/launch/VersionControlModalUI.h"

#include "app/launch/VersionControlModal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/club/screens/ScreenParts.h"

namespace GVX {

void VersionControlModalUI::Awake() {
    InitReferences();
    UpdateTranslations();
    AssignButtonAction();
}

void VersionControlModalUI::InitReferences() {
    GameObject* root = gameObject();
    titleText = ScreenParts::Text(root, "TopPanel/Text");
    contentTextOne = ScreenParts::Text(root, "Content/ContentText");
    contentTextTwo = ScreenParts::Text(root, "Content/ContentText2");
    buttonText = ScreenParts::Text(root, "Buttons/Primary/ButtonText");
    updateButton = ScreenParts::Button(root, "Buttons/Primary");
}

void VersionControlModalUI::UpdateTranslations() {
    const VersionControlModal texts = VersionControlModal::Texts();
    // A label that was not found is passed over and the others still get their texts.
    if (titleText) titleText->text = texts.title;
    if (contentTextOne) contentTextOne->text = texts.contentOne;
    if (contentTextTwo) contentTextTwo->text = texts.contentTwo;
    if (buttonText) buttonText->text = texts.buttonText;
}

void VersionControlModalUI::AssignButtonAction() {
    if (updateButton)
        updateButton->onClick.AddListener([] {
            // The function is looked up at the press, so it may be installed after the panel
            // wakes; until then a press does nothing.
            if (OpenStorePage) OpenStorePage();
        });
}

}  // namespace GVX
