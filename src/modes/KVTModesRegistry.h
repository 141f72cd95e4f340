#pragma once
// What the home and match modes subsystem puts into the game scene and the reply dispatcher. Called once by the
// application before the game scene is built (a later call registers the same again).
namespace kvt::modes {

void Register();

}  // namespace kvt::modes
