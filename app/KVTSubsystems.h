#pragma once
// The one place that knows every subsystem above the shell: their registrations of screens,
// overlay controls and reply routes, made before the game scene is built. Header-only, so that
// the tests' world setup makes the same calls.
#include "cards/KVTCardsRegistry.h"
#include "club/KVTClubRegistry.h"
#include "economy/KVTEconomyRegistry.h"
#include "live/KVTLiveRegistry.h"
#include "modes/KVTModesRegistry.h"
#include "server/KVTServerScene.h"
#include "social/KVTSocialRegistry.h"

namespace kvt::app {

inline void RegisterSubsystems() {
  kvt::server::Register();
  kvt::club::Register();
  kvt::live::Register();
  kvt::modes::Register();
  kvt::cards::Register();
  kvt::economy::Register();
  kvt::social::Register();
}

}  // namespace kvt::app
