#pragma once
// Installs an English translation resource for the tests of one suite: writes
// it to a folder of its own, makes that folder the installation data folder
// and loads it; Remove() takes the folder away again and gives back the data
// folder that was in force. Per suite rather than per process, so that the
// suites of one test program each read their own texts.
#include "app/core/Translation.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

class TestTranslations {
public:
    static std::filesystem::path dir() {
        return std::filesystem::temp_directory_path() / ("matchday_translations_" + std::to_string(::getpid()));
    }

    static void writeResource(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir());
        std::ofstream(dir() / (name + ".json")) << text;
    }

    static void Install(const std::map<std::string, std::string>& texts) {
        previousFolder() = Resources::DataFolder();
        Resources::SetDataFolder(dir());
        Load(texts);
    }
    // Replaces the installed texts with these.
    static void Load(const std::map<std::string, std::string>& texts) {
        writeResource("Translation_File_en_EN", nlohmann::json(texts).dump());
        Translation::LoadTranslationFromFile();
    }
    static void Remove() {
        Resources::SetDataFolder(previousFolder());
        std::filesystem::remove_all(dir());
    }

    // Short position labels as the app shows them.
    static std::map<std::string, std::string> positionLabels() {
        return {{"gvx-pos-gk", "GK"}, {"gvx-pos-d", "D"},  {"gvx-pos-dm", "DM"}, {"gvx-pos-m", "M"},
                {"gvx-pos-am", "AM"}, {"gvx-pos-f", "F"},  {"gvx-pos-r", "R"},   {"gvx-pos-l", "L"},
                {"gvx-pos-c", "C"},   {"playerdesc-keeper", "Goalkeeper"}};
    }

private:
    static std::filesystem::path& previousFolder() {
        static std::filesystem::path folder;
        return folder;
    }
};

// The base of a suite whose tests read the short position labels.
class PositionLabelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestTranslations::Install(TestTranslations::positionLabels()); }
    static void TearDownTestSuite() { TestTranslations::Remove(); }
};
