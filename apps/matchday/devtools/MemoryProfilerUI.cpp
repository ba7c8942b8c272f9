#include "devtools/MemoryProfilerUI.h"

#include "devtools/MemoryProfiler.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game::dev {

void MemoryProfilerUI::Start() {
    if (hide) hide->onClick.AddListener([this] { ToggleDisplay(); });
}

void MemoryProfilerUI::Update() {
    if (memoryDisp) memoryDisp->text = MemoryProfiler::GetStatsText();
}

void MemoryProfilerUI::ToggleDisplay() {
    if (!memoryDisp) return;
    Transform* parent = memoryDisp->transform()->parent();
    if (!parent) return;
    GameObject* box = parent->gameObject();
    box->SetActive(!box->activeSelf());
}

}  // namespace game::dev
