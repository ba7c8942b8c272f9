#pragma once
// A rolling number: each frame its text shows a random whole number from
// the stat it started with up to 94. Purely visual: it draws from the
// runtime's unseeded generator, never the match engine's.
#include "platform/scene/Component.h"

namespace ui {
class Text;
}

class GenerateRandomNum : public Component {
public:
    static constexpr int Highest = 94;

    ui::Text* text = nullptr;
    ui::Text* currentStatText = nullptr;
    int currentStat = 0;

protected:
    void Start() override;
    void Update() override;
};
