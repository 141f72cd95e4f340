// The player detail popup's equipment slots open the choose-equipment dialog and the equipment
// details for the shown card and the tapped slot.
#include "EquipmentFixture.h"

namespace kvt::test {
namespace {

class DetailSlots : public EquipmentFixture {
 protected:
  // The first card wears a lower item (wear 1, grade 3, level 2).
  void SetUp() override {
    LoginEquipped({{3101, 1000}, {3102, 1000}}, {{3101, 1, 2, 1, 3, 2, 0}});
    OpenCards();
    ASSERT_EQ(detail()->PlayerID(), 3101);
  }
  void TapDetail(const std::string& path) { TapObj(detail()->sceneObject()->Find(path)); }
};

TEST_F(DetailSlots, TheEmptyShoesSlotOpensTheChooseListForThatCardAndSlot) {
  AnswerStorage({{11, 1, 0}, {12, 1, 2}, {13, 2, 2}});
  const size_t before = server.Count("CabinetList");
  TapDetail("Detail/FieldEquip/Grid/2");
  ASSERT_TRUE(RunUntilReceived("CabinetList", before + 1));
  Settle();
  EXPECT_TRUE(choose()->IsShown());
  EXPECT_EQ(choose()->m_iPlayerID, 3101);
  EXPECT_EQ(choose()->m_iSelectedSlot, 2);
  EXPECT_EQ(RowIds(choose()->m_ctrlView.Get()), (std::vector<int>{12, 13}));
}

TEST_F(DetailSlots, TheWornItemOpensItsDetailsByTheDetailPopup) {
  TapDetail("Detail/FieldEquip/Grid/1/Item");
  EXPECT_TRUE(desc()->IsShown());
  EXPECT_EQ(desc()->m_eLoc, KVTCtrlPopupItemDesc::eLoc::InPlayer);
  EXPECT_EQ(desc()->m_playerID, 3101);
  EXPECT_EQ(desc()->m_socketIndex, 1);
  EXPECT_EQ(desc()->m_parent.Get(), detail()->sceneObject());
  EXPECT_EQ(desc()->itemGrade, 3);
  EXPECT_EQ(desc()->itemLevel, 2);
  EXPECT_EQ(detail()->m_iSelectedSocketIndex, 1);
}

}  // namespace
}  // namespace kvt::test
