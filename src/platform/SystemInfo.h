#pragma once
// What the device tells about itself. The language is the name the runtime
// reports for the system language ("English", "Spanish", ...); a headless
// host sets it, and it is "Unknown" until then. The processor architecture is
// the machine's own ("x86_64", "aarch64", ...).
#include <string>

class SystemInfo {
public:
    static std::string SystemLanguage();
    static void SetSystemLanguage(std::string language);
    static std::string ProcessorArchitecture();
};
