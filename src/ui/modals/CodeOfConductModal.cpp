/*
 * Fills the code of conduct modal with its title, rules and button caption, and makes the accept
 * button close it.
 */
#include "ui/modals/CodeOfConductModal.h"

#include "app/core/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/layout/LocalisedText.h"

namespace GVX {

std::string CodeOfConductModal::BodyText() {
    std::string text = Translation::GetText("gvx-code-of-conduct");
    const std::string mark = "{NewLine}";
    // The search resumes just past the two inserted newlines. In "a{NewLine}b" the mark at index 1
    // shrinks from 9 characters to 2, and the next search starts at index 3, on the "b".
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 2))
        text.replace(at, mark.size(), "\n\n");
    return text;
}

void CodeOfConductModal::Awake() {
    SetUpModalNew();
    // SetUpModalNew must run before this, as it fills modalTitle. The texts are passed as
    // functions, so each wording is looked up when its function runs.
    LocalisedText::Follow(modalTitle.get(), [] { return Translation::GetText("gvx-code-of-conduct-title"); });
    acceptButton = PartComponent<ui::Button>("Content/x_Button_Primary");
    LocalisedText::Follow(PartComponent<ui::Text>("Content/x_Button_Primary/ButtonText"),
                          [] { return Translation::GetText("gvx-i-accept"); });
    codeOfConductText =
        PartComponent<ui::Text>("Content/ScrollView/Viewport/OptionsPanel/CoCContainer/TextContainer/TextBoxArea");
    LocalisedText::Follow(codeOfConductText.get(), [] { return BodyText(); });
    if (acceptButton) acceptButton->onClick.AddListener([this] { CloseModalSafely(); });
}

}  // namespace GVX
