/*
 * Holds the state and text of the two connection banners as thread-local statics and changes them
 * only when called. The opponent's banner is driven by disconnectionState: SetTime works while
 * waiting, SetPlayerReconnected while syncing, and Update ends the wait once the saved-state count
 * differs from the one SetTime last recorded. The rejoining client's banner has a single flag,
 * raised by Display and dropped by Hide or by Update when catching up ends.
 */
#include "net/client/ConnectionBanners.h"

#include <cstdio>
#include <sstream>

thread_local DisconnectionUI::CurrentDisconnectionState DisconnectionUI::disconnectionState =
    DisconnectionUI::CurrentDisconnectionState::None;
thread_local bool DisconnectionUI::present = true;
thread_local bool DisconnectionUI::shown = false;
thread_local std::string DisconnectionUI::text;
thread_local int DisconnectionUI::prevFrameStateCount = 0;

thread_local bool ReconnectingUI::present = true;
thread_local bool ReconnectingUI::DisplayingMessage = false;
thread_local std::string ReconnectingUI::text;

namespace ConnectionBannerText {
thread_local std::function<std::string(const std::string&)> translate;
std::string Get(const std::string& key) { return translate ? translate(key) : "###" + key + "###"; }
}  // namespace ConnectionBannerText

namespace {

// Default stream formatting drops trailing zeros: 60 gives "60" and 12.5 gives "12.5".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void DisconnectionUI::SetTime(float time, float totalTime, int savedStates) {
    if (disconnectionState != CurrentDisconnectionState::WaitingForReconnection || !present) return;
    // The baseline for Update: after SetTime with 40 saved states, Update(40) changes nothing and
    // Update(41) ends the wait.
    prevFrameStateCount = savedStates;
    shown = true;
    text = ConnectionBannerText::Get("gvx-reconnect") + "(" + Number(time) + "/" + Number(totalTime) + ")";
}

void DisconnectionUI::SetPlayerReconnected() {
    if (disconnectionState != CurrentDisconnectionState::SyncingWithMatch || !present) return;
    shown = true;
    text = "Opponent reconnected...";
}

void DisconnectionUI::OnMatchResumed() {
    if (!present) return;
    shown = true;
    text = "Opponent reconnected...";
}

void DisconnectionUI::Update(int savedStates) {
    if (disconnectionState == CurrentDisconnectionState::WaitingForReconnection && present &&
        savedStates != prevFrameStateCount) {
        shown = false;
        disconnectionState = CurrentDisconnectionState::None;
    }
}

// Leaves present alone, since that describes the scene and not the state of a connection.
void DisconnectionUI::Reset() {
    disconnectionState = CurrentDisconnectionState::None;
    shown = false;
    text.clear();
    prevFrameStateCount = 0;
}

std::string ReconnectingUI::GetReconnectMessageText(float progressPercent) {
    char progress[32];
    std::snprintf(progress, sizeof(progress), "%.1f", static_cast<double>(progressPercent));
    std::string t = ConnectionBannerText::Get("tzl-syncing-match");
    const std::string placeholder = "{progress}";
    // Replaces each occurrence in the translation. The search resumes one character on, and the
    // inserted number holds no brace, so it cannot match again.
    for (std::size_t at = t.find(placeholder); at != std::string::npos; at = t.find(placeholder, at + 1))
        t.replace(at, placeholder.size(), progress);
    return t;
}

void ReconnectingUI::Update(bool catchingUp, float progressPercent) {
    if (!DisplayingMessage) return;
    text = GetReconnectMessageText(progressPercent);
    // Hidden after the refresh, so the text left behind shows the last progress.
    if (!catchingUp) Hide();
}
