#pragma once
// The kind of a shout of the assistant manager: fixture information, a
// tactical suggestion or a warning. Nothing takes it yet.
enum class ShoutType : int { FixtureInfo = 0, TacticalSuggestion = 1, Warning = 2 };
