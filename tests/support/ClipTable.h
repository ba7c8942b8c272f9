#pragma once
// A clip table for one test: the shipped table with chosen clips changed,
// installed for the calling thread while the object lives.
#include "me/player/PlayerAnimationData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cliptest {

// What to change in one clip; unset values keep the shipped ones. Built as
// clip("Pass_Short").length(1).contactAt(0.4) ...
struct ClipChange {
    std::string name;  // the clip's "animName"
    std::optional<float> length_;
    std::optional<float> playBackSpeed_;
    std::optional<float> contactTime_;
    std::optional<bool> makesContact_;
    std::optional<float> maxLayerWeight_;
    std::optional<float> constantWeight_;  // a blend curve that holds this weight at every time

    ClipChange& length(float v) { length_ = v; return *this; }
    ClipChange& speed(float v) { playBackSpeed_ = v; return *this; }
    // Touches the ball at this fraction of the clip.
    ClipChange& contactAt(float v) { contactTime_ = v; makesContact_ = true; return *this; }
    ClipChange& noContact() { makesContact_ = false; return *this; }
    ClipChange& maxLayerWeight(float v) { maxLayerWeight_ = v; return *this; }
    ClipChange& constantWeight(float v) { constantWeight_ = v; return *this; }
};

inline ClipChange clip(std::string name) {
    ClipChange c;
    c.name = std::move(name);
    return c;
}

inline nlohmann::json shippedTable() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/" + PlayerAnimationData::kClipFileName);
    if (!in) throw std::runtime_error("cliptest: the shipped clip table cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

class ScopedClipTable {
public:
    explicit ScopedClipTable(const std::vector<ClipChange>& changes) {
        nlohmann::json doc = shippedTable();
        for (const ClipChange& c : changes) {
            nlohmann::json* entry = nullptr;
            for (auto& e : doc["allClips"])
                if (e["animName"] == c.name) entry = &e;
            if (!entry) throw std::runtime_error("cliptest: no clip " + c.name);
            if (c.length_) (*entry)["clipReference"]["length"] = *c.length_;
            if (c.playBackSpeed_) (*entry)["playBackSpeed"] = *c.playBackSpeed_;
            if (c.contactTime_) (*entry)["contactPoint"]["contactTime"] = *c.contactTime_;
            if (c.makesContact_) (*entry)["makesContact"] = *c.makesContact_;
            if (c.maxLayerWeight_) (*entry)["maxLayerWeight"] = *c.maxLayerWeight_;
            if (c.constantWeight_) {
                const nlohmann::json key = nlohmann::json::array({0.0, *c.constantWeight_, 0.0, 0.0});
                (*entry)["blendCurve"] = nlohmann::json::array({key});
            }
        }
        table_ = PlayerAnimationData::LoadFromJson(doc.dump(), "test clip table");
        PlayerAnimationData::SetThreadInstance(table_);
    }
    ~ScopedClipTable() { PlayerAnimationData::SetThreadInstance(nullptr); }
    ScopedClipTable(const ScopedClipTable&) = delete;
    ScopedClipTable& operator=(const ScopedClipTable&) = delete;

    const PlayerAnimationData& table() const { return *table_; }

private:
    std::shared_ptr<const PlayerAnimationData> table_;
};

}  // namespace cliptest
