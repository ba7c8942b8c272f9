// The game's developer tools' workings, in the test process: the memory
// options and their defaults, the memory viewer's batched analyses,
// snapshots and totals, the tuning editor's table and edits, and the frame
// recorder's BMP files, the game-mode select's fetch of the sprite sheets.
// (The tools on screen, opened by their keys in the
// game, are tested as pixels in DevToolsScreens_test.cpp.)
#if MATCHDAY_DEVELOPER_TOOLS
#include "devtools/BitmapEncoder.h"
#include "devtools/GameObjectCatalogue.h"
#include "devtools/ManyMatchesDebug.h"
#include "devtools/ManyMatchesUI.h"
#include "devtools/MatchStateReference.h"
#include "devtools/MemoryOptionsPanel.h"
#include "devtools/MemoryProfiler.h"
#include "devtools/MemoryProfilerUI.h"
#include "devtools/MemoryViewerScreen.h"
#include "devtools/MemoryViewer.h"
#include "devtools/PitchDecisionObject.h"
#include "devtools/ScreenRecorder.h"
#include "devtools/TuningEditor.h"
#include "devtools/TuningSections.h"
#include "GameModeSelect.h"

#include "app/assets/AddressablesController.h"
#include "platform/AssetCatalogue.h"
#include "platform/Resources.h"
#include "platform/RuntimeFixture.h"

#include "me/setup/cMatchSetupTuning.h"
#include "me/setup/cSpaceballConfig.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using game::dev::LoadedObject;
using game::dev::MemoryViewer;
using Type = MemoryOptionType;

// The loop has to run before any panel exists. It checks that Enabled and GetMemoryOptionEnabled
// both fall back to GetDefault while the list is empty. The list is reached through a static call
// and so is shared by the process, and the later size of 2 holds only if nothing was listed before
// this test.
TEST(MemoryOptions, WithoutAPanelTheDefaultsHoldAndTheFirstPanelsSwitchesCount) {
    struct Case {
        Type type;
        bool byDefault;
        const char* label;
    };
    const Case cases[] = {{Type::SIMPLE_PLAYER_VISUALS, false, "Simple Player Visuals"},
                          {Type::DISABLE_KIT_TEXT, false, "Disable Kit Text"},
                          {Type::DISABLE_STATS, false, "Disable Stats Recording"},
                          {Type::DISABLE_AM, false, "Disable Assistant Manager"},
                          {Type::DISABLE_SUB_BENCHES, false, "Disable Sub Benches"},
                          {Type::CUTSCENE_CLEANUP, true, "Cutscenes Self Destruct"},
                          {Type::MODULAR_CUTSCENES, true, "Modular Cutscenes"},
                          {Type::MODULAR_PLAYERS, true, "Modular Players"},
                          {Type::POST_MATCH_ASSET_CLEANUP, false, "Post Match Deletion"},
                          {Type::LOWEST_GRAPHICS_QUALITY, true, "Lowest Graphics Quality"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(game::dev::MemoryOption::GetDefault(c.type), c.byDefault);
        EXPECT_EQ(game::dev::MemoryOptionsPanel::Enabled(c.type), c.byDefault);
        EXPECT_EQ(MemoryOptions::GetMemoryOptionEnabled(c.type), c.byDefault);
        EXPECT_EQ(game::dev::MemoryOption::GetTypeName(c.type), c.label);
    }
    // A value without a name comes back as its digits, so the cast 12 reads "12" instead of an
    // empty label.
    EXPECT_EQ(game::dev::MemoryOption::GetTypeName(static_cast<Type>(12)), "12");

    // Two panels start: the list grows by both, the first one's switch counts.
    game::dev::MemoryOptionsPanel first, second;
    // The two rows disagree on purpose: true in the first panel and false in the second. The
    // option then reads true, which differs from its default of false as well, so the answer can
    // only come from the first panel's row.
    first.CreateMemoryOptionRow(Type::DISABLE_STATS, true);
    second.CreateMemoryOptionRow(Type::DISABLE_STATS, false);
    EXPECT_EQ(game::dev::MemoryOptionsPanel::memoryOptions().size(), 2u);
    EXPECT_TRUE(MemoryOptions::GetMemoryOptionEnabled(Type::DISABLE_STATS));
    // Neither panel has a row for this option, so the default still decides it even though panels
    // are listed.
    EXPECT_FALSE(MemoryOptions::GetMemoryOptionEnabled(Type::DISABLE_KIT_TEXT));
}

// Makes a predictable set of objects. Sizes rise with the index from 1000 bytes, so the last one
// made is the largest, and indices 0, 3, 6 and so on are textures. A longer call repeats the
// shorter one and adds to it: objects(4) is objects(3) plus obj3, which the snapshot test uses to
// get exactly one new object.
std::vector<LoadedObject> objects(int count) {
    std::vector<LoadedObject> out;
    for (int i = 0; i < count; ++i) {
        LoadedObject o;
        // Keys start at 1, so no object has the key 0, and the same index gets the same key in
        // each call.
        o.key = static_cast<std::uintptr_t>(i + 1);
        o.name = "obj" + std::to_string(i);
        o.typeName = i % 3 == 0 ? "Texture" : "GameObject";
        o.kind = i % 3 == 0 ? LoadedObject::Kind::Texture : LoadedObject::Kind::Other;
        o.size = 1000 + i;
        o.width = 4;
        o.height = 2;
        out.push_back(o);
    }
    return out;
}

// Builds the viewer's three sources: the objects, the bytes in use and the heap total. The first
// two read through the pointers at each call, so a test changes what the viewer sees by assigning
// to its own variables, which must outlive the viewer. The int argument is ignored, so the full
// list comes back for whichever type is asked. The heap total is fixed at 4096 bytes, shown as
// 4Kb.
game::dev::LoadedObjects source(std::vector<LoadedObject>* all, std::int64_t* allocated) {
    return {[all](int) { return *all; }, [allocated] { return *allocated; }, [] { return std::int64_t{4096}; }};
}

TEST(MemoryViewer, AnAnalysisOf1234ObjectsRunsThreeBatchesHalfASecondApartAndPausingHoldsIt) {
    // With batches of 500 this takes three passes, of 500, 500 and 234 objects, so the index goes
    // 500, 1000 and then the analysis ends.
    std::vector<LoadedObject> all = objects(1234);
    std::int64_t allocated = 1 << 20;
    MemoryViewer viewer(source(&all, &allocated));
    viewer.toAnalyse = MemoryViewer::TypeToAnalyse::SceneObjects;
    // The first batch is due half a second after the start, not at once: at 10.4 no pass has run,
    // at 10.5 the first one has.
    viewer.PerformAnalysis(10.0);
    viewer.Update(10.4);
    EXPECT_EQ(viewer.passes(), 0);
    viewer.Update(10.5);
    EXPECT_EQ(viewer.index(), 500);
    // The type in the header comes from the chosen TypeToAnalyse, not from the objects, since this
    // source also returns textures.
    EXPECT_NE(viewer.display.find("FOUND 1234 OBJECTS OF TYPE GameObject\n500/1234\n"), std::string::npos) << viewer.display;
    // Largest first: the last made is the largest.
    EXPECT_EQ(viewer.allObjectsDisplay.substr(0, viewer.allObjectsDisplay.find('\n')), "Texture:obj1233|Texture - 2Kb Width: 4 Height 2");
    // Paused: the pass only redraws the header.
    viewer.PauseClick();
    EXPECT_EQ(viewer.PauseLabel(), "Resume");
    // Both of these times are due for a pass, so the index staying at 500 comes from the pause and
    // not from the half-second wait. The analysis still counts as running.
    viewer.Update(11.0);
    viewer.Update(11.5);
    EXPECT_EQ(viewer.index(), 500);
    EXPECT_TRUE(viewer.running());
    viewer.PauseClick();
    EXPECT_EQ(viewer.PauseLabel(), "Pause");
    // The last pass was at 11.5, so the next one is due at 12.0 and goes on from index 500.
    // Nothing is skipped or begun again after the pause. At 12.2 only 0.2 seconds have gone by, so
    // the index holds.
    viewer.Update(12.0);
    EXPECT_EQ(viewer.index(), 1000);
    viewer.Update(12.2);
    EXPECT_EQ(viewer.index(), 1000);
    viewer.Update(12.5);
    EXPECT_FALSE(viewer.running());
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the finished header.
    EXPECT_EQ(viewer.display.rfind("All objects found 1234/1234\nTOTAL ", 0), 0u) << viewer.display;
    EXPECT_NE(viewer.display.find("LARGEST GameObject IS obj1233|Texture SIZE 2Kb"), std::string::npos) << viewer.display;
    // 1000 bytes is below 1024, so the size is written in bytes and not in Kb.
    EXPECT_NE(viewer.display.find("SMALLEST GameObject IS obj0|Texture SIZE 1000B"), std::string::npos) << viewer.display;
    // The object list is emptied once the analysis is done; the results remain only in the display
    // texts.
    EXPECT_EQ(viewer.objectCount(), 0);
}

TEST(MemoryViewer, SnapshotsCompareWithTheOneBeforeAndTotalsGoByType) {
    std::vector<LoadedObject> all = objects(3);
    std::int64_t allocated = 2048;
    MemoryViewer viewer(source(&all, &allocated));
    // The first snapshot is only taken.
    viewer.TakeSnapshot(0);
    ASSERT_TRUE(viewer.previousSnapshot());
    EXPECT_FALSE(viewer.currentSnapshot());
    EXPECT_FALSE(viewer.running());
    // obj3 is the one addition, a texture of 1003 bytes, and the bytes in use go from 2Kb to 3Mb.
    // Both changes have to show up in the comparison.
    all = objects(4);
    allocated = 3 << 20;
    viewer.TakeSnapshot(1);
    ASSERT_TRUE(viewer.currentSnapshot());
    // Four objects fit in one batch, so the comparison ends in its first pass, half a second after
    // the snapshot.
    viewer.Update(1.5);
    EXPECT_FALSE(viewer.running());
    EXPECT_EQ(viewer.comparisonDisplay.rfind("SNAPSHOT COMP:\nPREV MEM 2Kb NOW MEM 3Mb\n", 0), 0u) << viewer.comparisonDisplay;
    // The new object (largest, first) black, the old ones cyan.
    EXPECT_NE(viewer.comparisonDisplay.find("<color=#000000FF>Texture:obj3|Texture - 1003B</color>\n"), std::string::npos)
        << viewer.comparisonDisplay;
    EXPECT_NE(viewer.comparisonDisplay.find("<color=#00FFFFFF>GameObject:obj2|GameObject - 1002B</color>\n"),
              std::string::npos);
    // The last line holds the bytes in use and the heap total, joined by a colon.
    EXPECT_EQ(viewer.comparisonOverview, "FOUND 4 OBJECTS\n4/4\n3Mb:4Kb\n");
    // A third snapshot compares with the second.
    all = objects(2);
    // The bytes in use were not changed since the second snapshot, so both sides read 3Mb. Had the
    // first snapshot still been the previous one, the text would say PREV MEM 2Kb. obj1 was
    // already there, so it is cyan.
    viewer.TakeSnapshot(2);
    viewer.Update(2.5);
    EXPECT_NE(viewer.comparisonDisplay.find("PREV MEM 3Mb NOW MEM 3Mb"), std::string::npos);
    EXPECT_NE(viewer.comparisonDisplay.find("<color=#00FFFFFF>GameObject:obj1|GameObject - 1001B</color>"), std::string::npos);

    all = objects(5);
    // Adds the sizes up by type name and sorts the totals with the largest first. Textures obj0
    // and obj3 give 1000 + 1003 = 2003, and obj1, obj2 and obj4 give 1001 + 1002 + 1004 = 3007.
    viewer.GetSizesOfAll(3);
    viewer.Update(3.5);
    EXPECT_FALSE(viewer.running());
    ASSERT_EQ(viewer.objectSizes().size(), 2u);
    EXPECT_EQ(viewer.objectSizes()[0], (std::pair<std::string, std::int64_t>{"GameObject", 3007}));
    EXPECT_EQ(viewer.objectSizes()[1], (std::pair<std::string, std::int64_t>{"Texture", 2003}));
    // Both totals are just short of 3 and 2 whole kilobytes of 1024 bytes, yet they read 3Kb and
    // 2Kb: the size text gives the nearest whole number and does not cut the fraction off.
    EXPECT_EQ(viewer.allObjectsDisplay, "GameObject SIZE:3Kb\nTexture SIZE:2Kb\n");

    viewer.ClearAllData();
    EXPECT_TRUE(viewer.display.empty());
    EXPECT_TRUE(viewer.allObjectsDisplay.empty());
    EXPECT_TRUE(viewer.comparisonDisplay.empty());
    EXPECT_TRUE(viewer.comparisonOverview.empty());
}

// Each kind of object has its own rule for what is added to its size and how its name is put
// together. The helpers are static and read just the LoadedObject, so the records here are filled
// by hand, with each number different enough to show which parts went into a sum.
TEST(MemoryViewer, SizesAndNamesOfEachKindOfObject) {
    LoadedObject material;
    material.kind = LoadedObject::Kind::Material;
    material.name = "Kit";
    material.size = 100;
    material.shaderSize = 4;
    material.mainTextureSize = 1000;
    material.mainTextureName = "Shirt";
    LoadedObject filter;
    filter.kind = LoadedObject::Kind::MeshFilter;
    filter.name = "Pitch";
    filter.ownerName = "Stadium";
    filter.typeName = "MeshRenderer";
    filter.size = 50;
    filter.meshSize = 500;
    filter.meshName = "PitchMesh";
    LoadedObject component;
    component.kind = LoadedObject::Kind::Component;
    component.ownerName = "Ball";
    component.typeName = "BallView";
    component.size = 32;
    LoadedObject none;
    none.kind = LoadedObject::Kind::None;

    EXPECT_EQ(MemoryViewer::GetSizeOfObject(nullptr), 0);
    // An object of kind None counts as nothing, just as a null pointer does.
    EXPECT_EQ(MemoryViewer::GetSizeOfObject(&none), 0);
    // The material's own 100 bytes and the shader's 4 are left out too while the main-texture
    // property is absent, so the result is 0 and not 104.
    EXPECT_EQ(MemoryViewer::GetSizeOfObject(&material), 0) << "no main-texture property";
    EXPECT_EQ(MemoryViewer::GetNameOfObject(&material), "Kit");
    material.hasMainTexProperty = true;
    // The property without a texture in it gives 100 + 4 = 104. The texture's 1000 bytes are
    // already in the record but join the sum only once hasMainTexture is set.
    EXPECT_EQ(MemoryViewer::GetSizeOfObject(&material), 104);
    material.hasMainTexture = true;
    EXPECT_EQ(MemoryViewer::GetSizeOfObject(&material), 1104);
    EXPECT_EQ(MemoryViewer::GetNameOfObject(&material), "Kit TEX:Shirt");
    EXPECT_EQ(MemoryViewer::GetSizeOfObject(&filter), 550);
    // A mesh filter goes by its owner's name; its own name, "Pitch", does not appear. No space
    // stands between the owner and "MESH NAME".
    EXPECT_EQ(MemoryViewer::GetNameOfObject(&filter), "StadiumMESH NAME: PitchMesh");
    EXPECT_EQ(MemoryViewer::GetNameOfObject(&component), "Ball BallView");
    component.name = "Ball";
    // A component with a name of its own puts it before " ON ", followed by the owner and the
    // type. Without one, the owner and type stand alone. The name is written even when it equals
    // the owner's.
    EXPECT_EQ(MemoryViewer::GetNameOfObject(&component), "Ball ON Ball BallView");
    EXPECT_EQ(MemoryViewer::GetNameOfObject(nullptr), "NULL OBJECT");
    // The colour is written as eight hex digits in the order red, green, blue, alpha. The leading
    // zeros must stay, or the cyan 00FFFFFF would lose its red part.
    EXPECT_EQ(MemoryViewer::GetRichColouredText("x", 0x00FFFFFF), "<color=#00FFFFFF>x</color>");
}

// The memory statistics on the open viewer: the allocator's totals in the
// profiler's text, copied into the display each frame; its button hides and
// shows the display's box. The first profiler stays, across scene loads; a
// later one removes its own object.
TEST(MemoryProfiler, TheViewerShowsTheAllocatorsTotalsAndTheFirstProfilerStays) {
    auto clock = std::make_shared<ManualClock>();
    // The loop is given the manual clock, so time moves only where the frame helper advances it.
    FrameLoop::Instance().Reset(clock);
    SceneManager::RegisterScene("Elsewhere", [](Scene&) {});
    {
        std::vector<LoadedObject> all;
        std::int64_t allocated = 3 * 1024 * 1024;
        game::dev::MemoryViewerScreen screen(source(&all, &allocated));
        // One step of the program: the clock goes on by 0.1 seconds, the loop updates the scene's
        // components, then the screen is updated with the same time. The screen is not driven by
        // the loop and needs its own call.
        const auto frame = [&] {
            clock->Advance(0.1);
            FrameLoop::Instance().RunFrame();
            screen.Update(clock->Now());
        };
        // Before the screen is opened there is no profiler to fill the text, so it is empty.
        EXPECT_EQ(game::dev::MemoryProfiler::GetStatsText(), "");
        screen.Open();
        // Two frames leave room for both steps, the allocator's total into the profiler's text and
        // that text into the display, whichever of the two components is updated first. Later
        // changes of the total wait two frames for the same reason.
        frame();
        frame();
        game::dev::MemoryProfiler* profiler = game::dev::MemoryProfiler::Instance();
        ASSERT_NE(profiler, nullptr);
        game::dev::MemoryProfilerUI* stats = screen.statistics();
        ASSERT_NE(stats, nullptr);
        EXPECT_EQ(stats->memoryDisp, "Memory in use 3Mb\nAllocator holds 4Kb");
        // 1536 bytes is one and a half kilobytes. This text keeps the fraction, unlike the memory
        // viewer's sizes.
        allocated = 1536;
        frame();
        frame();
        EXPECT_EQ(stats->memoryDisp, "Memory in use 1.5Kb\nAllocator holds 4Kb");
        // Closed, the display keeps the text it last showed.
        screen.Close();
        allocated = 2048;
        frame();
        frame();
        EXPECT_EQ(stats->memoryDisp, "Memory in use 1.5Kb\nAllocator holds 4Kb");
        screen.Open();

        EXPECT_TRUE(stats->boxShown);
        stats->ToggleDisplay();
        EXPECT_FALSE(stats->boxShown);
        stats->ToggleDisplay();
        EXPECT_TRUE(stats->boxShown);

        // The object has a name of its own, so Find looks for this one alone and cannot be
        // answered by the first profiler's object.
        GameObject* second = GameObject::Create("MemoryProfiler2");
        second->AddComponent<game::dev::MemoryProfiler>();
        frame();
        EXPECT_EQ(GameObject::Find("MemoryProfiler2"), nullptr) << "a later profiler removes its object";
        EXPECT_EQ(game::dev::MemoryProfiler::Instance(), profiler);
        // The scene registered at the top of the test is empty, so a profiler found after the load
        // must have been carried over and not made anew.
        SceneManager::LoadScene("Elsewhere");
        frame();
        EXPECT_EQ(game::dev::MemoryProfiler::Instance(), profiler) << "it lives across scene loads";
    }
    // The inner block has ended by now, so the screen, which reads the local list and total
    // through pointers, is gone before the loop is reset to run without the manual clock.
    FrameLoop::Instance().Reset();
}

// The game's memory totals are its allocator's: blocks held make them
// grow, whichever allocator serves the program.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the address checker with a macro, Clang through __has_feature. That question sits
// in an inner #if because a compiler without __has_feature could not parse the call, even behind a
// false condition on the same line.
#define ADDRESS_CHECKED 1
#endif
#endif
TEST(MemoryProfiler, TheGamesTotalsCountWhatTheProgramHolds) {
#if ADDRESS_CHECKED
    GTEST_SKIP() << "the address checker's allocator serves the program; the C library's totals do not see it";
#endif
    // Only the two totals are called in this test; the object listing is not.
    const game::dev::LoadedObjects game = game::dev::GameObjectCatalogue::Make(nullptr);
    const std::int64_t before = game.allocated();
    std::vector<std::unique_ptr<std::vector<char>>> held;
    // Holds 64 blocks of 1 MiB each, filled with a value so that the memory is really written.
    // They stay in the vector until the test ends, since blocks freed before the checks would drop
    // out of the total.
    for (int i = 0; i < 64; ++i) held.push_back(std::make_unique<std::vector<char>>(1 << 20, static_cast<char>(i)));
    // Half of the 64 MiB held is enough to pass. This leaves room for memory released or reused
    // elsewhere in the process between the two readings.
    EXPECT_GE(game.allocated(), before + (32 << 20));
    EXPECT_GE(game.heapTotal(), game.allocated() / 2);
    EXPECT_GT(game.heapTotal(), 32 << 20);
}

TEST(TuningEditor, TheSectionsBindTheirLabelsToTheEnginesValues) {
    const auto sections = game::dev::TuningSections();
    ASSERT_EQ(sections.size(), 9u);
    const char* names[] = {"Dribble", "Long Ball", "Space Ball", "Through Ball", "Other",
                           "Goalkeeper", "Pressure", "Marking", "Tackling"};
    std::size_t rows = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i].label, names[i]);
        for (const auto& g : sections[i].grids) rows += g.rows.size();
    }
    // The row counts are written section by section, in the order of the names above, and come to
    // 90. Adding a row to a section means raising its number here.
    EXPECT_EQ(rows, 14u + 4 + 18 + 18 + 15 + 2 + 12 + 4 + 3);
    // Headers and values are compared by address: a row points at the engine's own variable, so an
    // edit works on what the match reads and not on a copy. A section without a header value holds
    // a null pointer, as "Other" does.
    EXPECT_EQ(sections[0].header, &ME::cMatchSetupTuning::DRIBBLE_WEIGHT);
    EXPECT_EQ(sections[4].header, nullptr);
    EXPECT_TRUE(sections[0].grids[1].separatorBefore);
    // "Space Radius" edits the box weight of its kind.
    EXPECT_EQ(sections[2].grids[0].rows[5].label, "Space Radius");
    EXPECT_EQ(sections[2].grids[0].rows[5].value, &ME::cSpaceballConfig::SPACE_BALL_BOX_WEIGHT);
    EXPECT_EQ(sections[3].grids[0].rows[5].value, &ME::cSpaceballConfig::THROUGH_BALL_BOX_WEIGHT);
    // The spaces around the label are part of it and are compared as they stand.
    EXPECT_EQ(sections[4].grids[0].rows[0].label, " Pass Weight ");
    EXPECT_EQ(sections[4].grids[0].rows[0].value, &ME::cMatchSetupTuning::PASS_WEIGHT);
}

TEST(TuningEditor, AnEditChangesTheValueAtOnceARevertPutsItBackAndTextThatIsNoNumberIsDropped) {
    struct Case {
        const char* text;
        std::optional<float> number;
    };
    // Spaces around the number and a leading plus are accepted. The whole text has to be a number:
    // "12x" is refused and not read as 12, and "1,5" is refused because the comma is no decimal
    // point here.
    for (const Case& c : {Case{"100", 100.0f}, Case{" 2.5 ", 2.5f}, Case{"-0.25", -0.25f}, Case{"+3", 3.0f},
                          Case{"abc", std::nullopt}, Case{"1,5", std::nullopt}, Case{"", std::nullopt},
                          Case{"12x", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::dev::TuningEditor::ParseNumber(c.text), c.number);
    }
    // The text is as short as the value allows: no decimals for a whole number, and 0.85 without
    // the extra digits that the nearest float would show.
    EXPECT_EQ(game::dev::TuningEditor::ValueText(70.0f), "70");
    EXPECT_EQ(game::dev::TuningEditor::ValueText(0.85f), "0.85");

    game::dev::TuningEditor editor;
    ME::EditableFloat& pass = ME::cMatchSetupTuning::PASS_WEIGHT;
    // The value is static and shared with the other tests, so its starting point is checked first.
    // The rest of the test depends on 70 being what a revert returns to.
    ASSERT_EQ(pass.Value(), 70.0f);
    // Refused text leaves three things as they were: the value, the value's own modified mark and
    // the editor's mark.
    editor.SetUpDecisionInput(&pass, "not a number");
    EXPECT_EQ(pass.Value(), 70.0f);
    EXPECT_FALSE(pass.IsModifiedByMatchEditor());
    EXPECT_FALSE(editor.decisionWeightModded());
    editor.SetUpDecisionInput(&pass, "100");
    EXPECT_EQ(pass.Value(), 100.0f);
    EXPECT_TRUE(pass.IsModifiedByMatchEditor());
    EXPECT_TRUE(editor.decisionWeightModded());
    // A further edit on top of 100. The revert then gives 70, the value from before the first
    // edit, and not the 100 that was there just before this one.
    editor.SetUpDecisionInput(&pass, "120");
    editor.Revert(pass);
    EXPECT_EQ(pass.Value(), 70.0f);
    EXPECT_FALSE(pass.IsModifiedByMatchEditor());
    // A space-ball row changes the adjustable value only: the configuration
    // keeps the value it copied when it was made.
    const float copied = ME::cSpaceballConfig::spaceBall.distWeight;
    editor.SetUpDecisionInput(&ME::cSpaceballConfig::SPACE_BALL_DIST_WEIGHT, "2");
    EXPECT_EQ(ME::cSpaceballConfig::SPACE_BALL_DIST_WEIGHT.Value(), 2.0f);
    EXPECT_EQ(ME::cSpaceballConfig::spaceBall.distWeight, copied);
    // Puts the shared static value back, so that the edit does not reach tests that run later in
    // this process.
    editor.Revert(ME::cSpaceballConfig::SPACE_BALL_DIST_WEIGHT);
}

// Reads a whole file unchanged; the binary mode keeps line-end bytes from being translated. A file
// that cannot be opened gives an empty string, which the size check of the caller then catches.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Reads four bytes with the lowest one first, the order BMP uses: 62, 0, 0, 0 gives 62. Each char
// is made unsigned before it is widened, because a signed char of 200 would otherwise fill the
// upper bits with ones. The index plus 3 must lie inside the string.
std::uint32_t at32(const std::string& b, std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

TEST(BitmapEncoder, WritesTheHeaderAndEachPixelAsBGRAWithFullAlpha) {
    std::ostringstream out;
    const std::uint8_t rgb[] = {10, 20, 30, 200, 100, 50};
    game::dev::BitmapEncoder::WriteBitmap(out, 2, 1, rgb);
    const std::string b = out.str();
    // 54 bytes of headers and two pixels of four bytes, 62 in all. Four-byte pixels make each row
    // a multiple of four bytes, so no padding is needed.
    ASSERT_EQ(b.size(), 54u + 8u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    struct Field {
        std::size_t at;
        std::uint32_t value;
    };
    // Pairs of byte offset and expected value. Among them are the file size 62 at 2, the start of
    // the pixels at 10, the second header's size 40 at 14, width and height at 18 and 22, and the
    // 8 bytes of pixel data at 34.
    for (const Field& f : {Field{2, 62}, Field{6, 0}, Field{10, 54}, Field{14, 40}, Field{18, 2}, Field{22, 1},
                           Field{30, 0}, Field{34, 8}, Field{38, 0}, Field{42, 0}, Field{46, 0}, Field{50, 0}}) {
        SCOPED_TRACE(f.at);
        EXPECT_EQ(at32(b, f.at), f.value);
    }
    // The plane count at 26 and the bits per pixel at 28 are 16-bit fields, so they are read by
    // their low byte and not with at32.
    EXPECT_EQ(static_cast<unsigned char>(b[26]), 1);
    EXPECT_EQ(static_cast<unsigned char>(b[28]), 32);
    // Red and blue change places and 255 is added as alpha: 10, 20, 30 becomes 30, 20, 10, 255.
    const unsigned char pixels[] = {30, 20, 10, 255, 50, 100, 200, 255};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<unsigned char>(b[54 + static_cast<std::size_t>(i)]), pixels[i]) << i;
}

TEST(ScreenRecorder, RepeatsASlowFrameStopsPastTheLastFrameAndRefusesAResizedPicture) {
    namespace fs = std::filesystem;
    // The process number in the folder's name keeps test processes running at the same time out of
    // each other's files.
    const fs::path dir = fs::temp_directory_path() / ("matchday_recorder_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto& recorder = game::dev::ScreenRecorder::Instance();
    // The number of the last frame, not a count: frames 0 to 3 are written, four files in all. The
    // recorder is one shared object and keeps this setting, so it is set before each recording.
    recorder.maxFrames = 3;
    recorder.StartRecording((dir / "rec").string(), 2, 2, 0.0);
    int reads = 0;
    // Stands in for reading the screen: 2 x 2 pixels of three bytes make 12. The shade is 40 times
    // the number of reads so far, which later tells from a file's grey which read it came from.
    auto read = [&reads](std::vector<std::uint8_t>& rgb) {
        ++reads;
        rgb.assign(12, static_cast<std::uint8_t>(40 * reads));
    };
    // Within the same capture tick: nothing.
    recorder.OnRenderImage(2, 2, 0.01, read);
    EXPECT_EQ(recorder.frameNumber(), 0);
    // One tick.
    recorder.OnRenderImage(2, 2, 1.0 / 30 + 0.001, read);
    EXPECT_EQ(recorder.frameNumber(), 1);
    // A slow frame: three ticks, queued up to the last frame (number 3).
    recorder.OnRenderImage(2, 2, 4.0 / 30 + 0.001, read);
    EXPECT_EQ(recorder.frameNumber(), 4);
    EXPECT_EQ(reads, 2);
    // Past the last frame the recording ends and the worker writes the rest.
    recorder.OnRenderImage(2, 2, 5.0 / 30 + 0.001, read);
    EXPECT_FALSE(recorder.IsRecording);
    // The files are written on another thread, so they may be looked at only after this wait.
    recorder.Wait();
    EXPECT_EQ(recorder.savingFrameNumber(), 4);
    for (int i = 0; i < 4; ++i) {
        const std::string b = readAll(dir / "rec" / ("frame" + std::to_string(i) + ".bmp"));
        ASSERT_EQ(b.size(), 54u + 16u) << i;
        // The size given here does not matter, since loading the image replaces it with the file's
        // own 2 x 2.
        render::Texture picture(1, 1);
        ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size())));
        EXPECT_EQ(picture.width(), 2);
        // Frame 0 holds the first read, shade 40. Frames 1 to 3 all hold the second read, shade
        // 80, because the slow frame was repeated.
        EXPECT_NEAR(picture.GetPixel(0, 0).r, (i == 0 ? 40 : 80) / 255.0f, 0.01f) << i;
    }
    EXPECT_FALSE(fs::exists(dir / "rec" / "frame4.bmp"));

    // Another recording; a picture of another size ends it with the error.
    recorder.maxFrames = 10;
    recorder.StartRecording((dir / "rec2").string(), 2, 2, 0.0);
    // The recording was started for 2 x 2 and this picture is 3 wide. The call returns false and
    // the recording ends at once.
    EXPECT_FALSE(recorder.OnRenderImage(3, 2, 0.5, read));
    EXPECT_EQ(recorder.lastError(), "ScreenRecorder render target size has changed!");
    EXPECT_FALSE(recorder.IsRecording);
    // The worker has to finish before the folder is removed, or it could still be writing into it.
    recorder.Wait();
    EXPECT_FALSE(recorder.threadIsProcessing());
    fs::remove_all(dir);
}

// Turns a pitch point into a scene point. The pitch's y becomes the scene's negative z, and the
// pitch's height becomes the scene's y, or 0 when height is not wanted: (1, 2, 3) gives (1, 3, -2)
// with height.
Vector3 identity(const ME::v3d& p, bool useHeight) { return {p.vx, useHeight ? p.vz : 0.0f, -p.vy}; }

TEST(PitchDecisionObject, SelectionHoverAndTheMarkersLook) {
    game::dev::PitchDecisionObject o(identity);
    using O = game::dev::PitchDecisionObject;
    o.SetSelected(true);
    // Selecting what is already selected changes no material, so the count stays at 1.
    o.SetSelected(true);
    EXPECT_EQ(o.materialChanges(), 1);
    EXPECT_EQ(o.buttonTint(), "2AD93D");
    // Hovered while selected keeps the selected look.
    o.SetHovered(true);
    EXPECT_EQ(o.materialChanges(), 1);
    EXPECT_TRUE(o.hovered());
    EXPECT_EQ(o.markerColour().g, O::SELECTED.g);
    // Removing the selection gives the plain look, even though the hover flag was still set. The
    // hover tint returns only with the next SetHovered call.
    o.SetSelected(false);
    EXPECT_EQ(o.buttonTint(), "E5E5E5");
    o.SetHovered(true);
    EXPECT_EQ(o.buttonTint(), "E1DFAE");
    o.SetHovered(false);
    EXPECT_EQ(o.buttonTint(), "E5E5E5");
}

TEST(PitchDecisionObject, LinesArcsBandsAndThePathsPoints) {
    game::dev::PitchDecisionObject o(identity);
    o.SetPosition({0, 0, 0});
    // Along the ground a segment; in the air an 11-point arc whose apex is 0.11 of the span.
    o.ShowLineDestination({10, 0, 0}, true, true, 0, 0);
    ASSERT_EQ(o.line(0).positionCount(), 2);
    EXPECT_FLOAT_EQ(o.line(0).positions[1].x, 10.0f);
    EXPECT_FLOAT_EQ(o.line(0).positions[1].y, 0.01f);
    // This form is given its start as well, and goes into slot 1, so the line in slot 0 is kept.
    o.ShowLineDestination({0, 0, 0}, {20, 0, 0}, false, false, 1, 0);
    ASSERT_EQ(o.line(1).positionCount(), 11);
    // Point 5 of 0 to 10 is the middle of the arc: x is half of 20, and y is 0.01 + 0.11 * 20 =
    // 2.21.
    EXPECT_NEAR(o.line(1).positions[5].y, 0.01f + 0.11f * 20.0f, 1e-4f);
    EXPECT_NEAR(o.line(1).positions[5].x, 10.0f, 1e-4f);
    o.HideLine(1);
    EXPECT_FALSE(o.line(1).enabled);
    EXPECT_TRUE(o.line(0).enabled);

    // Six values: three bands; a band whose value is 0 stays hidden.
    const ME::cScoreArrayData bands("pass", {8, 1, 0, 0.5f, 20, 0.2f}, 0.5f, false);
    o.DrawDistanceBands(bands);
    ASSERT_EQ(o.bands().copies.size(), 3u);
    EXPECT_TRUE(o.bands().copies[0]->enabled);
    EXPECT_FALSE(o.bands().copies[1]->enabled);
    EXPECT_NEAR(o.bands().copies[0]->positions[0].x, 4.0f, 1e-4f) << "radius value / 2";
    ASSERT_EQ(o.bands().copies[2]->positionCount(), 32);
    // The same data again: nothing is redone; normalised values are times 52.
    o.bands().copies[0]->positions.clear();
    o.DrawDistanceBands(bands);
    EXPECT_TRUE(o.bands().copies[0]->positions.empty());
    o.HideDistanceBands();
    const ME::cScoreArrayData normalised("n", {0.5f, 1}, 1, true);
    o.DrawDistanceBands(normalised);
    // 0.5 * 52 = 26, and half of that is 13.
    EXPECT_NEAR(o.bands().copies[0]->positions[0].x, 13.0f, 1e-4f);

    // Ball points 0.2 m apart along a line: every second one is kept.
    std::vector<ME::Ref<ME::v3d>> points;
    for (int i = 0; i < 9; ++i) points.push_back(ME::makeRef<ME::v3d>(0.2f * static_cast<float>(i), 0.0f, 0.0f));
    // The nine points run from x = 0 to 1.6. Kept are 0, 0.4, 0.8, 1.2 and 1.6, the first one
    // included. The second argument limits how many points are looked at: with 3, the points at 0
    // and 0.4 remain.
    const auto kept = game::dev::PitchDecisionObject::BallPathPoints(points, 9);
    ASSERT_EQ(kept.size(), 5u);
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_NEAR(kept[i].vx, 0.4f * static_cast<float>(i), 1e-4f);
    EXPECT_EQ(game::dev::PitchDecisionObject::BallPathPoints(points, 3).size(), 2u);
    o.DrawBallPoints(points, 9);
    EXPECT_EQ(o.ballPath().positionCount(), 5);
}

TEST(PitchDecisionObject, ThresholdLinesArrowsAndTheTargetRectangle) {
    using O = game::dev::PitchDecisionObject;
    using Op = ME::cDecisionOperator;
    using Axis = ME::cDecisionAxis;
    struct Case {
        Op op;
        Axis axis;
        float angle;
        Vector3 at;
    };
    // The axis decides where the line lies: a Y threshold of 12 is at z = 12, an X threshold at x
    // = -12, its sign turned. The operator does not move the line but turns it by 180 degrees,
    // from 0 to 180 for Y and from 270 to 90 for X.
    for (const Case& c : {Case{Op::GREATER_THAN, Axis::Y, 0, {0, 0.01f, 12}}, Case{Op::GREATER_THAN, Axis::X, 270, {-12, 0.01f, 0}},
                          Case{Op::LESS_THAN, Axis::Y, 180, {0, 0.01f, 12}}, Case{Op::LESS_THAN, Axis::X, 90, {-12, 0.01f, 0}}}) {
        const ME::cDecisionLine line("zone", c.op, 12, c.axis);
        EXPECT_EQ(O::DecisionLineAngle(line), c.angle);
        const Vector3 at = O::DecisionLinePosition(line);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
        EXPECT_EQ(at.z, c.at.z);
    }
    O o(identity);
    std::vector<ME::cDecisionLine> lines{ME::cDecisionLine("a", Op::GREATER_THAN, 5, Axis::Y)};
    lines[0].valid = true;
    o.DrawDecisionLines(lines);
    ASSERT_EQ(o.decisionLines().copies.size(), 1u);
    EXPECT_GT(o.decisionLines().copies[0]->startColor.g, 0.8f) << "green when valid";

    // The turn is in degrees about z. An arrow along x needs none, and one along y needs -90.
    EXPECT_NEAR(O::ArrowHeadRotation({0, 1, 0}).z, -90.0f, 1e-4f);
    EXPECT_NEAR(O::ArrowHeadRotation({1, 0, 0}).z, 0.0f, 1e-4f);
    o.DrawDirectionArrows({ME::v3d(1, 0, 0)});
    // One direction makes two line copies. For a direction along x their second points are at 2.5
    // and 3.2, so the second copy reaches further out than the first.
    ASSERT_EQ(o.arrows().copies.size(), 2u);
    EXPECT_NEAR(o.arrows().copies[0]->positions[1].x, 2.5f, 1e-4f);
    EXPECT_NEAR(o.arrows().copies[1]->positions[1].x, 3.2f, 1e-4f);

    // The rectangle is x 10, y 4, width 6 and height 2. Its first corner has the sign of x turned,
    // and the collider's centre lies at half the size with x turned as well: -3 and 1.
    o.DrawPitchTargetRect({10, 4, 6, 2}, "target");
    EXPECT_EQ(o.targetRect().positions[0].x, -10.0f);
    EXPECT_EQ(o.targetRect().positions[0].z, 4.0f);
    EXPECT_EQ(o.colliderCentre.x, -3.0f);
    EXPECT_EQ(o.colliderCentre.y, 1.0f);
    EXPECT_EQ(o.colliderSize.z, 0.01f);
    // A container of more than 49 children is left as it is.
    std::vector<O::Line> many(60);
    // The container is empty at this call, so all 60 lines are made. The next call finds more than
    // 49 children and neither removes them nor adds its own line.
    o.DrawLines(many);
    EXPECT_EQ(o.lines().copies.size(), 60u);
    o.DrawLines({O::Line{}});
    EXPECT_EQ(o.lines().copies.size(), 60u);
}

// The match test tools' pieces: the harness's field read as a whole number
// (anything else is none), its display taking the shared line each frame,
// and the state button's click emptied of what the layout put on it.
TEST(MatchTestTools, TheHarnessCountsItsFieldTheDisplayFollowsItsLineAndTheStateButtonDoesNothing) {
    FrameLoop::Instance().Reset();
    GameObject* go = GameObject::Create("ManyMatches");
    auto* harness = go->AddComponent<game::dev::ManyMatchesUI>();
    EXPECT_EQ(game::dev::ManyMatchesUI::Instance.get(), harness);
    EXPECT_EQ(harness->MaxInstances, 6);
    EXPECT_EQ(harness->GetNumMatchesToRun(), 0) << "an empty field";
    // Spaces and a sign are accepted, but the whole text must be a number, so "4x" gives 0 and not
    // 4. The result is not held to a range: 12 comes back although MaxInstances is 6, and -2 stays
    // negative.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {" 7 ", 7}, {"+3", 3}, {"-2", -2}, {"", 0}, {"4x", 0}, {"x", 0}};
    for (const auto& [text, n] : cases) {
        harness->numberOfMatches = text;
        EXPECT_EQ(harness->GetNumMatchesToRun(), n) << '"' << text << '"';
    }

    auto* display = go->AddComponent<game::dev::ManyMatchesDebug>();
    EXPECT_EQ(game::dev::ManyMatchesDebug::Instance.get(), display);
    // The line is static and shared, and the component copies it during the frame. Setting it
    // changes nothing on display until the next RunFrame.
    game::dev::ManyMatchesDebug::disp1text = "8 right, 2 wrong";
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(display->disp1, "8 right, 2 wrong");
    // An empty line is copied like any other, which clears the display and does not leave the old
    // text standing.
    game::dev::ManyMatchesDebug::disp1text = "";
    FrameLoop::Instance().RunFrame();
    EXPECT_EQ(display->disp1, "");

    // The button is a child of the first object, so destroying that object at the end takes the
    // button with it.
    GameObject* stateButton = GameObject::Create("State", go->transform());
    int clicks = 0;
    auto* state = stateButton->AddComponent<game::dev::MatchStateReference>();
    state->onClick = [&clicks] { ++clicks; };
    // Replaces the counting click with one that does nothing and can still be called, as the next
    // line does. The count stays at 0, and selecting a null state does not raise it either.
    state->CreateOnClick();
    state->onClick();
    state->SelectState(nullptr);
    EXPECT_EQ(clicks, 0);
    Object::Destroy(go);
    // The destruction is finished during the frame; after it the static Instance no longer refers
    // to a live display.
    FrameLoop::Instance().RunFrame();
    EXPECT_FALSE(game::dev::ManyMatchesDebug::Instance);
    FrameLoop::Instance().Reset();
}

// The game-mode select fetches its ten keys in turn: with the shipped
// catalogue and the interface's card makers its buttons show and its
// spinner goes; the downloaded-asset cache is cleared first. A key that does
// not download stops the fetch there: the buttons stay hidden, the spinner
// turns on, and the failure names the key.
class GameModeSelectFetch : public RuntimeTest {
protected:
    // The data folder and the card makers are global to the process, so both are kept here before
    // the test changes them. The makers are copied as a whole map, because the test empties the
    // original.
    void SetUp() override {
        RuntimeTest::SetUp();
        previous = Resources::DataFolder();
        AssetCatalogue::Reset();
        makers = GVX::AddressablesController::CardTemplateMakers;
    }
    // Runs even when an ASSERT has ended the test early, so the folder and the makers come back in
    // that case too. The base class is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        GVX::AddressablesController::CardTemplateMakers = makers;
        AssetCatalogue::Reset();
        Resources::SetDataFolder(previous);
        RuntimeTest::TearDown();
    }
    std::filesystem::path previous;
    std::map<std::string, GVX::AddressablesController::CardTemplateMaker> makers;
};

TEST_F(GameModeSelectFetch, TheSheetsComeInTurnAndAKeyThatDoesNotDownloadKeepsTheButtonsHidden) {
    using game::GameModeSelect;
    struct Case {
        const char* name;
        const char* removedSheet;  // a file taken out of a copy of the catalogue folder
        bool cardMakers;
        const char* failedKey;     // none: the fetch succeeds
    };
    // One case succeeds and two stop at a key, one for want of a file and one for want of a maker.
    // Both failing keys come before BadgeSpriteSheet2 in the fetch, which the last check of the
    // loop depends on.
    const Case cases[] = {{"shipped", nullptr, true, nullptr},
                          {"a sheet missing", "KitSpriteSheet2.png", true, "KitSpriteSheet2"},
                          {"no card makers", nullptr, false, "SmallPlayerCard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share global state, so each starts with a fresh catalogue, no recorded errors
        // and no card makers.
        AssetCatalogue::Reset();
        errors.clear();
        GVX::AddressablesController::CardTemplateMakers.clear();
        // It is enough that a maker is there under the key: these return null, and the shipped
        // case still succeeds. Without them the fetch stops at "SmallPlayerCard".
        if (c.cardMakers)
            for (const char* key : {"SmallPlayerCard", "LargePlayerCard"})
                GVX::AddressablesController::CardTemplateMakers[key] = [] { return nullptr; };
        Resources::SetDataFolder(TEST_DATA_DIR);
        if (c.removedSheet) {
            // The sheet is taken out of a copy in the temporary folder, so the shared test data
            // stays whole for the other tests.
            const auto copy = std::filesystem::temp_directory_path() / ("gms_fetch_" + std::to_string(getpid()));
            std::filesystem::remove_all(copy);
            std::filesystem::create_directories(copy);
            std::filesystem::copy(std::filesystem::path(TEST_DATA_DIR) / "addressables", copy / "addressables",
                                  std::filesystem::copy_options::recursive);
            std::filesystem::remove(copy / "addressables" / c.removedSheet);
            Resources::SetDataFolder(copy);
        }
        // The launch's labels were downloaded before: the select forgets them.
        AsyncOperation core = AssetCatalogue::DownloadDependenciesAsync({"Core"});
        for (int i = 0; i < 3 && !core.isDone(); ++i) Frame();
        ASSERT_TRUE(core.succeeded()) << core.error();
        ASSERT_EQ(AssetCatalogue::GetDownloadSize({"Core"}), 0);
        const std::vector<std::string> sheets = {"NameplateSpriteSheet", "KitSpriteSheet1", "BadgeSpriteSheet2"};
        // The sheets must still be waiting at this point, or their size of 0 after the fetch would
        // prove nothing.
        ASSERT_GT(AssetCatalogue::GetDownloadSize(sheets), 0);

        std::vector<std::string> shown;
        // The screen is shown by name, once, through the callback. Before any frame has run the
        // spinner is already on and the buttons are hidden.
        GameModeSelect::Show([&shown](const std::string& name) { shown.push_back(name); });
        EXPECT_EQ(shown, std::vector<std::string>{"GameModeSelectScreen"});
        EXPECT_TRUE(GameModeSelect::SpinnerShown());
        EXPECT_FALSE(GameModeSelect::ButtonsShown());
        // The fetch goes on frame by frame, one key after the other; 30 frames give each of the
        // ten keys three on average.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_GT(AssetCatalogue::GetDownloadSize({"Core"}), 0) << "the downloaded-asset cache was not cleared";
        if (!c.failedKey) {
            EXPECT_TRUE(GameModeSelect::ButtonsShown());
            EXPECT_FALSE(GameModeSelect::SpinnerShown());
            EXPECT_EQ(GameModeSelect::Failure(), "");
            EXPECT_EQ(AssetCatalogue::GetDownloadSize(sheets), 0) << "the sheets were not downloaded";
            // The message is built only when the check fails, and then the list has a first entry,
            // so front() is not called on an empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            EXPECT_FALSE(GameModeSelect::ButtonsShown());
            EXPECT_TRUE(GameModeSelect::SpinnerShown());
            // The failure text has to start with the key in quotes, so naming the key somewhere
            // later in the text would not be enough.
            EXPECT_EQ(GameModeSelect::Failure().rfind("\"" + std::string(c.failedKey) + "\" did not download", 0), 0u)
                << GameModeSelect::Failure();
            ASSERT_FALSE(errors.empty());
            EXPECT_NE(errors.back().find(c.failedKey), std::string::npos) << errors.back();
            // The fetch stopped at the key: the last sheet was never asked for.
            EXPECT_GT(AssetCatalogue::GetDownloadSize({"BadgeSpriteSheet2"}), 0);
        }
        // The data folder is still the temporary copy here. The condition matters: in the other
        // cases it is the shared test data, which this line would delete.
        if (c.removedSheet) std::filesystem::remove_all(Resources::DataFolder());
    }
}

}  // namespace
#endif  // MATCHDAY_DEVELOPER_TOOLS
