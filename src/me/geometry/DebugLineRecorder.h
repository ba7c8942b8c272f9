#pragma once
// The debug lines the engine draws for its developers, kept instead of drawn:
// a headless engine has nothing to draw on, so each line goes into the
// recorder of the calling thread, where the developer views (and tests) read
// them later. Lines are in pitch metres; the colour is red, green, blue and
// alpha from 0 to 1; a line lasts from its start for its duration in
// simulation seconds. Nothing in the simulation reads the recorder.
#include <array>
#include <cstddef>
#include <vector>

namespace ME {

class DebugLineRecorder {
public:
    using Colour = std::array<float, 4>;

    struct Line {
        float x0 = 0.0f, y0 = 0.0f;
        float x1 = 0.0f, y1 = 0.0f;
        Colour colour{};
        float startTime = 0.0f;
        float duration = 0.0f;
    };

    static constexpr Colour WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Colour RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Colour GREEN{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Colour BLUE{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Colour CYAN{0.0f, 1.0f, 1.0f, 1.0f};

    // The recorder of the calling thread.
    static DebugLineRecorder& current();

    void add(const Line& line) { lines_.push_back(line); }
    const std::vector<Line>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace ME
