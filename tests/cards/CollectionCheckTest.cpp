// The collection book's check as its callers run it: the home screen's arrival with its
// "newRegister" notice, and the new-collectible notice of the buff overlay after a card reveal.
#include <map>

#include "CardsFixture.h"
#include "cards/collection/KVTIllustratedManager.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTPanelHome.h"
#include "shell/KVTButtonMessage.h"

namespace kvt::test {
namespace {

using nlohmann::json;

// Base player 130 is held by no squad card; its rows D, C, B, A, S are the mask bits 512, 256,
// 128, 64 and 32, a set bit meaning registered.
constexpr int kBase = 130;

class CollectionCheckTest : public CardsFixture {
 protected:
  KVTIllustratedManager* book() { return KVTIllustratedManager::inst(); }
  KVTPanelHome* home() { return pm()->GetPanel<KVTPanelHome>(eKVTPanel::Home); }
  KVTCtrlPopupBuffDisplay* overlay() { return cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay); }
  static CardRow Card(int id, int grade) { return {id, 1000, grade, 0, 10, 30, 1, 0, kBase + 10000 * grade}; }

  // The progress the server gives for base player 130, in the reply of every position.
  void AnswerProgress(int mask) {
    const std::string body = "{\"CollectionList\":" + json::array({json{std::to_string(kBase), std::to_string(mask)}}).dump() + "}";
    server.AnswerJson("CollectionInfo", TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionInfo"), 0, 0, body));
  }
  // The alarm reply that starts the arrival: no season results, no review, the tutorial on.
  void AnswerAlarm() {
    json row = json::array();
    for (int c = 0; c < 11; ++c) row.push_back(c == 0 ? "1" : "0");
    server.AnswerJson("MyClubAlarm", TestGameServer::Envelope(*TestGameServer::CodeOf("MyClubAlarm"), 0, 0,
                                                              json{{"MyClubAlarm", row}}.dump()));
  }
  // The home screen shown anew and its arrival run past the collection check (the daily
  // check-in closed should it open).
  void Arrive() {
    AnswerAlarm();
    club()->m_nDailyReward = 0;
    pm()->SetCurPanel(eKVTPanel::Match);
    tw.RunFrames(3);
    pm()->SetCurPanel(eKVTPanel::Home);
    const size_t alarms = server.Count("MyClubAlarm");
    ASSERT_TRUE(RunUntilReceived("MyClubAlarm", alarms + 1));
    auto* daily = cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck);
    RunUntil([&] {
      if (daily && daily->IsShown()) daily->OnClickExit();
      return false;
    }, 2);
    ASSERT_TRUE(RunUntil([&] { return !book()->m_bFetching; }));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
  }
  bool Notice(const char* name) {
    engine::SceneObject* row = home()->m_ctrlHomeItemList->m_ctrlLongView->GetListItem(name);
    return row && row->IsActive();
  }
  std::vector<std::string> Positions() {
    std::vector<std::string> out;
    for (const ServerRequest& r : server.Received("CollectionInfo")) out.push_back(Sent(r, "PlayerPosition"));
    return out;
  }
};

struct ArrivalCase {
  const char* what;
  int grade, mask;
  bool notice;
};

class CollectionArrival : public CollectionCheckTest, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(CollectionArrival, HomeNoticeFollowsTheProgress) {
  const ArrivalCase& c = GetParam();
  AnswerProgress(c.mask);
  LoginExactly(WithSquad({Card(9101, c.grade)}));
  Arrive();
  EXPECT_EQ(Positions(), (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_EQ(book()->m_bEnable, c.notice);
  EXPECT_EQ(Notice("newRegister"), c.notice);
  if (c.notice) {
    auto* row = home()->m_ctrlHomeItemList->m_ctrlLongView->GetListItem("newRegister");
    EXPECT_EQ(row->GetComponent<Kavetor::KVTButtonMessage>()->parameter, 3) << "the collection tab";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionArrival,
    testing::Values(ArrivalCase{"B card, B registered", 3, 128, false},
                    ArrivalCase{"B card, only D and S registered", 3, 544, true},
                    ArrivalCase{"S card, only D and S registered", 5, 544, false},
                    ArrivalCase{"D card, nothing registered", 1, 0, true},
                    ArrivalCase{"SS card has no row", 6, 0, false}),
    [](const testing::TestParamInfo<ArrivalCase>& param) { return "Case" + std::to_string(param.index); });

// A B card whose row is registered: no notice. A revealed S card of the same player then raises
// the overlay's new-collectible notice, and the next arrival shows "newRegister"; the progress is
// fetched only once.
TEST_F(CollectionCheckTest, RevealedCardRaisesTheNoticeThenTheNextArrivalShowsIt) {
  AnswerProgress(128);
  LoginExactly(WithSquad({Card(9101, 3)}));
  Arrive();
  ASSERT_FALSE(Notice("newRegister"));
  ASSERT_EQ(server.Count("CollectionInfo"), 4u);

  nlohmann::json list = {{"PlayerList", CardsFixtureRows(WithSquad({Card(9101, 3), Card(9102, 5)}))}};
  club()->ReplaceMyPlayerList(CPlayerList(list));
  auto* reveal = cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet);
  reveal->SetPopup(CPlayerList(json{{"PlayerList", CardsFixtureRows({Card(9102, 5)})}}));
  ASSERT_TRUE(RunUntil([&] { return reveal->m_trmSkipText->IsActive(); }, 20));
  reveal->OnClickExit();
  EXPECT_FALSE(reveal->IsShown());
  ASSERT_TRUE(RunUntil([&] {
    KVTCtrlBuffDesc* notice = overlay()->GetNotice(KVTCtrlPopupBuffDisplay::kNewPlayerNotice);
    return notice && notice->IsShown();
  }, 5));
  EXPECT_TRUE(overlay()->IsShown());

  Arrive();
  EXPECT_TRUE(Notice("newRegister"));
  EXPECT_EQ(server.Count("CollectionInfo"), 4u);
}

// Nothing to register after the reveal: no notice, and the overlay stays hidden.
TEST_F(CollectionCheckTest, RevealWithNothingToRegisterShowsNoNotice) {
  AnswerProgress(128);
  LoginExactly(WithSquad({Card(9101, 3)}));
  auto* reveal = cm()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet);
  reveal->SetPopup(CPlayerList(json{{"PlayerList", CardsFixtureRows({Card(9101, 3)})}}));
  ASSERT_TRUE(RunUntil([&] { return reveal->m_trmSkipText->IsActive(); }, 20));
  reveal->OnClickExit();
  ASSERT_TRUE(RunUntilReceived("CollectionInfo", 4));
  ASSERT_TRUE(RunUntil([&] { return !book()->m_bFetching; }));
  tw.RunSeconds(1.0f);
  EXPECT_EQ(overlay()->GetNotice(KVTCtrlPopupBuffDisplay::kNewPlayerNotice), nullptr);
  EXPECT_FALSE(overlay()->IsShown());
}

}  // namespace
}  // namespace kvt::test
