#pragma once
// The server client in a fresh test world, talking to a local game server over real HTTP: the
// tutorial, club and data managers, the shell (screens, controls, loading indicator) and the
// web server, whose internal development base address points at the test server. Frames run
// with dt = 1/60; waits on the server run frames until a condition holds, with a wall-clock cap.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTServerScene.h"
#include "server/KVTWebServer.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupMsg.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTShellScene.h"
#include "shell/KVTShellTrace.h"
#include "shell/KVTTutorialManager.h"
#include "social/chat/KVTCtrlChat.h"
#include "social/friends/KVTPanelFriend.h"
#include "support/TestGameServer.h"
#include "support/TestWorld.h"

namespace kvt::test {

// A friends screen that records the lists it is given (and asks for none when shown).
class FriendListRecorder : public KVTPanelFriend {
 public:
  std::vector<CFriendList> lists;
  void OnUpdatePanel() override {}
  void SetList(const std::any& list) override {
    if (const auto* friends = std::any_cast<CFriendList>(&list)) lists.push_back(*friends);
  }
};

class ServerFixture : public ::testing::Test {
 protected:
  TestGameServer server;  // outlives the client
  TestWorld tw;
  std::vector<std::string> trace;  // toasts and popups, in order

  ServerFixture() { StartClient(); }
  // The client's start: its managers, the game scene's shell and the server client in `tw`.
  void StartClient() {
    KVTDataManager::ResetClassSettings();
    KVTReplyRoutes::Reset();
    kvt::catalogue::RegisterRoutes();
    KVTWebServer::m_serverSettings = KVTServerSettings{};
    KVTWebServer::m_serverSettings.internalDevelopmentBaseUrl = engine::text::FromUtf8(server.BaseUrl());
    KVTShellTrace::hook = [this](const std::string& line) { trace.push_back(line); };
    tw.world().Build([&] {
      tw->CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      tw->CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      tw->CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      kvt::shell::BuildGameSceneShell(tw.world());
      kvt::server::BuildWebServer(tw.world());
    });
    // A user who has been through the tutorial: the home screen starts no tour.
    KVTTutorialManager::inst()->StageClear.fill(1);
    tw.RunFrame();
    // The registered chat ticker polls the server while shown: it is taken out of its slot,
    // and the tests that look at the chat put it back (RestoreChat) or install their own.
    m_registeredChat = cm()->m_ctrlList[static_cast<size_t>(eCtrl::Chat)];
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::Chat)].Reset();
  }
  ~ServerFixture() override {
    KVTShellTrace::hook = nullptr;
    KVTReplyRoutes::Reset();
    KVTCtrlChat::m_fChatTime = 5.1f;
    KVTWebServer::m_serverSettings = KVTServerSettings{};
  }

  KVTWebServer* ws() { return KVTWebServer::inst(); }
  KVTCtrlManager* cm() { return KVTCtrlManager::inst(); }
  KVTPanelManager* pm() { return KVTPanelManager::inst(); }
  KVTClubManager* club() { return KVTClubManager::inst(); }
  KVTDataManager* dm() { return KVTDataManager::inst(); }
  KVTCtrlLoading* loading() { return cm()->GetCtrl<KVTCtrlLoading>(eCtrl::Loading); }
  bool LoadingShown() { return cm()->IsShown(eCtrl::Loading); }

  // Runs frames until `done` holds; false when it still does not after `capSeconds` of wall time.
  bool RunUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      tw.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Frames whose length is `scale` times the wall time since the previous frame, until `done`
  // holds or `seconds` of game time have passed; true when `done` held. The client's clock so
  // keeps pace with the server's real delays and the transfers' real time-outs.
  bool RunScaled(double seconds, double scale, const std::function<bool()>& done = {}) {
    const double end = tw->time().time + seconds;
    auto last = std::chrono::steady_clock::now();
    while (tw->time().time < end) {
      if (done && done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      const auto now = std::chrono::steady_clock::now();
      const double real = std::chrono::duration<double>(now - last).count();
      last = now;
      tw.RunFrame(static_cast<float>(std::min(0.5, scale * real)));
    }
    return done && done();
  }
  // Until the server has received `n` requests of `kind`.
  bool RunUntilReceived(const std::string& kind, size_t n) {
    return RunUntil([&] { return server.Count(kind) >= n; });
  }
  // Until the slot is free and no reply waits: every request sent so far has been handled.
  bool RunUntilIdle() {
    return RunUntil([&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; });
  }

  // Logs in: MyClubTotalData, whose reply sets the server's login key and daily count.
  void Login(int cards = 3) {
    server.AnswerJson("MyClubTotalData", server.TotalDataReply(cards));
    ws()->RequestWebServerMyClubTotalData(1234);
    ASSERT_TRUE(RunUntil([&] { return !ws()->GetLoginKey().empty() && KVTWebServer::IsValidRequest(); }));
    tw.RunFrame();
    // The home screen the login opens sends its entry requests; they are answered before the
    // test goes on.
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
    ASSERT_TRUE(RunUntilIdle());
    // The few login cards never make a full squad; that toast is not what the tests look at.
    std::erase(trace, "toast: " + Utf8(KVTDataManager::inst()->GetClientMessage(u"invalidSquad")));
  }

  // Puts a recording friends screen in the Friend slot and shows it.
  FriendListRecorder* ShowFriendScreen() {
    engine::SceneObject* o = tw->CreateObject("PanelFriendRecorder", pm()->sceneObject(), false);
    auto* panel = o->AddComponent<FriendListRecorder>();
    pm()->m_pnlList[static_cast<size_t>(eKVTPanel::Friend)] = panel;
    pm()->SetCurPanel(eKVTPanel::Friend);
    tw.RunFrames(2);
    return panel;
  }

  // Puts the registered chat ticker back into its slot.
  KVTCtrlChat* RestoreChat() {
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::Chat)] = m_registeredChat;
    return dynamic_cast<KVTCtrlChat*>(m_registeredChat.Get());
  }
  engine::Ref<KVTCtrl> m_registeredChat;

  // Puts a chat ticker in the Chat slot (its poll timer is class-wide).
  KVTCtrlChat* InstallChat() {
    engine::SceneObject* o = tw->CreateObject("Chat", cm()->sceneObject(), false);
    auto* chat = o->AddComponent<KVTCtrlChat>();
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::Chat)] = chat;
    return chat;
  }

  // The toasts in order. The few cards of the test clubs never make a full squad, so every
  // player list read shows the automatic-squad toast: that one is left out.
  std::vector<std::string> Toasts() const {
    const std::string autoSquad = Utf8(KVTDataManager::inst()->GetClientMessage(u"invalidSquad"));
    std::vector<std::string> out;
    for (auto& line : trace)
      if (line.rfind("toast: ", 0) == 0 && line.substr(7) != autoSquad) out.push_back(line.substr(7));
    return out;
  }
  std::vector<std::string> Popups() const {
    std::vector<std::string> out;
    for (auto& line : trace)
      if (line.rfind("popup ", 0) == 0) out.push_back(line.substr(6));
    return out;
  }
  std::string Utf8(const std::u16string& s) const { return engine::text::ToUtf8(s); }
  std::string ClientMessage0() const { return engine::text::ToUtf8(KVTDataManager::inst()->GetClientMessage(0)); }

  static std::string Code(eKVTMessage kind) { return std::to_string(KVTMessageTable::Code(kind)); }
};

}  // namespace kvt::test
