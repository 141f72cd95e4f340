// A user's road over the local test server: the tactics page, a training camp with its immediate
// completion, a skill change, a socket's expansion, enhancement and removal, an exchange, and the
// collection book's single and register-all registration.
#include "CardsFixture.h"
#include "cards/collection/KVTCtrlIllustrated.h"
#include "cards/collection/KVTIllustratedManager.h"
#include "cards/growth/KVTCtrlPopupExchange.h"
#include "cards/growth/KVTCtrlPopupTrade.h"
#include "cards/slots/KVTCtrlPopupSkillDesc.h"
#include "cards/slots/KVTCtrlPopupSocketInfo.h"
#include "cards/slots/KVTCtrlPopupTraining.h"
#include "cards/slots/KVTPrivateTacticsPage.h"
#include "club/KVTCtrlTacticsButton.h"
#include "club/KVTPanelClub.h"
#include "economy/shop/KVTCtrlPopupPriceGP.h"
#include "shell/KVTCtrlList.h"

namespace kvt::test {
namespace {

using C = eKVTMSGPlayer;

class CardSlotsRoadTest : public CardsFixture {
 protected:
  static constexpr const char* kHome = "ScreenRoot/KVTPanelManager/PanelHome/";
  static std::string Ok(const std::string& kind, int param = 0, const std::string& extra = "") {
    return TestGameServer::Envelope(*TestGameServer::CodeOf(kind), 0, param, extra);
  }
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(4);
  }
  void Confirm() { TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK")); }
  // The club's next player list, with the record changes of the road so far.
  nlohmann::json Rows() {
    nlohmann::json rows = CardsFixtureRows(WithSquad({{7001, m_slot, 3, 0, 10, 30, 1, 0, 10121}}));
    nlohmann::json& card = rows[0];
    card[57] = std::to_string(m_cool);
    card[58] = std::to_string(m_camp0);
    card[48] = "101";
    card[49] = "1";
    card[50] = std::to_string(m_skillSocket);
    card[62] = "1002";  // slot 1 holds a done camp
    card[63] = "3";
    card[64] = "1";
    return rows;
  }
  void NextList() {
    nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(0));
    reply["Message"] = *TestGameServer::CodeOf("MyClubData");
    reply["ClubInfo"][18] = "500";
    reply["ClubInfo"][19] = "100000";
    reply["PlayerList"] = Rows();
    server.AnswerJson("MyClubData", reply.dump());
    reply["Message"] = *TestGameServer::CodeOf("TrainingCampList");
    server.AnswerJson("TrainingCampList", reply.dump());
  }
  std::string Last(const std::string& kind, const std::string& field) { return Sent(server.Received(kind).back(), field); }

  int m_slot = 1000, m_cool = 0, m_camp0 = 0, m_skillSocket = -1;
};

TEST_F(CardSlotsRoadTest, TacticsTrainingSkillSocketExchangeAndTheBook) {
  nlohmann::json login = nlohmann::json::parse(server.TotalDataReply(0));
  login["ClubInfo"][18] = "500";
  login["ClubInfo"][19] = "100000";
  login["PlayerList"] = Rows();
  LoginWithReply(login.dump());
  NextList();
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  tw.RunFrames(2);
  ASSERT_TRUE(tw.Tap(std::string(kHome) + "Menu/btnManagement"));
  Settle();
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Player);
  TapCard(7001);
  ASSERT_EQ(detail()->PlayerID(), 7001);

  // The tactics page: width to 1, dribbling to option 3, save.
  server.AnswerJson("ChangePrivateTactics", Ok("ChangePrivateTactics"));
  detail()->sceneObject()->Send("OnClickPrivateTacticsOpen", {}, false);
  auto* page = detail()->m_ctrlTactics->GetComponent<KVTPrivateTacticsPage>();
  ASSERT_TRUE(detail()->m_ctrlTactics->IsActive());
  page->m_sliderRange[0]->SetValue(1.0f);
  TapObj(page->m_ctrlTacticsButtons[0]->m_btnRight.Get());
  TapObj(detail()->m_ctrlTactics->FindChild("btnSave"));
  ASSERT_TRUE(RunUntilReceived("ChangePrivateTactics", 1));
  EXPECT_EQ(Last("ChangePrivateTactics", "PlayerID"), "7001");
  const std::string digits = Last("ChangePrivateTactics", "PrivateTactics");
  ASSERT_EQ(digits.size(), 18u);
  EXPECT_EQ(digits[1], '5');
  EXPECT_EQ(digits[11], '5');
  EXPECT_EQ(digits[2], '3');
  Settle();

  // A training slot: the camp list leaves out slot 1's camp; start camp 1000 in slot 0.
  server.AnswerJson("TrainingCamp", Ok("TrainingCamp"));
  detail()->sceneObject()->Send("OnClickTrainingField", engine::CallArg(0), false);
  auto* camps = cm()->GetCtrl<KVTCtrlPopupTraining>(eCtrl::PopupTraining);
  ASSERT_TRUE(camps->IsShown());
  tw.RunFrames(2);
  EXPECT_EQ(camps->m_ctrlView->GetListItem(1002), nullptr);
  TapObj(camps->m_ctrlView->GetListItem(1000));
  camps->OnClickApply();
  m_slot = 999;
  m_cool = 7200;
  m_camp0 = 1000;
  NextList();
  Confirm();
  ASSERT_TRUE(RunUntilReceived("TrainingCamp", 1));
  EXPECT_EQ(Last("TrainingCamp", "PlayerID"), "7001");
  EXPECT_EQ(Last("TrainingCamp", "TrainingCamp"), "1000");
  EXPECT_EQ(Last("TrainingCamp", "TrainingCampSlot"), "0");
  ASSERT_TRUE(RunUntilReceived("MyClubData", 2));
  Settle();
  TapCard(7001);
  tw.RunFrames(2);
  EXPECT_EQ(detail()->m_fpCardDetail->GetFixedFormation(), eKVTFormation::TrainingCamp);
  const std::string countdown =
      Utf8(detail()->m_btnTrainingCancel->FindChild("lblTitle")->GetComponent<engine::ui::TextLabel>()->text);
  EXPECT_NE(countdown.find("<1:59:"), std::string::npos) << countdown;

  // Its details: finish now through the pay-GP confirmation.
  server.AnswerJson("TrainingCampEarlyComplete", Ok("TrainingCampEarlyComplete"));
  m_slot = 1000;
  m_cool = 0;
  NextList();
  detail()->sceneObject()->Send("OnClickTrainingItem", engine::CallArg(0), false);
  auto* desc = cm()->GetCtrl<KVTCtrlPopupTrainingDesc>(eCtrl::PopupTrainingDesc);
  ASSERT_TRUE(desc->IsShown());
  EXPECT_EQ(Utf8(desc->m_lblContent2->text), "9 GP");
  desc->OnClickImmediately();
  auto* confirm = cm()->GetCtrl<KVTCtrlPopupPriceGP>(eCtrl::PopupPriceGP);
  ASSERT_TRUE(confirm->IsShown());
  EXPECT_EQ(Utf8(confirm->m_lblPriceGP->text), "9 GP");
  confirm->OnClickBuy();
  ASSERT_TRUE(RunUntilReceived("TrainingCampEarlyComplete", 1));
  ASSERT_TRUE(RunUntilReceived("TrainingCampList", 1));
  ASSERT_TRUE(RunUntil([&] { return Toasted(Msg(u"complete")); }));
  Settle();

  // A skill slot: change for 10 GP.
  TapCard(7001);
  server.AnswerJson("ChangePlayerSkill", Ok("ChangePlayerSkill"));
  detail()->sceneObject()->Send("OnClickSkillItem", engine::CallArg(0), false);
  auto* skill = cm()->GetCtrl<KVTCtrlPopupSkillDesc>(eCtrl::PopupSkillDesc);
  ASSERT_TRUE(skill->IsShown());
  trace.clear();
  skill->OnClickSkillReset();
  ASSERT_TRUE(confirm->IsShown());
  EXPECT_EQ(Utf8(confirm->m_lblPriceGP->text), "10 GP");
  confirm->OnClickBuy();
  ASSERT_TRUE(RunUntilReceived("ChangePlayerSkill", 1));
  EXPECT_EQ(Last("ChangePlayerSkill", "ChangeSkillSlot"), "0");
  ASSERT_TRUE(RunUntil([&] { return Toasted(Msg(u"complete")); }));
  ASSERT_TRUE(RunUntil([&] {
    for (const ServerRequest& r : server.Received("MissionTutorialClear"))
      if (Sent(r, "MissionTutorialClearID") == "5011") return true;
    return false;
  }));
  Settle();
  TapCard(7001);
  tw.RunFrames(4);
  EXPECT_TRUE(skill->IsShown()) << "the dialog opens again";

  // Socket expansion, enhancement (failed) and removal.
  server.AnswerJson("SocketExpansion", Ok("SocketExpansion"));
  m_skillSocket = 0;
  NextList();
  const size_t inventory = server.Count("InventoryItemList");
  skill->OnPopupOK(KVTCtrlPopupSkillDesc::kExpansionHandle);
  ASSERT_TRUE(RunUntilReceived("SocketExpansion", 1));
  EXPECT_EQ(Last("SocketExpansion", "SocketType"), "1");
  ASSERT_TRUE(RunUntilReceived("InventoryItemList", inventory + 1));
  Settle();
  skill->OnClickSocketInfo();
  auto* socket = cm()->GetCtrl<KVTCtrlPopupSocketInfo>(eCtrl::PopupSocketInfo);
  ASSERT_TRUE(socket->IsShown());
  server.AnswerJson("SocketEnhance", Ok("SocketEnhance", 1));
  trace.clear();
  socket->OnClickSocketEnhance();
  Confirm();
  ASSERT_TRUE(RunUntilReceived("SocketEnhance", 1));
  ASSERT_TRUE(RunUntil([&] { return Toasted("toast: " + Utf8(dm()->GetString(u"label", u"socketEnchanceFailed"))); }));
  Settle();
  TapCard(7001);
  tw.RunFrames(4);
  EXPECT_TRUE(socket->IsShown());
  server.AnswerJson("SocketRemove", Ok("SocketRemove"));
  socket->OnClickSocketRemove();
  Confirm();
  ASSERT_TRUE(RunUntilReceived("SocketRemove", 1));
  EXPECT_FALSE(socket->IsShown());
  skill->OnClickExit();
  Settle();

  // The trade button: exchange mode, a spin, accept.
  nlohmann::json info = nlohmann::json::array();
  for (int k = 0; k < 8; ++k) {
    info.push_back(std::to_string(104 + k));
    info.push_back("0");
  }
  info.push_back("0");
  info.push_back("0");
  info.push_back("60");
  server.AnswerJson("ExchangeInfo", Ok("ExchangeInfo", 0, "{\"ExchangeInfo\":" + info.dump() + "}"));
  TapCard(7001);
  detail()->sceneObject()->Send("OnClickTrade", {}, false);
  auto* trade = cm()->GetCtrl<KVTCtrlPopupTrade>(eCtrl::PopupTrade);
  ASSERT_TRUE(trade->m_btnExchange->isEnabled());
  trade->OnClickExchange();
  ASSERT_TRUE(RunUntilReceived("ExchangeInfo", 1));
  Settle();
  KVTCtrlPopupExchange* exchange = screen()->m_ctrlPopupExchange.Get();
  EXPECT_EQ(Utf8(exchange->m_lblPrice[0]->text), "60");
  nlohmann::json landed = info;
  landed[1] = "1";
  landed[16] = "1";
  landed[17] = "7001";
  nlohmann::json card = CardsFixtureRows({{7001, 1000, 3, 0, 1, 30, 1, 0, 30104}});
  server.AnswerJson("Exchange", Ok("Exchange", 0, "{\"PlayerList\":" + card.dump() + ",\"ExchangeInfo\":" + landed.dump() + "}"));
  exchange->OnExchange();
  ASSERT_TRUE(RunUntilReceived("Exchange", 1));
  EXPECT_EQ(Last("Exchange", "PlayerID"), "7001");
  ASSERT_TRUE(RunUntil([&] { return Utf8(exchange->m_lblPrice[1]->text) == "50"; }));
  EXPECT_EQ(exchange->m_fpCardDetail->GetLicense(), 30104);
  Settle();
  server.AnswerJson("ExchangeConfirmation", Ok("ExchangeConfirmation"));
  const size_t infos = server.Count("ExchangeInfo");
  exchange->OnClickApply();
  Confirm();
  ASSERT_TRUE(RunUntilReceived("ExchangeConfirmation", 1));
  ASSERT_TRUE(RunUntilReceived("ExchangeInfo", infos + 1));
  EXPECT_EQ(screen()->GetCurMode(), 0);
  Settle();

  // The club info button, the collection tab, filter ST, an entry, one row, then all rows.
  server.Answer("CollectionInfo", [](const ServerRequest& r) {
    const std::string rows = Sent(r, "PlayerPosition") == "0" ? "[[\"121\",\"0\"],[\"117\",\"0\"]]" : "[]";
    return ServerReply::Json(TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionInfo"), 0, 0,
                                                      "{\"CollectionList\":" + rows + "}"));
  });
  server.AnswerJson("CollectionPlayerList",
                    Ok("CollectionPlayerList", 0, "{\"CollectionPlayerList\":[[\"121\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]]}"));
  server.AnswerJson("CollectionPlayerRegister", Ok("CollectionPlayerRegister", 1));
  pm()->SetCurPanel(eKVTPanel::ClubManage);
  tw.RunFrames(4);
  auto* club = pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage);
  TapObj(club->sceneObject()->Find("trmTab/btnTab4"));
  auto* book = dynamic_cast<KVTCtrlIllustrated*>(club->m_ctrlIllust.Get());
  ASSERT_TRUE(book && book->IsShown());
  ASSERT_TRUE(RunUntilReceived("CollectionInfo", 4));
  Settle();
  book->m_popupList->Select(4);
  tw.RunFrames(3);
  EXPECT_EQ(book->m_sortPos, 4) << "filter GK";
  book->OnClickCard(121);
  ASSERT_TRUE(RunUntilReceived("CollectionPlayerList", 1));
  EXPECT_EQ(Last("CollectionPlayerList", "PlayerLicenseBaseID"), "121");
  Settle();
  auto* row = book->m_ctrlViewRegister->GetListItem(0)->GetComponent<KVTCtrlItemCollectionRegister>();
  ASSERT_EQ(row->m_playerID, 7001) << "the D card of 121";
  trace.clear();
  TapObj(row->m_btnRegister.Get());
  ASSERT_TRUE(RunUntilReceived("CollectionPlayerRegister", 1));
  EXPECT_EQ(Last("CollectionPlayerRegister", "PlayerID"), "7001");
  EXPECT_EQ(Last("CollectionPlayerRegister", "PlayerLicenseBaseID"), "121");
  ASSERT_TRUE(RunUntil([&] { return Toasted(Msg(u"receiveMail")); }));
  Settle();
  (*KVTIllustratedManager::inst()->m_mapRegisterProgress->Find(121))[0] = true;  // open again for the pass
  book->OnClickAutoRegister();
  ASSERT_TRUE(RunUntil([&] { return !book->bAutoegister; }));
  // Both registrable rows in book order, each after the reply of the one before.
  const auto sent = server.Received("CollectionPlayerRegister");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Sent(sent[1], "PlayerLicenseBaseID"), "121");
  EXPECT_EQ(Sent(sent[1], "PlayerID"), "7001");
  EXPECT_EQ(Sent(sent[2], "PlayerLicenseBaseID"), "117");
  EXPECT_EQ(Sent(sent[2], "PlayerID"), "117");
}

}  // namespace
}  // namespace kvt::test
