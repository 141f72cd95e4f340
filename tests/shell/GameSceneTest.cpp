// The shell builders inside a scene load, as the game scene uses them: after the load the
// login screen is shown, every screen and control of the scene sits in its slot.
#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace kvt::test {
namespace {

TEST(GameScene, LoadedSceneShowsLoginWithEveryScreenInItsSlot) {
  TestWorld tw;
  std::vector<std::string> lines;
  KVTShellTrace::hook = [&](const std::string& l) { lines.push_back(l); };
  tw->scenes().Register(1, "Game", [](engine::World& w) {
    w.CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
    w.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
    w.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
    kvt::shell::BuildGameSceneShell(w);
  });
  tw->scenes().LoadScene(1);
  tw.RunFrames(3);
  KVTPanelManager* pm = KVTPanelManager::inst();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  ASSERT_NE(pm->GetEnablePanel(eKVTPanel::Login), nullptr);
  for (int i = 0; i < kPanelCount; ++i) {
    KVTPanel* p = pm->GetPanel(static_cast<eKVTPanel>(i));
    ASSERT_NE(p, nullptr) << i;
    EXPECT_EQ(p->gameObject()->IsShown(), i == 0) << PanelName(static_cast<eKVTPanel>(i));
  }
  for (eCtrl built : {eCtrl::BackButton, eCtrl::Background, eCtrl::SystemMsg, eCtrl::PopupMsg, eCtrl::PopupAuto}) {
    ASSERT_NE(cm->GetCtrl(built), nullptr) << CtrlName(built);
    EXPECT_FALSE(cm->IsShown(built)) << CtrlName(built);
    EXPECT_EQ(cm->GetCtrl(built)->gameObject()->name(), CtrlName(built));
  }
  EXPECT_EQ(cm->GetCtrl(eCtrl::Chat), nullptr);  // built with the chat work
  EXPECT_EQ(lines, std::vector<std::string>{"screen None -> Login"});
  EXPECT_EQ(tw->screen().width, 1280);
  KVTShellTrace::hook = nullptr;
}

}  // namespace
}  // namespace kvt::test
