#pragma once
// A runtime test with a data folder of its own, made empty for each test in
// the temporary folder and removed after it; files are written with Write.
#include "platform/Resources.h"
#include "platform/RuntimeFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class DataFolderTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("platform-data-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previous = Resources::DataFolder();
        Resources::SetDataFolder(folder);
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        Resources::SetDataFolder(previous);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::path p = folder / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    std::filesystem::path folder, previous;
};
