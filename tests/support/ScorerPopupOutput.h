#pragma once
// What the game writes of its goal-scorer pop-up ("scorer pop-up shown: side
// S number N club "C" goals "G" at X Y W H", "scorer pop-up hidden") read
// back, and the pop-up's look in a picture of the window: the game tests of
// the offline and the online match check the same pop-up.
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>

namespace scorerpopup {

// One "shown" line: the scorer, the texts on the pop-up and its rectangle
// in window pixels, rows counted from the bottom.
struct Shown {
    int side = -1, number = -1;
    std::string club, goals;
    float x = 0, y = 0, w = 0, h = 0;
};

// The first pop-up the output tells of; none when no pop-up came up. A
// pop-up line of another form is a failure.
inline std::optional<Shown> FirstShown(const std::string& out) {
    const std::regex form(
        "scorer pop-up shown: side (\\d+) number (-?\\d+) club \"([^\"]*)\" goals \"([^\"]*)\" at "
        "(-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+)");
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("scorer pop-up shown: ", 0) != 0) continue;
        std::smatch m;
        if (!std::regex_match(line, m, form)) {
            ADD_FAILURE() << "a pop-up line of another form: " << line;
            return std::nullopt;
        }
        Shown s;
        s.side = std::stoi(m[1]);
        s.number = std::stoi(m[2]);
        s.club = m[3];
        s.goals = m[4];
        s.x = std::stof(m[5]);
        s.y = std::stof(m[6]);
        s.w = std::stof(m[7]);
        s.h = std::stof(m[8]);
        return s;
    }
    return std::nullopt;
}

// The output tells of a pop-up that came up and went again.
inline bool CameAndWent(const std::string& out) {
    const std::size_t up = out.find("scorer pop-up shown: ");
    return up != std::string::npos && out.find("scorer pop-up hidden", up) != std::string::npos;
}

// The count that opens the pop-up's goal line ("N goals this match" or
// "N goals scored for CLUB"); -1 without one.
inline int GoalsIn(const std::string& line) {
    const std::size_t digit = line.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(line.substr(digit));
}

// What the pop-up shows: a scorer of a side with his shirt number, the
// scoring club from the match's fixture (not the pop-up's default), this
// goal counted, and a rectangle inside the window.
inline void ExpectAScorersPopup(const Shown& shown, float windowWidth, float windowHeight) {
    EXPECT_TRUE(shown.side == 0 || shown.side == 1);
    EXPECT_GT(shown.number, 0) << "the scorer's shirt number";
    EXPECT_FALSE(shown.club.empty());
    EXPECT_NE(shown.club, "DEFAULT TEAM");
    EXPECT_GE(GoalsIn(shown.goals), 1) << shown.goals;
    EXPECT_GT(shown.w, 20.0f);
    EXPECT_GT(shown.h, 20.0f);
    EXPECT_GE(shown.x, 0.0f);
    EXPECT_GE(shown.y, 0.0f);
    EXPECT_LE(shown.x + shown.w, windowWidth);
    EXPECT_LE(shown.y + shown.h, windowHeight);
}

// The picture shows the pop-up's dark plate where it stands, with the club
// name and the goal line lit on it (the rectangle and the picture both count
// rows from the bottom).
inline void ExpectThePlateInThePicture(const render::Texture& picture, const Shown& shown) {
    int plate = 0, lit = 0, points = 0;
    for (int y = static_cast<int>(shown.y) + 2; y < static_cast<int>(shown.y + shown.h) - 2; y += 2)
        for (int x = static_cast<int>(shown.x) + 2; x < static_cast<int>(shown.x + shown.w) - 2; x += 2) {
            const Color c = picture.GetPixel(x, y);
            ++points;
            // The plate's navy (#101A2E, nearly opaque), or the nameplate's blue.
            if (c.b > c.r && c.b > c.g && c.b < 0.5f && c.r < 0.2f) ++plate;
            if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++lit;
        }
    EXPECT_GT(plate, points / 2) << "of " << points << " points of the pop-up: its plate is not seen";
    EXPECT_GT(lit, 40) << "no text lit on the pop-up";
}

}  // namespace scorerpopup
