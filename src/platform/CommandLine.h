#pragma once
// The process's command-line arguments, program name first. A host's main
// hands them over; until then they are read from the operating system.
#include <string>
#include <vector>

class CommandLine {
public:
    static void Set(int argc, const char* const* argv);
    static std::vector<std::string> Arguments();
};
