#pragma once
// The state messages of a playing match on their way to the figures' client,
// which follows the match on a thread of its own. A message is handed over
// once no rollback can replace it any more: the newest states are held back
// for HOLD_SECONDS of match time (a rollback goes back to a pause's state or
// to the state before a tackle it prevents, never that far), and a rewritten
// state replaces the held ones from its time on. Should a rollback ever reach
// a message already handed over, the handover says so and the client's
// figures are reported as not recorded, never as figures of another match.
// At most CAPACITY messages wait for the client: the match waits when the
// client falls that far behind, so the messages never pile up beside the
// match.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace matchrun {

class MessageHandover {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr float HOLD_SECONDS = 60.0f;
    static constexpr std::size_t CAPACITY = 64;

    // The match's side. The message of the state at `time` replaces every
    // held one at or after that time; the held ones older than the hold are
    // then handed over (waiting for room while the client is behind).
    void Add(float time, std::span<const std::uint8_t> message);
    // The match is over: every held message is handed over, and the client
    // finds the end once it has taken them.
    void Close();

    // The client's side: the next message, waiting for one; none once the
    // match is over and every message is taken.
    std::optional<Bytes> Next();
    // The client takes no more (it failed): the match never waits for it
    // again and what it is handed from now on is let go of.
    void Abandon();

    // A rollback replaced a state after its message was handed over.
    bool Overtaken() const;

private:
    struct Held {
        float time = 0.0f;
        Bytes bytes;
    };
    // Hands the held messages older than `before` over; all with `before` empty.
    void release(std::optional<float> before);

    std::deque<Held> held_;  // the match's side alone
    std::optional<float> newestHanded_;  // the time of the newest message handed over

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Bytes> ready_;  // handed over, not taken yet
    bool closed_ = false;
    bool abandoned_ = false;
    bool overtaken_ = false;
};

}  // namespace matchrun
