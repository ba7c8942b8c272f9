#pragma once
// Reads back a line tables source file as the commentary editor writes it:
// for each array, in file order, its name and its groups (flags, mask,
// keys). Lines of other shapes are ignored, so a test compares what the file
// holds with the tables it should hold, group by group.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "me/flow/cNewComm.h"

using LineTablesFile = std::vector<std::pair<std::string, std::vector<ME::cNewComm>>>;

inline LineTablesFile ReadLineTablesText(const std::string& text) {
    static const std::regex head(R"(^    const std::vector<cNewComm> cActionCommentary::(\w+) = \{\r$)");
    static const std::regex group(R"(^        cNewComm\((-?\d+), (-?\d+), \{(.*)\}\),\r$)");
    static const std::regex key(R"re("([^"]*)")re");
    LineTablesFile tables;
    std::istringstream in(text);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, head)) {
            tables.push_back({m[1], {}});
        } else if (!tables.empty() && std::regex_match(line, m, group)) {
            std::vector<std::string> keys;
            const std::string list = m[3];
            for (std::sregex_iterator k(list.begin(), list.end(), key), end; k != end; ++k) keys.push_back((*k)[1]);
            tables.back().second.emplace_back(std::stoi(m[1]), std::stoi(m[2]), std::move(keys));
        }
    }
    return tables;
}

// The same groups in the same order: flags, mask and keys in key order.
inline void ExpectSameGroups(const std::vector<ME::cNewComm>& got, const std::vector<ME::cNewComm>& want,
                             const std::string& table) {
    ASSERT_EQ(got.size(), want.size()) << table;
    for (std::size_t g = 0; g < got.size(); ++g) {
        EXPECT_EQ(got[g].flags, want[g].flags) << table << " group " << g;
        EXPECT_EQ(got[g].mask, want[g].mask) << table << " group " << g;
        EXPECT_EQ(got[g].keys, want[g].keys) << table << " group " << g;
    }
}
