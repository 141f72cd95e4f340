// A user's road through the equipment screens over the local test server: the storage with
// its tabs, details, upgrade, sale, sale by grade and combination, then a card's shoe slot:
// choosing and wearing an item, its upgrade, socket expansion and detach.
#include "EquipmentFixture.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"

namespace kvt::test {
namespace {

class EquipmentRoad : public EquipmentFixture {
 protected:
  KVTCtrlPopupBuffDisplay* overlay() { return cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay); }
  void TapIn(engine::Component* ctrl, const std::string& path) { TapObj(ctrl->sceneObject()->Find(path)); }
  void TapRowDetails(int id) { TapObj(StorageRow(id)->m_btnDesc->sceneObject()); }
};

TEST_F(EquipmentRoad, FromTheStorageToACardsShoeSlot) {
  RevealRecorder* upgradeReveal = InstallRecorder(eCtrl::PopupEquipUpgrade);
  RevealRecorder* getReveal = InstallRecorder(eCtrl::PopupEquipGet);
  LoginEquipped({{3001, 1000}});
  SetBuffs({6, 8});
  HoldSocketItems(1);

  // The storage: CabinetList on entering.
  std::vector<Item> stock = {{11, 1, 0, 1, 1}, {12, 1, 1, 2, 2}, {13, 2, 2, 1, 3}, {14, 1, 2, 1, 1}, {15, 2, 2, 3, 3},
                             {16, 1, 2, 0, 1}};
  OpenStorage(stock);
  EXPECT_EQ(server.Count("CabinetList"), 1u);
  EXPECT_EQ(CountText(), "6/50");

  // The shoes tab.
  TapIn(storage(), "Tabs/btnTab4");
  EXPECT_EQ(StorageIds(true), (std::vector<int>{13, 14, 15, 16}));

  // An item's details, with the upgrade buff's notice 0.7 s after opening.
  TapRowDetails(13);
  ASSERT_TRUE(desc()->IsShown());
  ASSERT_NE(overlay()->GetNotice(6), nullptr);
  EXPECT_NEAR(overlay()->GetNotice(6)->m_delayTime, 0.7f, 2 * kFrame);

  // Upgrade: the result reveal, the storage refreshed in place, the details at the new level.
  stock[2].level = 1;
  AnswerStorage(stock);
  Exchange("UpgradeEquipment", Reply("UpgradeEquipment", 0, 0, {{"CabinetList", ItemRows({stock[2]})}}),
           [&] { TapIn(desc(), "btnUpgrade"); });
  EXPECT_EQ(Sent("UpgradeEquipment", "UpgradeCabinetID"), "13");
  EXPECT_EQ(upgradeReveal->calls, (std::vector<std::string>{"upgrade 0->1 0"}));
  EXPECT_EQ(server.Count("CabinetList"), 2u);
  EXPECT_EQ(StorageIds(true), (std::vector<int>{13, 14, 15, 16}));
  EXPECT_TRUE(desc()->IsShown());
  EXPECT_EQ(desc()->itemLevel, 1);

  // Sell another item: its row and the count go.
  TapIn(desc(), "btnExit");
  TapRowDetails(14);
  TapIn(desc(), "btnSell");
  Exchange("SellEquipment", Reply("SellEquipment", 0, 0, nlohmann::json::object()),
           [&] { desc()->OnPopupOK(KVTCtrlPopupItemDesc::kSellHandle); });
  EXPECT_EQ(Sent("SellEquipment", "SellCabinetID"), "14");
  EXPECT_EQ(StorageIds(), (std::vector<int>{11, 12, 13, 15, 16}));
  EXPECT_EQ(CountText(), "5/50");

  // Sale by grade 1: the normal items of grades up to 1 (11 and 16), then the storage again.
  TapIn(storage(), "btnSellGrade");
  ASSERT_TRUE(sellGrade()->IsShown());
  EXPECT_EQ(sellGrade()->m_selectedCount, 2);
  stock = {{12, 1, 1, 2, 2}, {13, 2, 2, 1, 3, 1}, {15, 2, 2, 3, 3}};
  AnswerStorage(stock);
  TapIn(sellGrade(), "btnSell");
  Exchange("SellEquipmentGrade", Reply("SellEquipmentGrade", 0, 0, nlohmann::json::object()),
           [&] { sellGrade()->OnPopupOK(KVTCtrlPopupCabinetSell::kConfirmHandle); });
  EXPECT_EQ(Sent("SellEquipmentGrade", "GradeType"), "1");
  EXPECT_EQ(server.Count("CabinetList"), 3u);
  EXPECT_EQ(StorageIds(), (std::vector<int>{12, 13, 15}));

  // Combine the selected item with a picked twin: the acquisition reveal, the made item selected.
  TapObj(StorageRow(13)->sceneObject());
  EXPECT_TRUE(CombineEnabled());
  TapIn(storage(), "btnCombine");
  ASSERT_TRUE(combine()->IsShown());
  TapIn(combine(), "btnSelect");
  ASSERT_TRUE(pick()->IsShown());
  EXPECT_EQ(RowIds(pick()->m_ctrlView.Get()), (std::vector<int>{15}));
  TapObj(pick()->m_ctrlView->GetListItem(15));
  TapIn(pick(), "btnSelect");
  TapIn(combine(), "btnCombine");
  stock = {{12, 1, 1, 2, 2}, {31, 2, 2, 1, 4}};
  AnswerStorage(stock);
  Exchange("CombineEquipment", Reply("CombineEquipment", 0, 0, {{"CabinetList", ItemRows({{31, 2, 2, 1, 4}})}}),
           [&] { combine()->OnPopupOK(KVTCtrlPopupItemCombine::kConfirmHandle); });
  EXPECT_EQ(Sent("CombineEquipment", "CabinetID1"), "13");
  EXPECT_EQ(Sent("CombineEquipment", "CabinetID2"), "15");
  EXPECT_EQ(getReveal->calls, (std::vector<std::string>{"combine 1 2"}));
  EXPECT_EQ(StorageIds(), (std::vector<int>{12, 31}));
  EXPECT_EQ(storage()->m_iSelectedItem, 31);

  // A card's detail popup and its empty shoe slot: the choose-equipment list of stored shoes.
  OpenCards();
  TapCard(3001);
  ASSERT_TRUE(detail()->IsShown());
  Exchange("CabinetList", StorageReply(stock), [&] { choose()->SetPopup(3001, 2); });
  ASSERT_TRUE(choose()->IsShown());
  EXPECT_EQ(RowIds(choose()->m_ctrlView.Get()), (std::vector<int>{31}));

  // Wear: the mission and the club data, which bring the card with the shoes on.
  TapObj(choose()->m_ctrlView->GetListItem(31));
  m_worn = {{3001, 2, 2, 1, 4, 0, -1}};
  server.AnswerJson("MyClubData", ClubReply());
  const size_t clubReads = server.Count("MyClubData");
  Exchange("WearEquipment", Reply("WearEquipment", 0, 0, nlohmann::json::object()), [&] { TapIn(choose(), "btnEquip"); });
  EXPECT_EQ(Sent("WearEquipment", "PlayerID"), "3001");
  EXPECT_EQ(Sent("WearEquipment", "CabinetID"), "31");
  EXPECT_EQ(Sent("WearEquipment", "CabinetSlot"), "2");
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5014");
  ASSERT_TRUE(RunUntilReceived("MyClubData", clubReads + 1));
  Settle();
  EXPECT_FALSE(choose()->sceneObject()->IsActive());

  // The worn item's details, opened from the card's shoe slot: upgrade by card and wear slot.
  TapObj(detail()->sceneObject()->Find("Detail/FieldEquip/Grid/2/Item"));
  ASSERT_TRUE(desc()->IsShown());
  EXPECT_EQ(desc()->itemGrade, 4);
  m_worn = {{3001, 2, 2, 1, 4, 1, -1}};
  server.AnswerJson("MyClubData", ClubReply());
  Exchange("PlayerUpgradeEquipment",
           Reply("PlayerUpgradeEquipment", 0, 0, {{"CabinetList", ItemRows({{31, 2, 2, 1, 4, 1}})}}),
           [&] { TapIn(desc(), "btnUpgrade"); });
  EXPECT_EQ(Sent("PlayerUpgradeEquipment", "PlayerID"), "3001");
  EXPECT_EQ(Sent("PlayerUpgradeEquipment", "UpgradeEquipmentWearType"), "2");
  EXPECT_EQ(upgradeReveal->calls.back(), "upgrade 0->1 0");
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 2);  // the popup's refresh re-opens the details
  EXPECT_EQ(desc()->itemLevel, 1);

  // Socket expansion: no notice, since the details were only refilled.
  overlay()->OnSetDisableAll();
  TapIn(desc(), "btnSocketExpantion");
  Exchange("SocketExpansion", Reply("SocketExpansion", 0, 0, nlohmann::json::object()),
           [&] { desc()->OnPopupOK(KVTCtrlPopupItemDesc::kExpansionHandle); });
  EXPECT_EQ(Sent("SocketExpansion", "SocketType"), "0");
  EXPECT_EQ(Sent("SocketExpansion", "SocketIndex"), "2");
  EXPECT_TRUE(overlay()->GetNotice(8) == nullptr || !overlay()->GetNotice(8)->sceneObject()->IsActive());

  // Detach through the detail popup.
  if (!desc()->IsShown()) desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 2);
  Exchange("DetachEquipment", Reply("DetachEquipment", 0, 0, nlohmann::json::object()), [&] { TapIn(desc(), "btnDetach"); });
  EXPECT_EQ(Sent("DetachEquipment", "PlayerID"), "3001");
  EXPECT_EQ(Sent("DetachEquipment", "CabinetSlot"), "2");
  EXPECT_FALSE(desc()->IsShown());
}

}  // namespace
}  // namespace kvt::test
