// The home screen's invite shortcut: a tap opens the friends screen on its Invite tab.
#include "device/ScriptedActivity.h"
#include "engine/ui/ToggleSwitch.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTPanelHome.h"
#include "modes/ModesFixture.h"
#include "platform/KVTPlatformScene.h"
#include "social/friends/KVTPanelFriend.h"

namespace kvt::test {
namespace {

// Walks from a platform-backed home panel to the friends panel through one tap on btnPomelInvite.
// The constructor hands over the scripted activity before it builds the platform scene, then runs
// a frame; the destructor takes the activity back while the fixture still holds it. The test
// closes what may lie over the home panel, taps, and compares the panel manager, the friends
// panel's own tab field and the toggle that is on, so that state and display must agree.
class InviteShortcut : public ModesFixture {
 protected:
  InviteShortcut() {
    device::Activity::Provide(act);
    tw.world().Build([&] { kvt::platform::BuildPlatform(tw.world()); });
    tw.RunFrame();
  }
  ~InviteShortcut() override { device::Activity::TakeProvided(); }

  std::shared_ptr<device::ScriptedActivity> act = std::make_shared<device::ScriptedActivity>();
};

TEST_F(InviteShortcut, OpensTheFriendsScreenOnItsInviteTab) {
  Ready(50, 50, 10);
  ASSERT_TRUE(RunUntilIdle());
  club()->m_nDailyReward = 0;
  if (auto* daily = cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck); daily && daily->IsShown()) daily->OnClickExit();
  cm()->SetShown(eCtrl::PopupMsg, false);
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  auto* home = pm()->GetPanel<KVTPanelHome>(eKVTPanel::Home);
  TapObj(home->sceneObject()->FindChild("btnPomelInvite"));
  tw.RunFrames(3);
  auto* friends = pm()->GetPanel<KVTPanelFriend>(eKVTPanel::Friend);
  ASSERT_NE(friends, nullptr);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Friend);
  EXPECT_TRUE(friends->IsShown());
  EXPECT_EQ(friends->m_eCurTab, KVTPanelFriend::eTab::Invite);
  EXPECT_FALSE(friends->m_bIsGuide) << "the guided entry is taken by the first refresh";
  const engine::ui::ToggleSwitch* on = engine::ui::ToggleSwitch::FindOnInGroup(1);
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->sceneObject()->name(), "btnTab4");
  // The count covers the whole test, so a list request sent before the tap would fail it too.
  EXPECT_EQ(server.Count("FriendList"), 0u) << "the Invite tab asks no friend list";
}

}  // namespace
}  // namespace kvt::test
