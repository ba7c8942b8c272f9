#pragma once
// A single-line text input: a click focuses it, typed characters are added
// at its end (those its content type refuses, and those past the character
// limit, are dropped), erase takes the last character off, return submits
// it, and leaving it (a press elsewhere, or deactivating it) ends the edit.
// The text shows in its text component as typed, markup never interpreted;
// a password shows as stars. The placeholder shows while the text is empty.
// Lengths count characters (code points), not bytes.
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Signal.h"
#include "platform/ui/Text.h"

namespace ui {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public ITextInputReceiver {
public:
    enum class ContentType { Standard, Alphanumeric, IntegerNumber, DecimalNumber, Password };

    ContentType contentType = ContentType::Standard;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    // Keeps what the content type accepts, cut to the character limit.
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    int characterLimit() const { return limit_; }
    // 0 for none; shortens the text when it is longer.
    void SetCharacterLimit(int n);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override {}
    void OnDeselect() override { DeactivateInputField(); }
    void OnTextInput(const UiInputFrame& frame) override;

    // Whether the content type takes the character at the end of `current`.
    static bool Accepts(ContentType type, const std::string& current, char32_t c);

protected:
    void Awake() override;
    void OnDisable() override { DeactivateInputField(); }

private:
    void Set(const std::string& t, bool notify);
    void Refresh();

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
};

}  // namespace ui
