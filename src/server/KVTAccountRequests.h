#pragma once
// The reply handlers of the account kinds (logins, account creation and deletion, club creation
// and the club-name check) and their registration.
#include "server/KVTReply.h"

namespace kvt::server {

void OnLoginReply(const KVTReply& reply);      // the account, then the club id
void OnGuestLoginReply(const KVTReply& reply);  // the guest answer only; the guest routine goes on
void OnCreateClubReply(const KVTReply& reply);
void OnDeleteAccountReply(const KVTReply& reply);  // empties the login file and quits
void OnDuplicateClubNameReply(const KVTReply& reply);
void RegisterAccountRoutes();

}  // namespace kvt::server
