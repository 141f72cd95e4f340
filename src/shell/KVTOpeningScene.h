#pragma once
// Builders of scene 0 and of the start-up pieces of the game scene.
//
// Scene 0 ("Opening"): "Root" (kept across loads: it tells the game scene it was reached
// through the opening), "OpeningCamera", and "Opening" with the KVTOpening component over
// "Logo" (children "sprLogo", "sprText", each with its sound), "Loading" (the progress bar
// "sldDataLoading" and the loading page: "sldActivity", "sldPercent", "lblPercent"), the
// title sprites "sprPomelTitle" and "sprIranTitle", the label "lblCopyright" and the tap area
// "btnSkip". Call it inside the scene's build scope.
#include "engine/World.h"

class KVTOpening;

namespace kvt::shell {

KVTOpening* BuildOpeningScene(engine::World& world);

// The game scene's guard against a start without the opening, and its camera widened on tall
// screens; the guard first, so that nothing else of the scene matters when it acts.
void BuildPartialRunGuard(engine::World& world);
void BuildGameCamera(engine::World& world);

}  // namespace kvt::shell
