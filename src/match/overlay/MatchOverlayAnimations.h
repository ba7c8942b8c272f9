#pragma once
// The states of the match overlay root's animator and their clips: the
// club-logo intro ("MatchUIFadeIn": both clubs' badges and names fade in
// over the match details, stay for the look and fade out), the line-up
// intro ("MatchLineUp": the two line-up boxes fade in, stay while the
// line-up plays and fade out), and the phases the match flow plays or
// triggers by name ("MatchScoreShow", "MatchUIFadeOut", "FadeIn",
// "FadeOut", "FastForward"). The intro parts stay hidden until their state
// plays, and every state other than theirs keeps them hidden; each intro
// ends hidden, so a state jumped to its end leaves nothing on the screen.
// The parts fade through their canvas groups' alpha, which the animator
// hands to `BindCanvasGroups`' applier.
#include "platform/anim/AnimatorController.h"

#include <memory>

class Animator;

namespace overlay {

struct MatchOverlayAnimations {
    // Paths of the faded parts below the overlay root.
    static constexpr const char* IntroLogos = "IntroLogos";
    static constexpr const char* LineUps = "TacticPitchHome";

    // Seconds: the logos are in by `LogosIn`, start going at `LogosOut`
    // and are gone at `LogosLength`; the boxes likewise. Each is gone
    // before the look that signals it ends (the match details' 4 s and the
    // line-up's 2 s, both signalling at 0.3 s): nothing puts an intro part
    // away after its look, and the kick-off follows the line-up at once.
    static constexpr float LogosIn = 0.3f, LogosOut = 3.1f, LogosLength = 3.5f;
    static constexpr float LineUpIn = 0.3f, LineUpOut = 1.1f, LineUpLength = 1.4f;

    // The controller the overlay root plays (one, shared).
    static std::shared_ptr<const AnimatorController> Controller();
    // Lets the animator's pose set the canvas groups' alpha
    // ("CanvasGroup.alpha") of the objects of its hierarchy.
    static void BindCanvasGroups(Animator& animator);
};

}  // namespace overlay
