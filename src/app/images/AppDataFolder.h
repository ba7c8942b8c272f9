#pragma once
// The app's persistent data folder: where what the app keeps between runs
// on the device lives (the image folders, the saved badge picture). The host
// sets it at start-up; until then it is "userdata" under the working folder.
// Unlike the installation data folder (Resources::DataFolder) it is
// written to.
#include <filesystem>

class AppDataFolder {
public:
    static void Set(std::filesystem::path folder);
    static std::filesystem::path Get();
};
