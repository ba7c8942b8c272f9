/*
 * Shows a list of text pages one at a time. DisplayMessages stores the pages and starts at the
 * first; the buttons move currentMessageIndex, and each change goes through RenderCurrentMessage,
 * which writes the text and then updates the buttons. Parts are looked up in Awake and the clicks
 * wired in Start, so ReadFields has to run before Awake for its paths to count.
 */
#include "match/tutorial/MatchTutorialMessage.h"

#include "match/tutorial/MatchTutorialUI.h"
#include "me/interaction/InteractionPause.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <utility>

namespace {
thread_local Handle<MatchTutorialMessage> instance;

void setText(const Handle<ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

MatchTutorialMessage* MatchTutorialMessage::Instance() {
    // Searches only while no panel is remembered; normally Awake has already stored one.
    if (!instance) instance = Object::FindObjectOfType<MatchTutorialMessage>(true);
    return instance.get();
}

void MatchTutorialMessage::ReadFields(const nlohmann::json& fields) {
    titlePath = fields.value("title", titlePath);
    messagePath = fields.value("message", messagePath);
    pageNumberPath = fields.value("pageNumber", pageNumberPath);
    closePath = fields.value("close", closePath);
    nextPath = fields.value("next", nextPath);
    prevPath = fields.value("prev", prevPath);
}

namespace {
template <class T>
void findPart(Transform* root, const std::string& path, Handle<T>& into) {
    // A part that is already set is kept, and an empty path means there is nothing to look for.
    if (into || path.empty()) return;
    if (Transform* t = root->Find(path)) into = t->gameObject()->GetComponent<T>();
}
}  // namespace

void MatchTutorialMessage::Awake() {
    if (!instance) instance = this;
    findPart(transform(), titlePath, title);
    findPart(transform(), messagePath, message);
    findPart(transform(), pageNumberPath, pageNumber);
    findPart(transform(), closePath, Close);
    findPart(transform(), nextPath, NextMessage);
    findPart(transform(), prevPath, PrevMessage);
}

// The buttons are wired once the panel's references are in place (a panel
// made in code gets them after it is added).
void MatchTutorialMessage::Start() {
    if (Close)
        Close->onClick.AddListener([] {
            if (MatchTutorialUI* ui = MatchTutorialUI::Instance()) ui->HideDisplay();
        });
    if (NextMessage) NextMessage->onClick.AddListener([this] { IncreaseIndex(); });
    if (PrevMessage) PrevMessage->onClick.AddListener([this] { DecreaseIndex(); });
}

void MatchTutorialMessage::OnDestroy() {
    // Only the remembered panel clears the handle, so destroying another one does not lose it.
    if (instance.get() == this) instance = nullptr;
}

void MatchTutorialMessage::DisplayMessages(std::vector<std::string> pages, const std::string& titleText) {
    currentMessages = std::move(pages);
    // The index goes back to 0 before rendering, as the old one may lie past the end of the new
    // list.
    currentMessageIndex = 0;
    setText(title, titleText);
    RenderCurrentMessage();
}

void MatchTutorialMessage::RenderCurrentMessage() {
    // An index outside the list, as with an empty list, gives an empty message instead of a bad
    // access.
    const bool has = currentMessageIndex >= 0 && currentMessageIndex < static_cast<int>(currentMessages.size());
    setText(message, has ? currentMessages[static_cast<std::size_t>(currentMessageIndex)] : std::string());
    setText(pageNumber, "");
    ButtonActiveCheck();
}

void MatchTutorialMessage::ButtonActiveCheck() {
    // With no pages the buttons keep the state they had. With three pages, index 0 shows only
    // next, 1 shows both and 2 only previous; a single page shows neither.
    if (currentMessages.empty()) return;
    if (PrevMessage) PrevMessage->gameObject()->SetActive(currentMessageIndex != 0);
    if (NextMessage)
        NextMessage->gameObject()->SetActive(currentMessageIndex + 1 != static_cast<int>(currentMessages.size()));
}

void MatchTutorialMessage::IncreaseIndex() {
    // Stops at the last page: with three pages, index 2 fails 2 + 1 < 3 and stays, and the same
    // page is drawn again.
    if (currentMessageIndex + 1 < static_cast<int>(currentMessages.size())) ++currentMessageIndex;
    RenderCurrentMessage();
}

void MatchTutorialMessage::DecreaseIndex() {
    if (currentMessageIndex > 0) --currentMessageIndex;
    RenderCurrentMessage();
}
