#pragma once
// The bridges in the server fixture's game scene, talking to a scripted activity and a
// recording analytics SDK. Start() builds them (write "Android.inl" before it to test the
// start values); Answer() delivers one activity answer in the next frame.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/KVTFile.h"
#include "device/Analytics.h"
#include "device/ScriptedActivity.h"
#include "platform/KVTAdsManager.h"
#include "platform/KVTAnalyticsManager.h"
#include "platform/KVTAndroidManager.h"
#include "platform/KVTGPGSManager.h"
#include "platform/KVTPlatformScene.h"
#include "platform/KVTPomelManager.h"
#include "server/KVTPanelLogin.h"
#include "server/ServerFixture.h"

namespace kvt::test {

class RecordingAnalytics : public device::Analytics {
 public:
  std::vector<std::string> calls;
  int initResult = 0;
  void SetDebugMode(bool on) override { calls.push_back(std::string("debug ") + (on ? "on" : "off")); }
  int Initialize(const std::string& appId, const std::string& companyId, const std::string& version,
                 bool logUserId) override {
    calls.push_back("init " + appId + " " + companyId + " " + version + (logUserId ? " userlog" : ""));
    return initResult;
  }
  void SetUserID(const std::string& id, bool campaign) override {
    calls.push_back("user " + id + (campaign ? " campaign" : ""));
  }
  void TraceActivation() override { calls.push_back("activation"); }
  void TraceDeactivation() override { calls.push_back("deactivation"); }
  void TraceLevelUp(int level) override { calls.push_back("levelup " + std::to_string(level)); }
  void TraceMoneyAcquisition(const std::string& code, const std::string& type, double, int) override {
    calls.push_back("acquisition " + code + " " + type);
  }
  void TraceMoneyConsumption(const std::string& code, const std::string& type, double, int) override {
    calls.push_back("consumption " + code + " " + type);
  }
};

// A login screen that records what the bridges tell it.
class LoginRecorder : public KVTPanelLogin {
 public:
  std::vector<bool> pomel, google;
  void OnPomelAuth(bool ok) override { pomel.push_back(ok); }
  void OnGoogleAuth(bool ok) override { google.push_back(ok); }
};

class PlatformFixture : public ServerFixture {
 protected:
  std::shared_ptr<device::ScriptedActivity> act = std::make_shared<device::ScriptedActivity>();
  std::shared_ptr<RecordingAnalytics> sdk = std::make_shared<RecordingAnalytics>();

  ~PlatformFixture() override {
    KVTAndroidManager::Today = nullptr;
    device::Activity::TakeProvided();
    device::Analytics::TakeProvided();
  }

  void Start() {
    device::Activity::Provide(act);
    device::Analytics::Provide(sdk);
    tw.world().Build([&] { kvt::platform::BuildPlatform(tw.world()); });
    tw.RunFrame();
  }
  void Answer(const std::string& object, const std::string& callback, const std::u16string& text) {
    act->Post(object, callback, text);
    tw.RunFrame();
  }
  void AnswerAndroid(const std::string& cb, const std::u16string& text) { Answer(KVTAndroidManager::kTypeName, cb, text); }
  void AnswerPomel(const std::string& cb, const std::u16string& text) { Answer(KVTPomelManager::kTypeName, cb, text); }
  void AnswerAds(const std::string& cb, const std::u16string& text) { Answer(KVTAdsManager::kTypeName, cb, text); }

  KVTAndroidManager* android() { return KVTAndroidManager::inst(); }
  KVTPomelManager* pomel() { return KVTPomelManager::inst(); }
  KVTAdsManager* ads() { return KVTAdsManager::inst(); }

  // Puts a recording login screen in the Login slot, hidden.
  LoginRecorder* InstallLogin() {
    engine::SceneObject* o = tw->CreateObject("PanelLoginRecorder", pm()->sceneObject(), false);
    auto* panel = o->AddComponent<LoginRecorder>();
    pm()->m_pnlList[static_cast<size_t>(eKVTPanel::Login)] = panel;
    return panel;
  }
  // The first line of a local file, exactly as stored (nullopt when the file is missing).
  std::optional<std::string> FileLine(const std::u16string& name) const {
    const auto path = KVTFile::GetPathForDocumentsFile(name);
    if (!std::filesystem::exists(path)) return std::nullopt;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
  }
  // Calls of the activity made after the bridges' start.
  std::vector<device::ActivityCall> CallsSince(size_t from) const {
    return {act->calls.begin() + static_cast<std::ptrdiff_t>(from), act->calls.end()};
  }
  std::string ClientMessage(std::u16string_view key) { return Utf8(dm()->GetClientMessage(key)); }
  // The decrypted "Data" of the last request of `kind` ("" when it has none).
  std::string LastData(const std::string& kind) {
    auto got = server.Received(kind);
    return got.empty() ? "" : got.back().data.value_or("");
  }
};

}  // namespace kvt::test
