#pragma once
// The app's logging front beside the runtime's Debug: an error line that
// names the object it is about, and debug lines drawn in the scene for the
// developer views. The runtime draws no scene lines itself, so a line is
// kept per thread, with its colour and how long it lasts, for a developer
// view (or a test) to read.
#include "platform/Color.h"
#include "platform/Vector3.h"

#include <string_view>
#include <vector>

class Component;
class GameObject;

namespace DebugExtensions {

// Writes the message as an error line, unfiltered; with a context the line
// ends with " (context: <object name>)".
void LogError(std::string_view message, const GameObject* context);
void LogError(std::string_view message, const Component* context);

struct SceneLine {
    Vector3 start, end;
    Color colour;
    float duration = 0.0f;  // seconds; 0 for one frame
};

void DrawLine(const Vector3& start, const Vector3& end, const Color& colour, float duration = 0.0f);
// The lines drawn on this thread so far, and forgetting them.
const std::vector<SceneLine>& DrawnLines();
void ClearDrawnLines();

}  // namespace DebugExtensions
