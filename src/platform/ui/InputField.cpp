/*
 * Keeps the text as UTF-8 and passes both assigned and typed text through the same Accepts filter
 * and character limit. Set is where the text changes; it refreshes the display before telling
 * listeners. Focus is tied to the event system's selection: activating the field selects its
 * object, and deselecting or disabling it ends the edit.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

namespace ui {

void InputField::Awake() {
    Selectable::Awake();
    Refresh();
}

// A minus passes only as the first character and a point only once, so as a decimal "1-2.5." is
// kept as "12.5".
bool InputField::Accepts(ContentType type, const std::string& current, char32_t c) {
    if (c < 0x20 || c == 0x7F) return false;  // control characters, newlines included
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            if (c >= '0' && c <= '9') return true;
            if (c == '-') return current.empty();
            if (c == '.') return current.find('.') == std::string::npos;
            return false;
    }
    return false;
}

void InputField::Set(const std::string& t, bool notify) {
    std::string kept;
    int count = 0;
    // Each character is judged against what was kept so far, and refused ones do not count towards
    // the limit.
    for (char32_t c : DecodeUtf8(t)) {
        if (limit_ > 0 && count >= limit_) break;
        if (!Accepts(contentType, kept, c)) continue;
        AppendUtf8(kept, c);
        ++count;
    }
    bool changed = kept != text_;
    text_ = std::move(kept);
    Refresh();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    Set(text_, false);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get()) {
        t->supportRichText = false;
        // One star per code point, so a two-byte character shows as one star.
        if (contentType == ContentType::Password) t->text = std::string(DecodeUtf8(text_).size(), '*');
        else t->text = text_;
    }
    if (Graphic* p = placeholder.get()) p->alphaMultiplier = text_.empty() ? 1.0f : 0.0f;
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject())
        es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the signal, so a listener that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(const UiInputFrame& frame) {
    if (!focused_) return;
    std::string edited = text_;
    // Erasing comes before typing, so a frame's backspaces act on the old text, a whole character
    // at a time.
    for (int i = 0; i < frame.backspaces && !edited.empty(); ++i) edited.resize(edited.size() - LastCharacterBytes(edited));
    int count = static_cast<int>(DecodeUtf8(edited).size());
    for (char32_t c : DecodeUtf8(frame.typedText)) {
        if (limit_ > 0 && count >= limit_) break;
        if (!Accepts(contentType, edited, c)) continue;
        AppendUtf8(edited, c);
        ++count;
    }
    if (edited != text_) Set(edited, true);
    // The edit is already stored, so submit listeners get the new text; end edit follows unless a
    // listener has already ended it.
    if (frame.submit) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    }
}

}  // namespace ui
