/*
 * Turns a MatchResult into a full text report, a JSON object or a single summary line, and the
 * results of many matches into means. The reports only read the result, and the flags `trace` and
 * `hash` add the state list and the trace hash. For means, MeansTally collects plain sums match by
 * match, and the division happens on a copy just before output. Index 0 of the sides is home and 1
 * is away throughout.
 */
#include "MatchReport.h"

#include <cinttypes>
#include <cstdio>

namespace matchrun {

namespace {

using ME::TeamID;

// Cuts its result at 511 characters. The arguments go straight to snprintf, so strings must be
// passed as c_str() and each type must fit its format sign.
std::string format(const char* fmt, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, fmt, args...);
    return buffer;
}

// Always 16 digits with leading zeros: 255 gives 00000000000000ff. It stays text in JSON too,
// where many readers would round a number this large.
std::string hashText(std::uint64_t hash) { return format("%016" PRIx64, hash); }

// "2 - 1", with the shoot-out in brackets when there was one.
std::string scoreText(const MatchResult& r) {
    std::string s = format("home %d - %d away", r.sides[0].score, r.sides[1].score);
    if (r.shootout) s += format(" (shoot-out %d - %d)", r.sides[0].shootout, r.sides[1].shootout);
    return s;
}

// The index is the position in periodScores, in the order the periods end.
const char* periodEndName(std::size_t i) {
    static const char* names[] = {"half time", "full time", "extra-time half time", "after extra time"};
    return i < 4 ? names[i] : "period end";
}

// The final whistle wins over a stop reason; with neither, the run ended because it was told to.
std::string endText(const MatchResult& r) {
    if (r.finished) return "final whistle";
    if (!r.stop.empty()) return "stopped at " + stateName(r.stopState) + ": " + r.stop;
    return "stopped as asked";
}

// One side's object, which jsonReport places under "statistics".
nlohmann::json figuresJson(const SideFigures& f) {
    return {{"score", f.score},         {"shootout", f.shootout},       {"possession", f.possession},
            {"shots", f.shots},         {"shotsOnTarget", f.shotsOnTarget}, {"corners", f.corners},
            {"fouls", f.fouls},         {"offsides", f.offsides},       {"yellowCards", f.yellowCards},
            {"redCards", f.redCards}};
}

}  // namespace

// Drops the fraction and never turns minutes into hours: 2745.9 gives 45:45 and 7200 gives 120:00.
std::string clockText(float clockSeconds) {
    const int s = static_cast<int>(clockSeconds);
    return format("%02d:%02d", s / 60, s % 60);
}

// Builds the report from top to bottom. Events that did not happen leave no line, while the score
// and the statistics table are there for any match.
std::string textReport(const MatchResult& r, bool trace, bool hash) {
    std::string out = format("match of the built-in fixture, seed %d\n", r.seed);
    out += format("states written: %zu (%zu message bytes)\n", r.messages, r.messageBytes);
    if (trace)
        for (const StateLine& s : r.states)
            out += format("  %8.2f s  %s  %-32s %s in play\n", s.time, clockText(s.clock).c_str(),
                          stateName(s.engineState).c_str(), sideName(s.teamInPlay));
    out += "score: " + scoreText(r) + "\n";
    // Entry 1, full time, would only repeat the final score, so it is shown just when extra time
    // followed. Two entries without extra time print half time alone; four with it print all four.
    for (std::size_t i = 0; i < r.periodScores.size() && i < 4; ++i)
        if (i != 1 || r.extraTime)
            out += format("  %s: %d - %d\n", periodEndName(i), r.periodScores[i][0], r.periodScores[i][1]);
    if (r.extraTime) out += "  extra time played\n";
    for (const Goal& g : r.goals) {
        out += format("goal %s %s  %s #%d", clockText(g.clock).c_str(), sideName(g.side),
                      g.ownGoal ? "own goal by" : "scorer", g.scorer);
        // Zero or less stands for no assist. The JSON report passes the number on as it is.
        if (g.assister > 0) out += format(", assist #%d", g.assister);
        out += "\n";
    }
    for (const Card& c : r.cards)
        out += format("%s card %s %s #%d\n", c.red ? "red" : "yellow", clockText(c.clock).c_str(), sideName(c.side),
                      c.player);
    for (const Injury& i : r.injuries)
        out += format("injury %s %s #%d (injury %d, %d days)\n", clockText(i.clock).c_str(), sideName(i.side), i.player,
                      i.injuryId, i.days);
    for (const Substitution& s : r.substitutions)
        out += format("substitution %s %s #%d on for #%d\n", clockText(s.clock).c_str(), sideName(s.side),
                      s.playerOn, s.playerOff);
    for (const ResultText& t : r.interactionTexts) out += format("interaction %8.2f s  %s\n", t.time, t.text.c_str());
    out += "statistics            home   away\n";
    // Casts whatever the getter returns to int, because %5d reads an int.
    auto row = [&](const char* name, auto get) {
        out += format("  %-18s %5d  %5d\n", name, static_cast<int>(get(r.sides[0])), static_cast<int>(get(r.sides[1])));
    };
    // Apart from the other rows because it is a percentage, rounded to a whole number: 54.6 prints
    // as 55%.
    out += format("  %-18s %4.0f%%  %4.0f%%\n", "possession", r.sides[0].possession, r.sides[1].possession);
    row("shots", [](const SideFigures& f) { return f.shots; });
    row("shots on target", [](const SideFigures& f) { return f.shotsOnTarget; });
    row("corners", [](const SideFigures& f) { return f.corners; });
    row("fouls", [](const SideFigures& f) { return f.fouls; });
    row("offsides", [](const SideFigures& f) { return f.offsides; });
    row("yellow cards", [](const SideFigures& f) { return f.yellowCards; });
    row("red cards", [](const SideFigures& f) { return f.redCards; });
    if (hash) out += "trace hash: " + hashText(r.hash) + "\n";
    // A match that was stopped without a reason gets no closing line here; summaryLine does say
    // so, through endText.
    if (r.finished) out += "final whistle\n";
    else if (!r.stop.empty()) out += "the match stops at " + stateName(r.stopState) + ": " + r.stop + "\n";
    if (r.errorLines > 0) out += format("%ld engine error line(s) were logged on stderr\n", r.errorLines);
    return out;
}

// The lists are created as arrays before they are filled, so an empty one reads [] and not null.
// "stop", "traceHash", "shootoutScore" and "states" are present only when they apply, so readers
// must test for them.
nlohmann::json jsonReport(const MatchResult& r, bool trace, bool hash) {
    nlohmann::json j;
    j["seed"] = r.seed;
    j["finished"] = r.finished;
    // Depends on the reason alone, not on whether the match finished.
    if (!r.stop.empty()) j["stop"] = {{"state", r.stopState}, {"stateName", stateName(r.stopState)}, {"reason", r.stop}};
    j["errorLines"] = r.errorLines;
    j["messages"] = r.messages;
    j["messageBytes"] = r.messageBytes;
    if (hash) j["traceHash"] = hashText(r.hash);
    j["score"] = {{"home", r.sides[0].score}, {"away", r.sides[1].score}};
    j["periodScores"] = nlohmann::json::array();
    // Lists each period end, full time included, without the text report's selection; the position
    // tells the period.
    for (const auto& s : r.periodScores) j["periodScores"].push_back({{"home", s[0]}, {"away", s[1]}});
    j["extraTime"] = r.extraTime;
    j["shootout"] = r.shootout;
    if (r.shootout) j["shootoutScore"] = {{"home", r.sides[0].shootout}, {"away", r.sides[1].shootout}};
    j["goals"] = nlohmann::json::array();
    for (const Goal& g : r.goals)
        j["goals"].push_back({{"side", sideName(g.side)}, {"scorer", g.scorer}, {"assister", g.assister},
                              {"ownGoal", g.ownGoal}, {"clock", g.clock}, {"clockText", clockText(g.clock)}});
    j["cards"] = nlohmann::json::array();
    for (const Card& c : r.cards)
        j["cards"].push_back({{"side", sideName(c.side)}, {"player", c.player}, {"card", c.red ? "red" : "yellow"},
                              {"clock", c.clock}});
    j["injuries"] = nlohmann::json::array();
    for (const Injury& i : r.injuries)
        j["injuries"].push_back({{"side", sideName(i.side)}, {"player", i.player}, {"injury", i.injuryId},
                                 {"days", i.days}, {"clock", i.clock}});
    j["substitutions"] = nlohmann::json::array();
    for (const Substitution& s : r.substitutions)
        j["substitutions"].push_back(
            {{"side", sideName(s.side)}, {"playerOn", s.playerOn}, {"playerOff", s.playerOff}, {"clock", s.clock}});
    j["interactionTexts"] = nlohmann::json::array();
    for (const ResultText& t : r.interactionTexts) j["interactionTexts"].push_back({{"time", t.time}, {"text", t.text}});
    j["statistics"] = {{"home", figuresJson(r.sides[0])}, {"away", figuresJson(r.sides[1])}};
    // Without the trace the key is absent, which differs from a trace with no states.
    if (trace) {
        j["states"] = nlohmann::json::array();
        for (const StateLine& s : r.states)
            j["states"].push_back({{"time", s.time}, {"clock", s.clock}, {"period", s.period},
                                   {"state", s.engineState}, {"stateName", stateName(s.engineState)},
                                   {"teamInPlay", sideName(s.teamInPlay)}});
    }
    return j;
}

// Ends without a newline, which is left to the caller. Only the home side's possession is printed.
std::string summaryLine(const MatchResult& r, bool hash) {
    std::string line = format("seed %d  %d-%d", r.seed, r.sides[0].score, r.sides[1].score);
    if (r.shootout) line += format(" (pens %d-%d)", r.sides[0].shootout, r.sides[1].shootout);
    line += format("  shots %d-%d  possession %.0f%%  states %zu", r.sides[0].shots, r.sides[1].shots,
                   r.sides[0].possession, r.messages);
    if (hash) line += "  hash " + hashText(r.hash);
    line += "  " + endText(r);
    if (r.errorLines > 0) line += format("  (%ld error lines)", r.errorLines);
    return line;
}

// Adds both sides together, so a 2-1 match adds 3 goals, and a match with 3 yellow cards and 1 red
// adds 4 cards. A match that stopped early counts in full and weighs on the means like any other.
void MeansTally::Add(const MatchResult& r) {
    for (const SideFigures& f : r.sides) {
        goals += f.score;
        shots += f.shots;
        onTarget += f.shotsOnTarget;
        corners += f.corners;
        fouls += f.fouls;
        cards += f.yellowCards + f.redCards;
    }
    states += static_cast<double>(r.messages);
    finished += r.finished ? 1 : 0;
    ++matches;
}

namespace {

// The sums divided by the number of matches; all 0 for none.
MeansTally means(const MeansTally& sums) {
    // Works on a copy, so the caller's tally keeps its sums and can take further matches.
    MeansTally m = sums;
    // Dividing by zero matches would turn the zeros into NaN.
    if (m.matches == 0) return m;
    const double n = static_cast<double>(m.matches);
    // Leaves out `finished`, which is reported as a count and not as a mean. Goals of 7 over 2
    // matches become 3.5.
    for (double* v : {&m.goals, &m.shots, &m.onTarget, &m.corners, &m.fouls, &m.cards, &m.states}) *v /= n;
    return m;
}

// Lets the overloads for a whole list share the running tally's arithmetic, so both ways give the
// same means.
MeansTally tally(const std::vector<MatchResult>& results) {
    MeansTally t;
    for (const MatchResult& r : results) t.Add(r);
    return t;
}

}  // namespace

// `finished` is held as a floating-point sum, hence %.0f for a whole count.
std::string meansReport(const MeansTally& sums) {
    const MeansTally m = means(sums);
    return format("means over %zu matches (both sides together): goals %.2f  shots %.2f  on target %.2f  corners %.2f"
                  "  fouls %.2f  cards %.2f  states %.1f; %.0f of them reached the final whistle\n",
                  m.matches, m.goals, m.shots, m.onTarget, m.corners, m.fouls, m.cards, m.states, m.finished);
}

// Gives the means unrounded, unlike the text with its one or two decimals.
nlohmann::json meansJson(const MeansTally& sums) {
    const MeansTally m = means(sums);
    return {{"matches", m.matches}, {"goals", m.goals},   {"shots", m.shots},   {"shotsOnTarget", m.onTarget},
            {"corners", m.corners}, {"fouls", m.fouls},   {"cards", m.cards},   {"states", m.states},
            {"finished", m.finished}};
}

std::string meansReport(const std::vector<MatchResult>& results) { return meansReport(tally(results)); }

nlohmann::json meansJson(const std::vector<MatchResult>& results) { return meansJson(tally(results)); }

// Indents every line but the first, which continues whatever the caller has already written:
// "a\nb" with two spaces gives "a\n  b". Empty text stays empty.
std::string indented(const std::string& text, const std::string& indent) {
    std::string out;
    std::size_t from = 0;
    // The equal sign matters for text that ends in a newline: "a\n" comes round once more with
    // from = 2, the text's size, where substr gives an empty string. The result then ends in a
    // line holding only the indent.
    while (from <= text.size()) {
        const std::size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // from is 0 only on the first line; after any newline, even one at the very start, it is
        // at least 1.
        if (from > 0) out += '\n';
        if (from > 0) out += indent;
        out += line;
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return out;
}

}  // namespace matchrun
