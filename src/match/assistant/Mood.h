#pragma once
// The assistant manager's mood for a shout. Nothing ties a mood to one of the
// panel's faces yet.
enum class Mood : int {
    None = 0,
    Neutral = 1,
    Surprised = 2,
    Happy = 3,
    Angry = 4,
    Advice = 5,
};
