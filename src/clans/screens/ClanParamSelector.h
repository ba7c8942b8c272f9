#pragma once
// A left/right selector over a list of numbers, as the clan screens use it
// for the level requirement: the position wraps at both ends and every move
// hands the choice text and the selected value to `OnSelect`.
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {
class Text;
}

namespace GVX {

class ClanParamSelector : public Component {
public:
    std::int32_t CurrentIndex = 0;
    std::vector<std::int32_t> indexValues;
    std::function<void(ui::Text*, std::int32_t)> OnSelect;
    Handle<ui::Text> choice;

    void InitReferences();
    void InitSelector(std::vector<std::int32_t> values);
    void OnRightClicked();
    void OnLeftClicked();
    std::int32_t CurrentValue() const;

protected:
    void Awake() override { InitReferences(); }

private:
    void select();
    bool wired_ = false;
};

}  // namespace GVX
