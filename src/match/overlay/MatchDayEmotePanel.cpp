/*
 * Builds the emote buttons by copying one template, and turns a press into a send event on the UI
 * bus followed by a timed lock. Start must run first, since it finds the animator, the box and the
 * buttons the other methods use. The static switches look the panel up in the scene on each call
 * and do nothing when there is none or the tutorial runs; the emoji pair also sets the
 * scoreboard's display flag.
 */
#include "match/overlay/MatchDayEmotePanel.h"

#include "app/assets/AddressableDataLoader.h"
#include "match/day/MatchdayEvents.h"
#include "match/overlay/MatchDayUIScoreBoard.h"
#include "match/overlay/OverlayMatchDay.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace overlay {

namespace {
MatchDayEmotePanel* Panel() { return Object::FindObjectOfType<MatchDayEmotePanel>(true); }
MatchDayUIScoreBoard* ScoreBoard() { return Object::FindObjectOfType<MatchDayUIScoreBoard>(true); }
}  // namespace

void MatchDayEmotePanel::Start() {
    anim = GetComponent<Animator>();
    showPanelBtn = GetComponent<ui::Button>();
    Transform* panel = transform()->Find("EmotePanel");
    emoteTransform = panel ? panel->gameObject() : nullptr;
    Transform* container = panel ? panel->Find("EmoteContainer") : nullptr;
    emoteBtn = container ? container->gameObject() : nullptr;
    // Sized before the handlers below are made, so the slot number each one holds is a valid
    // index.
    emoteIcons.resize(static_cast<std::size_t>(emoteCount));
    if (emoteBtn) {
        emoteBtn->SetActive(false);
        using Loader = GVX::AddressableDataLoader;
        for (int i = 0; i < emoteCount; ++i) {
            GameObject* copy = Object::Instantiate(emoteBtn, panel);
            auto* button = copy->GetComponent<ui::Button>();
            // Pushed even when the copy has no Button, so the list can hold null and the loops
            // over it test for that.
            emoteButtons.push_back(button);
            if (auto* image = copy->GetComponent<ui::Image>())
                image->sprite = Loader::GetKeyByType(Loader::AddressableSpriteType::Emotes, i + 1) +
                                Loader::AddressableAppendKey(i + 1);
            copy->SetActive(true);
            // Slots count from 0 and emote ids from 1: with six emotes, slot 0 sends id 1 and slot
            // 5 sends id 6.
            if (button)
                button->onClick.AddListener(
                    [this, i] { SetIcon(emoteIcons[static_cast<std::size_t>(i)], i + 1); });
        }
    }
    if (showPanelBtn) showPanelBtn->onClick.AddListener([this] { DisplayPanel(); });
    // With the box inactive, the first press on the panel's button makes DisplayPanel choose
    // OpenBox.
    if (emoteTransform) emoteTransform->SetActive(false);
    if (TutorialLaunched() && showPanelBtn) showPanelBtn->gameObject()->SetActive(false);
}

void MatchDayEmotePanel::DisplayPanel() {
    if (!anim) return;
    anim->SetTrigger(emoteTransform && emoteTransform->activeInHierarchy() ? "CloseBox" : "OpenBox");
}

void MatchDayEmotePanel::SetIcon(const std::string& picture, int id) {
    UIBus().Emit(ME::MatchDayEmoteSendEvent(picture, id));
    StartCoroutine(PauseEmotesAfterSend());
}

Routine MatchDayEmotePanel::PauseEmotesAfterSend() {
    for (ui::Button* b : emoteButtons)
        if (b) b->SetInteractable(false);
    // DisplayPanel only toggles; a pick is made in the open box, so here it closes it.
    DisplayPanel();
    float waited = 0.0f;
    // Adds up frame times, so the lock ends on the first frame at or past the limit: at 0.5 s a
    // frame, the eighth.
    while (waited < SEND_LOCK_SECONDS) {
        co_await NextFrame{};
        waited += Time::deltaTime();
    }
    for (ui::Button* b : emoteButtons)
        if (b) b->SetInteractable(true);
}

void MatchDayEmotePanel::ResetEmojiState() {
    for (ui::Button* b : emoteButtons)
        if (b) b->SetInteractable(true);
    UIBus().Emit(ME::MatchDayEmoteRecievedEvent(0, -1));
}

void MatchDayEmotePanel::DisableEmoji() {
    MatchDayEmotePanel* panel = Panel();
    if (TutorialLaunched() || !panel) return;
    panel->ShouldAllowEmoji = false;
    if (MatchDayUIScoreBoard* board = ScoreBoard()) board->CanDisplayEmoji = false;
}

void MatchDayEmotePanel::EnableEmoji() {
    MatchDayEmotePanel* panel = Panel();
    if (TutorialLaunched() || !panel) return;
    panel->ShouldAllowEmoji = true;
    // Set before ResetEmojiState sends its event, because the scoreboard drops received-emote
    // events while this flag is false.
    if (MatchDayUIScoreBoard* board = ScoreBoard()) board->CanDisplayEmoji = true;
    panel->ResetEmojiState();
}

void MatchDayEmotePanel::HideButton() {
    MatchDayEmotePanel* panel = Panel();
    if (TutorialLaunched() || !panel || !panel->showPanelBtn) return;
    panel->showPanelBtn->gameObject()->SetActive(false);
}

void MatchDayEmotePanel::ShowButton() {
    MatchDayEmotePanel* panel = Panel();
    // Returning here in the tutorial keeps hidden the button that Start switched off.
    if (TutorialLaunched() || !panel || !panel->showPanelBtn) return;
    panel->showPanelBtn->gameObject()->SetActive(true);
}

}  // namespace overlay
