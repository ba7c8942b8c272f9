#pragma once
// A data folder of a test's own: a copy of the shipped data folder (or an
// empty one) under the temporary folder, made the installation data folder
// while it lives. Files can be written, replaced or removed in it to show
// how the loaders meet broken or missing data.
#include "platform/Resources.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempDataFolder {
public:
    enum class Contents { ShippedData, Empty };

    explicit TempDataFolder(Contents contents = Contents::ShippedData) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("matchday_data_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "addressables");
        if (contents == Contents::ShippedData)
            std::filesystem::copy(TEST_DATA_DIR, path_, std::filesystem::copy_options::recursive |
                                                            std::filesystem::copy_options::overwrite_existing);
        previous_ = Resources::DataFolder();
        Resources::SetDataFolder(path_);
    }
    ~TempDataFolder() {
        Resources::SetDataFolder(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A text resource or data asset ("addressables/<key>") with this text.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / (name + ".json"), std::ios::binary) << text;
    }
    void remove(const std::string& name) const { std::filesystem::remove(path_ / (name + ".json")); }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
