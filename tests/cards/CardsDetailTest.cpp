// The detail popup on the card screen: rename, lock, sale, training state and countdown, the
// grade and level texts, and the refresh after a reply waiting for the next opening.
#include "CardsFixture.h"
#include "engine/World.h"

namespace kvt::test {
namespace {

class CardsDetailTest : public CardsFixture {
 protected:
  engine::SceneObject* Part(const std::string& path) { return detail()->sceneObject()->Find(path); }
  std::string Label(engine::Ref<engine::ui::TextLabel>& label) { return Utf8(label->text); }
  void TapDetail(const std::string& path) { TapObj(Part(path)); }
};

TEST_F(CardsDetailTest, OpeningShowsGradeLevelAndLock) {
  Login({{2001, 1000, 5, 0, 30, 30}, {2002, 1000, 1, 0, 10, 30, 1, 1, 0, 1, 480}});
  OpenCards();
  ASSERT_EQ(detail()->PlayerID(), 2001);
  EXPECT_EQ(Label(detail()->m_lblGradeExp), "MAX") << "grade S needs nothing";
  EXPECT_FLOAT_EQ(detail()->m_ctrlSliderGrade->value(), 1.0f);
  EXPECT_EQ(Label(detail()->m_lblLevel), "30/30");
  EXPECT_EQ(Label(detail()->m_lblLevelExp), "MAX");
  EXPECT_FALSE(detail()->m_btnExit->IsActive()) << "no exit on the card screen";
  EXPECT_TRUE(detail()->m_btnLock[0]->IsActive());
  EXPECT_FALSE(detail()->m_btnLock[1]->IsActive());
  TapCard(2002);
  EXPECT_EQ(Label(detail()->m_lblGradeExp), "480/500");
  EXPECT_TRUE(detail()->m_btnLock[1]->IsActive()) << "a locked card shows the unlock button";
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("MissionTutorialClear"), 1u) << "mission 5009 once per run";
}

TEST_F(CardsDetailTest, RenameSendsTheCheckedNameOnly) {
  Login({{2101}});
  OpenCards();
  const size_t before = server.Count("ChangePlayerName");
  for (const char16_t* bad : {u" Leading", u"Two  spaces", u"Bad<char"}) {
    detail()->m_inpName->SetValue(bad);
    TapDetail("Detail/btnNameChange");
  }
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("ChangePlayerName"), before);
  detail()->m_inpName->SetValue(u"Nova");
  TapDetail("Detail/btnNameChange");
  ASSERT_TRUE(RunUntilReceived("ChangePlayerName", before + 1));
  const auto sent = server.Received("ChangePlayerName").back();
  EXPECT_EQ(Sent(sent, "PlayerID"), "2101");
  EXPECT_EQ(Sent(sent, "ChangePlayerName"), "Nova");
}

TEST_F(CardsDetailTest, LockThenSellAtOnceIsRefused) {
  Login({{2201}});
  OpenCards();
  TapDetail("Detail/btnLock");
  ASSERT_TRUE(RunUntilReceived("LockPlayerCard", 1));
  EXPECT_EQ(Sent(server.Received("LockPlayerCard").back(), "Locking"), "1");
  trace.clear();
  TapDetail("Detail/btnSell");
  tw.RunFrames(3);
  EXPECT_FALSE(cm()->IsActivePopup()) << "the new lock refuses the sale before the server's refresh";
}

TEST_F(CardsDetailTest, SaleAsksThenSells) {
  Login({{2301, 1000, 4}, {2302, 1000, 3}});
  OpenCards();
  TapDetail("Detail/btnSell");
  ASSERT_TRUE(cm()->IsActivePopup());
  detail()->OnPopupOK(KVTCtrlPopupDetail::kSellHandle);
  ASSERT_TRUE(RunUntilReceived("SellPlayerCard", 1));
  EXPECT_EQ(Sent(server.Received("SellPlayerCard").back(), "PlayerID"), "2301");
}

TEST_F(CardsDetailTest, DetachIntoAFullStorageSendsNothing) {
  Login({{2401}});
  OpenCards();
  // The login's club record: storage count and capacity.
  ASSERT_GE(club()->GetClubCabinetCount(), 0);
  club()->m_cMyClubInfo.SetText(static_cast<int32_t>(eKVTMSGClubInfo::CabinetCount), engine::text::FromUtf8(std::to_string(club()->GetClubCabinetMaxCount())));
  trace.clear();
  detail()->sceneObject()->Send("OnClickEquipDetach", 1, false);
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("DetachEquipment"), 0u);
  EXPECT_EQ(Toasts(), 1);
}

TEST_F(CardsDetailTest, CountdownText) {
  EXPECT_EQ(Utf8(KVTCtrlPopupDetail::CountdownText(3661)), "<1:01:01>");
  EXPECT_EQ(Utf8(KVTCtrlPopupDetail::CountdownText(59)), "<0:00:59>");
  EXPECT_EQ(Utf8(KVTCtrlPopupDetail::CountdownText(-5)), "<0:00:00>");
}

// Several refresh routines wait for the next opening, which releases all of them.
TEST_F(CardsDetailTest, RefreshWaitsForTheNextOpening) {
  Login({{2501}});
  OpenCards();
  engine::SceneObject* host = ws()->sceneObject();
  auto* hostComp = ws();
  hostComp->StartRoutine(detail()->OnUpdatePopupData(eKVTMessage::SocketExpansion, -1), "A");
  hostComp->StartRoutine(detail()->OnUpdatePopupData(eKVTMessage::SocketEnhance, 1), "B");
  (void)host;
  trace.clear();
  tw.RunFrames(5);
  EXPECT_EQ(Toasts(), 0) << "nothing before the popup is redrawn";
  detail()->SetDetailData(CardOf(2501), 0);
  tw.RunFrames(3);
  EXPECT_TRUE(Toasted(Msg(u"complete")));
  EXPECT_TRUE(Toasted("toast: " + Utf8(dm()->GetString(u"label", u"socketEnchanceFailed"))));
}

}  // namespace
}  // namespace kvt::test
