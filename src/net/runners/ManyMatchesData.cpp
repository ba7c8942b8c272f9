/*
 * Both directions of the text form run over the one field list in textOrder, so writing and
 * reading cannot disagree about the order.
 */
#include "net/runners/ManyMatchesData.h"

#include <array>
#include <charconv>

namespace ME {

ManyMatchesData::ManyMatchesData(std::int32_t t1Continent, std::int32_t t1Country, std::int32_t t1League,
                                 std::int32_t t1Team, std::int32_t t2Continent, std::int32_t t2Country,
                                 std::int32_t t2League, std::int32_t t2Team, std::int32_t speed, std::int32_t matches,
                                 std::int32_t t1Formation, std::int32_t t2Formation)
    : team1Continent(t1Continent), team1Country(t1Country), team1League(t1League), team1team(t1Team),
      team2Continent(t2Continent), team2Country(t2Country), team2League(t2League), team2team(t2Team),
      team1Formation(t1Formation), team2Formation(t2Formation), matchSpeed(speed), numberOfMatches(matches) {}

namespace {

// The fields in the order of the text form.
template <class Self>
auto textOrder(Self& d) {
    // Self is deduced as const for writing and as non-const for reading, which makes these
    // pointers read-only or writable. The match count comes before the speed here, while the
    // constructor takes the speed first.
    return std::array{&d.team1Continent, &d.team1Country, &d.team1League, &d.team1team,
                      &d.team2Continent, &d.team2Country, &d.team2League, &d.team2team,
                      &d.numberOfMatches, &d.matchSpeed,  &d.team1Formation, &d.team2Formation};
}

}  // namespace

std::string ManyMatchesData::SerializeData() const {
    std::string out;
    for (const std::int32_t* field : textOrder(*this)) {
        if (!out.empty()) out += ',';
        out += std::to_string(*field);
    }
    return out;
}

std::optional<ManyMatchesData> ManyMatchesData::DeserializeData(std::string_view text) {
    ManyMatchesData data;
    std::size_t start = 0;
    for (std::int32_t* field : textOrder(data)) {
        // After the last part, start is one past the end: with "1,2" the third field finds start 4
        // above size 3 and gives up.
        if (start > text.size()) return std::nullopt;
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *field);
        // Checking end refuses a part with text left over, such as "5x"; from_chars itself accepts
        // neither a blank nor a plus sign in front.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        start = comma + 1;
    }
    return data;
}

}  // namespace ME
