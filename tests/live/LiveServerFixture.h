#pragma once
// The live match over the local test server: the live scene built in the client's world, the
// match engine's test library loaded, the class-wide match state reset before and after.
#include <gtest/gtest.h>

#include <filesystem>

#include "TalvoquornTest.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTLiveTeam.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/LiveFixture.h"
#include "server/ServerFixture.h"

namespace kvt::test {

class LiveServerFixture : public ServerFixture {
 protected:
  LiveServerFixture() {
    ResetMatch();
    KVTLiveMarshalling::UseTable(nullptr);
    KVTLiveMarshalling::SetLibraryFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                         "app");
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
  }
  ~LiveServerFixture() override {
    ResetMatch();
    KVTLiveMarshalling::SetLibraryFolder({});
  }
  static void ResetMatch() {
    TalvoquornTest_Reset();
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    KVTPanelLivePrevious::curUniform = 0;
  }
  KVTLiveManager* live() { return KVTLiveManager::inst(); }
  KVTPanelLivePrevious* previous() { return dynamic_cast<KVTPanelLivePrevious*>(pm()->GetPanel(eKVTPanel::LivePrevious)); }

  // Logged in with an 18-card squad, on the home screen.
  void Ready() {
    Login(18);
    tw.RunSeconds(3.1f);
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  }
  // A friendly against club 555 begun from the current screen through the live-match manager;
  // on the shown pre-match screen when it returns.
  void BeginFriendly(const CPlayerList& players, const std::u16string& name = u"Rivals",
                     CMatchAddStatsList stats = {}) {
    KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
    ASSERT_NE(host, nullptr);
    host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, stats, Club(555, name, 60), players));
    ASSERT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LivePrevious) != nullptr; }));
    tw.RunFrame();
  }
  // From the pre-match screen: the start button, then the live screen.
  void StartMatch() {
    ASSERT_NE(previous(), nullptr);
    previous()->OnClickStart();
    ASSERT_TRUE(RunUntil([&] {
      const KVTPanel* screen = pm()->GetPanel(eKVTPanel::Live);
      return pm()->GetCurPanel() == eKVTPanel::Live && screen && screen->sceneObject()->IsShown();
    }));
  }
};

}  // namespace kvt::test
