#pragma once
// KVTAndroidManager: the client's side of the phone's activity. It holds the device data that
// the activity reports (UUID, phone info, push id), the push flag and the do-not-show-today day
// of the event page (both kept in "Android.inl"), and the guest-login flag of the login screen.
// Every call goes to the activity by method name; every answer comes back as a callback on
// this manager's object.
#include <memory>
#include <string>
#include <vector>

#include "data/KVTSingleton.h"
#include "device/Activity.h"

class KVTAndroidManager : public KVTSingleton<KVTAndroidManager> {
 public:
  static constexpr const char* kTypeName = "KVTAndroidManager";
  static constexpr const char16_t* kNoDay = u"2017-01-01";

  std::u16string m_szUUID;
  std::u16string m_szDeviceID;
  std::u16string m_szPhoneNumber;
  std::u16string m_szNetworkCountry;
  std::u16string m_szFCMID;
  std::shared_ptr<device::Activity> activity;
  std::u16string filename = u"Android.inl";
  static inline std::u16string m_szWebViewTime = kNoDay;
  int m_nFCMRegister = 1;
  int m_nGuest = 0;

  KVTAndroidManager();
  void OnCreate() override;
  void OnDestroy() override;

  // ---- callbacks of the activity ----
  void AndroidUUID(std::u16string uuid);
  void AndroidPhoneInfo(std::u16string json);
  void FCMRegisterID(std::u16string id);
  void PomelLink(std::u16string code);
  void AndroidLog(std::u16string message);
  void AndroidAccountInfo(std::u16string info);

  // ---- device data ----
  std::u16string GetUUID() const;  // without dashes
  const std::u16string& GetOriUUID() const { return m_szUUID; }
  const std::u16string& GetDeviceID() const { return m_szDeviceID; }
  const std::u16string& GetPhoneNumber() const { return m_szPhoneNumber; }
  const std::u16string& GetNetworkCountry() const { return m_szNetworkCountry; }
  const std::u16string& GetFCMID() const { return m_szFCMID; }
  int IsFCMRegister() const { return m_nFCMRegister; }
  void SetGuestLogin(int guest) { m_nGuest = guest; }
  int GetGuestLogin() const { return m_nGuest; }
  device::Activity* GetActivity() const { return activity.get(); }

  // ---- push and the event page ----
  void ServerFCMRegister();
  void ServerFCMUnregister();
  void CheckWebViewCheck(const std::u16string& check);
  // Today's local date as "yyyy-MM-dd" (replaceable for tests).
  static inline std::u16string (*Today)() = nullptr;
  static std::u16string CurrentDay();  // Today's, or the local clock's

  // ---- calls of the activity ----
  void CallActivity(const std::string& methodName, const std::vector<std::u16string>& args = {});
  void OpenWebSite(const std::u16string& url) { CallActivity("OpenWepSite", {url}); }
  void TQVRUpdate(const std::u16string& url) { CallActivity("TQVRUpdate", {url}); }
  void OpenGMail(const std::u16string& address) { CallActivity("OpenGMail", {address}); }
  void AccountInfo() { CallActivity("AccountInfo"); }
  void InvitePomelLink();
  void OpenCheckWebView(const std::u16string& url) { CallActivity("OpenCheckWebView", {url}); }
  void OpenActionView(const std::u16string& url, const std::u16string& package) {
    CallActivity("OpenActionView", {url, package});
  }
  void OpenActionEdit(const std::u16string& url, const std::u16string& package) {
    CallActivity("OpenActionEdit", {url, package});
  }
  void RegisterReview(const std::u16string& url) { CallActivity("TQVRUpdate", {url}); }
  void KeepScreenOn() { CallActivity("KeepScreenOn"); }
  void Vibrate() {
    if (activity) activity->Vibrate();
  }

 private:
  void ReadFile();
  void WriteFile() const;
  int pumpHook_ = -1;
};
