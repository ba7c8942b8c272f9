/*
 * Runs the in-game commentary editor in a small built scene and checks what it shows, what it
 * writes back to the editable tables and what it saves to disk. A shared fixture creates the scene
 * objects, a manual clock and a temporary folder; each editor test then starts an editor with one
 * frame and drives it through its public calls or its toggles. The tables are static and edited in
 * place, so the fixture copies them before a test and puts them back afterwards. A last test needs
 * no scene and checks the toggle labels against the bits used by the line tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "me/flow/cActionCommentary.h"
#include "me/flow/cCommentary.h"
#include "me/flow/cMakeCommentary.h"
#include "me/flow/debugCommentary.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"  // Toggle.h alone leaves its group handle incomplete
#include "support/FileText.h"
#include "support/LineTablesText.h"
#include "support/LogCapture.h"

using ME::cMakeCommentary;
using ME::debugCommentary;
namespace fs = std::filesystem;

// A development scene as the editor needs it: the toggle template (a toggle
// with a "Label" text), the "ActionType" and "CommentString" texts, and the
// editor on an object of its own, started by one frame. The source table is
// put back after each test, since the editor edits it in place.
class CommentaryEditor : public ::testing::Test {
protected:
    // The tables are copied before a test can touch them, and the two texts exist before an editor
    // starts, since the editor writes its output to them.
    void SetUp() override {
        // The loop is given a manual clock because Frame() advances time through it; time then
        // moves only when a test asks for a frame.
        FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
        // The order is the one TearDown relies on, and also the editor's family order: index 0 is
        // Save, 4 is Pass, 5 is Foul.
        saved_ = {cMakeCommentary::Save, cMakeCommentary::Goal, cMakeCommentary::Shot,
                  cMakeCommentary::Miss, cMakeCommentary::Pass, cMakeCommentary::Foul};
        template_ = GameObject::CreateTemplate("Toggle");
        template_->AddComponent<ui::Toggle>();
        GameObject::Create("Label", template_->transform())->AddComponent<ui::Text>();
        title = GameObject::Create("ActionType")->AddComponent<ui::Text>();
        line = GameObject::Create("CommentString")->AddComponent<ui::Text>();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Anything left under the same name is deleted first, because the saving test expects to
        // find exactly two files.
        folder = fs::temp_directory_path() / ("comm_editor_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // Static tables outlive the scene, so without the copies an edit made here would change the
    // starting data of the next test in the same process.
    void TearDown() override {
        GameObject::DestroyTemplate(template_);
        FrameLoop::Instance().Reset();
        cMakeCommentary::Save = saved_[0];
        cMakeCommentary::Goal = saved_[1];
        cMakeCommentary::Shot = saved_[2];
        cMakeCommentary::Miss = saved_[3];
        cMakeCommentary::Pass = saved_[4];
        cMakeCommentary::Foul = saved_[5];
        fs::remove_all(folder);
    }

    // The fields are filled between AddComponent and the frame, because the editor reads them when
    // that frame starts it. An index outside the families is allowed: the editor logs it and falls
    // back to family 0, so read actionIdx from the editor afterwards.
    debugCommentary* StartEditor(int actionIdx = 0) {
        auto* editor = GameObject::Create("CommentaryEditor")->AddComponent<debugCommentary>();
        editor->toggle = template_;
        editor->actionIdx = actionIdx;
        editor->sourceFolder = folder;
        Frame();
        return editor;
    }
    static void Frame() {
        FrameLoop::Instance().manualClock()->Advance(1 / 60.0);
        FrameLoop::Instance().RunFrame();
    }
    // Toggles are stored in pairs: 2 * p is the flags toggle of bit p and 2 * p + 1 its mask
    // toggle. at() throws on a bad index instead of reading past the end.
    static ui::Toggle* At(debugCommentary* e, std::size_t i) { return e->toggles.at(i)->GetComponent<ui::Toggle>(); }
    static std::string Label(debugCommentary* e, std::size_t i) {
        return e->toggles.at(i)->transform()->Find("Label")->gameObject()->GetComponent<ui::Text>()->text;
    }
    // The toggles' bits as the editor would read them.
    static std::pair<int, int> ToggleBits(debugCommentary* e) {
        // Rebuilds both numbers from the pairs. With toggles 4 and 5 on, for example, p is 2 and
        // both flags and mask gain 1 << 2, which is 4.
        int flags = 0, mask = 0;
        for (std::size_t p = 0; 2 * p < e->toggles.size(); ++p) {
            if (At(e, 2 * p)->isOn()) flags |= 1 << p;
            if (At(e, 2 * p + 1)->isOn()) mask |= 1 << p;
        }
        return {flags, mask};
    }

    // Shows the name of the current family; the text below shows the line as its index, a colon,
    // three spaces and the line's text.
    ui::Text* title = nullptr;
    ui::Text* line = nullptr;
    fs::path folder;

private:
    GameObject* template_ = nullptr;
    std::array<std::vector<ME::cEditCommentary>, 6> saved_;
};

// The preset index 4 selects Pass, whose 22 labels give 44 toggles, two for each label.
TEST_F(CommentaryEditor, StartsOnThePresetFamilyWithAToggleGridOfItsLabels) {
    debugCommentary* editor = StartEditor(4);
    EXPECT_EQ(title->text, "Pass");
    EXPECT_EQ(editor->textIdx, 0);
    ASSERT_EQ(editor->toggles.size(), 44u);
    // Pairs 0 to 15 in the first column, 16 to 21 in the second; the flags
    // toggle is unlabelled, the mask toggle 30 to its right has the label.
    struct Place {
        std::size_t pair;
        float x, y;
        const char* label;
    };
    // The four places are the first and last pair of each column. Rows are 25 apart: pair 15 sits
    // at 200 - 15 * 25 = -175, and pair 21, the sixth row of its column, at 200 - 5 * 25 = 75.
    for (const Place& p : {Place{0, -100, 200, "OFF"}, Place{15, -100, -175, "on wing"},
                           Place{16, 100, 200, "under pressure"}, Place{21, 100, 75, "won challenge"}}) {
        GameObject* flags = editor->toggles[2 * p.pair];
        GameObject* mask = editor->toggles[2 * p.pair + 1];
        EXPECT_EQ(flags->transform()->parent(), editor->transform());
        EXPECT_EQ(flags->transform()->localPosition(), (Vector3{p.x, p.y, 0})) << p.label;
        EXPECT_EQ(mask->transform()->localPosition(), (Vector3{p.x + 30, p.y, 0})) << p.label;
        EXPECT_EQ(Label(editor, 2 * p.pair), "");
        EXPECT_EQ(Label(editor, 2 * p.pair + 1), p.label);
    }

    // Foul: 8 pairs, the last five unlabelled; the old toggles are gone after the frame.
    std::vector<GameObject*> old = editor->toggles;
    // Moves from family 4 to 5. The frame that follows is needed before counting children: with
    // the old grid still attached there would be 44 + 16 = 60 of them instead of 16.
    editor->nextAction();
    Frame();
    EXPECT_EQ(title->text, "Foul");
    ASSERT_EQ(editor->toggles.size(), 16u);
    EXPECT_EQ(Label(editor, 5), "BoxEdge");
    for (std::size_t p = 3; p < 8; ++p) EXPECT_EQ(Label(editor, 2 * p + 1), "");
    EXPECT_EQ(editor->transform()->childCount(), 16);
}

// Walks one editor through a list of steps, each starting from where the last one ended, so the
// order of the list matters. No frame is run between steps: indexes and texts must be right as
// soon as the call returns.
TEST_F(CommentaryEditor, StepsThroughFamiliesAndLinesWithWrapAround) {
    debugCommentary* editor = StartEditor();
    const int lastSave = static_cast<int>(cMakeCommentary::Save.size()) - 1;
    struct Step {
        void (debugCommentary::*op)();
        int action, text;
    };
    const std::vector<Step> steps = {
        {&debugCommentary::prevString, 0, lastSave},
        {&debugCommentary::nextString, 0, 0},
        {&debugCommentary::nextString, 0, 1},
        {&debugCommentary::prevString, 0, 0},
        {&debugCommentary::nextString, 0, 1},
        {&debugCommentary::nextAction, 1, 0},  // a new family starts at line 0
        {&debugCommentary::prevAction, 0, 0},
        {&debugCommentary::prevAction, 5, 0},
        {&debugCommentary::nextAction, 0, 0},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        (editor->*steps[i].op)();
        EXPECT_EQ(editor->actionIdx, steps[i].action) << "step " << i;
        EXPECT_EQ(editor->textIdx, steps[i].text) << "step " << i;
        // The family entry points at the live table, so the expected text comes from the same data
        // the editor edits.
        const auto& shown = (*editor->commEdits[editor->actionIdx].stringArray)[editor->textIdx];
        EXPECT_EQ(line->text, std::to_string(editor->textIdx) + ":   " + shown.text) << "step " << i;
        EXPECT_EQ(title->text, editor->commEdits[editor->actionIdx].name) << "step " << i;
    }
}

TEST_F(CommentaryEditor, ShowingALineSetsTheTogglesAndLeavesTheLineAsItWas) {
    // Bit 0x200 lies above Goal's nine labels: no toggle shows it, and
    // showing the line must not drop it.
    cMakeCommentary::Goal[12] = {0x2D0, 0x2F6, "goalc-x", "Into the top corner!"};
    cMakeCommentary::Goal[13] = {0x1, 0x1, "goalc-y", "Off"};
    debugCommentary* editor = StartEditor(1);
    for (int i = 0; i < 12; ++i) editor->nextString();
    EXPECT_EQ(line->text, "12:   Into the top corner!");
    EXPECT_EQ(ToggleBits(editor), std::make_pair(0xD0, 0xF6));
    editor->nextString();
    EXPECT_EQ(ToggleBits(editor), std::make_pair(0x1, 0x1));
    EXPECT_EQ(cMakeCommentary::Goal[12].flags, 0x2D0);
    EXPECT_EQ(cMakeCommentary::Goal[12].mask, 0x2F6);
    EXPECT_EQ(cMakeCommentary::Goal[13].flags, 0x1);
    EXPECT_EQ(cMakeCommentary::Goal[13].mask, 0x1);
    // Write-back must be on again after a line is shown, or later ticks by the user would not
    // reach the table.
    EXPECT_TRUE(editor->copyFlags);
}

TEST_F(CommentaryEditor, TickingAToggleRewritesFlagsAndMaskFromAllToggles) {
    // Bit 0x100 lies above Save's seven labels: no toggle holds it.
    cMakeCommentary::Save[0] = {0x104, 0x106, "savec-x", "x"};
    debugCommentary* editor = StartEditor();
    // Pair 5 stands for 1 << 5 = 0x20. The mask is rebuilt from the toggles as 0x2 + 0x4 + 0x20 =
    // 0x26, and the flags as 0x4; 0x100 is dropped from both, because one tick rewrites the whole
    // pair of numbers.
    At(editor, 2 * 5 + 1)->SetIsOn(true);  // the mask toggle of "High"
    EXPECT_EQ(cMakeCommentary::Save[0].flags, 0x4);
    EXPECT_EQ(cMakeCommentary::Save[0].mask, 0x26);
    At(editor, 2 * 2)->SetIsOn(false);  // the flags toggle of "Catch"
    EXPECT_EQ(cMakeCommentary::Save[0].flags, 0);
    EXPECT_EQ(cMakeCommentary::Save[0].mask, 0x26);

    // While the editor sets the toggles itself, nothing is written back.
    editor->copyFlags = false;
    // This toggle is bit 0 of the mask; a write-back would have made it 0x27.
    At(editor, 1)->SetIsOn(true);
    EXPECT_EQ(cMakeCommentary::Save[0].mask, 0x26);
    editor->copyFlags = true;

    // The edit stays with its line when the editor moves on.
    editor->nextString();
    EXPECT_EQ(cMakeCommentary::Save[1].mask, ME::cActionCommentary::Save[0].mask);
    editor->prevString();
    // Coming back sets the toggles from the table, so the tick made while write-back was off is
    // gone again.
    EXPECT_EQ(ToggleBits(editor), std::make_pair(0, 0x26));
}

TEST_F(CommentaryEditor, SavingWritesTheSourceTableAndTheLineTablesMadeFromIt) {
    debugCommentary* editor = StartEditor();
    // Switch Save's line 0 off and Foul off whole.
    const std::string offKey = cMakeCommentary::Save[0].key;
    // Bit 0 in both flags and mask switches a line off. Here it joins a mask of 4, which gives the
    // 1 and 5 expected in the saved source line.
    At(editor, 0)->SetIsOn(true);
    At(editor, 1)->SetIsOn(true);
    for (auto& l : cMakeCommentary::Foul) l.flags = l.mask = 1;
    ErrorLog errors;
    editor->saveComm();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

    // Exactly the two files, nothing left over.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before comparing; the
    // capital C comes before the small n.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CommentaryMaker.cpp", "newComm.cpp"}));

    const std::string source = FileText(folder / "CommentaryMaker.cpp");
    EXPECT_NE(source.find("        cEditCommentary(1, 5, \"" + offKey + "\", \"" + offKey + "\"),\r\n"),
              std::string::npos);
    // The first line feed must directly follow a carriage return. A file with no line break at all
    // fails too, since npos + 1 wraps to 0.
    EXPECT_EQ(source.find('\n'), source.find("\r\n") + 1);

    const LineTablesFile tables = ReadLineTablesText(FileText(folder / "newComm.cpp"));
    ASSERT_EQ(tables.size(), 6u);
    // A copy, so that removing the key leaves the built-in table alone. A line switched off is
    // left out of the line tables, hence the first key goes.
    std::vector<ME::cNewComm> save = ME::cActionCommentary::Save;
    save[0].keys.erase(save[0].keys.begin());
    ExpectSameGroups(tables[0].second, save, "Save without its first line");
    ExpectSameGroups(tables[2].second, ME::cActionCommentary::Shot, "Shot");
    // A family with all its lines off keeps its named place in the file, with no groups in it.
    EXPECT_EQ(tables[5].first, "Foul");
    EXPECT_TRUE(tables[5].second.empty());

    // makeComm alone rewrites only the line tables.
    fs::remove(folder / "CommentaryMaker.cpp");
    // One line with no bits set is not switched off, so Foul must come back with exactly one
    // group. The source file was deleted first to show that this call does not create it.
    cMakeCommentary::Foul = {{0, 0, "foulc-0-0", "t"}};
    editor->makeComm();
    EXPECT_FALSE(fs::exists(folder / "CommentaryMaker.cpp"));
    EXPECT_EQ(ReadLineTablesText(FileText(folder / "newComm.cpp"))[5].second.size(), 1u);
}

TEST_F(CommentaryEditor, ASaveThatCannotBeWrittenLogsWhyAndWritesNothing) {
    debugCommentary* editor = StartEditor();
    {
        ErrorLog errors;
        editor->sourceFolder = folder / "missing";
        editor->saveComm();
        // One message is expected for the whole save, not one for each file. The assertion also
        // guards the lines[0] below.
        ASSERT_EQ(errors.lines.size(), 1u);
        EXPECT_TRUE(errors.mentions("does not exist")) << errors.lines[0];
        EXPECT_FALSE(fs::exists(editor->sourceFolder));
    }
    {
        // A text the file could not hold as written: the old files stay whole.
        editor->sourceFolder = folder;
        // A good save comes first, so that there are complete files for the refused one to leave
        // unchanged.
        editor->saveComm();
        const std::string before = FileText(folder / "newComm.cpp");
        ErrorLog errors;
        // The quotes would end the string literal early in the written C++ source. The refusal has
        // to name the family and the line, so that the text can be found.
        cMakeCommentary::Miss[3].text = "He said \"no\"";
        editor->saveComm();
        EXPECT_TRUE(errors.mentions("Miss line 3")) << errors.lines.at(0);
        EXPECT_EQ(FileText(folder / "newComm.cpp"), before);
        EXPECT_EQ(FileText(folder / "CommentaryMaker.cpp").find("He said"), std::string::npos);
    }
}

TEST_F(CommentaryEditor, BadSceneDataIsLoggedAndShowsWhatItCan) {
    {
        // The log has to be listening before StartEditor, since the message comes from the frame
        // run inside it.
        ErrorLog errors;
        debugCommentary* editor = StartEditor(9);
        EXPECT_TRUE(errors.mentions("no family 9")) << errors.lines.at(0);
        EXPECT_EQ(editor->actionIdx, 0);
        EXPECT_EQ(title->text, "Save");
        // Save's seven labels make 14 toggles, so the fallback family is built in full.
        EXPECT_EQ(editor->toggles.size(), 14u);
    }
    {
        ErrorLog errors;
        // Built by hand instead of with StartEditor, which would set the template.
        auto* editor = GameObject::Create("NoTemplate")->AddComponent<debugCommentary>();
        Frame();
        EXPECT_TRUE(errors.mentions("no toggle template")) << errors.lines.at(0);
        EXPECT_TRUE(editor->toggles.empty());
        editor->nextString();  // stepping without toggles still shows the line
        EXPECT_EQ(line->text, "1:   " + cMakeCommentary::Save[1].text);
    }
}

// Label i names bit 2 to the power i: the labels fall on the situation bits
// the commentary computes, and every bit the line tables test has a toggle.
TEST(CommentaryEditorLabels, NameTheSituationBitsTheLineTablesTest) {
    using C = ME::cCommentary;
    struct Case {
        const std::vector<std::string>& labels;
        const char* label;
        std::int32_t bit;
    };
    const std::vector<Case> cases = {
        {debugCommentary::gCommflagButtonsSave, "Dive", C::saveFlags::Dive},
        {debugCommentary::gCommflagButtonsSave, "Corner", C::saveFlags::Corner},
        {debugCommentary::gCommflagButtonsGoal, "Fast", C::goalFlags::Fast},
        {debugCommentary::gCommflagButtonsShot, "Penalty", C::shotFlags::Penalty},
        {debugCommentary::gCommflagButtonsMiss, "WrongWay", C::missFlags::WrongWay},
        {debugCommentary::gCommflagButtonsPass, "to runner", C::passFlags::toRunner},
        {debugCommentary::gCommflagButtonsPass, "won challenge", 0x200000},  // no member of passFlags
        {debugCommentary::gCommflagButtonsFoul, "BoxEdge", C::foulFlags::BoxEdge},
    };
    for (const Case& c : cases) {
        // "won challenge", for instance, is at index 21, and 1 << 21 is 0x200000. A label that is
        // not found gives the list's size, a bit above the last label, and the comparison fails.
        const auto at = std::find(c.labels.begin(), c.labels.end(), c.label) - c.labels.begin();
        EXPECT_EQ(1 << at, c.bit) << c.label;
    }

    const std::vector<std::pair<const std::vector<std::string>*, const std::vector<ME::cNewComm>*>> families = {
        {&debugCommentary::gCommflagButtonsSave, &ME::cActionCommentary::Save},
        {&debugCommentary::gCommflagButtonsGoal, &ME::cActionCommentary::Goal},
        {&debugCommentary::gCommflagButtonsShot, &ME::cActionCommentary::Shot},
        {&debugCommentary::gCommflagButtonsMiss, &ME::cActionCommentary::Miss},
        {&debugCommentary::gCommflagButtonsPass, &ME::cActionCommentary::Pass},
        {&debugCommentary::gCommflagButtonsFoul, &ME::cActionCommentary::Foul}};
    for (const auto& [labels, groups] : families) {
        // Shifting out one bit for each label must leave nothing. With seven labels a mask of 0x7F
        // gives 0, while 0x80 would give 1 and fail.
        for (const ME::cNewComm& g : *groups)
            EXPECT_EQ(g.mask >> labels->size(), 0) << (*labels)[1] << "... mask " << g.mask;
    }
}
