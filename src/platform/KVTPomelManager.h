#pragma once
// KVTPomelManager: the client's side of the messenger SDK behind the activity: silent and
// interactive login, relogin, logout, account withdrawal, friend pages and invitations. Each
// operation calls one activity method; each answer arrives as the callback of the same name.
#include <string>

#include "data/KVTSingleton.h"

class KVTPomelManager : public KVTSingleton<KVTPomelManager> {
 public:
  static constexpr const char* kTypeName = "KVTPomelManager";
  static constexpr int kFriendPageSize = 50;
  static constexpr const char16_t* kInviteTemplate = u"377";

  bool m_bAutoLogin = true;
  std::u16string m_szUserID;
  std::u16string m_szServiceUserID;

  KVTPomelManager();

  // ---- operations ----
  void Login() { Call("PomelLogin"); }
  void ClickLogin() { Call("PomelClickLogin"); }
  void Logout();
  void SignOut() { Call("PomelSignOut"); }
  void FriendsList(int type, int offset, int limit);
  void InviteMessage(const std::u16string& uuid);
  const std::u16string& GetUserID() const { return m_szUserID; }
  const std::u16string& GetServiceUserID() const { return m_szServiceUserID; }
  bool GetAutoLogin() const { return m_bAutoLogin; }

  // ---- friend pages: page numbers start at 0 ----
  static int FriendLastPage(int totalCount);  // (total - 1) / 50, truncated toward zero
  static int FriendPageDown(int page) { return page > 0 ? page - 1 : 0; }
  static int FriendPageUp(int page, int lastPage) { return page < lastPage ? page + 1 : lastPage; }
  void RequestFriendPage(int page) { FriendsList(0, page * kFriendPageSize, kFriendPageSize); }

  // ---- callbacks of the activity ----
  void PomelLogin(std::u16string json);
  void PomelRelogin(std::u16string text);
  void PomelLogout(std::u16string text);
  void PomelSignOut(std::u16string code);
  void PomelFriendsList(std::u16string json);
  void PomelInviteMessage(std::u16string code);

 private:
  static void Call(const std::string& method, const std::vector<std::u16string>& args = {});
  static void Toast(const std::u16string& text);
  static void ToastClientMessage(std::u16string_view key);
};
