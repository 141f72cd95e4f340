// The toast line (spacing, order, fading, the copy to the chat ticker) and the auto popup.
#include "ShellFixture.h"

#include <cmath>

#include "engine/text/Text.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlAuto.h"

namespace kvt::test {
namespace {

using P = eKVTPanel;

// Checks the toast line and the auto popup through the shell's game scene. A text given to
// ActiveMessage shows at once when no earlier line holds it back, otherwise it waits its turn; a
// new line takes slot 0 and pushes the earlier ones down. One panel alpha fades the lines
// together, on a clock that restarts with the newest line. The popup tests switch KVTCtrlAuto on
// and off and follow its angle, mode objects and routine.
class Toast : public ShellFixture {
 protected:
  void SetUp() override { tw.RunFrame(); }
  std::u16string Line(int i) { return toast()->m_lblMessage[static_cast<size_t>(i)]->text; }
  float Alpha() { return toast()->m_MyPanel->alpha; }
  bool Running() { return toast()->sceneObject()->IsShown(); }
};

TEST_F(Toast, ThreeLinesRequestedTogetherShowPointSixApartInOrderAndFadeAfterTheLast) {
  Enter(P::Home);
  const double start = tw->time().time;
  cm()->ActiveMessage(u"one");
  cm()->ActiveMessage(u"two");
  cm()->ActiveMessage(u"three");
  // The first line is up before a frame has run, hence an entry of 0 s.
  std::vector<double> shownAt{tw->time().time - start};
  std::u16string newest = Line(0);
  EXPECT_EQ(newest, u"one");
  // A new line is noticed by a changed slot 0, so the three texts have to differ. The 3 s limit
  // ends the loop if a line does not come, and the size check then fails.
  while (shownAt.size() < 3 && tw->time().time - start < 3) {
    tw.RunFrame();
    if (Line(0) != newest) {
      newest = Line(0);
      shownAt.push_back(tw->time().time - start);
    }
  }
  ASSERT_EQ(shownAt.size(), 3u);
  EXPECT_NEAR(shownAt[0], 0.0, 1e-6);
  EXPECT_NEAR(shownAt[1], 0.6, 2 * kFrame);
  EXPECT_NEAR(shownAt[2], 1.2, 2 * kFrame);
  EXPECT_EQ(Line(0), u"three");
  EXPECT_EQ(Line(1), u"two");
  EXPECT_EQ(Line(2), u"one");

  // Full alpha for 1 s after the newest line, then 5/6 fading to nothing at 3.5 s.
  const double third = tw->time().time;
  // Stopping two frames short of 1 s and then going three frames on puts the checks on either side
  // of the moment when alpha drops from 1 straight to 5/6.
  tw.RunSeconds(1.0f - 2 * kFrame);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  tw.RunSeconds(3 * kFrame);
  EXPECT_NEAR(Alpha(), 5.0f / 6.0f, 0.02f);
  tw.RunSeconds(1.5f);
  // Alpha is 1 - (t - 0.5) / 3 for t seconds since the newest line: 5/6 at 1 s, about 0.33 here at
  // 2.5 s, 0 at 3.5 s.
  EXPECT_NEAR(Alpha(), 1.0f - (static_cast<float>(tw->time().time - third) - 0.5f) / 3.0f, 0.01f);
  while (Running() && tw->time().time - third < 5) tw.RunFrame();
  EXPECT_NEAR(tw->time().time - third, 3.5, 2 * kFrame);
  EXPECT_FALSE(toast()->m_bUpdateMsg);
  EXPECT_FLOAT_EQ(toast()->waitCount, 0.0f);
  EXPECT_EQ(Line(0), u"");
  EXPECT_EQ(Line(2), u"");
}

// The first line is down to about 0.17 after 3 s. At the end 6 s have passed since it but only
// about 3 since the second, short of the 3.5 s at which the toast ends.
TEST_F(Toast, ANewerLineRestartsTheClock) {
  cm()->ActiveMessage(u"first");
  tw.RunSeconds(3.0f);
  EXPECT_LT(Alpha(), 0.5f);
  cm()->ActiveMessage(u"second");
  tw.RunFrames(2);
  EXPECT_EQ(Line(0), u"second");
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  tw.RunSeconds(3.0f);
  EXPECT_TRUE(Running());
}

TEST_F(Toast, EmptyTextIsDropped) {
  trace.clear();
  cm()->ActiveMessage(u"");
  tw.RunFrames(3);
  EXPECT_FALSE(Running());
  // The text is turned away before the toast is traced.
  EXPECT_TRUE(trace.empty());
}

TEST_F(Toast, LinesMoveAndFocusTweensRestart) {
  cm()->ActiveMessage(u"a");
  cm()->ActiveMessage(u"b");
  tw.RunSeconds(0.7f);
  auto* line0 = toast()->m_lblMessage[0]->sceneObject();
  auto* line1 = toast()->m_lblMessage[1]->sceneObject();
  auto* focus = engine::ui::NamedTween::GetEvent(line0, "Focus");
  auto* move = engine::ui::NamedTween::GetEvent(line1, "Move");
  ASSERT_NE(focus, nullptr);
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(focus->isPlaying() || line0->transform().localScale == engine::Vector3::One());
  tw.RunSeconds(0.5f);
  EXPECT_FALSE(move->isPlaying());
  EXPECT_EQ(line1->transform().localPosition, (toast()->m_originPos[1] + move->position));
  tw.RunSeconds(1.3f);  // the budget (1.2 s a line, less 1 s a second) is spent
  // 0.7 + 0.5 + 1.3 = 2.5 s have passed, more than the 2.4 s that two lines add. With budget left
  // the third line would wait, and the checks below would read the old lines.
  ASSERT_LE(toast()->waitCount, 0.0f);
  cm()->ActiveMessage(u"c");  // shows at once and puts line 1 back
  EXPECT_EQ(Line(0), u"c");
  EXPECT_EQ(line1->transform().localPosition, toast()->m_originPos[1]);
  EXPECT_TRUE(move->isPlaying());
}

TEST_F(Toast, CopiedToTheChatTickerFromHomeOn) {
  TestChat* chat = InstallChat();
  cm()->ActiveMessage(u"on login");
  tw.RunFrames(2);
  Enter(P::CreateClub);
  cm()->ActiveMessage(u"on create club");
  tw.RunSeconds(1.0f);
  EXPECT_TRUE(chat->lines.empty());

  Enter(P::Home);
  cm()->ActiveMessage(u"saved");
  tw.RunSeconds(1.0f);
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines[0], u"(SYS) saved");
  EXPECT_EQ(chat->colors[0], (engine::Color32{220, 220, 220, 255}));

  // In this language the tag goes after the text instead of before it.
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  cm()->AddSystemChatList(u"rtl");
  EXPECT_EQ(chat->lines.back(), u"rtl (SYS)");
}

TEST_F(Toast, ChatForwardsReachTheTickerWhenItExists) {
  cm()->IncreseChatTimer();  // empty slot: nothing
  cm()->AddChatList(u"dropped", engine::Color32{1, 2, 3, 4});
  TestChat* chat = InstallChat();
  cm()->IncreseChatTimer();
  EXPECT_FLOAT_EQ(chat->timer, 8.1f);
  cm()->ResetChatTimer();
  EXPECT_FLOAT_EQ(chat->timer, 0.0f);
  // The text sent while the slot was empty is not kept for the ticker installed later.
  EXPECT_TRUE(chat->lines.empty());
  cm()->AddChat(CChatList{});
  EXPECT_EQ(chat->lists, 1);
}

TEST_F(Toast, TraceLine) {
  trace.clear();
  cm()->ActiveMessage(u"hello");
  EXPECT_EQ(trace, std::vector<std::string>{"toast: hello"});
}

// ---- auto popup ----

class AutoPopup : public ShellFixture {
 protected:
  // Ends on Match, the screen that the mode test starts from.
  void SetUp() override {
    tw.RunFrame();
    Walk({P::Home, P::Match});
  }
  KVTCtrlAuto* ctrl() { return cm()->GetCtrl<KVTCtrlAuto>(eCtrl::PopupAuto); }
};

TEST_F(AutoPopup, TurnsClockwiseInStepsAndWraps) {
  KVTCtrlAuto* a = ctrl();
  for (int i = 1; i <= 8; ++i) {
    a->RotateIcon();
    // The eighth step reaches 360 and is stored as 0. The icons take the negated angle, which
    // turns them clockwise.
    const float expected = i == 8 ? 0.0f : 45.0f * static_cast<float>(i);
    EXPECT_FLOAT_EQ(a->m_fRotate, expected);
    EXPECT_FLOAT_EQ(a->m_sprLoading[0]->sceneObject()->transform().localAngles.z, -expected);
    EXPECT_FLOAT_EQ(a->m_sprLoading[1]->sceneObject()->transform().localAngles.z, -expected);
  }
  a->SetAutoEnable(true);
  // At about 0.1 s a step, half a second stays short of the eight steps that would bring the angle
  // back to 0.
  tw.RunSeconds(0.5f);
  EXPECT_GT(a->m_fRotate, 0.0f);
  EXPECT_EQ(std::fmod(a->m_fRotate, 45.0f), 0.0f);
}

// Both objects are turned off by hand first, so finding them still off shows that enabling leaves
// them alone. A screen change then sets them: object 0 for Match, object 1 for MatchArcade.
TEST_F(AutoPopup, ModeObjectsFollowTheScreenFromTheFirstChange) {
  KVTCtrlAuto* a = ctrl();
  a->m_objMode[0]->SetActive(false);
  a->m_objMode[1]->SetActive(false);
  a->SetAutoEnable(true);
  tw.RunFrames(3);
  EXPECT_FALSE(a->m_objMode[0]->IsActive());    // started on Match: kept as they were
  EXPECT_FALSE(a->m_objMode[1]->IsActive());

  CInventory ticket;
  ticket.SetInt(eKVTMSGInventory::InventoryItemID, 102);
  ticket.SetInt(eKVTMSGInventory::InventoryItemCount, 7);
  // Held before the screen changes, so that the 7 is there for the arcade label.
  KVTClubManager::inst()->m_listInven = std::vector<CInventory>{ticket};
  Enter(P::MatchArcade);
  tw.RunFrame();
  EXPECT_TRUE(a->m_objMode[1]->IsActive());
  EXPECT_FALSE(a->m_objMode[0]->IsActive());
  EXPECT_EQ(a->m_lblCount[1]->text, engine::text::Format(dm()->GetString(u"label", u"autoMatchIng"), 7));

  Enter(P::Match);
  tw.RunFrame();
  EXPECT_TRUE(a->m_objMode[0]->IsActive());
  EXPECT_FALSE(a->m_objMode[1]->IsActive());
}

// The popup hides within the call, while the routine count is read a frame later.
TEST_F(AutoPopup, EnableAgainKeepsOneRoutineAndDisableHides) {
  KVTCtrlAuto* a = ctrl();
  const size_t base = tw->RoutineCount();
  a->SetAutoEnable(true);
  a->SetAutoEnable(true);
  EXPECT_EQ(tw->RoutineCount(), base + 1);
  a->SetAutoEnable(false);
  EXPECT_FALSE(Shown(eCtrl::PopupAuto));
  tw.RunFrame();
  EXPECT_EQ(tw->RoutineCount(), base);
}

}  // namespace
}  // namespace kvt::test
