/*
 * Queued lines wait in allCommenteryData until ReleaseDue, run on each update, finds the first one
 * due and passes it to the text overload of AddCommentery, which builds the row. Without a time
 * source nothing is released, and without a container or template no row is made.
 */
#include "match/commentary/CommenteryParent.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

#include <cmath>

CommenteryParent* CommenteryParent::instance_ = nullptr;

CommenteryParent* CommenteryParent::Instance() {
    if (!instance_) instance_ = Object::FindObjectOfType<CommenteryParent>();
    return instance_;
}

void CommenteryParent::OnDestroy() {
    // Only the cached list clears the pointer, so destroying another one leaves it alone.
    if (instance_ == this) instance_ = nullptr;
}

void CommenteryParent::AddCommentery(int minute, const std::string& line) {
    if (line.empty() || line == lastMessage) return;
    if (!allCommenteryData) allCommenteryData.emplace();
    allCommenteryData->emplace_back(minute, line);
    lastMessage = line;
    lastTime = std::to_string(minute);
}

void CommenteryParent::ReleaseDue() {
    if (!allCommenteryData || allCommenteryData->empty() || !liveMatchTime) return;
    // Whole minutes are compared: 125 seconds is minute 2, so a line for minute 2 goes out from
    // 120 seconds on.
    const int minute = static_cast<int>(std::floor(liveMatchTime() / 60.0f));
    const CommenteryData& first = allCommenteryData->front();
    // Only the front is tested, so lines leave in queueing order, one per call, and an early entry
    // with a late minute holds back those behind it.
    if (minute < first.time) return;
    // Copied because the erase below invalidates the reference to the front.
    const CommenteryData due = first;
    allCommenteryData->erase(allCommenteryData->begin());
    AddCommentery(std::to_string(due.time), due.message);
}

void CommenteryParent::AddCommentery(const std::string& minute, const std::string& line) {
    if (!contentParent || !commenteryTemplate) return;
    GameObject* row = Object::Instantiate(commenteryTemplate, contentParent);
    row->SetActive(true);
    row->transform()->SetLocalScale(Vector3::one());
    auto textOf = [row](int child) -> ui::Text* {
        Transform* t = row->transform()->GetChild(child);
        return t ? t->gameObject()->GetComponent<ui::Text>() : nullptr;
    };
    if (ui::Text* t = textOf(0)) t->text = minute;
    if (ui::Text* t = textOf(1)) t->text = line;
    row->transform()->SetSiblingIndex(1);
    // With the new row at index 1, index 6 is the seventh child and the oldest row.
    if (contentParent->childCount() > 6) {
        Transform* pushed = contentParent->GetChild(6);
        pushed->SetParent(nullptr);
        Object::Destroy(pushed->gameObject());
    }
}
