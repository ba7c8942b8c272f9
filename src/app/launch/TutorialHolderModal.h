#pragma once
// The tutorial holder modal (TutorialHolder, 10): shows a tutorial one page
// at a time in its popup (title, page number, text, "previous", "next" and
// close), closes the modals a page does not keep, and highlights the page's
// targets, read-only or live for a forced press or drag. Passing the last
// page closes it and, while the pending game state is NewUser, finishes the
// current launch-flow step. This is the modal's logic; the host draws it
// (the state below) and answers its seams: whether a target is on show,
// pressing a target's real button, and closing the other modals.
#include "app/launch/Tutorial.h"

#include <functional>
#include <string>
#include <vector>

namespace GVX {

class EventManager;

class TutorialHolderModal {
public:
    static constexpr float PresetPosX = 470.0f;
    static constexpr float PresetPosY = 240.0f;

    // Seams: the host's user interface.
    struct Host {
        // A target path names an active object of the open modal, the screen
        // or the scene.
        std::function<bool(const std::string& path)> FindTarget = [](const std::string&) { return false; };
        // The real action of a target's button (a forced press does it).
        std::function<void(const std::string& path)> PressTarget = [](const std::string&) {};
        // Closes every open modal but these (the holder itself stays).
        std::function<void(const std::vector<UIConstants::Modal>& keep)> CloseModalsExcluding =
            [](const std::vector<UIConstants::Modal>&) {};
        // The holder closed.
        std::function<void()> Closed = [] {};
        // What is shown changed.
        std::function<void()> Changed = [] {};
    };

    TutorialHolderModal(EventManager& bus, Host host);
    ~TutorialHolderModal();
    TutorialHolderModal(const TutorialHolderModal&) = delete;
    TutorialHolderModal& operator=(const TutorialHolderModal&) = delete;

    void InitModal(const TutorialModalOpts& opts);
    void NextStep(const NextTutorialStep& e);
    void OnHighlightTriggered(const TutorialHighlightEvent& e);
    void OnForceNext(const OnForceNextTutorialStep& e);
    void TriggerHighlights();
    void CloseModalSafely();

    // The popup's buttons, as the user presses them.
    void PressNext();
    void PressPrevious();
    void PressClose();
    // A highlighted target pressed on a ForcedPress page.
    void OnHighlightedButtonClicked(const std::string& path);

    // ---- what the popup shows ----
    bool open() const { return open_; }
    int index() const { return index_; }
    int stepCount() const { return static_cast<int>(steps_.size()); }
    const TutorialStep* currentStep() const;
    std::string title() const;        // "gvx-tutorial"
    std::string pageNumber() const;   // "2/5"
    std::string content() const;      // the page's text
    std::string nextLabel() const;    // "NEXT", or "CLOSE" on the last page
    std::string previousLabel() const;
    bool nextShown() const { return nextShown_; }
    bool previousShown() const { return previousShown_; }
    bool closeShown() const { return closeShown_; }
    // The targets highlighted now, and whether the user must press or drag them.
    const std::vector<std::string>& highlighted() const { return highlighted_; }
    bool targetsLive() const { return live_; }
    // The popup's offset for a position: x 470, 0, -470 by column, y -240, 0, 240 by row.
    static std::pair<float, float> GetCoordinates(UIConstants::TutorialPosition position);

private:
    void highlightObjects();
    void toggleBackButton();
    void emitIndex(int index);

    EventManager& bus_;
    Host host_;
    std::vector<TutorialStep> steps_;
    Tutorial* tutorial_ = nullptr;
    int index_ = -1;
    bool open_ = false;
    bool isFirstStep_ = true;
    bool nextShown_ = false, previousShown_ = false, closeShown_ = false;
    bool live_ = false;
    std::vector<std::string> highlighted_;
};

}  // namespace GVX
