#pragma once
// The raw touch, mouse and typing input of one frame, as components and the
// UI toolkit read it (the toolkit turns it into pointer events). Positions
// are screen pixels with Y up from the lower-left corner. The window layer
// (or a test) reports device events as they come with the Report...
// functions; at the start of each frame the frame loop latches them into
// the frame's state, so that every reader in a frame sees the same input:
//   - a touch is Began in the frame after it went down (even when it also
//     lifted before that frame), then Moved or Stationary, then Ended (or
//     Canceled) for one frame, after which it is gone;
//   - a mouse button is "down" in the frame after its press and "up" in the
//     frame after its release (both in one frame for a quick click);
//   - the wheel delta and the typed text are what came since the last frame;
//   - a key is held from the frame after its press to the frame after its
//     release, and "down" in the frame after its press (also when it was
//     released again before that frame).
// Main thread only.
#include "platform/Vector2.h"
#include "platform/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // The frame's touches, in the order they went down.
    static int touchCount();
    // Index 0 ... touchCount - 1; a default touch outside that range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Whether a mouse has been reported.
    static bool mousePresent();
    // z is 0.
    static Vector3 mousePosition();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
    // Text typed since the last frame (UTF-8); an erase key is "\b" and the
    // return key "\n".
    static const std::string& inputString();
    // Keys by name: a printable key by its character in lower case ("g",
    // "1"), any other by the name the input script gives it ("Escape",
    // "F1"; docs/input-script.md).
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);

    // Device events (the window layer, tests).
    static void ReportTouchDown(int fingerId, Vector2 position);
    static void ReportTouchMove(int fingerId, Vector2 position);
    static void ReportTouchUp(int fingerId, Vector2 position);
    static void ReportTouchCancel(int fingerId);
    static void ReportMouseMove(Vector2 position);
    static void ReportMouseButton(int button, bool down);
    static void ReportScroll(Vector2 delta);
    static void ReportText(std::string_view utf8);
    // A key went down or up (a printable key's name in either case).
    static void ReportKey(std::string_view name, bool down);

    // The frame loop's step: the events reported so far become this frame's
    // input.
    static void Latch();
    // Forgets every device and event (a runtime reset).
    static void Reset();
};
