/*
 * Builds and takes down the root that owns one match and the parts it runs on, and serves the
 * helpers that look the current root up. The constructors run their steps inside buildOrUndo:
 * makeParts creates the members and makes the root current, createPlaces turns the set-up's
 * dimensions into landmarks, and the match is initialised last, once all that stands. The current
 * root is a per-thread static that RunningEngine and EngineHooks::current use. The remaining
 * methods are position tests on the pitch and weighted picks that draw from the root's generator.
 */
#include "me/flow/cSoccerEngine.h"

#include "me/flow/SeController.h"
#include "me/pitch/RunningEngine.h"
#include "me/setup/SeFixtureInfo.h"

#include <stdexcept>
#include <string>

namespace ME {

// One pointer per thread, so matches simulated on different threads do not replace each other's
// current root. Code that hops threads finds null or another root here.
thread_local cSoccerEngine* cSoccerEngine::instance = nullptr;

const std::vector<std::pair<std::string, float>> cSoccerEngine::skillSkews = {
    {"aerialAbility", 1.5f}, {"aggression", 1.5f},   {"composure", 1.5f},     {"concentration", 1.5f},
    {"control", 1.5f},       {"corners", 1.5f},      {"creativity", 1.5f},    {"crossing", 1.5f},
    {"dribbling", 1.5f},     {"finishing", 1.5f},    {"flair", 1.5f},         {"freekicks", 1.5f},
    {"leadership", 1.5f},    {"longPassing", 1.5f},  {"longshots", 1.5f},     {"marking", 1.5f},
    {"movement", 1.5f},      {"pace", 1.5f},         {"passing", 1.5f},       {"penalties", 1.5f},
    {"positioning", 1.5f},   {"stamina", 1.5f},      {"strength", 1.5f},      {"tackling", 1.5f},
    {"workrate", 1.5f},      {"commandOfArea", 1.5f}, {"distribution", 1.5f}, {"handling", 1.5f},
    {"oneOnOnes", 1.5f},     {"savingPenalties", 1.5f}, {"shotStopping", 1.5f}};

// Falls back to the headless hooks when this thread has no root, so callers need no null check.
const EngineHooks& EngineHooks::current() { return cSoccerEngine::hooksOf(cSoccerEngine::instance); }

namespace {
// The root of the match when it has one, else the root built last here.
cSoccerEngine* rootOf(const cMatch* match) {
    // A match that has no root set yet falls back to the current one too, not only a null match.
    return match && match->soccerEngine ? match->soccerEngine : cSoccerEngine::instance;
}
}  // namespace

cRand& RunningEngine::generator(const char* who, const cMatch* of) {
    cSoccerEngine* engine = rootOf(of);
    // The second test matters while a root is being built: makeParts publishes the root before its
    // generator exists.
    if (!engine || !engine->rand)
        throw std::logic_error(std::string(who) + ": no engine root with a generator is set up");
    return *engine->rand;
}

cPlaces& RunningEngine::places(const char* who, const cMatch* of) {
    cSoccerEngine* engine = rootOf(of);
    if (!engine || !engine->places) throw std::logic_error(std::string(who) + ": no engine root with places is set up");
    return *engine->places;
}

// Returns null without a root or a match, unlike generator and places, which throw.
cMatch* RunningEngine::match() { return cSoccerEngine::instance ? cSoccerEngine::instance->match.get() : nullptr; }

// A match that made itself current wins over the one owned by the current root, and the two can
// differ.
cMatch* RunningEngine::simulatedMatch() { return cMatch::instance ? cMatch::instance : match(); }

cSoccerEngine::cSoccerEngine(int seed, SeController* controller, EngineHooks hooks_) : hooks(std::move(hooks_)) {
    buildClient(seed, controller, false);
}

cSoccerEngine::cSoccerEngine(int seed, SeController* controller, OnlineClient, EngineHooks hooks_)
    : hooks(std::move(hooks_)) {
    buildClient(seed, controller, true);
}

// A root whose building throws is taken down as the destructor would take it
// down (the match first, while the rest it reaches stands), and the root and
// the match that were current before it are current again: nothing may reach
// the half-built ones through the statics. A match that got as far as making
// itself current let go of its static as it went.
template <class Build>
void cSoccerEngine::buildOrUndo(Build&& build) {
    // Both statics are read before building starts, since makeParts overwrites the root's.
    cSoccerEngine* const before = instance;
    cMatch* const matchBefore = cMatch::instance;
    try {
        build();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the match has to
        // be released here, before the members it may reach are destroyed.
        match.reset();
        // If the throw came before makeParts set the static, it still names the former root and is
        // left alone.
        if (instance == this) instance = before;
        if (!cMatch::instance) cMatch::instance = matchBefore;
        throw;
    }
}

void cSoccerEngine::makeParts(int seed, SeFixtureInfo::SeFixtureInfoData* fixtureInfo) {
    places = std::make_unique<cPlaces>();
    fillWeightTables();
    // Published before the later parts are made, so whatever they look up through the static finds
    // this root and not the previous one.
    instance = this;
    rand = std::make_unique<cRand>(seed);
    matchSetup = std::make_unique<cMatchSetup>();
    matchStats = std::make_unique<cMatchStats>(fixtureInfo);
    injuries = std::make_unique<cInjuries>();
    // cInjuries draws through this back pointer and throws without it.
    injuries->soccerEngine = this;
    match = std::make_unique<cMatch>();
}

void cSoccerEngine::buildClient(int seed, SeController* controller, bool online) {
    // The order matters: makeParts creates the match that setClientMode acts on and the set-up
    // that createPlaces reads, and init comes last because it is handed the root.
    buildOrUndo([&] {
        seController = controller;
        makeParts(seed, nullptr);
        if (online) match->setClientMode();
        createPlaces();
        // Without a scene controller (tools and tests) the root stands bare: its
        // match is made but not initialised.
        if (controller) match->init(matchSetup.get(), this);
    });
}

cSoccerEngine::cSoccerEngine(int seed, const SeFixtureInfo& fixture, ServerSide* serverPlug_, EngineHooks hooks_)
    : hooks(std::move(hooks_)) {
    // Checked outside buildOrUndo because nothing has been changed yet that would need undoing.
    if (!fixture.fixtureInfo) throw std::invalid_argument("cSoccerEngine: the match record holds no fixture");
    buildOrUndo([&] {
        serverPlug = serverPlug_;
        makeParts(seed, fixture.fixtureInfo.get());
        // The match reads its view and mode settings from a scene controller; the
        // server has none, so it gets one that holds only the defaults.
        detachedController = std::make_unique<SeController>();
        // Has to be set before init, which is when the match reads its settings. The root owns the
        // controller; the match gets a plain pointer.
        match->seController = detachedController.get();
        // Simulated here and written out for the clients.
        match->setServerMode();
        createPlaces();
        match->init(matchSetup.get(), fixture, this);
    });
}

// Without the explicit reset, members would go in reverse order of declaration, and the generator,
// injuries, set-up and statistics would be destroyed before the match. The static becomes null
// afterwards; an older root that is still alive is not made current again.
cSoccerEngine::~cSoccerEngine() {
    // The match and its persons go first, while the root they reach stands.
    match.reset();
    // Nothing may reach a destroyed root through the static.
    if (instance == this) instance = nullptr;
}

void cSoccerEngine::fillWeightTables() {
    celebrationChances = {
        {celebTypes::KNEE_SLIDE, KNEE_SLIDE_CHANCE},
        {celebTypes::CHEST_SLIDE, CHEST_SLIDE_CHANCE},
        {celebTypes::ARM_UP, ARM_UP_CHANCE},
        {celebTypes::FIST_BOB, FIST_BOB_CHANCE},
        {celebTypes::HANDS_OUT, HANDS_OUT_CHANCE},
        {celebTypes::POINT_TO_SKY, POINT_TO_SKY_CHANCE},
        {celebTypes::CAN_YOU_HEAR_ME, CAN_YOU_HEAR_ME_CHANCE},
        {celebTypes::AEROPLANE, AEROPLANE_CHANCE},
        {celebTypes::HEART, HEART_CHANCE},
        {celebTypes::HANDS_BEHIND_HEAD, HANDS_BEHIND_HEAD_CHANCE},
        {celebTypes::SHUSH, SHUSH_CHANCE},
        {celebTypes::TELEPHONE, TELEPHONE_CHANCE},
        {celebTypes::SUCK_THUMB, SUCK_THUMB_CHANCE},
    };
    // Seven weights of 1.0 match TOTAL_FLOURISH_CHANCE of 7.0; the background table below does the
    // same with its own total.
    flourishChances = {
        {flourishTypes::CHEERING, FLOURISH_CHEERING_CHANCE},
        {flourishTypes::CLAPPING, FLOURISH_CLAPPING_CHANCE},
        {flourishTypes::FIST_PUMP, FLOURISH_FIST_PUMP_CHANCE},
        {flourishTypes::FLEX, FLOURISH_FLEX_CHANCE},
        {flourishTypes::NUMBER1, FLOURISH_NUMBER1_CHANCE},
        {flourishTypes::KISS_FINGER, FLOURISH_KISS_FINGER_CHANCE},
        {flourishTypes::MEXICAN_WAVE, FLOURISH_MEXICAN_WAVE_CHANCE},
    };
    backGroundFlourishChances = {
        {backgroundFlourishTypes::ARMS_UP, BACKGROUND_FLOURISH_ARMS_UP_CHANCE},
        {backgroundFlourishTypes::ARMS_OUT, BACKGROUND_FLOURISH_ARMS_OUT_CHANCE},
        {backgroundFlourishTypes::PUMP, BACKGROUND_FLOURISH_PUMP_CHANCE},
        {backgroundFlourishTypes::FIST_PUMP, BACKGROUND_FLOURISH_FIST_PUMP_CHANCE},
        {backgroundFlourishTypes::CLAPPING, BACKGROUND_FLOURISH_CLAPPING_CHANCE},
        {backgroundFlourishTypes::POINT_SKY, BACKGROUND_FLOURISH_POINT_SKY_CHANCE},
        {backgroundFlourishTypes::FINGER_POINT, BACKGROUND_FLOURISH_FINGER_POINT_CHANCE},
    };
}

// Needs places and matchSetup to exist. The origin is the centre spot, and in each pair index 0 is
// the end at x = -52 and index 1 the end at x = 52. Length and width come from the class
// constants, while box, goal and tunnel sizes come from the set-up.
void cSoccerEngine::createPlaces() {
    const cMatchSetup::cDimensions& d = matchSetup->dimensions;
    cPlaces& p = *places;
    const float halfLength = pitchHalfLength;
    const float halfWidth = pitchHalfWidth;

    p.topCorner = {makeRef<v3d>(-halfLength, -halfWidth, 0.0f), makeRef<v3d>(halfLength, -halfWidth, 0.0f)};
    p.bottomCorner = {makeRef<v3d>(-halfLength, halfWidth, 0.0f), makeRef<v3d>(halfLength, halfWidth, 0.0f)};
    p.corner = makeRef<v3d>(halfLength, halfWidth, 0.0f);
    p.goal = {makeRef<v3d>(-halfLength, 0.0f, 0.0f), makeRef<v3d>(halfLength, 0.0f, 0.0f)};
    p.penaltySpot = {makeRef<v3d>(-halfLength + d.penaltyspot, 0.0f, 0.0f),
                     makeRef<v3d>(halfLength - d.penaltyspot, 0.0f, 0.0f)};
    // The default penalty target lies beyond the goal line by half the goal's vz, not on the line.
    const float behindLine = d.goal->vz / 2.0f;
    p.penaltyTargetDefault = {makeRef<v3d>(-(halfLength + behindLine), 0.0f, 0.0f),
                              makeRef<v3d>(halfLength + behindLine, 0.0f, 0.0f)};

    const float paDepth = d.penaltyarea.x;
    const float paHalf = d.penaltyarea.y / 2.0f;
    // Both boxes are given the corner with the larger x and y first. With a depth of 16, for
    // example, box 0 would span x from -52 to -36 and box 1 from 36 to 52.
    p.penaltyArea = {cRect(makeRef<v3d>(-halfLength + paDepth, paHalf, 0.0f), makeRef<v3d>(-halfLength, -paHalf, 0.0f)),
                     cRect(makeRef<v3d>(halfLength, paHalf, 0.0f), makeRef<v3d>(halfLength - paDepth, -paHalf, 0.0f))};
    const float gaDepth = d.goalarea.x;
    const float gaHalf = d.goalarea.y / 2.0f;
    p.sixYardBox = {cRect(makeRef<v3d>(-halfLength + gaDepth, gaHalf, 0.0f), makeRef<v3d>(-halfLength, -gaHalf, 0.0f)),
                    cRect(makeRef<v3d>(halfLength, gaHalf, 0.0f), makeRef<v3d>(halfLength - gaDepth, -gaHalf, 0.0f))};

    // Half the goal's vy to either side of the centre line; the front post is the one at negative
    // y at both ends.
    const float postY = d.goal->vy / 2.0f;
    p.frontPost = {makeRef<v3d>(-halfLength, -postY, 0.0f), makeRef<v3d>(halfLength, -postY, 0.0f)};
    p.backPost = {makeRef<v3d>(-halfLength, postY, 0.0f), makeRef<v3d>(halfLength, postY, 0.0f)};
    p.frontPenaltyArea = {makeRef<v3d>(-halfLength, -paHalf, 0.0f), makeRef<v3d>(halfLength, -paHalf, 0.0f)};
    p.backPenaltyArea = {makeRef<v3d>(-halfLength, paHalf, 0.0f), makeRef<v3d>(halfLength, paHalf, 0.0f)};

    p.tunnel(makeRef<v3d>(d.tunnel->vx, d.tunnel->vy, d.tunnel->vz));
    // The far end is 15 metres further towards negative y, away from the pitch when the tunnel
    // lies on that side.
    p.tunnelEnd = makeRef<v3d>(d.tunnel->vx, d.tunnel->vy - 15.0f, d.tunnel->vz);
    p.bench = {makeRef<v3d>(-6.2f, -50.0f, 0.0f), makeRef<v3d>(6.2f, -50.0f, 0.0f)};
}

void cSoccerEngine::InitSubEntrancePlaces(int numToCreate) {
    std::vector<Ref<v3d>> entrances;
    // The points run along x at 0.5, 2.0, 3.5 and so on, half a metre outside the touchline at y =
    // -39. A count of zero or less leaves the list empty.
    for (int i = 0; i < numToCreate; ++i)
        entrances.push_back(makeRef<v3d>(0.5f + 1.5f * static_cast<float>(i), -39.5f, 0.0f));
    places->subEntrance = std::move(entrances);
}

TeamID cSoccerEngine::otherTeam(TeamID homeAway) {
    return homeAway == TeamID::HOME ? TeamID::AWAY : TeamID::HOME;
}

namespace {
// Strictly inside rect after mirroring pos into the frame of a side with this goal direction.
bool strictlyInside(v3d* pos, int goalDirection, const cRect& rect) {
    // Both axes are flipped, which is a half turn about the centre spot. With direction -1 the
    // point (-45, 5) becomes (45, -5), so one box at the positive end serves both sides. A
    // direction of 0 is treated like a negative one.
    float x = goalDirection > 0 ? pos->vx : -pos->vx;
    float y = goalDirection > 0 ? pos->vy : -pos->vy;
    // Relies on topLeft holding the smaller x and y. Points exactly on an edge count as outside.
    return rect.topLeft->vx < x && x < rect.bottomRight->vx && rect.topLeft->vy < y && y < rect.bottomRight->vy;
}
}  // namespace

bool cSoccerEngine::inPenaltyArea(v3d* pos, int goalDirection) const {
    // Index 1 is the box at the positive end, the one strictlyInside mirrors positions towards;
    // index 0 would give the wrong answer for both directions.
    return strictlyInside(pos, goalDirection, places->penaltyArea[1]);
}

bool cSoccerEngine::InSixYardBox(v3d* pos, int goalDirection) const {
    return strictlyInside(pos, goalDirection, places->sixYardBox[1]);
}

bool cSoccerEngine::isOnPitch(v3d* pos, float delta) {
    // With a delta of 1 the limits are 51 and 38; with 0 a point exactly on a line is already off
    // the pitch.
    float xLimit = pitchHalfLength - delta;
    float yLimit = pitchHalfWidth - delta;
    return -xLimit < pos->vx && pos->vx < xLimit && -yLimit < pos->vy && pos->vy < yLimit;
}

namespace {
// Walks the running sum until it passes the scaled draw. For celebrations a draw of 0.35 gives r =
// 3.43; the sums 1, 2 and 3 are too small and 4 exceeds it, so the fourth entry, FIST_BOB, is
// picked.
template <class T>
T weightedPick(cRand& rand, const std::vector<std::pair<T, float>>& table, float total, T fallback) {
    float r = rand.Float() * total;
    float sum = 0.0f;
    for (const auto& [type, weight] : table) {
        sum += weight;
        if (r < sum) return type;
    }
    // Reached when r is not below the final sum, for instance when rounding leaves the added
    // floats slightly short of total.
    return fallback;
}
}  // namespace

cSoccerEngine::celebTypes cSoccerEngine::GetRandomCelebration() {
    // Takes one number from the generator that the match also uses, so an extra or missing call
    // shifts later draws for the same seed.
    return weightedPick(*rand, celebrationChances, TOTAL_CELEBRATION_CHANCE, celebTypes::FIST_BOB);
}

cSoccerEngine::flourishTypes cSoccerEngine::GetRandomFlourish() {
    return weightedPick(*rand, flourishChances, TOTAL_FLOURISH_CHANCE, flourishTypes::CHEERING);
}

cSoccerEngine::backgroundFlourishTypes cSoccerEngine::GetRandomBackgroundFlourish() {
    return weightedPick(*rand, backGroundFlourishChances, TOTAL_BACKGROUND_FLOURISH_CHANCE,
                        backgroundFlourishTypes::ARMS_UP);
}

}  // namespace ME
