#pragma once
// The asset catalogue's index: which file holds each key's asset and which
// download labels each asset carries. It is the optional file
// "catalogue.json" of the catalogue folder:
//   { "assets": [ { "key": "BattlePassJson", "file": "BattlePassJson.json",
//                   "labels": ["Core"] }, ... ] }
// ("file" defaults to "<key>.json", "labels" to none). Without the file the
// catalogue holds every "<key>.json" of the folder and knows no labels.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueEntry {
    std::string key;
    std::string file;  // relative to the catalogue folder
    std::vector<std::string> labels;
};

class CatalogueIndex {
public:
    // Reads the index of the folder. A missing index gives an index without
    // entries (hasIndex false); a malformed one, or one naming a key or file
    // that is not a plain name, gives none with the reason in `error`.
    static std::optional<CatalogueIndex> Read(const std::filesystem::path& folder, std::string& error);

    bool hasIndex() const { return hasIndex_; }
    // The file of the key's asset; none when the index does not list the key
    // (without an index: "<key>.json" for any plain key).
    std::optional<std::filesystem::path> FileOf(std::string_view key) const;
    // The assets carrying any of the labels, in index order, each once.
    std::vector<const CatalogueEntry*> WithLabels(const std::vector<std::string>& labels) const;
    bool KnowsLabel(std::string_view label) const;

private:
    std::filesystem::path folder_;
    bool hasIndex_ = false;
    std::vector<CatalogueEntry> entries_;
};
