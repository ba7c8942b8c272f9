#include "MatchTacticsPanel.h"

#include "WindowBox.h"

#include "match/day/MatchdayContext.h"
#include "match/day/MatchdayEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cstdio>
#include <numeric>

namespace game {

namespace {

constexpr float MARGIN = 16, BUTTON_W = 120, BUTTON_H = 40, EMOTE_BUTTON_W = 110, GAP = 8;
constexpr float TILE_W = 64, TILE_H = 48, PANEL_TOP = 140, ROW_1 = 200, ROW_2 = 264, BUTTONS = 340;
constexpr int ON_PITCH = ME::cTactics::LINEUP_SIZE, MAX_SUBSTITUTIONS = 3;

constexpr Color PITCH_TILE{0.10f, 0.25f, 0.60f, 1}, BENCH_TILE{0.35f, 0.37f, 0.40f, 1},
    PICKED_TILE{0.95f, 0.80f, 0.10f, 1}, SWAPPED_TILE{0.20f, 0.70f, 0.30f, 1};

float RowLeft(int width) { return (static_cast<float>(width) - (ON_PITCH * (TILE_W + GAP) - GAP)) / 2; }

GameObject* Place(const char* name, Transform* parent, const MatchTacticsPanel::Box& box, Color colour) {
    GameObject* object = PlaceBox(name, parent, box);
    object->AddComponent<ui::Image>()->color = colour;
    return object;
}

ui::Text* Label(GameObject* parent, const std::string& text, int size) { return FillingLabel(parent, text, size, 4); }

}  // namespace

MatchTacticsPanel::Box MatchTacticsPanel::ButtonBounds(int width, int) {
    // Left of the emote button.
    return {static_cast<float>(width) - MARGIN - EMOTE_BUTTON_W - GAP - BUTTON_W, MARGIN, BUTTON_W, BUTTON_H};
}

MatchTacticsPanel::Box MatchTacticsPanel::SlotBounds(int slot, int width, int) {
    const int column = slot < ON_PITCH ? slot : slot - ON_PITCH;
    return {RowLeft(width) + static_cast<float>(column) * (TILE_W + GAP), slot < ON_PITCH ? ROW_1 : ROW_2, TILE_W,
            TILE_H};
}

MatchTacticsPanel::Box MatchTacticsPanel::ConfirmBounds(int width, int) {
    return {static_cast<float>(width) / 2 - 200, BUTTONS, 180, 48};
}

MatchTacticsPanel::Box MatchTacticsPanel::CancelBounds(int width, int) {
    return {static_cast<float>(width) / 2 + 20, BUTTONS, 180, 48};
}

MatchTacticsPanel::MatchTacticsPanel(int width, int height) : width_(width), height_(height) {
    ui::Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    GameObject* root = GameObject::Create("MatchTactics");
    root_ = root;
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    Label(Place("TacticsButton", root->transform(), ButtonBounds(width, height), {0.05f, 0.07f, 0.12f, 0.8f}),
          "TACTICS", 20);
    GameObject* panel = GameObject::Create("TacticsPanel", root->transform());
    // The panel covers the canvas exactly: its boxes stand where the taps find them.
    auto* panelRect = panel->AddComponent<ui::RectTransform>();
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetSizeDelta({0, 0});
    panel_ = panel;
    const float left = RowLeft(width) - 16, right = static_cast<float>(width) - left;
    Label(Place("Title", panel->transform(), {left, PANEL_TOP, right - left, BUTTONS + 64 - PANEL_TOP},
                {0.05f, 0.07f, 0.12f, 0.9f}),
          "", 20);
    Label(Place("Heading", panel->transform(), {left, PANEL_TOP + 8, right - left, 40}, {0, 0, 0, 0}),
          "A player on the pitch, then one on the bench", 20);
    for (int slot = 0; slot < SLOTS; ++slot) {
        GameObject* tile = Place("Slot", panel->transform(), SlotBounds(slot, width, height), PITCH_TILE);
        tiles_[slot] = tile->GetComponent<ui::Image>();
        Label(tile, std::to_string(slot + 1), 20);
    }
    Label(Place("Confirm", panel->transform(), ConfirmBounds(width, height), {0.20f, 0.55f, 0.25f, 1}), "CONFIRM", 20);
    Label(Place("Cancel", panel->transform(), CancelBounds(width, height), {0.55f, 0.20f, 0.20f, 1}), "CANCEL", 20);
    panel->SetActive(false);
    GameObject* result = Place("Result", root->transform(), {RowLeft(width), BUTTONS + 72, ON_PITCH * (TILE_W + GAP) - GAP, 40},
                               {0.05f, 0.07f, 0.12f, 0.9f});
    result_ = result;
    resultText_ = Label(result, "", 20);
    result->SetActive(false);
    auto& md = ME::MatchdayContext::instance();
    md.events.AddListener(this, &MatchTacticsPanel::OnResult);
    md.events.AddListener(this, &MatchTacticsPanel::OnPauseDone);
}

MatchTacticsPanel::~MatchTacticsPanel() {
    auto& md = ME::MatchdayContext::instance();
    md.events.RemoveListener(this, &MatchTacticsPanel::OnResult);
    md.events.RemoveListener(this, &MatchTacticsPanel::OnPauseDone);
    if (GameObject* root = root_.get()) Object::Destroy(root);
}

void MatchTacticsPanel::Open() {
    // The line-up as it stands: slot n holds the player of slot n.
    std::iota(lineUp_.begin(), lineUp_.end(), 0);
    picked_ = -1;
    open_ = true;
    if (GameObject* panel = panel_.get()) panel->SetActive(true);
    paint();
    std::printf("online tactics open\n");
    if (onOpen) onOpen();
}

void MatchTacticsPanel::close() {
    open_ = false;
    if (GameObject* panel = panel_.get()) panel->SetActive(false);
}

void MatchTacticsPanel::paint() {
    for (int slot = 0; slot < SLOTS; ++slot) {
        ui::Image* tile = tiles_[slot].get();
        if (!tile) continue;
        tile->color = slot == picked_             ? PICKED_TILE
                      : lineUp_[slot] != slot     ? SWAPPED_TILE
                      : slot < ON_PITCH           ? PITCH_TILE
                                                  : BENCH_TILE;
    }
}

bool MatchTacticsPanel::Press(float x, float y, double now) {
    now_ = now;
    if (!open_) {
        if (!ButtonBounds(width_, height_).Holds(x, y)) return false;
        std::printf("online tactics asked\n");
        if (askForPause) askForPause();
        return true;
    }
    // While the panel is open every press is its own.
    for (int slot = 0; slot < SLOTS; ++slot) {
        if (!SlotBounds(slot, width_, height_).Holds(x, y)) continue;
        if (slot < ON_PITCH) picked_ = slot == picked_ ? -1 : slot;
        else if (picked_ >= 0) {
            // At most three substitutions: a fourth player off the pitch
            // is refused (a player swapped back again frees his place).
            std::array<int, SLOTS> next = lineUp_;
            std::swap(next[picked_], next[slot]);
            int off = 0;
            for (int s = 0; s < ON_PITCH; ++s) off += next[s] >= ON_PITCH;
            if (off <= MAX_SUBSTITUTIONS) lineUp_ = next;
            else std::printf("online tactics: no more than %d substitutions\n", MAX_SUBSTITUTIONS);
            picked_ = -1;
        }
        paint();
        return true;
    }
    const bool confirm = ConfirmBounds(width_, height_).Holds(x, y);
    if (confirm || CancelBounds(width_, height_).Holds(x, y)) {
        ME::Ref<ME::cTactics> tactics;
        bool changed = false;
        for (int slot = 0; slot < SLOTS; ++slot) changed |= lineUp_[slot] != slot;
        if (confirm && !changed) std::printf("online tactics: no tactical changes\n");
        if (confirm && changed) {
            tactics = ME::makeRef<ME::cTactics>();
            tactics->lineUp = ME::makeRef<ME::cTactics::LineUp>();
            for (int slot : lineUp_) tactics->lineUp->push_back(slot);
        }
        std::printf("online tactics %s\n", tactics ? "sent" : "cancelled");
        close();
        if (send) send(tactics);
    }
    return true;
}

void MatchTacticsPanel::Update(double now) {
    now_ = now;
    if (GameObject* result = result_.get(); result && result->activeSelf() && now >= resultUntil_)
        result->SetActive(false);
}

void MatchTacticsPanel::OnResult(const ME::MatchdayEvent::TacticsResult& result) {
    const std::string text = result.isValid() ? "Tactics changed" : "Tactics refused: " + result.message();
    std::printf("online tactics %s\n", result.isValid() ? "taken" : ("refused: " + result.message()).c_str());
    if (ui::Text* line = resultText_.get()) line->text = text;
    if (GameObject* shown = result_.get()) shown->SetActive(true);
    resultUntil_ = now_ + RESULT_SECONDS;
}

void MatchTacticsPanel::OnPauseDone(const ME::MatchdayEvent::OnServerPauseDone&) {
    // The pause is over: what was not confirmed is not sent.
    if (open_) std::printf("online tactics closed by the server\n");
    close();
}

}  // namespace game
