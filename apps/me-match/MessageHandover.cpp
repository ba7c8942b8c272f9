/*
 * Moves messages from the match's thread to the client's through two queues. Only Add and Close
 * touch held_, so it needs no lock; ready_ and the flags are shared under mutex_. One condition
 * variable signals both new messages and freed room, so changes wake every waiter.
 */
#include "MessageHandover.h"

#include <utility>

namespace matchrun {

void MessageHandover::Add(float time, std::span<const std::uint8_t> message) {
    // The held messages are in time order: those replaced are the last ones.
    while (!held_.empty() && held_.back().time >= time) held_.pop_back();
    if (newestHanded_ && *newestHanded_ >= time) {
        std::lock_guard lock(mutex_);
        overtaken_ = true;
    }
    held_.push_back({time, Bytes(message.begin(), message.end())});
    release(time - HOLD_SECONDS);
}

void MessageHandover::Close() {
    // Must come before closed_ is set: Next, finding ready_ empty and closed_ true, would report
    // the end too early.
    release(std::nullopt);
    std::lock_guard lock(mutex_);
    closed_ = true;
    changed_.notify_all();
}

void MessageHandover::release(std::optional<float> before) {
    // The bound is strict: Add at 100 hands over what is older than 40 and keeps a message at
    // exactly 40.
    while (!held_.empty() && (!before || held_.front().time < *before)) {
        Held next = std::move(held_.front());
        held_.pop_front();
        newestHanded_ = next.time;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return abandoned_ || ready_.size() < CAPACITY; });
        if (abandoned_) continue;
        ready_.push_back(std::move(next.bytes));
        changed_.notify_all();
    }
}

std::optional<MessageHandover::Bytes> MessageHandover::Next() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || closed_; });
    if (ready_.empty()) return std::nullopt;
    Bytes next = std::move(ready_.front());
    ready_.pop_front();
    changed_.notify_all();
    return next;
}

void MessageHandover::Abandon() {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    ready_.clear();
    changed_.notify_all();
}

bool MessageHandover::Overtaken() const {
    std::lock_guard lock(mutex_);
    return overtaken_;
}

}  // namespace matchrun
