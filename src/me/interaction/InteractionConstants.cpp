/*
 * Turns the conclusion of an interaction chain into the short text shown for it. GetConclusionText
 * selects the table of the conclusion, and GetRandomString draws one entry from it with the
 * generator of the calling thread. The tables are function-local statics filled through the engine
 * hooks, so all threads share one copy that is not rebuilt, while each thread has a generator of
 * its own.
 */
#include "me/interaction/InteractionConstants.h"

#include "me/setup/EngineHooks.h"

#include <initializer_list>
#include <string_view>

namespace ME {

namespace {

// Looks up every key through the hooks current at the call and keeps the order of the keys. A
// table stores the result for good, so hooks that become current later do not reach a table
// already built.
std::vector<std::string> translated(std::initializer_list<std::string_view> keys) {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    const EngineHooks& hooks = EngineHooks::current();
    for (std::string_view key : keys) texts.push_back(hooks.Text(key));
    return texts;
}

}  // namespace

const std::string InteractionConstants::RESULT_TEXT_NO_CONCLUSION;

// Each table is built on first use, so the texts are those of the language
// active then.
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_INTERCEPT() {
    // This initialiser runs once even when several threads arrive together; the others wait for
    // it. If a lookup throws, the table stays unbuilt and the next call tries again.
    static const std::vector<std::string> t =
        translated({"gvx-actfb-turnover", "gvx-actfb-interception", "gvx-actfb-lostpos"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_TACKLED() {
    static const std::vector<std::string> t = translated({"gvx-actfb-tackle"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_GOAL() {
    static const std::vector<std::string> t =
        translated({"gvx-actfb-goal-gr", "gvx-actfb-finish-gr", "gvx-actfb-goal"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_MISSED_SHOT() {
    static const std::vector<std::string> t = translated({"gvx-actfb-wide", "gvx-actfb-miss"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_BLOCKED() {
    static const std::vector<std::string> t = translated({"gvx-actfb-block"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_WOODWORK() {
    static const std::vector<std::string> t = translated({"gvx-actfb-unlucky", "gvx-actfb-frame"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_SAVED() {
    static const std::vector<std::string> t =
        translated({"gvx-actfb-save-gr", "gvx-actfb-effort-gd", "gvx-actfb-save"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_KEEPER_CATCH() {
    static const std::vector<std::string> t = translated({"gvx-actfb-gk"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_OUT_OF_PLAY() {
    static const std::vector<std::string> t = translated({"gvx-actfb-outplay"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_OFFSIDE() {
    // The text itself, not a key.
    static const std::vector<std::string> t = {"Offside!"};
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_THROW_IN() {
    static const std::vector<std::string> t = translated({"gvx-actfb-throw"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_CORNER() {
    static const std::vector<std::string> t = translated({"gvx-actfb-corner"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_PENALTY() {
    static const std::vector<std::string> t = translated({"gvx-actfb-pen"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_FREE_KICK() {
    static const std::vector<std::string> t = translated({"gvx-actfb-fk"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_SUCCESSFUL_PASS() {
    static const std::vector<std::string> t =
        translated({"gvx-actfb-pass-gr", "gvx-actfb-gr-ball", "gvx-actfb-excellent"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_SUCCESSFUL_LONG_BALL() {
    // The first key also stands in the table for successful passes, so both conclusions can show
    // the same text: one time in four here, one in three there.
    static const std::vector<std::string> t =
        translated({"gvx-actfb-gr-ball", "gvx-actfb-pass-gd", "gvx-actfb-superb", "gvx-actfb-nice"});
    return t;
}
const std::vector<std::string>& InteractionConstants::RESULT_TEXT_SUCCESSFUL_CROSS() {
    static const std::vector<std::string> t = translated({"gvx-actfb-cross-gr"});
    return t;
}

// Only the table of the given conclusion is touched, so the others stay unbuilt until their own
// conclusion first occurs.
std::string InteractionConstants::GetConclusionText(Conclusion conclusion) {
    switch (conclusion) {
        case Conclusion::Intercepted: return GetRandomString(RESULT_TEXT_INTERCEPT());
        case Conclusion::Tackled: return GetRandomString(RESULT_TEXT_TACKLED());
        case Conclusion::Goal: return GetRandomString(RESULT_TEXT_GOAL());
        case Conclusion::MissedShot: return GetRandomString(RESULT_TEXT_MISSED_SHOT());
        case Conclusion::Blocked: return GetRandomString(RESULT_TEXT_BLOCKED());
        case Conclusion::Woodwork: return GetRandomString(RESULT_TEXT_WOODWORK());
        case Conclusion::Saved: return GetRandomString(RESULT_TEXT_SAVED());
        case Conclusion::KeeperCatch: return GetRandomString(RESULT_TEXT_KEEPER_CATCH());
        case Conclusion::OutOfPlay: return GetRandomString(RESULT_TEXT_OUT_OF_PLAY());
        case Conclusion::Offside: return GetRandomString(RESULT_TEXT_OFFSIDE());
        case Conclusion::ThrowIn: return GetRandomString(RESULT_TEXT_THROW_IN());
        case Conclusion::Corner: return GetRandomString(RESULT_TEXT_CORNER());
        case Conclusion::Penalty: return GetRandomString(RESULT_TEXT_PENALTY());
        case Conclusion::FreeKick: return GetRandomString(RESULT_TEXT_FREE_KICK());
        case Conclusion::Pass: return GetRandomString(RESULT_TEXT_SUCCESSFUL_PASS());
        case Conclusion::LongBall: return GetRandomString(RESULT_TEXT_SUCCESSFUL_LONG_BALL());
        case Conclusion::Cross: return GetRandomString(RESULT_TEXT_SUCCESSFUL_CROSS());
        // A conclusion added to the enum without a case of its own ends up here and shows this
        // text instead of failing.
        default: return RESULT_TEXT_NO_CONCLUSION;  // None, EndOfHalf, Dribble and unknown values
    }
}

std::string InteractionConstants::GetRandomString(const std::vector<std::string>& texts) {
    // This test must come before the range is built: size() is unsigned, so for an empty list
    // size() - 1 would wrap to the largest value and the index would lie far outside the list.
    if (texts.empty()) return RESULT_TEXT_NO_CONCLUSION;
    // Both bounds are inclusive, hence the - 1: three texts give the indices 0, 1 and 2, each with
    // a chance of one third. A single text gives the range 0 to 0 and is always picked.
    std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
    return texts[pick(rng())];
}

std::mt19937& InteractionConstants::rng() {
    // Seeded once, on the first call in each thread. Drawing changes the generator's state, so one
    // per thread lets threads pick texts at the same time without a lock.
    thread_local std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace ME
