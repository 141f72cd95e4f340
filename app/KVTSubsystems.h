#pragma once
// The one place that knows every subsystem above the shell: their registrations of screens,
// overlay controls and reply routes, made before the game scene is built. Header-only, so that
// the tests' world setup makes the same calls.
//
// A subsystem adds what it owns in its own folder, touching nothing of src/shell or src/server:
// - a screen or popup: its class, and its builder registered in the subsystem's Register()
//   (KVTSceneRegistry::AddScreen / AddCtrl; the builder gets the slot's fresh object);
// - a reply handler: KVTReplyRoutes::Set(kind, {handling, handler}) in the same Register();
// - a request: the body of KVTWebServer::RequestWebServer<Kind> in one of its .cpp files; the
//   declaration comes from the kind's row in data/KVTMessageKinds.h, whose last column is the
//   builder's parameter list;
// - what the shell calls on its screens: the KVTPanel / KVTCtrl virtuals (OnBackAction,
//   SetGuideEnter, OnBackKey), KVTChatTicker for the chat ticker, and the by-name operations
//   ("OnClickSetPieces", "OnClickSaveSquadAll", "OnClickGiveup").
// A new subsystem's Register() is called from RegisterSubsystems below.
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
