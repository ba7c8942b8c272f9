#pragma once
// The many-matches harness's display: each frame its text takes the
// harness's shared line, with the counts of results it got right and wrong
// (the test tools' window shows the text).
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace game::dev {

class ManyMatchesDebug : public Component {
public:
    static inline Handle<ManyMatchesDebug> Instance;
    static inline std::string disp1text;

    std::string disp1;  // the text shown
    int gotRight = 0, gotWrong = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace game::dev
