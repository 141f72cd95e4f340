#pragma once
// The reply handlers of the account kinds (logins, account creation and deletion, club creation
// and the club-name check) and their registration.
#include "engine/World.h"
#include "server/KVTReply.h"

namespace kvt::server {

// The singleton of type T when one exists in the current world; none made here.
template <class T>
T* Existing() {
  if (T::HasInstance()) return T::inst();
  engine::World* world = engine::World::Current();
  return world && world->FindFirstShown<T>() ? T::inst() : nullptr;
}

void OnLoginReply(const KVTReply& reply);      // the account, then the club id
void OnGuestLoginReply(const KVTReply& reply);  // the guest answer only; the guest routine goes on
void OnCreateClubReply(const KVTReply& reply);
void OnDeleteAccountReply(const KVTReply& reply);  // empties the login file and quits
void OnDuplicateClubNameReply(const KVTReply& reply);
void RegisterAccountRoutes();

}  // namespace kvt::server
