#pragma once
// The overlay's component types by the names its layout files give them
// ("overlay.MatchOverlay", "overlay.MatchMinimap", ...; docs/match-overlay.md
// lists them), so that the match UI's templates in the data folder can be
// read. Their references to other objects of a template are set by the
// match UI loader once the template is copied (a layout's children do not
// exist yet while its components are read). The UI toolkit's own types
// (rectangles, images, texts, buttons) are the host's to register.
namespace overlay::OverlayComponentTypes {

// Registers each type once; a second call does nothing.
void Register();

}  // namespace overlay::OverlayComponentTypes
