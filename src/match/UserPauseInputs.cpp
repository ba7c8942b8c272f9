/*
 * Turns the inputs taken at pauses into lines of words and back, leaving the layout of the fields
 * to MatchInputWire. WordWriter and WordReader take the place of a connection: the wire code calls
 * their write and read methods field by field, so both directions have to follow the same order.
 * Writing leaves out an entry it has no kind for, while reading is strict: the first bad line
 * throws and nothing is returned.
 */
#include "match/UserPauseInputs.h"

#include "me/interaction/MatchInputWire.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace ME {

namespace {

// The connection's record, as words.
struct WordWriter {
    // Each word brings its own leading space, so the line's opening words have to be put in before
    // the first call.
    std::string out;
    void word(const std::string& w) {
        out += ' ';
        out += w;
    }
    void writeBool(bool v) { word(v ? "1" : "0"); }
    void writeByte(std::uint8_t v) { word(std::to_string(v)); }
    void writeInt(std::int32_t v) { word(std::to_string(v)); }
    // A float widens to double without loss and %a prints all its bits, so 1.5 can go out as
    // 0x1.8p+0 and readFloat gets the same value back.
    void writeFloat(float v) {
        char text[48];
        std::snprintf(text, sizeof text, "%a", static_cast<double>(v));
        word(text);
    }
};

struct WordReader {
    std::istringstream in;
    std::string take() {
        std::string w;
        if (!(in >> w)) throw UserPauseInputsError("the input's record ends early");
        return w;
    }
    // The check on *end refuses a word such as 12x, where strtoll stops early. A number too big
    // for long long comes back as its limit, which lies outside each range asked for here, so it
    // is refused too.
    long long whole(long long lo, long long hi) {
        const std::string w = take();
        char* end = nullptr;
        const long long v = std::strtoll(w.c_str(), &end, 10);
        if (w.empty() || *end != '\0' || v < lo || v > hi)
            throw UserPauseInputsError("'" + w + "' is not a whole number in range");
        return v;
    }
    bool readBool() { return whole(0, 1) == 1; }
    std::uint8_t readByte() { return static_cast<std::uint8_t>(whole(0, 255)); }
    std::int32_t readInt() { return static_cast<std::int32_t>(whole(INT32_MIN, INT32_MAX)); }
    float readFloat() {
        const std::string w = take();
        char* end = nullptr;
        const double v = std::strtod(w.c_str(), &end);
        if (w.empty() || *end != '\0') throw UserPauseInputsError("'" + w + "' is not a number");
        return static_cast<float>(v);
    }
};

template <class T>
bool writeAs(WordWriter& w, const MatchInput& input, const char* kind) {
    // The first type that fits names the kind, so a type derived from another has to be tried
    // before its base.
    const T* typed = dynamic_cast<const T*>(&input);
    if (!typed) return false;
    w.word(kind);
    MatchInputWire::write(w, typed);
    return true;
}

}  // namespace

std::string WriteUserPauseInputs(const std::vector<UserPauseInput>& inputs) {
    std::string out;
    for (const UserPauseInput& u : inputs) {
        if (!u.input) continue;
        WordWriter w;
        w.out = "input " + std::to_string(u.pauseID) + (u.side == TeamID::AWAY ? " away" : " home");
        if (!writeAs<MatchInputLongPass>(w, *u.input, "long-ball") && !writeAs<MatchInputPass>(w, *u.input, "pass") &&
            !writeAs<MatchInputShoot>(w, *u.input, "shoot") && !writeAs<MatchInputDribble>(w, *u.input, "dribble"))
            continue;
        out += w.out + '\n';
    }
    return out;
}

std::vector<UserPauseInput> ReadUserPauseInputs(std::string_view text) {
    std::vector<UserPauseInput> inputs;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A blank line with a CRLF end holds just the carriage return, which the search below
        // would take for content.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            WordReader r{std::istringstream(line)};
            if (r.take() != "input") throw UserPauseInputsError("a line starts with 'input'");
            UserPauseInput u;
            u.pauseID = r.readInt();
            const std::string side = r.take();
            if (side != "home" && side != "away") throw UserPauseInputsError("the side is 'home' or 'away'");
            u.side = side == "home" ? TeamID::HOME : TeamID::AWAY;
            const std::string kind = r.take();
            if (kind == "pass") u.input = MatchInputWire::read<MatchInputPass>(r);
            else if (kind == "long-ball") u.input = MatchInputWire::read<MatchInputLongPass>(r);
            else if (kind == "shoot") u.input = MatchInputWire::read<MatchInputShoot>(r);
            else if (kind == "dribble") u.input = MatchInputWire::read<MatchInputDribble>(r);
            else throw UserPauseInputsError("unknown kind '" + kind + "'");
            if (!u.input) throw UserPauseInputsError("the input is written as absent");
            std::string rest;
            if (r.in >> rest) throw UserPauseInputsError("'" + rest + "' follows the input's record");
            inputs.push_back(std::move(u));
        } catch (const UserPauseInputsError& e) {
            // The number counts blank and comment lines too, so it matches what an editor shows.
            throw UserPauseInputsError(std::to_string(number) + ": " + e.what());
        }
    }
    return inputs;
}

}  // namespace ME
