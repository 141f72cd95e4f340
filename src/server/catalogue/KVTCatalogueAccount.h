#pragma once
// The account kinds: account creation and deletion, the logins, club creation and the club-name
// check, push registration, the club download after a login, and the test kind (row forms:
// KVTCatalogueMacros.h). Bodies and reply routes: server/KVTAccountRequests.cpp.
#define KVT_CATALOGUE_ACCOUNT(R, OWN) \
  OWN(NewAccount, (const std::u16string& account, const std::u16string& password)) \
  OWN(Login, (const std::u16string& account, const std::u16string& password)) \
  OWN(CreateClub, (const std::u16string& clubName, int32_t deckSet)) \
  OWN(MyClubTotalData, (int32_t clubID)) \
  R(DeleteAccount) \
  OWN(Test, ()) \
  OWN(GoogleLogin, (const std::u16string& account)) \
  OWN(PomelLogin, (const std::u16string& account)) \
  OWN(GuestLogin, (const std::u16string& account)) \
  OWN(GuestChangeGoogleLogin, (const std::u16string& googleAccount, const std::u16string& guestAccount)) \
  OWN(GuestChangePomelLogin, (const std::u16string& pomelAccount, const std::u16string& guestAccount)) \
  OWN(GCMRegister, (const std::u16string& id)) \
  OWN(GCMUnregister, (const std::u16string& id)) \
  OWN(DuplicateClubName, (const std::u16string& clubName))

// Builders beside the rows (declared inside KVTWebServer): the push registration under the
// names its callers use.
#define KVT_CATALOGUE_ACCOUNT_MORE                                                                   \
  void RequestWebServerFCMRegister(const std::u16string& id) { RequestWebServerGCMRegister(id); }     \
  void RequestWebServerFCMUnregister(const std::u16string& id) { RequestWebServerGCMUnregister(id); }
