#pragma once
// The component types a match cut-scene template of the data folder names:
// the timeline parts (director, signal receiver, virtual camera), the
// project's pitch player model on a person's model root ("PitchPlayerModel",
// built there as the template is read, with the animator its animation
// tracks drive) and the cut-scene scripts, whose people fields are lists of
// paths of names from the script's object ("TeamThatScored": ["People/
// Scored1", ...]; "Referee", "Ball", "RefHand" one path each). A script's
// `PlayableDirector` is the director on its own object.
namespace MatchCutSceneTypes {

// Registers each type unless its name is registered already.
void Register();

}  // namespace MatchCutSceneTypes
