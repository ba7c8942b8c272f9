#pragma once
// The three lines of a side that the assistant compares; None for the
// goalkeeper and players without a line position.
enum class PitchArea : int { None = 0, Defenders = 1, Midfielders = 2, Forwards = 3 };
