// The choose-equipment popup of a card's wear slot and the sale of normal items by grade.
#include "EquipmentFixture.h"

namespace kvt::test {
namespace {

class WearAndSale : public EquipmentFixture {
 protected:
  void SetUp() override { LoginEquipped({{3001, 1000}}); }
  // Opens the choose-equipment popup for the card's slot over a storage of `items`.
  void Choose(int wear, const std::vector<Item>& items) {
    // The order matters: the answer has to be ready before SetPopup asks for the list, and the
    // count is read first so that the wait is for one more request than before. Settle then lets
    // the popup finish building before a test looks at it.
    AnswerStorage(items);
    const size_t before = server.Count("CabinetList");
    choose()->SetPopup(3001, wear);
    ASSERT_TRUE(RunUntilReceived("CabinetList", before + 1));
    Settle();
  }
  std::vector<int> ChooseIds() { return RowIds(choose()->m_ctrlView.Get()); }
  std::string Empty() { return Utf8(dm()->GetClientMessage(KVTCtrlPopupCabinet::kEmptyMessage)); }
};

TEST_F(WearAndSale, TheShoesListHoldsOnlyStoredShoesInReplyOrder) {
  // The storage mixes three wear slots and three types. The slot alone decides, so 14, 12 and 15
  // stay although their types differ, and 14 ahead of 12 shows that the rows are not sorted by id.
  // Equip stays disabled until a row is chosen.
  Choose(2, {{14, 1, 2}, {11, 1, 0}, {12, 2, 2}, {13, 1, 1}, {15, 3, 2}});
  EXPECT_TRUE(choose()->IsShown());
  EXPECT_EQ(ChooseIds(), (std::vector<int>{14, 12, 15}));
  EXPECT_FALSE(choose()->m_btnEquip->isEnabled());
}

TEST_F(WearAndSale, WithoutShoesTheListSaysSoAndCloses) {
  // The storage holds two items, but none for slot 2. The empty message therefore depends on the
  // filtered list, not on the storage as a whole.
  Choose(2, {{11, 1, 0}, {13, 1, 1}});
  EXPECT_EQ(ServerFixture::Toasts(), (std::vector<std::string>{Empty()}));
  EXPECT_FALSE(choose()->sceneObject()->IsActive());
}

TEST_F(WearAndSale, SellingTheLastRowFromItsDetailsSaysTheListIsEmptyAndCloses) {
  // Item 11 belongs to slot 0 and is not listed for slot 1, so 13 is the sole row and selling it
  // empties the list.
  Choose(1, {{13, 1, 1}, {11, 1, 0}});
  choose()->OnClickCabientDesc(13);
  ASSERT_TRUE(desc()->IsShown());
  // Earlier entries are dropped so that the toasts read below come from the sale. The empty
  // message is looked for at the end, which leaves room for other toasts of the sale before it.
  trace.clear();
  Exchange("SellEquipment", Reply("SellEquipment", 0, 0, nlohmann::json::object()),
           [&] { desc()->OnPopupOK(KVTCtrlPopupItemDesc::kSellHandle); });
  EXPECT_TRUE(ChooseIds().empty());
  const std::vector<std::string> toasts = ServerFixture::Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), Empty());
  EXPECT_FALSE(choose()->sceneObject()->IsActive());
}

TEST_F(WearAndSale, WearingSendsTheCardTheItemAndTheSlotThenClosesWithTheMission) {
  Choose(0, {{11, 1, 0}, {12, 1, 0}});
  choose()->OnClickCabinetList(12);
  EXPECT_TRUE(choose()->m_btnEquip->isEnabled());
  // The club reads are counted before the request and need only grow afterwards: wearing an item
  // must refresh the club data, but the number of reads is left open.
  const size_t clubReads = server.Count("MyClubData");
  Exchange("WearEquipment", Reply("WearEquipment", 0, 0, nlohmann::json::object()), [&] { choose()->OnClickEquip(); });
  EXPECT_EQ(Sent("WearEquipment", "PlayerID"), "3001");
  EXPECT_EQ(Sent("WearEquipment", "CabinetID"), "12");
  EXPECT_EQ(Sent("WearEquipment", "CabinetSlot"), "0");
  EXPECT_EQ(Sent("MissionTutorialClear", "MissionTutorialClearID"), "5014");
  EXPECT_GT(server.Count("MyClubData"), clubReads);
  EXPECT_FALSE(choose()->sceneObject()->IsActive());
}

TEST_F(WearAndSale, AfterAnUpgradeTheChooseListIsRefilledInPlaceAndTheDetailsReopen) {
  Choose(0, {{11, 1, 0}, {12, 1, 0}});
  choose()->OnClickCabientDesc(12);
  // The refilled list must be ready before the upgrade is sent. Item 12 has level 1 both here and
  // in the upgrade reply, so the row and the reopened details agree.
  AnswerStorage({{11, 1, 0}, {12, 1, 0, 1, 1, 1}});
  Exchange("UpgradeEquipment", Reply("UpgradeEquipment", 0, 0, {{"CabinetList", ItemRows({{12, 1, 0, 1, 1, 1}})}}),
           [&] { desc()->OnClickUpgrade(); });
  EXPECT_EQ(ChooseIds(), (std::vector<int>{11, 12}));
  EXPECT_EQ(choose()->m_iSelectedItem, 12);
  EXPECT_EQ(desc()->itemLevel, 1);
  // The flag marks a refill caused by a changed item. It has to be down again afterwards, or the
  // next list would be treated as such a refill too.
  EXPECT_FALSE(choose()->m_bJustPropertyChanged);
}

// ---- sale by grade

class SaleByGrade : public WearAndSale {
 protected:
  // Normal grades 0, 1, 2 and 6, magic and rare of grade 1, over the three wear slots.
  const std::vector<Item> kStock = {{11, 1, 0, 1, 0}, {12, 1, 2, 1, 1}, {13, 1, 1, 1, 2}, {14, 2, 2, 1, 1},
                                    {15, 3, 0, 1, 1},  {16, 1, 1, 1, 1}, {17, 1, 2, 1, 6}};
  // Builds the expected result line from the same text and grade name tables as the client, so the
  // tests do not depend on the wording.
  std::string Result(int grade, int count, int proceeds) {
    return Utf8(engine::text::Format(dm()->GetString(u"cabinet", u"sellResult"), KVTGlobal::m_szGradeName[static_cast<size_t>(grade)], count, proceeds));
  }
};

TEST_F(SaleByGrade, GradeOneCountsTheNormalItemsOfGradesZeroAndOneInEveryTab) {
  OpenStorage(kStock);
  // The shoes tab is open, yet item 16 of slot 1 and item 11 of slot 0 are counted as well: the
  // sale works on the whole storage and not on the visible rows.
  storage()->OnClickTab(3);
  storage()->OnClickSellGradeType();
  ASSERT_TRUE(sellGrade()->IsShown());
  EXPECT_EQ(sellGrade()->m_iSelectIndex, 1);
  EXPECT_EQ(sellGrade()->m_selectedCount, 3);
  // Grade 1 is an upper limit. Items 11, 12 and 16 are of type 1 and at or below it, giving 0 +
  // 1000 + 1000; items 14 and 15 have grade 1 too but are of other types.
  EXPECT_EQ(sellGrade()->m_proceeds, 2000);
  EXPECT_EQ(Label(sellGrade()->m_lblResult), Result(1, 3, 2000));
  EXPECT_TRUE(sellGrade()->m_btnSell->isEnabled());
}

TEST_F(SaleByGrade, AGradeSixItemCountsButAddsNoProceeds) {
  OpenStorage(kStock);
  storage()->OnClickSellGradeType();
  sellGrade()->OnClickSellGradeType(6);
  EXPECT_EQ(sellGrade()->m_selectedCount, 5);
  // The terms follow the stock order of the normal items: 11, 12, 13, 16 and 17. Item 17 raises
  // the count to 5 while its grade adds 0.
  EXPECT_EQ(sellGrade()->m_proceeds, 0 + 1000 + 5000 + 1000 + 0);
}

TEST_F(SaleByGrade, WithoutSuchItemsSellIsDisabledAndGradeZeroSellsNothing) {
  // Neither item is of type 1, so no grade limit can select them, not even for item 15 with grade
  // 0.
  OpenStorage({{14, 2, 2, 1, 1}, {15, 3, 0, 1, 0}});
  storage()->OnClickSellGradeType();
  EXPECT_EQ(sellGrade()->m_selectedCount, 0);
  EXPECT_FALSE(sellGrade()->m_btnSell->isEnabled());
  sellGrade()->OnClickSellGradeType(0);
  trace.clear();
  // The handler is called directly, past the button, so it is the handler itself that must refuse
  // to open the confirmation.
  sellGrade()->OnClickSell();
  EXPECT_TRUE(Popups().empty());
}

TEST_F(SaleByGrade, TheSaleSendsTheGradeAndAnnouncesTheClientsOwnSum) {
  OpenStorage(kStock);
  storage()->OnClickSellGradeType();
  sellGrade()->OnClickSellGradeType(2);
  trace.clear();
  sellGrade()->OnClickSell();
  // Grade 2 selects items 11, 12, 13 and 16: 0 + 1000 + 5000 + 1000 = 7000.
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 0: " + Utf8(engine::text::Format(dm()->GetPopupMessage(u"sellItem"), 7000))}));
  AnswerStorage({{14, 2, 2, 1, 1}, {15, 3, 0, 1, 1}, {17, 1, 2, 1, 6}});
  // The reply carries 123456, a number far from the client's sum, so a toast that took its amount
  // from the reply would stand out. The toast below must say 7,000SP.
  Exchange("SellEquipmentGrade", Reply("SellEquipmentGrade", 0, 123456, nlohmann::json::object()),
           [&] { sellGrade()->OnPopupOK(KVTCtrlPopupCabinetSell::kConfirmHandle); });
  EXPECT_EQ(Sent("SellEquipmentGrade", "GradeType"), "2");
  const std::vector<std::string> toasts = ServerFixture::Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.front(), Utf8(engine::text::Format(dm()->GetClientMessage(u"proceeds"), dm()->GetString(u"label", u"item"), u"7,000SP")));
  EXPECT_FALSE(sellGrade()->sceneObject()->IsActive());
  EXPECT_EQ(StorageIds(), (std::vector<int>{14, 15, 17}));
}

}  // namespace
}  // namespace kvt::test
