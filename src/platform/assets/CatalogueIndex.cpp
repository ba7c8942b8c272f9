/*
 * Reads the catalogue's index once, then answers which file holds a key and which entries carry a
 * label. Read() checks every listed key and file name before it hands out an index, and gives no
 * partial index when an entry is bad. The lookups scan the entries in file order, so of two
 * entries with the same key the first wins.
 */
#include "platform/assets/CatalogueIndex.h"

#include "platform/Resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

std::optional<CatalogueIndex> CatalogueIndex::Read(const std::filesystem::path& folder, std::string& error) {
    CatalogueIndex index;
    index.folder_ = folder;
    std::optional<std::string> text = Resources::ReadFile(folder / "catalogue.json");
    if (!text) return index;  // no index: every plain key is a file of its own
    // Set even when the asset list is empty: FileOf() then finds nothing, instead of falling back
    // to "<key>.json".
    index.hasIndex_ = true;
    try {
        nlohmann::json j = nlohmann::json::parse(*text);
        for (const nlohmann::json& a : j.at("assets")) {
            CatalogueEntry e;
            e.key = a.at("key").get<std::string>();
            // The contains() test is needed because operator[] on a const json must not be given a
            // missing key.
            e.file = a.contains("file") ? a["file"].get<std::string>() : e.key + ".json";
            if (a.contains("labels")) e.labels = a["labels"].get<std::vector<std::string>>();
            if (!Resources::IsPlainName(e.key) || !Resources::IsResourcePath(e.file)) {
                error = "the catalogue entry \"" + e.key + "\" names a key or file outside the catalogue";
                return std::nullopt;
            }
            index.entries_.push_back(std::move(e));
        }
    } catch (const std::exception& ex) {
        error = std::string("the catalogue index is malformed: ") + ex.what();
        return std::nullopt;
    }
    return index;
}

std::optional<std::filesystem::path> CatalogueIndex::FileOf(std::string_view key) const {
    // Checked before the key becomes part of a path, which matters most without an index, where
    // the caller's key names the file directly.
    if (!Resources::IsPlainName(key)) return std::nullopt;
    if (!hasIndex_) return folder_ / (std::string(key) + ".json");
    for (const CatalogueEntry& e : entries_) {
        if (e.key == key) return folder_ / e.file;
    }
    return std::nullopt;
}

// The pointers lead into entries_, so they hold only as long as this index does. An empty label
// list matches nothing.
std::vector<const CatalogueEntry*> CatalogueIndex::WithLabels(const std::vector<std::string>& labels) const {
    std::vector<const CatalogueEntry*> out;
    for (const CatalogueEntry& e : entries_) {
        for (const std::string& l : labels) {
            if (std::find(e.labels.begin(), e.labels.end(), l) != e.labels.end()) {
                out.push_back(&e);
                // One matching label is enough; going on would list an entry with two matching
                // labels twice.
                break;
            }
        }
    }
    return out;
}

bool CatalogueIndex::KnowsLabel(std::string_view label) const {
    for (const CatalogueEntry& e : entries_) {
        if (std::find(e.labels.begin(), e.labels.end(), label) != e.labels.end()) return true;
    }
    return false;
}
