#include "match/cutscenes/CutSceneSceneLinks.h"

#include "app/core/MemoryOptions.h"
#include "platform/Resources.h"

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
bool CutSceneSceneLinks::ShowCameraStandRoof(bool show) {
    note(show ? "roof shown" : "roof hidden");
    return true;
}
void CutSceneSceneLinks::SkipReasonPrematchLineup() { note("skip reason line-up"); }
void CutSceneSceneLinks::PlayReplayCameraTransition() { note("transition"); }
void CutSceneSceneLinks::PlayersVisibilityChanged(bool visible) { note(visible ? "players shown" : "players hidden"); }
GameObject* CutSceneSceneLinks::LoadCutScene(const std::string& path) { return Resources::Load(path); }
bool CutSceneSceneLinks::CleanupEnabled() const {
    return MemoryOptions::GetMemoryOptionEnabled(MemoryOptionType::CUTSCENE_CLEANUP);
}
