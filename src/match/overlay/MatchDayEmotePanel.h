#pragma once
// The emote panel of online matches: its own button opens and closes a box
// of six emote buttons; picking one sends it (on the match-day UI bus, for
// the scoreboard to pass to the online client), closes the box and locks
// the emote buttons for 4 s. The cut-scenes and the half-time screen switch
// emotes off and hide the panel's button while they play, and back on after
// them. The tutorial match never shows the panel.
#include "platform/Routine.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

class Animator;
class GameObject;
namespace ui {
class Button;
}

namespace overlay {

class MatchDayEmotePanel : public Component {
public:
    static constexpr float SEND_LOCK_SECONDS = 4.0f;

    bool ShouldAllowEmoji = true;
    int emoteCount = 6;
    ui::Button* showPanelBtn = nullptr;
    GameObject* emoteTransform = nullptr;  // the child "EmotePanel"
    std::vector<ui::Button*> emoteButtons;
    std::vector<std::string> emoteIcons;  // one sprite key a slot; empty
    GameObject* emoteBtn = nullptr;  // the template, "EmotePanel/EmoteContainer"
    Animator* anim = nullptr;

    static void DisableEmoji();
    static void EnableEmoji();
    static void HideButton();
    static void ShowButton();

    void ResetEmojiState();
    void DisplayPanel();
    void SetIcon(const std::string& picture, int id);
    Routine PauseEmotesAfterSend();

protected:
    void Start() override;
};

}  // namespace overlay
