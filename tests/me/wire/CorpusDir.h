#pragma once
// Where the committed seed inputs of the state readers' fuzz tests live.
// The tests run in the project folder. Next to this file is the first
// choice; a compiler cache that rewrites paths relative to the build folder
// leaves __FILE__ relative to that folder, which from the project folder
// names nothing, so then the folder is taken from the project folder.
#include <filesystem>

namespace corpus_dir {

inline std::filesystem::path corpusDir() {
    const std::filesystem::path beside = std::filesystem::path(__FILE__).parent_path() / "corpus";
    if (beside.is_absolute() || std::filesystem::exists(beside)) return beside;
    return std::filesystem::path("tests") / "me" / "wire" / "corpus";
}

}  // namespace corpus_dir
