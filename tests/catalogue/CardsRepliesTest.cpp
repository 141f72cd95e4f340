// The replies of the card, equipment and training kinds: the growth dialogs of the card screen,
// the detail popup's refresh routine, the equipment popups and the follow-up requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueReplyFixture.h"
#include "cards/KVTPanelPlayer.h"
#include "economy/KVTPanelCabinet.h"
#include "server/receivers/KVTCtrlPopupAddupReceiver.h"
#include "server/receivers/KVTCtrlPopupCabinetReceiver.h"
#include "server/receivers/KVTCtrlPopupCombineReceiver.h"
#include "server/receivers/KVTCtrlPopupDetailReceiver.h"
#include "server/receivers/KVTCtrlPopupEnhanceReceiver.h"
#include "server/receivers/KVTCtrlPopupExchangeReceiver.h"
#include "server/receivers/KVTCtrlPopupExpAddReceiver.h"
#include "server/receivers/KVTCtrlPopupItemDescReceiver.h"
#include "shell/KVTCtrl.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

using nlohmann::json;

// Every growth dialog of the card screen in one, recording the card it was handed.
class GrowthRecorder : public engine::Component,
                       public KVTCtrlPopupAddupReceiver,
                       public KVTCtrlPopupCombineReceiver,
                       public KVTCtrlPopupEnhanceReceiver,
                       public KVTCtrlPopupExpAddReceiver,
                       public KVTCtrlPopupExchangeReceiver {
 public:
  // One log is shared by all five dialogs, so the order of calls to different dialogs can be
  // checked too, as the exchange test does with its target card and exchange state.
  std::vector<std::string> calls;
  void OnSuccessAddup(const CPlayer& p) override { Card("addup", p); }
  void OnSuccessCombine(const CPlayer& p) override { Card("combine", p); }
  void OnSuccessEnhance(const CPlayer& p) override { Card("enhance", p); }
  void OnSuccessExpAdd(const CPlayer& p) override { Card("expadd", p); }
  void SetVirtualTargetCard(const CPlayer& p) override { Card("target", p); }
  void OnReciveExchange(const CExchangeInfo& info) override {
    calls.push_back("exchange " + std::to_string(info.GetInt(eKVTMSGExchangeInfo::RefreshTime)));
  }

 private:
  // Writes the dialog's name and the card's ID, such as "addup 700", so that a card handed to the
  // wrong dialog differs from the expected text.
  void Card(const std::string& what, const CPlayer& p) {
    calls.push_back(what + " " + std::to_string(p.GetInt(eKVTMSGPlayer::ID)));
  }
};

// Stands in for the detail popup. Its refresh is a routine that spans a frame, which lets a test
// tell a routine that was merely started from one that was carried through to its end.
class DetailRecorder : public KVTCtrl, public KVTCtrlPopupDetailReceiver {
 public:
  std::vector<std::string> calls;
  // The kind is logged as its numeric code, so PlayerUpgradeEquipment with a parameter of 1
  // becomes "refresh 80000000 1". The routine is returned to the caller, which has to run it.
  engine::Routine OnUpdatePopupData(eKVTMessage eType, int32_t iParam) override {
    return Refresh(this, KVTMessageTable::Code(eType), iParam);
  }
  void OnSuccessTrainingCampComplete(int32_t r) override { calls.push_back("complete " + std::to_string(r)); }
  void OnSuccessTrainingCampCancel(int32_t r) override { calls.push_back("cancel " + std::to_string(r)); }

 private:
  // Records its start, then whether it ran on after a frame (its host is the server client).
  static engine::Routine Refresh(DetailRecorder* self, int32_t code, int32_t param) {
    self->calls.push_back("refresh " + std::to_string(code) + " " + std::to_string(param));
    // The routine is suspended here, and "refreshed" is added only if its host resumes it. The
    // popup must still exist at that point, since self is a plain pointer that is used again after
    // the wait.
    co_await engine::WaitFrame{};
    self->calls.push_back("refreshed");
  }
};

class ItemDescRecorder : public KVTCtrl, public KVTCtrlPopupItemDescReceiver {
 public:
  std::vector<std::string> calls;
  void OnSuccessSell() override { calls.push_back("sold"); }
  // The number after the item's ID is the parameter passed along with the item, which is how the
  // failed upgrade test sees that the popup was told of the outcome.
  void OnSuccessUpgrade(const CCabinet& item, int32_t nParam) override {
    calls.push_back("upgrade " + std::to_string(item.GetInt(eKVTMSGCabinet::ID)) + " " + std::to_string(nParam));
  }
};

class ChooseEquipmentRecorder : public KVTCtrl, public KVTCtrlPopupCabinetReceiver {
 public:
  std::vector<std::string> calls;
  void SetList(const CCabinetList& list) override { calls.push_back("list " + std::to_string(list.nCount)); }
  void OnSuccessEquip() override { calls.push_back("equipped"); }
};

class CabinetRecorder : public KVTPanelCabinet {
 public:
  std::vector<std::string> calls;
  void SetList(const std::any& list) override {
    // The pointer form of any_cast gives null when the value is not exactly a CCabinetList. Any
    // other content is left out of the log instead of throwing, and a test expecting "list 2" then
    // fails on the comparison.
    if (const auto* items = std::any_cast<CCabinetList>(&list)) calls.push_back("list " + std::to_string(items->nCount));
  }
  void OnSuccessCombine(const CCabinetList& list) override { calls.push_back("combined " + std::to_string(list.nCount)); }
};

class CardsReplies : public CatalogueReplyFixture {
 protected:
  // Installs the card screen as the current one and puts the recorder below it. Each call makes a
  // new recorder with an empty log, so tests that loop call it once per case and use only the
  // pointer it returned last.
  GrowthRecorder* ShowPlayerScreenWithDialogs() {
    auto* screen = InstallPanel<KVTPanelPlayer>(eKVTPanel::Player);
    return InstallBelow<GrowthRecorder>(screen, "GrowthDialogs");
  }
  std::string ClubName() { return Utf8(club()->GetClubName()); }
};

struct Growth {
  std::string kind;
  std::function<void(KVTWebServer&)> send;
  // The text expected in the recorder's log while the card screen is shown: the dialog's name,
  // then the ID of the card from the reply.
  std::string handed;
};

std::vector<Growth> GrowthCases() {
  return {
      {"Addup", [](KVTWebServer& w) { w.RequestWebServerAddup(700, 1, {701}); }, "addup 700"},
      {"Combine", [](KVTWebServer& w) { w.RequestWebServerCombine(700, 701); }, "combine 700"},
      {"Enhance", [](KVTWebServer& w) { w.RequestWebServerEnhance(700, 701); }, "enhance 700"},
      {"ExpTransfer", [](KVTWebServer& w) { w.RequestWebServerExpTransfer(700, 1, {701}); }, "expadd 700"},
  };
}

// Handing over the card depends on the screen being shown, but reading the club again does not.
// Each kind therefore runs in both states, with only the expected dialog calls differing.
TEST_F(CardsReplies, GrowthRepliesHandTheFirstCardToTheCardScreensDialogAndReadTheClubAgain) {
  for (const bool shown : {true, false}) {
    for (const Growth& c : GrowthCases()) {
      SCOPED_TRACE(c.kind + (shown ? " shown" : " not shown"));
      GrowthRecorder* dialogs = ShowPlayerScreenWithDialogs();
      // The dialogs stay installed below the card screen while the home screen becomes the current
      // one. Waiting for idle keeps the home screen's own requests out of the list that is
      // compared after the send.
      if (!shown) {
        pm()->SetCurPanel(eKVTPanel::Home);
        tw.RunFrames(2);
        ASSERT_TRUE(RunUntilIdle());  // the home screen's entry requests
      }
      Send(c.kind, [&] { c.send(*ws()); });
      EXPECT_EQ(dialogs->calls, shown ? std::vector<std::string>{c.handed} : std::vector<std::string>{});
      EXPECT_EQ(SentSinceSend(), (std::vector<std::string>{c.kind, "MyClubData"}));
    }
  }
}

TEST_F(CardsReplies, ExchangeSetsTheTargetCardThenTheExchangeState) {
  GrowthRecorder* dialogs = ShowPlayerScreenWithDialogs();
  Send("Exchange", [&] { ws()->RequestWebServerExchange(717); });
  // Both calls come from a single reply, and the order matters: the card has to be set before the
  // exchange state arrives. The 600 is the RefreshTime of the reply's exchange record.
  EXPECT_EQ(dialogs->calls, (std::vector<std::string>{"target 717", "exchange 600"}));
  EXPECT_EQ(SentSinceSend(), (std::vector<std::string>{"Exchange", "MyClubData"}));
}

// A success that lists no card or item has still spent or granted on the server: the dialog that
// shows the first record gets nothing, the reply's other calls run and its follow-up read goes out.
TEST_F(CardsReplies, SuccessWithAnEmptyListStillReadsWhatChanged) {
  struct Case {
    std::string kind;
    std::function<void(KVTWebServer&)> send;
    json members;
    // Calls expected on the growth dialogs. Only Exchange has one, because its exchange record is
    // still handed on when the card list is empty.
    std::vector<std::string> dialogCalls;
    // Calls expected on the detail popup. Only PlayerUpgradeEquipment has them: its refresh needs
    // no item and so runs with an empty list as well.
    std::vector<std::string> detailCalls;
    std::vector<std::string> sent;
  };
  // A row of 19 columns whose last one, at index 18, is read back as RefreshTime and gives
  // "exchange 600".
  const json exchange = rows::Row(19, {{18, "600"}});
  const std::vector<Case> cases = {
      {"Addup", [](KVTWebServer& w) { w.RequestWebServerAddup(700, 1, {701}); }, {{"PlayerList", json::array()}},
       {}, {}, {"Addup", "MyClubData"}},
      {"Combine", [](KVTWebServer& w) { w.RequestWebServerCombine(700, 701); }, {{"PlayerList", json::array()}},
       {}, {}, {"Combine", "MyClubData"}},
      {"Enhance", [](KVTWebServer& w) { w.RequestWebServerEnhance(700, 701); }, {{"PlayerList", json::array()}},
       {}, {}, {"Enhance", "MyClubData"}},
      {"ExpTransfer", [](KVTWebServer& w) { w.RequestWebServerExpTransfer(700, 1, {701}); },
       {{"PlayerList", json::array()}}, {}, {}, {"ExpTransfer", "MyClubData"}},
      {"Exchange", [](KVTWebServer& w) { w.RequestWebServerExchange(717); },
       {{"PlayerList", json::array()}, {"ExchangeInfo", exchange}}, {"exchange 600"}, {}, {"Exchange", "MyClubData"}},
      {"UpgradeEquipment", [](KVTWebServer& w) { w.RequestWebServerUpgradeEquipment(2002); },
       {{"CabinetList", json::array()}}, {}, {}, {"UpgradeEquipment", "CabinetList"}},
      {"PlayerUpgradeEquipment", [](KVTWebServer& w) { w.RequestWebServerPlayerUpgradeEquipment(731, 1); },
       {{"CabinetList", json::array()}}, {}, {"refresh 80000000 1", "refreshed"},
       {"PlayerUpgradeEquipment", "MyClubData"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    GrowthRecorder* dialogs = ShowPlayerScreenWithDialogs();
    auto* desc = InstallCtrl<ItemDescRecorder>(eCtrl::PopupItemDesc);
    auto* detail = InstallCtrl<DetailRecorder>(eCtrl::PopupDetail);
    // The result is 0, a success, and the Param is 1 for every kind. That 1 is the last number in
    // the refresh expected for PlayerUpgradeEquipment.
    AnswerWith(c.kind, 0, 1, c.members.dump());
    Send(c.kind, [&] { c.send(*ws()); });
    EXPECT_EQ(dialogs->calls, c.dialogCalls);
    // Holds for every case, UpgradeEquipment included: its empty list leaves no item to hand to
    // the equipment details popup.
    EXPECT_TRUE(desc->calls.empty());
    EXPECT_EQ(detail->calls, c.detailCalls);
    EXPECT_EQ(SentSinceSend(), c.sent);
  }
}

TEST_F(CardsReplies, FailedUpgradeStillReachesTheDetailsPopupAndReadsTheStorageAgain) {
  auto* desc = InstallCtrl<ItemDescRecorder>(eCtrl::PopupItemDesc);
  // The failure is told by the Param of 1, while the result number stays 0. The reply is thus
  // still handled as a success, and OnSuccessUpgrade gets the item with that 1.
  AnswerWith("UpgradeEquipment", 0, 1, json{{"CabinetList", rows::Rows({rows::Row(7, {{0, "2002"}})})}}.dump());
  Send("UpgradeEquipment", [&] { ws()->RequestWebServerUpgradeEquipment(2002); });
  EXPECT_EQ(desc->calls, std::vector<std::string>{"upgrade 2002 1"});
  EXPECT_EQ(SentSinceSend(), (std::vector<std::string>{"UpgradeEquipment", "CabinetList"}));
}

TEST_F(CardsReplies, EquipmentDetailsPopupIsCalledOnlyWhileShown) {
  auto* desc = InstallCtrl<ItemDescRecorder>(eCtrl::PopupItemDesc, false);
  Send("SellEquipment", [&] { ws()->RequestWebServerSellEquipment(2001); });
  Send("UpgradeEquipment", [&] { ws()->RequestWebServerUpgradeEquipment(2002); });
  EXPECT_TRUE(desc->calls.empty());
  // Only the upgrade reads the storage again. The sale is followed by MyClubData instead, so two
  // requests leave a count of one. The hidden popup does not hold back the follow-up.
  EXPECT_EQ(server.Count("CabinetList"), 1u);
}

// The refresh routine runs on the server client, so it goes on while the detail popup is hidden.
TEST_F(CardsReplies, DetailRefreshRunsOnTheServerClientBeforeTheFollowUps) {
  struct Case {
    std::string kind;
    std::function<void(KVTWebServer&)> send;
    // The first log line expected from the popup: the kind's code, then the parameter it was
    // given. That parameter is 1 for PlayerUpgradeEquipment, 0 for SocketEnhance and -1 for the
    // other three.
    std::string refresh;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"ChangePlayerSkill", [](KVTWebServer& w) { w.RequestWebServerChangePlayerSkill(712, 2); }, "refresh 81000000 -1",
       {"ChangePlayerSkill", "MyClubData"}},
      {"PlayerUpgradeEquipment", [](KVTWebServer& w) { w.RequestWebServerPlayerUpgradeEquipment(731, 1); },
       "refresh 80000000 1", {"PlayerUpgradeEquipment", "MyClubData"}},
      {"SocketExpansion", [](KVTWebServer& w) { w.RequestWebServerSocketExpansion(733, 1, 2); }, "refresh 132000000 -1",
       {"SocketExpansion", "MyClubData", "InventoryItemList"}},
      {"SocketEnhance", [](KVTWebServer& w) { w.RequestWebServerSocketEnhance(734, 0, 1); }, "refresh 133000000 0",
       {"SocketEnhance", "MyClubData"}},
      {"SocketRemove", [](KVTWebServer& w) { w.RequestWebServerSocketRemove(735, 2, 0); }, "refresh 168000000 -1",
       {"SocketRemove", "MyClubData"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The popup is installed hidden on purpose. A routine hosted by the popup itself could stop at
    // its frame wait, and "refreshed" would then be missing from the log.
    auto* detail = InstallCtrl<DetailRecorder>(eCtrl::PopupDetail, false);
    Send(c.kind, [&] { c.send(*ws()); });
    EXPECT_EQ(detail->calls, (std::vector<std::string>{c.refresh, "refreshed"}));
    EXPECT_EQ(SentSinceSend(), c.sent);
  }
  // Among these cases only SocketExpansion asks for the inventory, so the last such request is its
  // own. The check covers the field name and the value sent, which the list of kinds cannot show.
  EXPECT_EQ(server.Received("InventoryItemList").back().data, R"({"InventoryItemID":101})");
}

TEST_F(CardsReplies, TrainingCompletionAndCancelTellTheDetailPopupBeforeTheResult) {
  struct Case {
    std::string kind;
    std::function<void(KVTWebServer&)> send;
    // The result number given in the reply and expected in the popup's call. TrainingCampComplete
    // runs with both 3 and 0, so the popup has to be told for a nonzero result as well.
    int result;
    std::string call;
  };
  const std::vector<Case> cases = {
      {"TrainingCampComplete", [](KVTWebServer& w) { w.RequestWebServerTrainingCampComplete(727); }, 3, "complete 3"},
      {"TrainingCampComplete", [](KVTWebServer& w) { w.RequestWebServerTrainingCampComplete(727); }, 0, "complete 0"},
      {"TrainingCampEarlyComplete", [](KVTWebServer& w) { w.RequestWebServerTrainingCampEarlyComplete(729); }, 2,
       "complete 2"},
      {"TrainingCampCancel", [](KVTWebServer& w) { w.RequestWebServerTrainingCampCancel(728); }, 1, "cancel 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.result));
    auto* detail = InstallCtrl<DetailRecorder>(eCtrl::PopupDetail, false);
    AnswerWith(c.kind, c.result, 0);
    trace.clear();
    Send(c.kind, [&] { c.send(*ws()); });
    EXPECT_EQ(detail->calls, std::vector<std::string>{c.call});
  }
}

TEST_F(CardsReplies, TrainingCampListStoresTheClubWhateverTheResult) {
  const std::string records =
      json{{"ClubInfo", rows::Club(1234, "Club After Camp")}, {"PlayerList", rows::Rows({rows::Player(726)})}}.dump();
  // The result is 2, which on its own would be a refusal, yet the records that come with it have
  // to be stored. The name and the single card checked below come from these records.
  AnswerWith("TrainingCampList", 2, 0, records);
  Send("TrainingCampList", [&] { ws()->RequestWebServerTrainingCampList(); });
  EXPECT_EQ(ClubName(), "Club After Camp");
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 1);
  // Refused without its records: nothing changes.
  AnswerWith("TrainingCampList", 2, 0);
  Send("TrainingCampList", [&] { ws()->RequestWebServerTrainingCampList(); });
  EXPECT_EQ(ClubName(), "Club After Camp");
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 1);
}

TEST_F(CardsReplies, CabinetListGoesToTheShownStorageScreenOrElseToTheChooseEquipmentPopup) {
  auto* popup = InstallCtrl<ChooseEquipmentRecorder>(eCtrl::PopupCabinet, false);
  // Kept for comparison, because without the storage screen the card list of the reply must be
  // left unread even though the club record of the same reply is stored.
  const int cardsBefore = club()->m_cMyPlayerList.nCount;
  Send("CabinetList", [&] { ws()->RequestWebServerCabinetList(); });
  EXPECT_EQ(ClubName(), "Club With Cabinet");
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, cardsBefore);
  EXPECT_EQ(popup->calls, std::vector<std::string>{"list 2"});

  auto* screen = InstallPanel<CabinetRecorder>(eKVTPanel::Cabinet);
  Send("CabinetList", [&] { ws()->RequestWebServerCabinetList(); });
  // With the storage screen shown, the same reply now also replaces the club's cards, leaving the
  // one card it lists.
  EXPECT_EQ(club()->m_cMyPlayerList.nCount, 1);
  EXPECT_EQ(screen->calls, std::vector<std::string>{"list 2"});
  // Still the one call from the first reply: the list goes to the screen or to the popup, not to
  // both.
  EXPECT_EQ(popup->calls.size(), 1u);
}

TEST_F(CardsReplies, CombinedEquipmentReachesTheStorageScreenShownOrNot) {
  // The storage screen is hidden here, unlike in the test above, and must still be handed the
  // combined items.
  auto* screen = InstallPanel<CabinetRecorder>(eKVTPanel::Cabinet, false);
  Send("CombineEquipment", [&] { ws()->RequestWebServerCombineEquipment(2004, 2005); });
  EXPECT_EQ(screen->calls, std::vector<std::string>{"combined 2"});
}

TEST_F(CardsReplies, RepliesThatAskAgainSendTheirFollowUpsAndMessages) {
  struct Case {
    std::string kind;
    std::function<void(KVTWebServer&)> send;
    // The whole chain in sending order, starting with the request itself. WearEquipment is the one
    // case with a step in between: MissionTutorialClear goes out before the club is read again.
    std::vector<std::string> sent;
    std::vector<std::string> toasts;
  };
  const std::string save = ClientMessage(u"save");
  // Both expected texts are looked up through the client's own messages, this one by number and
  // the one above by key, so the test does not depend on their wording.
  const std::string sold = Utf8(dm()->GetClientMessage(36));
  const std::vector<Case> cases = {
      {"ChangePlayerName", [](KVTWebServer& w) { w.RequestWebServerChangePlayerName(713, u"Dario"); },
       {"ChangePlayerName", "MyClubData"}, {save}},
      {"SellPlayerCard", [](KVTWebServer& w) { w.RequestWebServerSellPlayerCard(714); }, {"SellPlayerCard", "MyClubData"},
       {sold}},
      {"ExchangeConfirmation", [](KVTWebServer& w) { w.RequestWebServerExchangeConfirmation(); },
       {"ExchangeConfirmation", "ExchangeInfo"}, {}},
      {"ExchangePlayerShuffle", [](KVTWebServer& w) { w.RequestWebServerExchangePlayerShuffle(4321); },
       {"ExchangePlayerShuffle", "MyClubInfo"}, {}},
      {"LockPlayerCard", [](KVTWebServer& w) { w.RequestWebServerLockPlayerCard(718, 0); },
       {"LockPlayerCard", "MyClubData"}, {}},
      {"ChangePrivateTactics", [](KVTWebServer& w) { w.RequestWebServerChangePrivateTactics(723, u"1"); },
       {"ChangePrivateTactics", "MyClubData"}, {save}},
      {"Decomposition", [](KVTWebServer& w) { w.RequestWebServerDecomposition(724); }, {"Decomposition", "MyClubData"}, {}},
      {"Evolution", [](KVTWebServer& w) { w.RequestWebServerEvolution(725); }, {"Evolution", "MyClubData"}, {}},
      {"TrainingCamp", [](KVTWebServer& w) { w.RequestWebServerTrainingCamp(726, 3, 1); }, {"TrainingCamp", "MyClubData"}, {}},
      {"SellEquipment", [](KVTWebServer& w) { w.RequestWebServerSellEquipment(2001); }, {"SellEquipment", "MyClubData"}, {}},
      {"WearEquipment", [](KVTWebServer& w) { w.RequestWebServerWearEquipment(730, 2003, 2); },
       {"WearEquipment", "MissionTutorialClear", "MyClubData"}, {}},  // the choose-equipment popup's mission
      {"SellEquipmentGrade", [](KVTWebServer& w) { w.RequestWebServerSellEquipmentGradeType(2); },
       {"SellEquipmentGrade", "CabinetList"}, {}},
      {"DetachEquipment", [](KVTWebServer& w) { w.RequestWebServerDetachEquipment(732, 0); },
       {"DetachEquipment", "MyClubData"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Toasts are read from the trace, so it is emptied for each case. Otherwise the "save" toast
    // of ChangePlayerName would be counted again for the kinds after it.
    trace.clear();
    Send(c.kind, [&] { c.send(*ws()); });
    EXPECT_EQ(SentSinceSend(), c.sent);
    EXPECT_EQ(Toasts(), c.toasts);
  }
}

}  // namespace
}  // namespace kvt::test
