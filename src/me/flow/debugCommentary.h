#pragma once
// The commentary table editor: a developer component of a development scene
// that shows one kind of event (Save, Goal, Shot, Miss, Pass, Foul) and one
// of its lines with its index and English text, with a pair of toggles per
// situation flag (the line's flags bit, then its mask bit). Buttons step
// through kinds and lines; the toggles edit the shown line of the source
// table in memory; saving writes the source table and the line tables made
// from it. Nothing in a match uses it.
//
// The scene provides the toggle template `toggle` (a toggle with a child
// named "Label" that has a text) and two objects with texts, "ActionType"
// (the kind shown) and "CommentString" (the line shown). The toggles are
// made under the editor's own object.
#include "me/flow/CommentaryTableWriter.h"
#include "me/flow/cEditCommentary.h"
#include "platform/scene/Component.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ME {

class debugCommentary : public Component {
public:
    // One kind of event being edited.
    struct cCommEdit {
        std::string name;                                     // the title, and the array name in both files
        std::vector<std::string> flagButtons;                 // label i names bit i (value 2 to the power i)
        std::vector<cEditCommentary>* stringArray = nullptr;  // the source table's own array
    };

    // The labels of each kind's situation bits; bit 0 "OFF" switches a line off.
    static const std::vector<std::string> gCommflagButtonsSave;
    static const std::vector<std::string> gCommflagButtonsGoal;
    static const std::vector<std::string> gCommflagButtonsShot;
    static const std::vector<std::string> gCommflagButtonsMiss;
    static const std::vector<std::string> gCommflagButtonsPass;
    static const std::vector<std::string> gCommflagButtonsFoul;

    GameObject* toggle = nullptr;      // the toggle template
    int actionIdx = 0;                 // the kind shown, 0 to 5
    int textIdx = 0;                   // the line shown within the kind
    std::vector<GameObject*> toggles;  // 2i: bit i of the flags, 2i + 1: bit i of the mask
    bool copyFlags = true;             // false while the editor sets the toggles itself
    std::array<cCommEdit, 6> commEdits;
    // Where both files are written, relative to the working directory.
    std::filesystem::path sourceFolder = std::filesystem::path("Assets") / "Scripts" / "me";

    debugCommentary();
    debugCommentary(const debugCommentary&) = delete;  // its toggles call back into this one

    void setAction(int idx);
    void setString();
    void makeToggleArray(const std::vector<std::string>& names, std::vector<GameObject*>& lst);
    void setToggleFlags(int flags, int mask, std::vector<GameObject*>& lst);
    void HandleToggleEvent(bool tf);
    void nextAction();
    void prevAction();
    void nextString();
    void prevString();
    // Writes the source table file, then the line tables file.
    void saveComm();
    // Writes the line tables file from the source table in memory.
    void makeComm();

    // The two files under sourceFolder.
    std::filesystem::path sourceTableFile() const { return sourceFolder / "CommentaryMaker.cpp"; }
    std::filesystem::path lineTablesFile() const { return sourceFolder / "newComm.cpp"; }

protected:
    void Start() override;

private:
    GameObject* makeToggle(const std::string& label, float x, float y);
    std::vector<CommentaryFamilyLines> families() const;
    // Writes the text as the file, or logs why it cannot and writes nothing.
    bool writeFile(const std::filesystem::path& file, const std::string& text);
};

}  // namespace ME
