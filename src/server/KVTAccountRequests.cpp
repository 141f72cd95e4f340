// The account kinds: the logins, account creation and deletion, club creation and the club-name
// check, push registration. Their builders, and the handlers of their replies.
#include "server/KVTAccountRequests.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "engine/World.h"
#include "platform/KVTAndroidManager.h"
#include "platform/KVTGPGSManager.h"
#include "server/KVTClubNameReceiver.h"
#include "server/KVTPanelLogin.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

// Has the same type as the strings the device getters return, so the conditionals below can pick
// either one without building a temporary.
const std::u16string kEmpty;

// May return null, so callers must supply a value of their own for each field they read through
// it.
const KVTAndroidManager* Android() { return kvt::server::Existing<KVTAndroidManager>(); }

// The device fields that the logins send, empty until the activity has reported them.
void AddDeviceFields(KVTRequestParams& params) {
  // The three fields are sent even when the manager is absent, with empty values, so the shape of
  // the request does not change.
  const KVTAndroidManager* a = Android();
  params.push_back({u"DeviceID", a ? a->GetDeviceID() : kEmpty});
  params.push_back({u"PhoneNumber", a ? a->GetPhoneNumber() : kEmpty});
  params.push_back({u"NetworkCountry", a ? a->GetNetworkCountry() : kEmpty});
}

// The fields of a messenger-style login from "Special" on.
void AddLoginTail(KVTRequestParams& params, const std::u16string& special) {
  // Appends to what the caller has put in, so the account fields come first and these follow in a
  // fixed order.
  params.push_back({u"Special", special});
  AddDeviceFields(params);
  params.push_back({u"GCM", int64_t{KVTWebServer::GetPushType()}});
  const KVTAndroidManager* a = Android();
  params.push_back({u"GCMID", a ? a->GetFCMID() : kEmpty});
  // Without a manager the flag goes out as 0, although a manager's own flag has the default 1; no
  // manager also means an empty GCMID.
  params.push_back({u"GCMRegister", int64_t{a ? a->IsFCMRegister() : 0}});
}

// Empty when the game-services manager does not exist; asking for the name must not create that
// manager.
std::u16string GameServicesName() {
  return kvt::server::Existing<KVTGPGSManager>() ? kvt::server::Existing<KVTGPGSManager>()->GetUserName() : std::u16string{};
}

}  // namespace

// ---------------------------------------------------------------- builders

void KVTWebServer::RequestWebServerNewAccount(const std::u16string& account, const std::u16string& password) {
  // Does not use AddLoginTail: account creation sends the device fields and the push type, but no
  // Special, push id or registration flag.
  KVTRequestParams params{{u"Account", account}, {u"Password", password}};
  AddDeviceFields(params);
  params.push_back({u"GCM", int64_t{GetPushType()}});
  RequestWebServer(eKVTMessage::NewAccount, params);
}

void KVTWebServer::RequestWebServerCreateClub(const std::u16string& clubName, int32_t deckSet) {
  // The account is not a parameter but comes from GetAccount, so this belongs after a login reply,
  // where OnLoginReply calls SetAccount.
  RequestWebServer(eKVTMessage::CreateClub, {{u"Account", GetAccount()}, {u"ClubName", clubName}, {u"DeckSet", deckSet}});
}

void KVTWebServer::RequestWebServerGoogleLogin(const std::u16string& account) {
  KVTRequestParams params{{u"Account", account}};
  // Special carries the game-services user name here, as in the messenger login and both guest
  // changes.
  AddLoginTail(params, GameServicesName());
  RequestWebServer(eKVTMessage::GoogleLogin, params);
}

void KVTWebServer::RequestWebServerPomelLogin(const std::u16string& account) {
  KVTRequestParams params{{u"Account", account}};
  AddLoginTail(params, GameServicesName());
  RequestWebServer(eKVTMessage::PomelLogin, params);
}

void KVTWebServer::RequestWebServerGuestLogin(const std::u16string& account) {
  KVTRequestParams params{{u"Account", account}};
  // A guest sends an empty Special even when a game-services name is available.
  AddLoginTail(params, {});
  RequestWebServer(eKVTMessage::GuestLogin, params);
}

void KVTWebServer::RequestWebServerGuestChangeGoogleLogin(const std::u16string& googleAccount,
                                                          const std::u16string& guestAccount) {
  // Names both accounts, the new one and the guest's. The reply is routed to OnLoginReply, not to
  // the guest handler, so a completed change sets the current account and club id just as an
  // ordinary login does.
  KVTRequestParams params{{u"GoogleAccount", googleAccount}, {u"GuestAccount", guestAccount}};
  AddLoginTail(params, GameServicesName());
  RequestWebServer(eKVTMessage::GuestChangeGoogleLogin, params);
}

void KVTWebServer::RequestWebServerGuestChangePomelLogin(const std::u16string& pomelAccount,
                                                         const std::u16string& guestAccount) {
  // Same as the Google change except for the kind and the PomelAccount key.
  KVTRequestParams params{{u"PomelAccount", pomelAccount}, {u"GuestAccount", guestAccount}};
  AddLoginTail(params, GameServicesName());
  RequestWebServer(eKVTMessage::GuestChangePomelLogin, params);
}

void KVTWebServer::RequestWebServerGCMRegister(const std::u16string& id) {
  // The push id is the caller's argument, not the one held by the Android manager. Registration
  // and unregistration use different keys for it, GCMRegisterID and GCMUnregisterID.
  RequestWebServer(eKVTMessage::GCMRegister, {{u"GCM", int64_t{GetPushType()}}, {u"GCMRegisterID", id}, {u"Account", GetAccount()}});
}

void KVTWebServer::RequestWebServerGCMUnregister(const std::u16string& id) {
  RequestWebServer(eKVTMessage::GCMUnregister,
                   {{u"GCM", int64_t{GetPushType()}}, {u"GCMUnregisterID", id}, {u"Account", GetAccount()}});
}

void KVTWebServer::RequestWebServerDuplicateClubName(const std::u16string& clubName) {
  // The answer comes back to OnDuplicateClubNameReply, which reads the result from the reply's
  // param and not from its JSON.
  RequestWebServer(eKVTMessage::DuplicateClubName, {{u"Account", GetAccount()}, {u"ClubName", clubName}});
}

// ---------------------------------------------------------------- reply handlers

namespace kvt::server {

void OnLoginReply(const KVTReply& reply) {
  const CLogin login(reply.json);
  // Counted on the class, so it rises for each reply handled here, whether or not a login screen
  // exists.
  ++KVTPanelLogin::m_iLoginAnswers;
  KVTWebServer::SetAccount(login.GetText(eKVTMSGLogin::Account));
  // Without a club manager the club id from this reply is dropped, while the account set above
  // stays.
  if (KVTClubManager* club = KVTClubManager::inst()) club->SetMyClubID(login.GetInt(eKVTMSGLogin::ClubID));
}

// Keeps the guest's account and club id in static fields of the club manager, so no instance is
// needed. The current account, the player's own club id and the login answer counter stay
// untouched, which keeps a guest answer apart from a completed login.
void OnGuestLoginReply(const KVTReply& reply) {
  const CLogin login(reply.json);
  KVTClubManager::m_szGuestAccount = login.GetText(eKVTMSGLogin::Account);
  KVTClubManager::m_iGuestClubID = login.GetInt(eKVTMSGLogin::ClubID);
}

void OnCreateClubReply(const KVTReply& reply) {
  const CCreateClub created(reply.json);
  // Replaces the club id that the login reply had set, so the new club counts without another
  // login.
  if (KVTClubManager* club = KVTClubManager::inst()) club->SetMyClubID(created.GetInt(eKVTMSGCreateClub::ClubID));
}

void OnDeleteAccountReply(const KVTReply& /*reply*/) {
  // Comes before Quit and does not depend on a world: with no current world the file is still
  // emptied, but nothing quits.
  KVTFile::Write(u"Login.inl", u"");
  if (engine::World* world = engine::World::Current()) world->app().Quit();
}

void OnDuplicateClubNameReply(const KVTReply& reply) {
  if (auto* create = KVTReply::Panel<KVTClubNameReceiver>(eKVTPanel::CreateClub))
    create->OnDuplicateClubNameSuccess(reply.param == 0);
  const char16_t* key = reply.param == 1   ? u"DuplicateClubName_AlreadyExist"
                        : reply.param == 0 ? u"DuplicateClubName_AvailableClubName"
                                           : nullptr;
  // Values other than 0 and 1 have no message, so the handler ends here after the screen has been
  // told.
  if (!key) return;
  // Both results have their text in the server message table, right after the kind's own code. If
  // that code were 100, a free name (0) would show message 101 and a taken one (1) message 102.
  const int32_t code = KVTMessageTable::Code(eKVTMessage::DuplicateClubName) + (reply.param == 1 ? 2 : 1);
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetServerErrorMessage(code));
}

// Connects each account kind to the handler of its reply. Account creation shares OnLoginReply
// with the logins, so a new account becomes the current one at once. GuestLogin has to stay out of
// the loop, because OnLoginReply would make the guest the current account. A further login kind
// needs an entry here to reach its handler.
void RegisterAccountRoutes() {
  for (eKVTMessage kind : {eKVTMessage::NewAccount, eKVTMessage::Login, eKVTMessage::GoogleLogin,
                           eKVTMessage::PomelLogin, eKVTMessage::GuestChangeGoogleLogin,
                           eKVTMessage::GuestChangePomelLogin})
    KVTReplyRoutes::Set(kind, {eReplyHandling::Standard, &OnLoginReply});
  KVTReplyRoutes::Set(eKVTMessage::GuestLogin, {eReplyHandling::Standard, &OnGuestLoginReply});
  KVTReplyRoutes::Set(eKVTMessage::CreateClub, {eReplyHandling::Standard, &OnCreateClubReply});
  KVTReplyRoutes::Set(eKVTMessage::DeleteAccount, {eReplyHandling::Standard, &OnDeleteAccountReply});
  KVTReplyRoutes::Set(eKVTMessage::DuplicateClubName, {eReplyHandling::Standard, &OnDuplicateClubNameReply});
}

}  // namespace kvt::server
