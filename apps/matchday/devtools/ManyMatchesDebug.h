#pragma once
// The many-matches harness's display: each frame its text widget shows the
// harness's shared line, with the counts of results it got right and wrong.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace ui {
class Text;
}

namespace game::dev {

class ManyMatchesDebug : public Component {
public:
    static inline Handle<ManyMatchesDebug> Instance;
    static inline std::string disp1text;

    Handle<ui::Text> disp1;
    int gotRight = 0, gotWrong = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace game::dev
