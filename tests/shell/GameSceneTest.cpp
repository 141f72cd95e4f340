// The shell builders inside a scene load, as the game scene uses them: after the load the
// login slot's screen is shown, and every screen and control that was registered sits in its
// slot under its scene name; a slot nobody registered stays empty.
#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace kvt::test {
namespace {

class GameScene : public ::testing::Test {
 protected:
  ~GameScene() override { KVTShellTrace::hook = nullptr; }

  void Load() {
    tw->scenes().Register(1, "Game", [](engine::World& w) {
      w.CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      w.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      w.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      kvt::shell::BuildGameSceneShell(w);
    });
    tw->scenes().LoadScene(1);
    tw.RunFrames(3);
  }

  TestWorld tw{KVT_TEST_ASSETS, Subsystems::ShellOnly};
};

TEST_F(GameScene, LoadedSceneShowsLoginWithEveryRegisteredScreenInItsSlot) {
  RegisterTestScreens();
  std::vector<std::string> lines;
  KVTShellTrace::hook = [&](const std::string& l) { lines.push_back(l); };
  Load();
  KVTPanelManager* pm = KVTPanelManager::inst();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  ASSERT_NE(pm->GetEnablePanel(eKVTPanel::Login), nullptr);
  for (int i = 0; i < kPanelCount; ++i) {
    const auto slot = static_cast<eKVTPanel>(i);
    KVTPanel* p = pm->GetPanel(slot);
    ASSERT_NE(p, nullptr) << i;
    EXPECT_EQ(p->sceneObject()->IsShown(), i == 0) << PanelName(slot);
    EXPECT_EQ(p->sceneObject(), tw->FindObject("ScreenRoot/KVTPanelManager/Panel" + std::string(PanelName(slot))));
  }
  for (eCtrl built : {eCtrl::BackButton, eCtrl::Background, eCtrl::SystemMsg, eCtrl::PopupMsg, eCtrl::PopupAuto}) {
    ASSERT_NE(cm->GetCtrl(built), nullptr) << CtrlName(built);
    EXPECT_FALSE(cm->IsShown(built)) << CtrlName(built);
    EXPECT_EQ(cm->GetCtrl(built)->sceneObject()->name(), CtrlName(built));
  }
  EXPECT_EQ(cm->GetCtrl(eCtrl::Chat), nullptr);  // nobody registered a chat ticker
  EXPECT_EQ(lines, std::vector<std::string>{"screen None -> Login"});
  EXPECT_EQ(tw->screen().width, 1280);
}

// With nothing registered above the shell the scene still runs: every screen slot is empty,
// the switches and the back key go on without a screen to show.
TEST_F(GameScene, WithoutAnyRegisteredScreenTheShellRuns) {
  LogCapture log;
  Load();
  KVTPanelManager* pm = KVTPanelManager::inst();
  for (int i = 0; i < kPanelCount; ++i) EXPECT_EQ(pm->GetPanel(static_cast<eKVTPanel>(i)), nullptr);
  pm->SetCurPanel(eKVTPanel::Home);
  tw.RunFrame();
  pm->SetCurPanel(eKVTPanel::Squad);
  tw.RunFrame();
  tw.PressBack();
  tw.RunFrame();
  EXPECT_EQ(pm->GetCurPanel(), eKVTPanel::Home);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Dump();
}

// A registered control is built in its slot under the slot's name, hidden, by its own builder;
// a slot the shell fills itself keeps the shell's control.
TEST_F(GameScene, RegisteredControlsAreBuiltInTheirSlots) {
  int built = 0;
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCoupon, [&built](engine::SceneObject* root) -> KVTCtrl* {
    ++built;
    root->world().CreateObject("btnExit", root);
    return root->AddComponent<CountingCtrl>();
  });
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMsg, [&built](engine::SceneObject* root) -> KVTCtrl* {
    ++built;
    return root->AddComponent<CountingCtrl>();
  });
  Load();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  EXPECT_EQ(built, 1);
  auto* coupon = cm->GetCtrl<CountingCtrl>(eCtrl::PopupCoupon);
  ASSERT_NE(coupon, nullptr);
  EXPECT_EQ(coupon->sceneObject(), tw->FindObject("ScreenRoot/KVTCtrlManager/PopupCoupon"));
  EXPECT_NE(tw->FindObject("ScreenRoot/KVTCtrlManager/PopupCoupon/btnExit"), nullptr);
  EXPECT_FALSE(cm->IsShown(eCtrl::PopupCoupon));
  EXPECT_NE(cm->GetCtrl<KVTCtrlPopupMsg>(eCtrl::PopupMsg), nullptr);
}

}  // namespace
}  // namespace kvt::test
