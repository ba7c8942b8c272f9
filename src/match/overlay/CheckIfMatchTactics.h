#pragma once
// A marker object kept across scene loads: the first one started survives
// them and is kept; any later one removes its own object.
#include "platform/scene/Component.h"

namespace overlay {

class CheckIfMatchTactics : public Component {
public:
    static CheckIfMatchTactics* instance();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace overlay
