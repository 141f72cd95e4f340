#pragma once
// What the social subsystem puts into the game scene and the reply dispatcher. Called once by the
// application before the game scene is built (a later call registers the same again).
namespace kvt::social {

void Register();

}  // namespace kvt::social
