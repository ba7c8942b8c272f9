#pragma once
// The message of one step of the guided tutorial match: its title and its
// pages, shown one at a time by the tutorial's message panel.
#include <string>
#include <vector>

struct TutorialStateMessage {
    std::string title;
    std::vector<std::string> messages;
};
