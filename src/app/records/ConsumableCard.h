#pragma once
// Consumable cards (contracts and training cards): what every one of them
// holds, and the two things a card can be, sold or used. The scouting card
// is one whose selling and using do nothing.
#include <cstdint>
#include <string>

namespace GVX {

enum class ConsumableCardType : std::int32_t { Contract = 0, Training = 1 };

enum class ConsumableCardID : std::int32_t {
    Contract5 = 0, Contract10 = 1, Contract20 = 2,
    TrainingAttk1 = 3, TrainingAttk2 = 4, TrainingAttk3 = 5, TrainingAttk4 = 6, TrainingAttk5 = 7,
    TrainingDef1 = 8, TrainingDef2 = 9, TrainingDef3 = 10, TrainingDef4 = 11, TrainingDef5 = 12,
    TrainingTech1 = 13, TrainingTech2 = 14, TrainingTech3 = 15, TrainingTech4 = 16, TrainingTech5 = 17,
    TrainingPhys1 = 18, TrainingPhys2 = 19, TrainingPhys3 = 20, TrainingPhys4 = 21, TrainingPhys5 = 22,
    TrainingGK1 = 23, TrainingGK2 = 24, TrainingGK3 = 25, TrainingGK4 = 26, TrainingGK5 = 27,
};

class ConsumableCard {
public:
    virtual ~ConsumableCard() = default;

    ConsumableCardID CardID = ConsumableCardID::Contract5;
    ConsumableCardType Type = ConsumableCardType::Contract;
    std::string Name;
    std::int32_t Level = 0;

    virtual void Sell() = 0;
    virtual void Use() = 0;
};

class ScoutingCard : public ConsumableCard {
public:
    void Sell() override {}
    void Use() override {}
};

}  // namespace GVX
