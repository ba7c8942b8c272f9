/*
 * Answers the cut-scenes' requests to the surrounding scene, mostly by passing a short text on
 * what was asked to note. Sounds, loading and the cleanup question go further, to the audio
 * output, the resources and the memory options.
 */
#include "match/cutscenes/CutSceneSceneLinks.h"

#include "app/core/MemoryOptions.h"
#include "app/launch/AudioController.h"
#include "match/cutscenes/MatchCutSceneTypes.h"
#include "platform/Resources.h"

// Requests with a flag have a separate text for each state, so a note tells which one was asked
// for.
void CutSceneSceneLinks::EnableMatchCamera(bool enable) { note(enable ? "match camera on" : "match camera off"); }
void CutSceneSceneLinks::SetMatchOverlayShown(bool shown) { note(shown ? "show overlay" : "hide overlay"); }
void CutSceneSceneLinks::ShowClubLogos() { note("club logos"); }
void CutSceneSceneLinks::ShowTeamLineUps() { note("team line-ups"); }
void CutSceneSceneLinks::SkipClubLogos() { note("skip club logos"); }
void CutSceneSceneLinks::HideSkipOverlay() { note("hide skip overlay"); }
void CutSceneSceneLinks::SetEmotesAllowed(bool allowed) { note(allowed ? "emotes on" : "emotes off"); }
void CutSceneSceneLinks::SetEmoteButtonShown(bool shown) { note(shown ? "emote button shown" : "emote button hidden"); }
void CutSceneSceneLinks::HideBall() { note("hide ball"); }
void CutSceneSceneLinks::ShowBall() { note("show ball"); }
void CutSceneSceneLinks::PlayClapping() { note("clapping"); }
void CutSceneSceneLinks::PlayCutSceneSound(const std::string& clip, float volume) {
    // With effects off it returns before the note, so a sound note means the clip was also handed
    // to the output.
    if (!GVX::AudioController::SfxOn()) return;
    note("sound " + clip);
    GVX::AudioController::output.play(clip, volume, false);
}
bool CutSceneSceneLinks::ShowCameraStandRoof(bool show) {
    // The result is true for showing and hiding alike; it does not report the roof's state.
    note(show ? "roof shown" : "roof hidden");
    return true;
}
void CutSceneSceneLinks::SkipReasonPrematchLineup() { note("skip reason line-up"); }
void CutSceneSceneLinks::PlayReplayCameraTransition() { note("transition"); }
void CutSceneSceneLinks::PlayersVisibilityChanged(bool visible) { note(visible ? "players shown" : "players hidden"); }
GameObject* CutSceneSceneLinks::LoadCutScene(const std::string& path) {
    // The types the match cut-scenes' files name.
    MatchCutSceneTypes::Register();
    // Must follow the registration, which runs on each load so that callers need no setup of their
    // own.
    return Resources::Load(path);
}
bool CutSceneSceneLinks::CleanupEnabled() const {
    // Read anew on each call and not kept here.
    return MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::CUTSCENE_CLEANUP);
}
