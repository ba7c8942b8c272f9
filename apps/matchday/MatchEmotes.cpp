/*
 * Draws the emote button, its panel of tiles and one bubble for each side, and handles presses by
 * testing the same boxes the objects were placed with. Press opens the panel or sends an emote,
 * OnEmoteReceived fills a bubble, and Update hides bubbles and dims locked tiles. Received events
 * carry no time here, so Press and Update store the clock that the bubbles are timed by. Sending
 * shows no bubble by itself; only a received event does.
 */
#include "MatchEmotes.h"

#include "WindowBox.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace game {

namespace {

constexpr float MARGIN = 16, BUTTON_W = 110, BUTTON_H = 40, TILE = 48, GAP = 8;
// Below the score panel (16 + 40 from the top), at its two ends.
constexpr float BUBBLE_TOP = 64, SCORE_PANEL_X = 16, SCORE_PANEL_W = 300;

// The emotes' colours, emote 1 first.
constexpr std::array<Color, MatchEmotes::EMOTES> COLOURS{{{0.95f, 0.80f, 0.10f, 1},
                                                          {0.90f, 0.20f, 0.20f, 1},
                                                          {0.20f, 0.75f, 0.30f, 1},
                                                          {0.20f, 0.50f, 0.95f, 1},
                                                          {0.70f, 0.30f, 0.85f, 1},
                                                          {0.95f, 0.50f, 0.10f, 1}}};

}  // namespace

MatchEmotes::Box MatchEmotes::ButtonBounds(int width, int) {
    return {static_cast<float>(width) - MARGIN - BUTTON_W, MARGIN, BUTTON_W, BUTTON_H};
}

MatchEmotes::Box MatchEmotes::EmoteBounds(int id, int width, int height) {
    const Box button = ButtonBounds(width, height);
    // A column below the button, emote 1 at the top.
    const float x = button.x + (button.width - TILE) / 2;
    // In a 1280 wide window the button starts at x 1154, so the tiles stand at x 1185; emote 1 is
    // at y 64, emote 2 at 120 and emote 6 at 344.
    return {x, button.y + button.height + GAP + static_cast<float>(id - 1) * (TILE + GAP), TILE, TILE};
}

MatchEmotes::Box MatchEmotes::BubbleBounds(int side, int, int) {
    // The away bubble ends level with the score panel's right edge: 16 + 300 - 48 = 268.
    const float x = side == 0 ? SCORE_PANEL_X : SCORE_PANEL_X + SCORE_PANEL_W - TILE;
    return {x, BUBBLE_TOP, TILE, TILE};
}

MatchEmotes::MatchEmotes(int width, int height) : width_(width), height_(height) {
    ui::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    GameObject* root = GameObject::Create("MatchEmotes");
    root_ = root;
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    GameObject* button = PlaceBox("EmoteButton", root->transform(), ButtonBounds(width, height));
    button->AddComponent<ui::Image>()->color = {0.05f, 0.07f, 0.12f, 0.8f};
    FillingLabel(button, "EMOTE", 20);
    GameObject* panel = GameObject::Create("EmotePanel", root->transform());
    // The panel covers the canvas exactly: its boxes stand where the taps find them.
    auto* panelRect = panel->AddComponent<ui::RectTransform>();
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetSizeDelta({0, 0});
    panel_ = panel;
    for (int id = 1; id <= EMOTES; ++id) {
        GameObject* tile = PlaceBox("EmoteContainer", panel->transform(), EmoteBounds(id, width, height));
        auto* image = tile->AddComponent<ui::Image>();
        // Ids count from 1 and the arrays from 0, hence the - 1 here and wherever a colour is
        // looked up.
        image->color = COLOURS[id - 1];
        tiles_[id - 1] = image;
        FillingLabel(tile, std::to_string(id), 22);
    }
    panel->SetActive(false);
    for (int side = 0; side < 2; ++side) {
        Bubble& bubble = bubbles_[side];
        GameObject* object = PlaceBox(side == 0 ? "HomeEmote" : "AwayEmote", root->transform(),
                                   BubbleBounds(side, width, height));
        bubble.object = object;
        auto* image = object->AddComponent<ui::Image>();
        bubble.tile = image;
        bubble.label = FillingLabel(object, "", 22);
        object->SetActive(false);
    }
    // Registered last, when the bubbles an event writes to exist. The destructor removes it again,
    // as the bus is not this object's own.
    ME::MatchdayContext::instance().uiEvents.AddListener(this, &MatchEmotes::OnEmoteReceived);
}

MatchEmotes::~MatchEmotes() {
    ME::MatchdayContext::instance().uiEvents.RemoveListener(this, &MatchEmotes::OnEmoteReceived);
    // The button, panel and bubbles are children of the root and go with it. The handle is empty
    // if the scene has already taken it.
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

void MatchEmotes::showPanel(bool open) {
    panelOpen_ = open;
    if (GameObject* panel = panel_.get()) panel->SetActive(open);
}

bool MatchEmotes::Press(float x, float y, double now) {
    now_ = now;
    // Tested before the lock, so the panel can be opened and closed while its emotes are locked.
    if (ButtonBounds(width_, height_).Holds(x, y)) {
        showPanel(!panelOpen_);
        return true;
    }
    if (!panelOpen_) return false;
    for (int id = 1; id <= EMOTES; ++id) {
        if (!EmoteBounds(id, width_, height_).Holds(x, y)) continue;
        // A locked panel sends nothing.
        if (now < lockedUntil_) return true;
        // A tap at 10.0 s locks until 14.0. One at 13.9 is taken but sends nothing and leaves the
        // panel open; one at 14.0 sends again.
        lockedUntil_ = now + LOCK_SECONDS;
        std::printf("online emote sent %d\n", id);
        if (send) send(id);
        showPanel(false);
        return true;
    }
    return false;
}

void MatchEmotes::Update(double now) {
    now_ = now;
    for (Bubble& bubble : bubbles_)
        if (bubble.id != 0 && now >= bubble.hideAt) {
            // Id 0 marks the bubble as hidden, which lets the next emote start a new time.
            bubble.id = 0;
            if (GameObject* object = bubble.object.get()) object->SetActive(false);
        }
    // The locked emotes look it.
    for (auto& tile : tiles_)
        if (ui::Image* image = tile.get()) image->color.a = now < lockedUntil_ ? 0.4f : 1.0f;
}

void MatchEmotes::OnEmoteReceived(const ME::MatchDayEmoteRecievedEvent& e) {
    // Side -1 clears both bubbles at once. It has to come before the side check below, which would
    // drop it.
    if (e.TeamID == -1) {
        for (Bubble& bubble : bubbles_) {
            bubble.id = 0;
            if (GameObject* object = bubble.object.get()) object->SetActive(false);
        }
        return;
    }
    if (e.TeamID != 0 && e.TeamID != 1) return;
    // An emote the relay names that the panel does not have is not shown.
    if (e.EmoteID < 1 || e.EmoteID > EMOTES) return;
    Bubble& bubble = bubbles_[e.TeamID];
    // A second emote shows its picture in the bubble the first opened,
    // which still hides 2.5 s after the first.
    if (bubble.id == 0) bubble.hideAt = now_ + SHOW_SECONDS;
    // Set after the test above, which needs the old id. With a first emote at 10.0 s and a second
    // at 12.0, the second shows for 0.5 s.
    bubble.id = e.EmoteID;
    if (ui::Image* tile = bubble.tile.get()) tile->color = COLOURS[e.EmoteID - 1];
    if (ui::Text* label = bubble.label.get()) label->text = std::to_string(e.EmoteID);
    if (GameObject* object = bubble.object.get()) object->SetActive(true);
    std::printf("online emote received side %d id %d\n", e.TeamID, e.EmoteID);
    // Called once the bubble is filled, so Showing() already gives the new id.
    if (onShown) onShown(e.TeamID, e.EmoteID);
}

}  // namespace game
