#pragma once
// The overlay's list of timed commentary lines: newest first under the
// list's first child, at most six children in all. A line queued with its
// minute of match time waits until the engine match's live time reaches
// that minute; a line given with its minute as text is added at once.
// Nothing in the match queues lines into it.
#include "platform/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class Transform;

// One queued line: the minute it is due at and its text.
struct CommenteryData {
    CommenteryData(int time_, std::string message_) : time(time_), message(std::move(message_)) {}
    int time = 0;
    std::string message;
};

class CommenteryParent : public Component {
public:
    // The list in the scene, looked up when none is cached or the cached one is gone.
    static CommenteryParent* Instance();

    // Holds the rows; set in the scene.
    Transform* contentParent = nullptr;
    // One row: child 0 the minute, child 1 the line (ui::Text each); set in the scene.
    GameObject* commenteryTemplate = nullptr;
    std::string lastMessage;
    std::string lastTime;
    std::optional<std::vector<CommenteryData>> allCommenteryData;
    // The engine match's live time (simulation seconds up to which the
    // match is shown), which releases the queued lines; none: nothing is.
    std::function<float()> liveMatchTime;

    // Queues a line for a minute; an empty line, or the line last queued, is ignored.
    void AddCommentery(int minute, const std::string& line);
    // Adds a row at once, second among the container's children.
    void AddCommentery(const std::string& minute, const std::string& line);
    // Releases the first queued line when the live minute has reached it.
    void ReleaseDue();

protected:
    void Update() override { ReleaseDue(); }
    void OnDestroy() override;

private:
    static CommenteryParent* instance_;
};
