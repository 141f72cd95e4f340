/*
 * Connects the game with the platform activity: requests leave through CallActivity, and answers
 * come back as named messages to the handlers registered in the constructor. A world pump delivers
 * the pending answers, so a value such as the UUID or the push id stays at its former content
 * until its message arrives. The web view day and the push flag are also kept in a small file,
 * read at creation and rewritten whenever one of them changes hands.
 */
#include "platform/KVTAndroidManager.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "device/DesktopActivity.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "platform/KVTAdsManager.h"
#include "platform/KVTPlatformText.h"
#include "platform/KVTPomelManager.h"
#include "server/KVTWebServer.h"

namespace {

std::u16string LocalToday() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The day takes ten characters and a terminator, which fits the buffer.
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
  return engine::text::FromUtf8(buf);
}

}  // namespace

KVTAndroidManager::KVTAndroidManager() {
  Handle("AndroidUUID", &KVTAndroidManager::AndroidUUID);
  Handle("AndroidPhoneInfo", &KVTAndroidManager::AndroidPhoneInfo);
  Handle("FCMRegisterID", &KVTAndroidManager::FCMRegisterID);
  Handle("PomelLink", &KVTAndroidManager::PomelLink);
  Handle("AndroidLog", &KVTAndroidManager::AndroidLog);
  Handle("AndroidAccountInfo", &KVTAndroidManager::AndroidAccountInfo);
}

void KVTAndroidManager::OnCreate() {
  // Set before the file is read, so a missing or malformed file leaves "no day" in place.
  m_szWebViewTime = kNoDay;
  ReadFile();
  activity = device::Activity::TakeProvided();
  if (!activity) {
    // Without a provided activity a desktop one stands in; it is given the names of the three
    // managers that receive answers.
    activity = std::make_shared<device::DesktopActivity>(
        KVTFile::GetPathForDocumentsFile(u"").parent_path(),
        device::ActivityReceivers{KVTAndroidManager::kTypeName, KVTPomelManager::kTypeName, KVTAdsManager::kTypeName});
  }
  // The hook holds the activity weakly, so the pump does not keep it alive; once it is gone the
  // hook does nothing.
  std::weak_ptr<device::Activity> held = activity;
  engine::World* w = &world();
  pumpHook_ = w->AddPump([held, w] {
    if (auto a = held.lock()) a->DeliverPending(*w);
  });
  // These requests follow the pump's installation and the reading of the file, so their answers
  // find both ready.
  CallActivity("UUID");
  CallActivity("PhoneInfo");
  CallActivity("FCMRegister");
}

void KVTAndroidManager::OnDestroy() {
  // -1 marks that no hook is held, which makes a second call harmless.
  if (pumpHook_ >= 0) world().RemoveHook(pumpHook_);
  pumpHook_ = -1;
}

void KVTAndroidManager::CallActivity(const std::string& methodName, const std::vector<std::u16string>& args) {
  if (activity) activity->Call(methodName, args);
}

void KVTAndroidManager::AndroidUUID(std::u16string uuid) { m_szUUID = std::move(uuid); }

void KVTAndroidManager::AndroidPhoneInfo(std::u16string json) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so takes the warning path below.
  const nlohmann::json info = nlohmann::json::parse(engine::text::ToUtf8(json), nullptr, false);
  if (!info.is_object()) {
    engine::Log::Warning("AndroidPhoneInfo: the answer is not a JSON object; the device data stay as they were");
    return;
  }
  // Each key that is present replaces its field; a missing one keeps what was held.
  if (auto it = info.find("DeviceID"); it != info.end()) m_szDeviceID = kvt::platform::JsonText(*it);
  if (auto it = info.find("PhoneNumber"); it != info.end()) m_szPhoneNumber = kvt::platform::JsonText(*it);
  if (auto it = info.find("NetworkCountry"); it != info.end()) m_szNetworkCountry = kvt::platform::JsonText(*it);
}

void KVTAndroidManager::FCMRegisterID(std::u16string id) { m_szFCMID = std::move(id); }

void KVTAndroidManager::PomelLink(std::u16string code) {
  int n = -1;
  // Success needs a code that parses as a number and equals 0; unreadable text therefore counts as
  // failure and sends no invitation request.
  if (engine::text::TryParseInt(code, n) && n == 0) {
    if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerFriendInvitation();
    return;
  }
  engine::Log::Info("PomelLink Failed");
}

void KVTAndroidManager::AndroidLog(std::u16string message) {
  engine::Log::Info(engine::text::ToUtf8(engine::text::Format(u"AndroidLog szMessage:{0}", message)));
}

void KVTAndroidManager::AndroidAccountInfo(std::u16string info) {
  engine::Log::Info("AndroidAccountInfo " + engine::text::ToUtf8(info));
}

// Removes the dashes and joins at most the first five groups: "a-b-c-d-e-f" gives "abcde", because
// the fifth dash raises parts to 6 and ends the loop. An id with fewer groups is joined whole.
std::u16string KVTAndroidManager::GetUUID() const {
  if (m_szUUID.empty()) return m_szUUID;
  std::u16string out;
  int parts = 1;
  for (char16_t c : m_szUUID) {
    if (c == u'-') {
      if (++parts > 5) break;
      continue;
    }
    out += c;
  }
  return out;
}

void KVTAndroidManager::InvitePomelLink() {
  KVTDataManager* dm = KVTDataManager::inst();
  // Without a data manager both arguments are still passed, as empty strings, so their number and
  // order stay the same.
  CallActivity("InvitePomelLink", {dm ? dm->GetString(u"pomellink", u"content") : std::u16string{},
                                   dm ? dm->GetString(u"pomellink", u"button") : std::u16string{}});
}

void KVTAndroidManager::ServerFCMRegister() {
  // The flag is changed and saved whether or not a web server exists; it records the player's
  // choice, not the server's answer.
  m_nFCMRegister = 1;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerFCMRegister(m_szFCMID);
  WriteFile();
}

void KVTAndroidManager::ServerFCMUnregister() {
  m_nFCMRegister = 0;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerFCMUnregister(m_szFCMID);
  WriteFile();
}

// A Today function, when set, replaces the device's local date.
std::u16string KVTAndroidManager::CurrentDay() { return Today ? Today() : LocalToday(); }

void KVTAndroidManager::CheckWebViewCheck(const std::u16string& check) {
  int n = 0;
  // Only text that parses to 1 stores the current day; other input, including unreadable text,
  // resets it to kNoDay.
  m_szWebViewTime = (engine::text::TryParseInt(check, n) && n == 1) ? CurrentDay() : std::u16string(kNoDay);
  WriteFile();
}

void KVTAndroidManager::ReadFile() {
  const std::optional<std::u16string> line = KVTFile::Read(filename);
  if (!line) return;
  const size_t comma = line->find(u',');
  int push = 0;
  // The line must hold exactly one comma with a number after it: "day,1" is accepted, while "day",
  // "day,1,2" and "day,x" are rejected.
  if (comma == std::u16string::npos || line->find(u',', comma + 1) != std::u16string::npos ||
      !engine::text::TryParseInt(line->substr(comma + 1), push)) {
    engine::Log::Warning(engine::text::ToUtf8(filename) + ": not a day and a push flag; start values kept");
    return;
  }
  // Both fields are assigned after the checks, so a bad line cannot leave one new and one old
  // value.
  m_szWebViewTime = line->substr(0, comma);
  m_nFCMRegister = push;
}

void KVTAndroidManager::WriteFile() const {
  // Day and flag are written together in the order ReadFile expects. A change to one saves the
  // other as it stands in memory, which is why the file has to be read before the first write.
  KVTFile::Write(filename, engine::text::Format(u"{0},{1}", m_szWebViewTime, m_nFCMRegister));
}
