#pragma once
// A digit-wheel editor of a money amount up to 999,999,999: a millions part
// (0 to 999, stepped by its own buttons or typed), six lower digit wheels
// stepped one at a time (a wheel never carries into its neighbour), three
// entry fields for typing the millions, thousands and hundreds groups,
// every digit red while the amount is above the limit, and a callback with
// the new amount after each change. The entry fields take at most three
// digits; anything else typed is dropped.
#include "platform/Color.h"
#include "platform/scene/Component.h"

#include <array>
#include <functional>
#include <string>

class GameObject;

namespace ui {
class InputField;
class Text;
}  // namespace ui

class MoneyValueEditor : public Component {
public:
    enum class ValueInputFields { Millions = 0, Thousands = 1, Hundreds = 2, None = 3 };
    using OnAmountChanged = std::function<void(double)>;

    static constexpr Color OverLimit{1, 0, 0, 1};
    static constexpr Color WithinLimit{0, 0, 0, 1};

    Color showInputField{1, 1, 1, 1};
    Color hideInputField{1, 1, 1, 0};
    ValueInputFields focusedInputField = ValueInputFields::Millions;
    ui::InputField* millionsInput = nullptr;
    ui::InputField* thousandsInput = nullptr;
    ui::InputField* hundredsInput = nullptr;
    GameObject* hundredMillions = nullptr;
    GameObject* tensMillions = nullptr;
    GameObject* millions = nullptr;
    GameObject* hundredThousands = nullptr;
    GameObject* tensThousands = nullptr;
    GameObject* thousands = nullptr;
    GameObject* hundreds = nullptr;
    GameObject* tens = nullptr;
    GameObject* ones = nullptr;
    std::array<GameObject*, 6> wheels{};
    OnAmountChanged Callback;
    double totalValue = 0;
    int millionsVal = 0;
    double maxAmount = 0;

    void Init();
    // Shows the amount (its whole part) and sets the limit; no callback.
    void SetValue(double amount, double limit);
    double GetNewValue() const;
    void IncMillions();
    void DecMillions();
    void IncWheel(int index);
    void DecWheel(int index);
    void SetMillions(ui::InputField* field);
    void SetThousands(ui::InputField* field);
    void SetHundreds(ui::InputField* field);
    void SetTextColour();
    // The digit a wheel shows ("" for an empty wheel).
    static std::string Digit(const GameObject* wheel);

protected:
    void Update() override;

private:
    static void SetDigit(GameObject* wheel, const std::string& digit);
    void ShowMillions();
    void UpdateValue();
    // The typed digits of a field, or none when it holds anything else.
    static bool Digits(const std::string& text);
    void SetGroup(ui::InputField* field, int firstWheel);
    ui::InputField* FieldOf(ValueInputFields which) const;
};
