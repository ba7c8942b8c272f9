// The in-match tactics screen in the game's own match, against a real
// backend on loopback, in a window under a virtual X server: a new user's
// first division match reaches its half-time stop, the window shows the
// tactics panel over the held match, the script drags a bench card onto a
// pitch card and taps continue. The substitute is in the engine's line-up
// after the stop, and the headless runner, given the match's record, its
// length, the user's inputs at the pauses and the change handed over at
// the break, plays the same match to the trace hash.
#include "support/BackendProcess.h"
#include "support/FileText.h"
#include "support/GameProgram.h"
#include "support/ProgramProcess.h"
#include "support/XvfbDisplay.h"

#include "MatchRun.h"
#include "match/UserPauseInputs.h"
#include "match/record/EngineMatchRecord.h"
#include "me/flow/cMatch.h"
#include "me/flow/engineStates.h"
#include "me/setup/cInstructions.h"
#include "platform/TranslationTable.h"
#include "platform/render/Texture.h"
#include "ui/club/tactics/CardLooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <thread>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A new user from the splash to his first division match, whose pauses are
// answered by swipes up the screen; the post-match screen ends the run.
const std::string TO_THE_MATCH = gametest::NewUserUpToTheFirstPack("Rovers FC") + gametest::FIRST_PACK_CONTINUE +
                                 "on pause after 1.2 swipe 640 385 640 300 0.3\n"
                                 "once screen:PostMatchScreen after 0.3 quit\n"
                                 "at 200 quit\n";
// At the first tactics stop: a picture, the third bench card dragged onto
// the sixth pitch card (Pryce for Birch), a picture, continue; every later
// stop is continued unchanged.
constexpr const char* THE_SUBSTITUTION =
    "once tactics after 0.6 shot tactics.png\n"
    "once tactics after 1.0 swipe @tactics-bench-2 @tactics-pitch-5 0.6\n"
    "once tactics after 2.2 shot tactics-swapped.png\n"
    "once tactics after 2.6 tap @tactics-continue\n";

fs::path freshFolder(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("matchday_tactics_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<std::uint8_t> fromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<std::int32_t> numbers(const std::string& text) {
    std::vector<std::int32_t> out;
    std::istringstream in(text);
    for (std::int32_t n; in >> n;) out.push_back(n);
    return out;
}

// The program's output is searched line by line: a match writes a long
// output (its record alone is a line of many kilobytes), too long for a
// pattern search over the whole of it.
std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What follows the prefix on each line that starts with it.
std::vector<std::string> allAfter(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(out))
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
}

// What follows the prefix on the first line that starts with it.
std::optional<std::string> firstAfter(const std::string& out, const std::string& prefix) {
    for (const std::string& line : linesOf(out))
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    return std::nullopt;
}

// A short line matched whole against a pattern.
bool lineMatches(const std::string& line, const std::regex& pattern, std::smatch& m) {
    return std::regex_match(line, m, pattern);
}

render::Texture loadPng(const fs::path& file) {
    render::Texture picture(1, 1);
    const std::string png = FileText(file);
    EXPECT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()))) << file;
    return picture;
}

// A change handed to the engine, as the game printed it.
struct HandedChange {
    bool halfTime = false;
    std::size_t messages = 0;         // the state messages written before it
    int state = -1;                   // the newest state's count then
    std::vector<std::int32_t> ids;    // the line-up by player id after it
    ME::Ref<ME::cTactics> tactics;    // what the engine was given
};

std::vector<HandedChange> handedChanges(const std::string& out) {
    std::vector<HandedChange> changes;
    const std::regex taken("stop \\d+( \\(half time\\))? after (\\d+) messages at state (-?\\d+), "
                           "line-up ([-0-9 ]+), slots ([-0-9 ]+), instructions ([0-9a-f]+)");
    for (const std::string& line : allAfter(out, "match tactics taken: ")) {
        std::smatch m;
        if (!lineMatches(line, taken, m)) {
            ADD_FAILURE() << "a change line of another form: " << line;
            continue;
        }
        HandedChange c;
        c.halfTime = m[1].matched;
        c.messages = std::stoul(m[2]);
        c.state = std::stoi(m[3]);
        c.ids = numbers(m[4]);
        c.tactics = ME::makeRef<ME::cTactics>(true);
        c.tactics->lineUp->clear();
        for (std::int32_t slot : numbers(m[5])) c.tactics->lineUp->push_back(slot);
        const std::vector<std::uint8_t> inst = fromHex(m[6]);
        ME::RecordByteReader reader(inst);
        c.tactics->inst = ME::cInstructions::read(reader);
        changes.push_back(c);
    }
    return changes;
}

// The game's match to its end: its output and the folder of its pictures.
struct PlayedMatch {
    fs::path dir;
    std::string out;
    std::uint64_t hash = 0;
};

PlayedMatch playTheFirstMatch(const std::string& name, const std::string& tactics) {
    PlayedMatch played;
    BackendProcess backend;
    testsupport::XvfbDisplay display;
    played.dir = freshFolder(name);
    const fs::path script = played.dir / "script.txt";
    std::ofstream(script) << TO_THE_MATCH << tactics;
    ::setenv("DISPLAY", display.display().c_str(), 1);
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    ProgramProcess game(MATCHDAY_BINARY,
                        {"--backend", backend.baseAddress(), "--ca", backend.caFile(), "--app-data",
                         (played.dir / "app").string(), "--script", script.string(), "--shots", played.dir.string(),
                         "--match-speed", "6", "--frame-step", "0.0333333"},
                        played.dir / "out.txt");
    // The score line, once written whole.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    bool scored = false;
    while (!scored && std::chrono::steady_clock::now() < deadline) {
        played.out = game.output();
        const std::size_t at = played.out.find("\nmatch score ");
        scored = at != std::string::npos && played.out.find('\n', at + 1) != std::string::npos;
        if (!scored && !game.running()) break;
        if (!scored) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    played.out = game.output();
    EXPECT_TRUE(scored) << "the match did not end; the game wrote:\n" << played.out;
    if (const auto score = firstAfter(played.out, "match score ")) {
        const std::size_t hash = score->find(" hash ");
        if (hash != std::string::npos) played.hash = std::stoull(score->substr(hash + 6, 16), nullptr, 16);
    }
    return played;
}

// The runner's match from what the game printed: its record, its length,
// the user's inputs at the pauses, and each change put in where the game
// handed it over (a break's as the break is released, any other once the
// same messages were written and the same state is the newest; that is
// only near the game's step, so the hash is compared for breaks alone).
// The user's inputs at the pauses, as the game printed them.
std::string replayInputs(const std::string& out) {
    std::string inputs;
    for (const std::string& line : allAfter(out, "match replay input ")) inputs += "input " + line + "\n";
    return inputs;
}

struct Replayed {
    matchrun::MatchResult result;
    std::size_t handed = 0;
    std::vector<std::int32_t> lineUp;  // the engine's home line-up at the end
};

Replayed replay(const std::string& out) {
    Replayed r;
    const std::optional<std::string> recordHex = firstAfter(out, "match replay record ");
    if (!recordHex) {
        ADD_FAILURE() << "no match record";
        return r;
    }
    const std::vector<std::uint8_t> recordBytes = fromHex(*recordHex);
    ME::RecordByteReader recordReader(recordBytes);
    std::optional<ME::EngineMatchRecord> record = ME::ReadEngineMatchRecord(recordReader);
    if (!record || !record->record) {
        ADD_FAILURE() << "the match record cannot be read";
        return r;
    }
    const std::optional<std::string> lengthText = firstAfter(out, "match replay length ");
    EXPECT_TRUE(lengthText);
    const float length = lengthText ? std::strtof(lengthText->c_str(), nullptr) : 0.0f;
    const std::string inputs = replayInputs(out);
    const std::vector<HandedChange> changes = handedChanges(out);

    const std::optional<TranslationTable> texts = TranslationTable::Load(TEST_DATA_DIR, "en_EN");
    matchrun::RunOptions options;
    options.fixture = record->record;
    options.seed = record->record->fixtureInfo->seed;
    options.lengthMinutes = length;
    options.dataFolder = TEST_DATA_DIR;
    options.texts = texts ? &*texts : nullptr;
    options.user = ME::TeamID::HOME;
    options.userInputs = ME::ReadUserPauseInputs(inputs);
    std::size_t messages = 0;
    options.onMessage = [&messages](const ME::cMatch&, const ME::cState&, std::span<const std::uint8_t>) { ++messages; };
    const ME::cState* lastBreak = nullptr;
    options.onFrame = [&](ME::cMatch& match) {
        const ME::cState* newest = match.stateHistory.empty() ? nullptr : match.stateHistory.back().get();
        if (newest && r.handed < changes.size()) {
            const HandedChange& next = changes[r.handed];
            const bool atBreak = newest != lastBreak && match.halfTimeRun &&
                                 newest->prevEngineState == ME::engineStates::HALF_END_DEPART_END;
            if (atBreak) lastBreak = newest;
            if (next.halfTime ? atBreak : messages == next.messages && newest->stateCount == next.state) {
                EXPECT_TRUE(match.setTeamTactics(next.tactics.get(), ME::TeamID::HOME).success);
                ++r.handed;
            }
        }
        const auto inForce = match.getTeamTactics(ME::TeamID::HOME, true);
        r.lineUp.assign(inForce->lineUp->begin(), inForce->lineUp->end());
    };
    r.result = matchrun::playMatch(options);
    return r;
}

render::Texture loadPicture(const fs::path& file) { return loadPng(file); }

std::vector<std::int32_t> lineUpAtTheEnd(const std::string& out) {
    const std::optional<std::string> lineUp = firstAfter(out, "match home line-up at the end ");
    return lineUp ? numbers(*lineUp) : std::vector<std::int32_t>{};
}

// The cards' points the game printed: " tactics-pitch-0=x,y ...".
std::map<std::string, std::pair<int, int>> cardPoints(const std::string& line) {
    std::map<std::string, std::pair<int, int>> points;
    const std::regex point("(tactics-[a-z]+-\\d+)=(\\d+),(\\d+)");
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        std::smatch m;
        if (lineMatches(word, point, m)) points[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
    }
    return points;
}

}  // namespace

TEST(GameMatchTactics, ASubstituteDraggedOnAtHalfTimeIsOnThePitchAndTheRunnerPlaysTheSameMatch) {
    const PlayedMatch played = playTheFirstMatch("halftime", THE_SUBSTITUTION);
    const std::string& out = played.out;
    const fs::path& dir = played.dir;

    // The stop opened at half time with the kick-off's line-up.
    const std::optional<std::string> opened = firstAfter(out, "match tactics open: stop 1 (half time), line-up ");
    ASSERT_TRUE(opened) << out;
    const std::vector<std::int32_t> kickOff = numbers(*opened);
    ASSERT_EQ(kickOff.size(), 16u);
    EXPECT_EQ(kickOff[5], 105);
    EXPECT_EQ(kickOff[13], 113);

    // The change: Pryce (113) on for Birch (105), slot for slot.
    const std::vector<HandedChange> changes = handedChanges(out);
    ASSERT_EQ(changes.size(), 1u) << out;
    ASSERT_TRUE(changes[0].halfTime);
    std::vector<std::int32_t> expected = kickOff;
    std::swap(expected[5], expected[13]);
    EXPECT_EQ(changes[0].ids, expected);
    EXPECT_EQ((*changes[0].tactics->lineUp)[5], 13);
    EXPECT_EQ((*changes[0].tactics->lineUp)[13], 5);
    // The engine's line-up at the end holds the substitute on the pitch.
    const std::vector<std::int32_t> atTheEnd = lineUpAtTheEnd(out);
    ASSERT_GE(atTheEnd.size(), 11u) << out;
    EXPECT_EQ(atTheEnd[5], 113);
    EXPECT_EQ(std::count(atTheEnd.begin(), atTheEnd.begin() + 11, 105), 0);

    // The pictures: the panel over the held match (its pitch's green, the
    // cards' frames where the game said they stand), and after the drop the
    // sixth pitch card shows another player while the fifth is unchanged.
    const std::optional<std::string> pointsLine = firstAfter(out, "match tactics points");
    ASSERT_TRUE(pointsLine) << out;
    const std::map<std::string, std::pair<int, int>> points = cardPoints(*pointsLine);
    ASSERT_EQ(points.size(), 16u) << *pointsLine;
    const render::Texture before = loadPicture(dir / "tactics.png");
    const render::Texture after = loadPicture(dir / "tactics-swapped.png");
    auto at = [](const render::Texture& t, int x, int yTop) { return t.GetPixel(x, t.height() - 1 - yTop); };
    auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    const Color frame = GVX::CardLooks::FrameOf(GVX::CardConstants::PlayerCardType{});
    for (const auto& [name, p] : points) {
        // The frame's edge, just inside the card's left side (the bench's
        // cards are a little smaller; the canvas is 1080 units high).
        const float half = GVX::CardLooks::TacticsCardSize.x * 720 / 1080 * 0.5f *
                           (name.find("bench") != std::string::npos ? 0.92f : 1.0f);
        EXPECT_TRUE(near(at(before, static_cast<int>(p.first - half) + 2, p.second), frame)) << name;
    }
    const auto [p5x, p5y] = points.at("tactics-pitch-5");
    const auto [p4x, p4y] = points.at("tactics-pitch-4");
    auto differing = [&](int cx, int cy) {
        int n = 0;
        for (int y = cy - 40; y < cy + 40; ++y)
            for (int x = cx - 30; x < cx + 30; ++x) n += !near(at(before, x, y), at(after, x, y));
        return n;
    };
    EXPECT_GT(differing(p5x, p5y), 40) << "the substitute's card stands at the sixth place";
    EXPECT_LT(differing(p4x, p4y), 10) << "the fifth place keeps its card";
    // Away from the cards the pitch is the panel's green.
    int green = 0;
    for (int y = 100; y < 600; y += 10)
        for (int x = 300; x < 1000; x += 10) green += near(at(before, x, y), Color{0x2E / 255.0f, 0x7D / 255.0f, 0x32 / 255.0f, 1});
    EXPECT_GT(green, 400) << "of 3500 sampled points";

    // The runner plays the same match from what the game printed.
    const std::optional<std::string> score = firstAfter(out, "match score ");
    ASSERT_TRUE(score);
    const std::size_t answers = score->find(" answers ");
    ASSERT_NE(answers, std::string::npos) << *score;
    const std::string inputs = replayInputs(out);
    EXPECT_EQ(static_cast<std::size_t>(std::stoi(score->substr(answers + 9))), ME::ReadUserPauseInputs(inputs).size());
    const Replayed runner = replay(out);
    EXPECT_TRUE(runner.result.finished) << runner.result.stop;
    EXPECT_EQ(runner.handed, changes.size());
    EXPECT_EQ(runner.result.hash, played.hash);
    // The runner's engine brought the same substitute on.
    bool on = false;
    for (const matchrun::Substitution& sub : runner.result.substitutions) on |= sub.side == ME::TeamID::HOME;
    EXPECT_TRUE(on);
    ASSERT_GE(runner.lineUp.size(), 6u);
    EXPECT_EQ(runner.lineUp[5], 13);
}

// The "TACTICS" button in the top-right corner stops the running match for
// a change of the user's own as soon as one may start: the panel opens (no
// half time) and the substitution dragged on reaches the engine.
TEST(GameMatchTactics, TheTacticsButtonStopsTheMatchForAChangeOfTheUsersOwn) {
    const PlayedMatch played = playTheFirstMatch(
        "button", std::string("once tactics-allowed tap @tactics-button\n") +
                      "once tactics after 1.0 swipe @tactics-bench-2 @tactics-pitch-5 0.6\n"
                      "on tactics after 2.6 tap @tactics-continue\n");
    const std::string& out = played.out;
    EXPECT_NE(out.find("match tactics asked\n"), std::string::npos) << out;
    const std::optional<std::string> opened = firstAfter(out, "match tactics open: stop 1");
    ASSERT_TRUE(opened) << out;
    EXPECT_EQ(opened->rfind(", line-up ", 0), 0u) << "the first stop is the button's, not half time's: " << *opened;
    const std::vector<HandedChange> changes = handedChanges(out);
    ASSERT_GE(changes.size(), 1u) << out;
    EXPECT_FALSE(changes[0].halfTime);
    EXPECT_GE(changes[0].state, 1);
    const std::vector<std::int32_t> atTheEnd = lineUpAtTheEnd(out);
    ASSERT_GE(atTheEnd.size(), 11u) << out;
    EXPECT_EQ(atTheEnd[5], 113);
    EXPECT_EQ(std::count(atTheEnd.begin(), atTheEnd.begin() + 11, 105), 0);
}

// The panel's other buttons in the game's match: the instructions list sets
// the mentality the engine is given, the roles button lights its highlight,
// and the statistics button shows the match's statistics view in the
// panel's place until the view's close button brings the panel back.
TEST(GameMatchTactics, TheInstructionsRolesAndStatisticsButtonsAnswerAtAStop) {
    const PlayedMatch played = playTheFirstMatch(
        "buttons", std::string("once tactics-allowed tap @tactics-button\n") +
                       "once tactics after 0.8 tap @tactics-instructions\n"
                       "once tactics after 1.2 shot tactics-instructions.png\n"
                       "once tactics after 1.4 tap @tactics-instruction-4\n"
                       "once tactics after 1.7 tap @tactics-slide-close\n"
                       "once tactics after 2.0 tap @tactics-roles\n"
                       "once tactics after 2.3 shot tactics-roles.png\n"
                       "once tactics after 2.5 tap @tactics-stats\n"
                       "once tactics after 3.1 shot tactics-stats.png\n"
                       "once tactics after 3.4 tap @tactics-stats-close\n"
                       "once tactics after 3.8 shot tactics-back.png\n"
                       "on tactics after 4.3 tap @tactics-continue\n");
    const std::string& out = played.out;
    const fs::path& dir = played.dir;
    const std::vector<std::string> lines = linesOf(out);
    auto printed = [&lines](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(printed("match tactics statistics shown")) << out;
    EXPECT_TRUE(printed("match tactics statistics closed")) << out;
    // The mentality chosen from the list is what the engine was given.
    const std::vector<HandedChange> changes = handedChanges(out);
    ASSERT_GE(changes.size(), 1u) << out;
    ASSERT_TRUE(changes[0].tactics->inst);
    EXPECT_EQ(changes[0].tactics->inst->mentality.value, 4);

    // The pictures, in window pixels (the panel's canvas is 1920 x 1080
    // units on the 1280 x 720 window).
    const render::Texture instructions = loadPicture(dir / "tactics-instructions.png");
    const render::Texture roles = loadPicture(dir / "tactics-roles.png");
    const render::Texture statistics = loadPicture(dir / "tactics-stats.png");
    const render::Texture back = loadPicture(dir / "tactics-back.png");
    auto at = [](const render::Texture& t, int x, int yTop) { return t.GetPixel(x, t.height() - 1 - yTop); };
    auto near = [](const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    auto count = [&](const render::Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
        int n = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = x0; x < x1; x += 4) n += near(at(t, x, y), c);
        return n;
    };
    const Color entry{0x23 / 255.0f, 0x40 / 255.0f, 0x6B / 255.0f, 1};
    const Color highlight{0x2F / 255.0f, 0xB4 / 255.0f, 0x5A / 255.0f, 1};
    const Color pitch{0x2E / 255.0f, 0x7D / 255.0f, 0x32 / 255.0f, 1};
    // The instructions list stands in the slide on the right: five entries.
    EXPECT_GT(count(instructions, 1000, 150, 1270, 430, entry), 600) << "the list's entries are drawn";
    EXPECT_LT(count(back, 1000, 150, 1270, 430, entry), 100) << "the slide is closed again";
    // The roles button's corner lit by the highlight, which stays on.
    EXPECT_TRUE(near(at(roles, 34, 330), highlight));
    EXPECT_TRUE(near(at(back, 34, 330), highlight));
    // The statistics view stands in the panel's place (the bench's cards are
    // gone); its close brings the panel back.
    const Color frame = GVX::CardLooks::FrameOf(GVX::CardConstants::PlayerCardType{});
    EXPECT_LT(count(statistics, 1130, 150, 1230, 540, frame), 20) << "the panel is hidden";
    EXPECT_GT(count(back, 1130, 150, 1230, 540, frame), 150) << "the panel is back";
    EXPECT_GT(count(back, 300, 100, 1000, 600, pitch), 3000) << "its pitch too";
}
