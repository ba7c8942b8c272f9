#pragma once
// Installs an English translation resource for one test process: writes it to
// a folder of its own and makes that folder the installation data folder.
#include "app/core/Translation.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

class TestTranslations : public ::testing::Environment {
public:
    explicit TestTranslations(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}

    static std::filesystem::path dir() {
        return std::filesystem::temp_directory_path() / ("matchday_translations_" + std::to_string(::getpid()));
    }

    static void writeResource(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir());
        std::ofstream(dir() / (name + ".json")) << text;
    }

    void SetUp() override {
        writeResource("Translation_File_en_EN", nlohmann::json(texts_).dump());
        Resources::SetDataFolder(dir());
        Translation::LoadTranslationFromFile();
    }
    void TearDown() override { std::filesystem::remove_all(dir()); }

    // Short position labels as the app shows them.
    static std::map<std::string, std::string> positionLabels() {
        return {{"gvx-pos-gk", "GK"}, {"gvx-pos-d", "D"},  {"gvx-pos-dm", "DM"}, {"gvx-pos-m", "M"},
                {"gvx-pos-am", "AM"}, {"gvx-pos-f", "F"},  {"gvx-pos-r", "R"},   {"gvx-pos-l", "L"},
                {"gvx-pos-c", "C"},   {"playerdesc-keeper", "Goalkeeper"}};
    }

private:
    std::map<std::string, std::string> texts_;
};
