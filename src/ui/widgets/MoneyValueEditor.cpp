/*
 * Keeps an amount as a number of millions plus six digits that live in the texts of the lower
 * wheels. Buttons and entry fields change one of these parts, then UpdateValue rebuilds the total,
 * recolours the digits and runs the callback. SetValue loads an amount from outside without that
 * last step. Init must run before the others, since they reach the wheels and fields through the
 * pointers it collects. Missing wheels are tolerated: they read as blank, and writes to them do
 * nothing.
 */
#include "ui/widgets/MoneyValueEditor.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

#include <cmath>

namespace {

ui::Text* DigitText(const GameObject* wheel) {
    return wheel ? wheel->GetComponentInChildren<ui::Text>(true) : nullptr;
}

}  // namespace

std::string MoneyValueEditor::Digit(const GameObject* wheel) {
    const ui::Text* t = DigitText(wheel);
    return t ? t->text : std::string();
}

void MoneyValueEditor::SetDigit(GameObject* wheel, const std::string& digit) {
    if (ui::Text* t = DigitText(wheel)) t->text = digit;
}

// Meant to run once per editor, as it adds listeners to the buttons and fields on each call. The
// listeners capture this, so the editor has to outlive any event they receive.
void MoneyValueEditor::Init() {
    millionsInput = widgets::Part<ui::InputField>(*this, "MillionsInput");
    thousandsInput = widgets::Part<ui::InputField>(*this, "ThousandsInput");
    hundredsInput = widgets::Part<ui::InputField>(*this, "HundredsInput");
    for (ui::InputField* field : {millionsInput, thousandsInput, hundredsInput}) {
        if (!field) continue;
        field->contentType = ui::InputField::ContentType::IntegerNumber;
        field->SetCharacterLimit(3);
    }
    if (millionsInput) millionsInput->onEndEdit.AddListener([this](const std::string&) { SetMillions(millionsInput); });
    if (thousandsInput)
        thousandsInput->onEndEdit.AddListener([this](const std::string&) { SetThousands(thousandsInput); });
    if (hundredsInput) hundredsInput->onEndEdit.AddListener([this](const std::string&) { SetHundreds(hundredsInput); });
    hundredMillions = widgets::PartObject(*this, "HundMill");
    tensMillions = widgets::PartObject(*this, "TensMill");
    millions = widgets::PartObject(*this, "Millions");
    hundredThousands = widgets::PartObject(*this, "HundThou");
    tensThousands = widgets::PartObject(*this, "TensThou");
    thousands = widgets::PartObject(*this, "Thou");
    hundreds = widgets::PartObject(*this, "Hund");
    tens = widgets::PartObject(*this, "Tens");
    ones = widgets::PartObject(*this, "Ones");
    // Highest digit first. GetNewValue, SetValue and SetGroup all rely on this order, with indices
    // 0 to 2 for the thousands group and 3 to 5 for the hundreds group.
    wheels = {hundredThousands, tensThousands, thousands, hundreds, tens, ones};
    for (int i = 0; i < 6; ++i) {
        if (!wheels[static_cast<std::size_t>(i)]) continue;
        const Transform* w = wheels[static_cast<std::size_t>(i)]->transform();
        if (auto* inc = widgets::Part<ui::Button>(w, "Inc")) inc->onClick.AddListener([this, i] { IncWheel(i); });
        if (auto* dec = widgets::Part<ui::Button>(w, "Dec")) dec->onClick.AddListener([this, i] { DecWheel(i); });
    }
    // The millions part has one pair of buttons that steps the whole number, so 9 goes to 10
    // across its wheels, unlike the lower wheels.
    if (millions) {
        if (auto* inc = widgets::Part<ui::Button>(millions->transform(), "Inc")) inc->onClick.AddListener([this] { IncMillions(); });
        if (auto* dec = widgets::Part<ui::Button>(millions->transform(), "Dec")) dec->onClick.AddListener([this] { DecMillions(); });
    }
}

// Negative amounts become 0 and fractions are cut off before the digits are spread out. For
// 1234567.89 the text is "1234567": the millions wheel gets 1, the two above it stay blank and the
// lower wheels get 2 to 7. totalValue is left as it was until the next edit.
void MoneyValueEditor::SetValue(double amount, double limit) {
    const std::string text = std::to_string(static_cast<long long>(std::max(0.0, std::trunc(amount))));
    const std::size_t length = text.size();
    // Digit k from the right (1 = ones), or `missing` when the text is shorter.
    auto digit = [&](std::size_t k, const char* missing) {
        return length >= k ? std::string(1, text[length - k]) : std::string(missing);
    };
    SetDigit(hundredMillions, digit(9, ""));
    SetDigit(tensMillions, digit(8, ""));
    SetDigit(millions, digit(7, "0"));
    // The leading "0" gives stoi something to parse when all three wheels are blank or absent,
    // where an empty string would throw.
    millionsVal = std::stoi("0" + Digit(hundredMillions) + Digit(tensMillions) + Digit(millions));
    for (std::size_t i = 0; i < 6; ++i) SetDigit(wheels[i], digit(6 - i, "0"));
    maxAmount = limit;
    SetTextColour();
}

// Reads the lower digits from left to right, multiplying by ten at each step, and counts a blank
// or missing wheel as 0. With millionsVal 1 and wheels 2, 3, 4, 5, 6, 7 the result is 1234567.
// Wheel texts must therefore hold nothing but a digit or be blank.
double MoneyValueEditor::GetNewValue() const {
    long long lower = 0;
    for (const GameObject* wheel : wheels) {
        const std::string d = Digit(wheel);
        lower = lower * 10 + (d.empty() ? 0 : d[0] - '0');
    }
    return static_cast<double>(millionsVal) * 1000000.0 + static_cast<double>(lower);
}

// Writes millionsVal without leading zeros: 45 leaves the hundred-millions wheel blank and shows 4
// and 5, while 0 shows a single 0.
void MoneyValueEditor::ShowMillions() {
    const std::string text = std::to_string(millionsVal);
    const std::size_t n = text.size();
    auto digit = [&](std::size_t k) { return n >= k ? std::string(1, text[n - k]) : std::string(); };
    SetDigit(hundredMillions, digit(3));
    SetDigit(tensMillions, digit(2));
    SetDigit(millions, digit(1));
}

void MoneyValueEditor::IncMillions() {
    // The bounds here and in DecMillions keep the number within the three wheels. At a bound the
    // click is dropped before the callback.
    if (millionsVal >= 999) return;
    ++millionsVal;
    ShowMillions();
    UpdateValue();
}

void MoneyValueEditor::DecMillions() {
    if (millionsVal <= 0) return;
    --millionsVal;
    ShowMillions();
    UpdateValue();
}

void MoneyValueEditor::IncWheel(int index) {
    if (index < 0 || index >= 6) return;
    GameObject* wheel = wheels[static_cast<std::size_t>(index)];
    const std::string d = Digit(wheel);
    const int value = d.empty() ? 0 : d[0] - '0';
    // A wheel at 9 stays there instead of wrapping to 0, and no change is reported.
    if (value >= 9) return;
    SetDigit(wheel, std::to_string(value + 1));
    UpdateValue();
}

void MoneyValueEditor::DecWheel(int index) {
    if (index < 0 || index >= 6) return;
    GameObject* wheel = wheels[static_cast<std::size_t>(index)];
    const std::string d = Digit(wheel);
    if (d.empty() || d == "0") return;
    SetDigit(wheel, std::to_string(d[0] - '0' - 1));
    UpdateValue();
}

// Guards the stoi in SetMillions and the digit copying in SetGroup: one to three characters, each
// from 0 to 9, so a sign or a space is refused and the number cannot exceed 999.
bool MoneyValueEditor::Digits(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// An empty field leaves the amount alone, so ending an edit without typing does not reset the
// millions to 0. Leading zeros vanish: "007" becomes 7. The field is emptied whether or not the
// text was accepted.
void MoneyValueEditor::SetMillions(ui::InputField* field) {
    if (!field || field->text().empty()) return;
    if (Digits(field->text())) {
        millionsVal = std::stoi(field->text());
        ShowMillions();
        UpdateValue();
    }
    field->SetTextWithoutNotify("");
}

// Replaces three wheels from firstWheel on, right-aligned and padded with zeros. For "45", n is 2,
// so from runs 2, 3, 4 and the wheels get 0, 4, 5. The subtraction happens only once from has
// reached 3, which keeps the unsigned index from wrapping.
void MoneyValueEditor::SetGroup(ui::InputField* field, int firstWheel) {
    if (!field || field->text().empty()) return;
    const std::string& text = field->text();
    if (Digits(text)) {
        const std::size_t n = text.size();
        for (std::size_t k = 0; k < 3; ++k) {
            // Wheel firstWheel + k shows character n - 3 + k of the text.
            const std::size_t from = k + n;
            SetDigit(wheels[static_cast<std::size_t>(firstWheel) + k], from >= 3 ? std::string(1, text[from - 3]) : "0");
        }
        UpdateValue();
    }
    field->SetTextWithoutNotify("");
}

void MoneyValueEditor::SetThousands(ui::InputField* field) { SetGroup(field, 0); }
void MoneyValueEditor::SetHundreds(ui::InputField* field) { SetGroup(field, 3); }

// The common end of every edit by button or field. The total is stored and the colours are set
// before the callback, so the owner sees a finished state.
void MoneyValueEditor::UpdateValue() {
    totalValue = GetNewValue();
    SetTextColour();
    if (Callback) Callback(totalValue);
}

void MoneyValueEditor::SetTextColour() {
    // An amount equal to the limit still counts as within it. The total is recomputed from the
    // wheels because SetValue comes here without updating totalValue.
    const Color colour = GetNewValue() > maxAmount ? OverLimit : WithinLimit;
    for (GameObject* wheel : {hundredMillions, tensMillions, millions, hundredThousands, tensThousands, thousands,
                              hundreds, tens, ones})
        if (ui::Text* t = DigitText(wheel)) t->color = colour;
}

ui::InputField* MoneyValueEditor::FieldOf(ValueInputFields which) const {
    switch (which) {
        case ValueInputFields::Millions: return millionsInput;
        case ValueInputFields::Thousands: return thousandsInput;
        case ValueInputFields::Hundreds: return hundredsInput;
        default: return nullptr;
    }
}

// Watches for a change of focus and does nothing while it stays the same. The field gaining focus
// gets the shown colour, the one losing it the hidden colour, and both are emptied. As
// focusedInputField starts as Millions, a first pass with no focus hides the millions field.
void MoneyValueEditor::Update() {
    ValueInputFields now = ValueInputFields::None;
    if (hundredsInput && hundredsInput->isFocused()) now = ValueInputFields::Hundreds;
    else if (thousandsInput && thousandsInput->isFocused()) now = ValueInputFields::Thousands;
    else if (millionsInput && millionsInput->isFocused()) now = ValueInputFields::Millions;
    if (now == focusedInputField) return;
    auto tint = [](ui::InputField* field, const Color& colour) {
        if (!field) return;
        if (auto* image = field->gameObject()->GetComponent<ui::Image>()) image->color = colour;
        field->SetTextWithoutNotify("");
    };
    tint(FieldOf(now), showInputField);
    tint(FieldOf(focusedInputField), hideInputField);
    focusedInputField = now;
}
