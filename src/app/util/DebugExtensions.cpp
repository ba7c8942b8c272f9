/*
 * Passes errors on to Debug and gathers scene lines in a per-thread list, which grows until
 * ClearDrawnLines empties it; a line's duration is stored but not acted on here.
 */
#include "app/util/DebugExtensions.h"

#include "platform/Debug.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace DebugExtensions {

namespace {
std::vector<SceneLine>& lines() {
    thread_local std::vector<SceneLine> drawn;
    return drawn;
}
}  // namespace

void LogError(std::string_view message, const GameObject* context) {
    if (!context) {
        Debug::LogError(message);
        return;
    }
    Debug::LogError(std::string(message) + " (context: " + context->name + ")");
}

void LogError(std::string_view message, const Component* context) {
    LogError(message, context ? context->gameObject() : nullptr);
}

void DrawLine(const Vector3& start, const Vector3& end, const Color& colour, float duration) {
    lines().push_back({start, end, colour, duration});
}

// This refers to the live list, so a later DrawLine or clear on the thread can invalidate
// references to its elements.
const std::vector<SceneLine>& DrawnLines() { return lines(); }
void ClearDrawnLines() { lines().clear(); }

}  // namespace DebugExtensions
