/*
 * Sends messenger requests through the Android manager's activity and turns the answers into
 * screen updates, web requests or short messages. The constructor ties each callback name to its
 * method, so an answer reaches this object by name. Login and friend-list answers are JSON and
 * pass through ParseAnswer, while sign-out and invitation answers are bare code texts; in both
 * forms "0" means success. A successful login stores the two user ids before the login screen is
 * told.
 */
#include "platform/KVTPomelManager.h"

#include <nlohmann/json.hpp>

#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "platform/KVTAndroidManager.h"
#include "platform/KVTPlatformScreens.h"
#include "platform/KVTPlatformText.h"
#include "server/KVTPanelLogin.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"
#include "social/friends/KVTPanelFriend.h"

namespace {

// A missing key and a null value both read as empty text. The number 0 and the string "0" both
// become "0", so callers can compare text whatever type the answer uses.
std::u16string ValueText(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? std::u16string{} : kvt::platform::JsonText(*it);
}

// The answer as a JSON object; an answer that is not one reads as an empty object (no
// "Success", so a failure).
nlohmann::json ParseAnswer(const std::u16string& text, const char* callback) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so falls through to the warning.
  nlohmann::json j = nlohmann::json::parse(engine::text::ToUtf8(text), nullptr, false);
  if (j.is_object()) return j;
  engine::Log::Warning(std::string(callback) + ": the answer is not a JSON object");
  return nlohmann::json::object();
}


void EmptyLoginFile() { KVTFile::Write(u"Login.inl", u""); }

}  // namespace

KVTPomelManager::KVTPomelManager() {
  Handle("PomelLogin", &KVTPomelManager::PomelLogin);
  Handle("PomelRelogin", &KVTPomelManager::PomelRelogin);
  Handle("PomelLogout", &KVTPomelManager::PomelLogout);
  Handle("PomelSignOut", &KVTPomelManager::PomelSignOut);
  Handle("PomelFriendsList", &KVTPomelManager::PomelFriendsList);
  Handle("PomelInviteMessage", &KVTPomelManager::PomelInviteMessage);
}

void KVTPomelManager::Call(const std::string& method, const std::vector<std::u16string>& args) {
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->CallActivity(method, args);
}

void KVTPomelManager::Toast(const std::u16string& text) {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ActiveMessage(text);
}

void KVTPomelManager::ToastClientMessage(std::u16string_view key) {
  KVTDataManager* dm = KVTDataManager::inst();
  Toast(dm ? dm->GetClientMessage(key) : std::u16string{});
}

void KVTPomelManager::Logout() {
  Call("PomelLogout");
  // Emptied at once, without waiting for the answer; the PomelLogout callback empties it again
  // before quitting.
  EmptyLoginFile();
}

// The activity takes its arguments as text, and a type other than 1 is sent as "0".
void KVTPomelManager::FriendsList(int type, int offset, int limit) {
  Call("PomelFriendsList", {type == 1 ? u"1" : u"0", engine::text::FromUtf8(std::to_string(offset)),
                            engine::text::FromUtf8(std::to_string(limit))});
}

void KVTPomelManager::InviteMessage(const std::u16string& uuid) { Call("PomelInviteMessage", {uuid, kInviteTemplate}); }

// Gives a page index counted from 0: 50 friends give 49 / 50 = 0, 51 give 50 / 50 = 1, and an
// empty list gives -1 / 50 = 0, so the result is not negative for a total of 0.
int KVTPomelManager::FriendLastPage(int totalCount) { return (totalCount - 1) / kFriendPageSize; }

void KVTPomelManager::PomelLogin(std::u16string json) {
  const nlohmann::json answer = ParseAnswer(json, "PomelLogin");
  if (ValueText(answer, "Success") != u"0") {
    Toast(u"PomelLogin Failed: " + ValueText(answer, "ErrorCode"));
    return;
  }
  // Both ids must be stored before OnPomelAuth, so that the login screen can already read them
  // during that call.
  m_szUserID = ValueText(answer, "UserID");
  m_szServiceUserID = ValueText(answer, "ServiceUserID");
  if (auto* login = kvt::platform::Screen<KVTPanelLogin>(eKVTPanel::Login)) login->OnPomelAuth(true);
}

void KVTPomelManager::PomelRelogin(std::u16string) {
  if (auto* login = kvt::platform::Screen<KVTPanelLogin>(eKVTPanel::Login)) login->OnPomelAuth(false);
  // Cleared after the screen call, so GetAutoLogin still returns the earlier value while
  // OnPomelAuth(false) runs.
  m_bAutoLogin = false;
}

void KVTPomelManager::PomelLogout(std::u16string) {
  EmptyLoginFile();
  world().app().Quit();
}

void KVTPomelManager::PomelSignOut(std::u16string code) {
  if (code == u"0") {
    if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerDeleteAccount();
    return;
  }
  Toast(u"PomelSignOut Failed: " + code);
}

void KVTPomelManager::PomelFriendsList(std::u16string json) {
  const nlohmann::json answer = ParseAnswer(json, "PomelFriendsList");
  if (ValueText(answer, "Success") == u"0") {
    if (auto* friends = kvt::platform::Screen<KVTPanelFriend>(eKVTPanel::Friend)) friends->SetFriendsList(answer);
    return;
  }
  // A missing ErrorCode reads as empty text and therefore gets the pomelNotLogin message, like
  // every code other than -777.
  ToastClientMessage(ValueText(answer, "ErrorCode") == u"-777" ? u"pomelListFailed" : u"pomelNotLogin");
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  // Reached only on failure, since the success branch has returned; the loading control is forced
  // closed because no list will follow from this answer.
  if (auto* loading = cm ? cm->GetCtrl<KVTCtrlLoading>(eCtrl::Loading) : nullptr) loading->LoadingCloseForce();
}

void KVTPomelManager::PomelInviteMessage(std::u16string code) {
  if (code == u"0") {
    if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerFriendInvitation();
    ToastClientMessage(u"pomelInviteSuccess");
  } else if (code == u"-530" || code == u"-531" || code == u"-532" || code == u"-504") {
    // Dropping the minus sign gives the message key: "-530" becomes "pomelErr_530". A code added
    // to this condition needs a client message under the matching key.
    ToastClientMessage(u"pomelErr_" + code.substr(1));
  } else {
    KVTDataManager* dm = KVTDataManager::inst();
    // Other codes are formatted into the common error text. Without a data manager the format is
    // empty.
    Toast(engine::text::Format(dm ? dm->GetClientMessage(u"pomelErrCommon") : std::u16string{}, code));
  }
}
