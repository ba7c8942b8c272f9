/*
 * Runs an on-screen editor that steps through the commentary lines of six families, shows each
 * line's flags and mask as pairs of toggles, and writes the tables to disk. actionIdx picks the
 * family and textIdx the line within it; setAction rebuilds the toggles for a family and setString
 * loads one line into them. Toggle events flow back through HandleToggleEvent, which edits the
 * line in memory at once. Nothing reaches a file until saveComm or makeComm is called.
 */
#include "me/flow/debugCommentary.h"

#include "me/flow/cMakeCommentary.h"
#include "platform/Debug.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace ME {

// In each of these lists a label's position is its bit number: "Dive" at index 1 stands for bit 1,
// value 2. Moving a label therefore changes the meaning of flags already stored in the lines.
const std::vector<std::string> debugCommentary::gCommflagButtonsSave = {"OFF",  "Dive", "Catch", "Bar",
                                                                        "Post", "High", "Corner"};
const std::vector<std::string> debugCommentary::gCommflagButtonsGoal = {
    "OFF", "OffPost", "OffBar", "OverKeeper", "Dived", "Touched", "Corner", "Top", "Fast"};
const std::vector<std::string> debugCommentary::gCommflagButtonsShot = {
    "OFF",       "Header",     "LongRange",  "ShortRange", "NarrowAngle",
    "ChestDown", "FirstTouch", "GoalCorner", "GoalTop",    "Penalty"};
const std::vector<std::string> debugCommentary::gCommflagButtonsMiss = {
    "OFF", "OverBar", "Wide", "HitPost", "HitBar", "NearPost", "NearBar", "Dived", "WrongWay", "Fast"};
const std::vector<std::string> debugCommentary::gCommflagButtonsPass = {
    "OFF",          "high",        "to wing",    "to space",     "header",         "counter attack",
    "long pass",    "forward",     "backward",   "square",       "moving forward", "into pen area",
    "through ball", "infield",     "crossfield", "on wing",      "under pressure", "marked",
    "one two",      "both in box", "to runner",  "won challenge"};
const std::vector<std::string> debugCommentary::gCommflagButtonsFoul = {"OFF", "InArea", "BoxEdge", "", "", "", "", ""};

namespace {

// Logs and returns null when the object or its text component is absent, so callers test the
// result before writing to it.
ui::Text* sceneText(const char* name) {
    GameObject* go = GameObject::Find(name);
    ui::Text* text = go ? go->GetComponent<ui::Text>() : nullptr;
    if (!text) Debug::LogError(std::string("Commentary editor: the scene has no text object \"") + name + "\"");
    return text;
}

ui::Toggle* toggleOf(GameObject* go) { return go ? go->GetComponent<ui::Toggle>() : nullptr; }

}  // namespace

// The order here is the numbering used by actionIdx, 0 for Save to 5 for Foul. Each entry points
// at the line table itself, so edits change that table directly.
debugCommentary::debugCommentary()
    : commEdits{{{"Save", gCommflagButtonsSave, &cMakeCommentary::Save},
                 {"Goal", gCommflagButtonsGoal, &cMakeCommentary::Goal},
                 {"Shot", gCommflagButtonsShot, &cMakeCommentary::Shot},
                 {"Miss", gCommflagButtonsMiss, &cMakeCommentary::Miss},
                 {"Pass", gCommflagButtonsPass, &cMakeCommentary::Pass},
                 {"Foul", gCommflagButtonsFoul, &cMakeCommentary::Foul}}} {}

void debugCommentary::Start() {
    // setAction indexes commEdits without a check, so a bad starting index is replaced first.
    if (actionIdx < 0 || actionIdx >= static_cast<int>(commEdits.size())) {
        Debug::LogError("Commentary editor: no family " + std::to_string(actionIdx) + "; showing family 0");
        actionIdx = 0;
    }
    setAction(actionIdx);
}

GameObject* debugCommentary::makeToggle(const std::string& label, float x, float y) {
    GameObject* made = Object::Instantiate(toggle, transform());
    if (!made) return nullptr;
    if (Transform* child = made->transform()->Find("Label")) {
        if (auto* text = child->gameObject()->GetComponent<ui::Text>()) text->text = label;
    }
    made->transform()->SetLocalPosition({x, y, 0});
    // The listener captures this, so the editor must outlive any event the toggle can still raise.
    if (ui::Toggle* t = toggleOf(made)) t->onValueChanged.AddListener([this](bool on) { HandleToggleEvent(on); });
    return made;
}

// Appends two toggles per name, flag then mask, so bit p sits at lst[2p] and lst[2p+1].
// setToggleFlags and HandleToggleEvent depend on that layout.
void debugCommentary::makeToggleArray(const std::vector<std::string>& names, std::vector<GameObject*>& lst) {
    if (!toggle) {
        Debug::LogError("Commentary editor: no toggle template is set");
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A second column starts after 16 names: index 15 lands at x -100, y -175, and index 16 at
        // x 100, y 200. The mask toggle stands 30 to the right of its flag toggle and carries the
        // label for both.
        const float row = static_cast<float>(i < 16 ? i : i - 16);
        const float x = i < 16 ? -100.0f : 100.0f;
        const float y = 200.0f - 25.0f * row;
        GameObject* flagsToggle = makeToggle("", x, y);
        GameObject* maskToggle = makeToggle(names[i], x + 30.0f, y);
        if (!flagsToggle || !maskToggle) {
            Debug::LogError("Commentary editor: the toggle template cannot be copied");
            return;
        }
        lst.push_back(flagsToggle);
        lst.push_back(maskToggle);
    }
}

// The caller must already have stored idx in actionIdx, because setString and the title read
// actionIdx.
void debugCommentary::setAction(int idx) {
    for (GameObject* t : toggles) Object::Destroy(t);
    toggles.clear();
    makeToggleArray(commEdits[idx].flagButtons, toggles);
    // The new family may have fewer lines than the old one, so the line index has to restart
    // before setString uses it.
    textIdx = 0;
    setString();
    if (ui::Text* title = sceneText("ActionType")) title->text = commEdits[actionIdx].name;
}

void debugCommentary::setString() {
    const std::vector<cEditCommentary>& lines = *commEdits[actionIdx].stringArray;
    if (lines.empty()) return;  // a family without lines has nothing to show
    const cEditCommentary& line = lines[textIdx];
    setToggleFlags(line.flags, line.mask, toggles);
    if (ui::Text* shown = sceneText("CommentString")) shown->text = std::to_string(textIdx) + ":   " + line.text;
}

void debugCommentary::setToggleFlags(int flags, int mask, std::vector<GameObject*>& lst) {
    // Holds HandleToggleEvent off while the toggles are being set. Otherwise a change event raised
    // halfway would write a mix of the old and new line back into the table.
    copyFlags = false;
    // Flags 5 with mask 4 switches on lst[0] and lst[4] for the flags and lst[5] for the mask. The
    // limit of 32 keeps the shift within the width of the word.
    for (std::size_t p = 0; 2 * p + 1 < lst.size() && p < 32; ++p) {
        const auto bit = static_cast<std::uint32_t>(1) << p;
        if (ui::Toggle* t = toggleOf(lst[2 * p])) t->SetIsOn((static_cast<std::uint32_t>(flags) & bit) != 0);
        if (ui::Toggle* t = toggleOf(lst[2 * p + 1])) t->SetIsOn((static_cast<std::uint32_t>(mask) & bit) != 0);
    }
    copyFlags = true;
}

// Rebuilds both words from all the toggles rather than flipping one bit, so it need not know which
// toggle changed.
void debugCommentary::HandleToggleEvent(bool /*tf*/) {
    if (!copyFlags) return;
    std::vector<cEditCommentary>& lines = *commEdits[actionIdx].stringArray;
    if (lines.empty()) return;
    std::uint32_t flags = 0, mask = 0;
    for (std::size_t p = 0; 2 * p + 1 < toggles.size() && p < 32; ++p) {
        const auto bit = static_cast<std::uint32_t>(1) << p;
        if (ui::Toggle* t = toggleOf(toggles[2 * p]); t && t->isOn()) flags |= bit;
        if (ui::Toggle* t = toggleOf(toggles[2 * p + 1]); t && t->isOn()) mask |= bit;
    }
    lines[textIdx].flags = static_cast<std::int32_t>(flags);
    lines[textIdx].mask = static_cast<std::int32_t>(mask);
}

void debugCommentary::nextAction() {
    actionIdx = actionIdx + 1 >= static_cast<int>(commEdits.size()) ? 0 : actionIdx + 1;
    setAction(actionIdx);
}

void debugCommentary::prevAction() {
    actionIdx = actionIdx <= 0 ? static_cast<int>(commEdits.size()) - 1 : actionIdx - 1;
    setAction(actionIdx);
}

// Wraps to 0 after the last line; with an empty family the test 1 >= 0 also gives 0.
void debugCommentary::nextString() {
    const int count = static_cast<int>(commEdits[actionIdx].stringArray->size());
    textIdx = textIdx + 1 >= count ? 0 : textIdx + 1;
    setString();
}

void debugCommentary::prevString() {
    const int count = static_cast<int>(commEdits[actionIdx].stringArray->size());
    // Stepping back from 0 goes to the last line, for example 2 of 3. The max keeps the index at 0
    // instead of -1 when the family is empty.
    textIdx = textIdx <= 0 ? std::max(count - 1, 0) : textIdx - 1;
    setString();
}

// Hands out pointers to the tables, not copies, so the texts built from them include the edits
// made so far.
std::vector<CommentaryFamilyLines> debugCommentary::families() const {
    std::vector<CommentaryFamilyLines> out;
    for (const cCommEdit& e : commEdits) out.push_back({e.name, e.stringArray});
    return out;
}

bool debugCommentary::writeFile(const std::filesystem::path& file, const std::string& text) {
    std::string error;
    // Every family is checked whichever file is being written, and one unwritable text stops the
    // write before the file is touched. A failed check and a failed replacement are logged in the
    // same way.
    if (std::string bad = unwritableCommentaryText(families()); !bad.empty()) error = bad;
    else if (replaceFileText(file, text, error)) return true;
    Debug::LogError("Commentary editor: " + file.string() + " not written: " + error);
    return false;
}

void debugCommentary::saveComm() {
    // Both files go into one folder: when it is missing, neither is written.
    std::error_code ec;
    if (!std::filesystem::is_directory(sourceFolder, ec)) {
        Debug::LogError("Commentary editor: nothing saved: the folder " + sourceFolder.string() +
                        " does not exist under the working directory");
        return;
    }
    // The line tables are written only once the source table has been, so a failure there leaves
    // the line tables file as it was.
    if (writeFile(sourceTableFile(), commentarySourceTableText(families()))) makeComm();
}

// The result can be ignored because writeFile has already logged any failure.
void debugCommentary::makeComm() { writeFile(lineTablesFile(), commentaryLineTablesText(families())); }

}  // namespace ME
