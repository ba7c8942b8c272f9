#pragma once
// A passive piece of the kick tutorial's scene data: a message id, a target
// piece and the gesture it stands for. Its start and per-frame steps do
// nothing and no code reads it.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace GVX {

class SwipeKickTutorialPiece : public Component {
public:
    enum class eAction : int { PassTap = 0, PassDragOnto = 1, PassDragNear = 2, Shot = 3, AdjustCamera = 4 };
    std::string MessageId;
    Handle<SwipeKickTutorialPiece> Target;
    eAction Action = eAction::PassTap;
};

}  // namespace GVX
