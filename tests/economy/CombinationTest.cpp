// The equipment combination: the second item's pick list, the preview by level and grade,
// the price and the request.
#include "EquipmentFixture.h"
#include "club/KVTCtrlFieldItemRows.h"

namespace kvt::test {
namespace {

class Combination : public EquipmentFixture {
 protected:
  // Logs in with the squad alone and the default SP. A test that needs other club values sets them
  // and logs in again before Start.
  void SetUp() override { LoginEquipped(); }
  // Takes the user's path to the dialog: fill the storage, select the first item, press combine.
  // The ASSERT only leaves this helper, so the test body still runs on after a failure here.
  void Start(const std::vector<Item>& items, int first) {
    OpenStorage(items);
    storage()->OnClickSelected(first);
    storage()->OnClickCombine();
    ASSERT_TRUE(combine()->IsShown());
  }
  std::vector<int> PickIds() { return RowIds(pick()->m_ctrlView.Get()); }
  // The preview as "type/wear/grade/level" per icon, in order.
  std::vector<std::string> Preview() {
    // Reads the icons back from what they show, not from their data, so a wrong sprite or label
    // fails the test. A magic lower item of grade 3 without a level text comes out as "2/1/3/0".
    std::vector<std::string> out;
    const KVTCtrlList* list = combine()->m_listNation.Get();
    for (int i = 0; i < list->GetChildCount(); ++i) {
      engine::SceneObject* o = list->GetChild(i);
      // Children named "remove" are still counted by GetChildCount, so they are skipped here as in
      // RowIds.
      if (!o || o->name() == "remove") continue;
      auto* icon = o->GetComponent<KVTCtrlFieldItemEquip>();
      if (!icon) continue;
      const std::string back = icon->m_sprBack->spriteName;  // "Icon_ItemType<type>"
      const std::string wearName = icon->m_sprIcon->spriteName.substr(std::string("Icon_Item_").size());
      // Any name other than upper and lower counts as shoes.
      const int wear = wearName == "upper" ? 0 : wearName == "lower" ? 1 : 2;
      int grade = 0;
      // The label holds the grade's name, so the number is found by searching the name table. A
      // text that matches no name leaves grade 0.
      for (int g = 0; g < 7; ++g)
        if (icon->m_lblGrade->text == KVTGlobal::m_szGradeName[static_cast<size_t>(g)]) grade = g;
      const std::string level = Utf8(icon->m_lblLevel->text);
      // The type is the last character of the background's name. An empty level label stands for
      // level 0; otherwise one leading character is dropped before the number.
      out.push_back(back.substr(back.size() - 1) + "/" + std::to_string(wear) + "/" + std::to_string(grade) + "/" +
                    (level.empty() ? "0" : level.substr(1)));
    }
    return out;
  }
};

// A candidate needs the first item's type and grade. With item 11 (type 1, grade 3), item 13 fails
// on its grade 2 and item 14 on its type 2, while 12 and 15 stay although their wear slots and
// levels differ.
TEST_F(Combination, ThePickListNeverOffersTheFirstItemAndIgnoresWearSlotAndLevel) {
  Start({{11, 1, 0, 1, 3, 0}, {12, 1, 2, 3, 3, 7}, {13, 1, 0, 1, 2, 0}, {14, 2, 0, 1, 3, 0}, {15, 1, 1, 0, 3, 10}}, 11);
  storage()->OnClickTab(1);  // hidden rows are offered too
  combine()->OnClickItemSelect();
  ASSERT_TRUE(pick()->IsShown());
  EXPECT_EQ(PickIds(), (std::vector<int>{12, 15}));
  EXPECT_EQ(Label(combine()->m_lblPrice), "5,000");
}

// Item 14 shares the grade but not the type, so no candidate is left. Only the pick list closes;
// the combination dialog stays open behind it.
TEST_F(Combination, WithoutACandidateThePickListSaysSoAndCloses) {
  Start({{11, 1, 0, 1, 3, 0}, {14, 2, 0, 1, 3, 0}}, 11);
  combine()->OnClickItemSelect();
  EXPECT_EQ(ServerFixture::Toasts(), (std::vector<std::string>{Utf8(dm()->GetClientMessage(u"notEquip"))}));
  EXPECT_FALSE(pick()->sceneObject()->IsActive());
  EXPECT_TRUE(combine()->IsShown());
}

// A candidate exists here but is never tapped. The second item's ID stays at -1, its value for no
// choice, and that keeps the combine button disabled.
TEST_F(Combination, ThePicksApplyWithoutASelectionJustClosesIt) {
  Start({{11, 1, 0, 1, 3, 0}, {12, 1, 2, 3, 3, 7}}, 11);
  combine()->OnClickItemSelect();
  pick()->OnClickApply();
  EXPECT_FALSE(pick()->sceneObject()->IsActive());
  EXPECT_EQ(combine()->m_itemID2, -1);
  EXPECT_FALSE(combine()->m_btnCombine->isEnabled());
}

// Both items must share type and grade, or the second one would not be in the pick list. The rows
// are compared in order, so their sequence is part of the expectation.
struct PreviewCase {
  const char* what;
  Item first, second;
  std::vector<std::string> rows;  // type/wear/grade/level
};

class CombinationPreview : public Combination, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(CombinationPreview, TheSecondItemGivesThePreviewOfItsRule) {
  const PreviewCase& c = GetParam();
  Start({c.first, c.second}, c.first.id);
  combine()->OnClickItemSelect();
  // Tapping a row only marks it in the pick list; the apply that follows hands it to the
  // combination dialog.
  pick()->OnClickCabinetList(c.second.id);
  pick()->OnClickApply();
  EXPECT_EQ(combine()->m_itemID2, c.second.id);
  EXPECT_EQ(Preview(), c.rows);
  EXPECT_TRUE(combine()->m_btnCombine->isEnabled());
  EXPECT_EQ(Label(combine()->m_lblResult), Str(u"itemCombine", u"normal1"));
}

// Below grade 5 the preview shows the items' own grade and the next one, each in three wear slots:
// grade 3 gives 3 and 4. Two normals at level 10 instead keep grade 2 and add magic and rare; with
// levels 10 and 9 the ordinary rule holds. Grades 5 and 6 show only themselves. The case names
// become test names, so they must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, CombinationPreview,
    ::testing::Values(
        PreviewCase{"MagicGradeThreeTwice", {11, 2, 0, 1, 3, 0}, {12, 2, 2, 2, 3, 4},
                    {"2/0/3/0", "2/1/3/0", "2/2/3/0", "2/0/4/0", "2/1/4/0", "2/2/4/0"}},
        PreviewCase{"TwoNormalsAtLevelTen", {11, 1, 0, 1, 2, 10}, {12, 1, 1, 1, 2, 10},
                    {"1/0/2/10", "1/1/2/10", "1/2/2/10", "2/0/2/0", "2/1/2/0", "2/2/2/0", "3/0/2/0", "3/1/2/0", "3/2/2/0"}},
        PreviewCase{"FirstAtLevelTenOnly", {11, 1, 0, 1, 2, 10}, {12, 1, 1, 1, 2, 9},
                    {"1/0/2/0", "1/1/2/0", "1/2/2/0", "1/0/3/0", "1/1/3/0", "1/2/3/0"}},
        PreviewCase{"GradeFive", {11, 3, 0, 1, 5, 0}, {12, 3, 1, 1, 5, 0}, {"3/0/5/0", "3/1/5/0", "3/2/5/0"}},
        PreviewCase{"GradeSix", {11, 2, 0, 1, 6, 0}, {12, 2, 1, 1, 6, 0}, {"2/0/6/0", "2/1/6/0", "2/2/6/0"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST_F(Combination, CombiningAsksThenSendsBothItemsAndCloses) {
  Start({{11, 2, 0, 1, 3, 0}, {12, 2, 2, 2, 3, 4}}, 11);
  combine()->OnClickItemSelect();
  pick()->OnClickCabinetList(12);
  pick()->OnClickApply();
  // Drops what was traced while the dialogs opened, so the check below sees only the popup raised
  // by apply.
  trace.clear();
  combine()->OnClickApply();
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 0: " + Utf8(dm()->GetPopupMessage(u"continue"))}));
  // Set before the confirmation, so that a storage request caused by the combination already finds
  // item 21 in place of 11 and 12.
  AnswerStorage({{21, 2, 1, 1, 4}});
  Exchange("CombineEquipment", Reply("CombineEquipment", 0, 0, {{"CabinetList", ItemRows({{21, 2, 1, 1, 4}})}}),
           [&] { combine()->OnPopupOK(KVTCtrlPopupItemCombine::kConfirmHandle); });
  EXPECT_EQ(Sent("CombineEquipment", "CabinetID1"), "11");
  EXPECT_EQ(Sent("CombineEquipment", "CabinetID2"), "12");
  EXPECT_FALSE(combine()->sceneObject()->IsActive());
  EXPECT_EQ(storage()->m_iSelectedItem, 21);
}

TEST_F(Combination, ShortOfSPTheShopGuideOpensAndGradeSixLeavesTheCheckToTheServer) {
  // One SP below the 5,000 that a normal pair of grade 3 costs. It must be set before the login,
  // because the club row is built from m_sp at that moment.
  m_sp = 4999;
  LoginEquipped();
  Start({{11, 1, 0, 1, 3, 0}, {12, 1, 2, 2, 3, 0}, {13, 1, 0, 1, 6, 0}, {14, 1, 1, 1, 6, 0}}, 11);
  combine()->OnClickItemSelect();
  pick()->OnClickCabinetList(12);
  pick()->OnClickApply();
  trace.clear();
  combine()->OnClickApply();
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 102: " + Utf8(dm()->GetPopupMessage(u"notEnoughSP"))}));
  combine()->OnClickExit();
  storage()->OnClickSelected(13);
  storage()->OnClickCombine();
  // For grade 6 the dialog shows no amount, so the same 4999 SP do not stop it and the usual
  // confirmation with handle 0 appears instead of handle 102.
  EXPECT_EQ(Label(combine()->m_lblPrice), "?");
  combine()->OnClickItemSelect();
  pick()->OnClickCabinetList(14);
  pick()->OnClickApply();
  trace.clear();
  combine()->OnClickApply();
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 0: " + Utf8(dm()->GetPopupMessage(u"continue"))}));
}

}  // namespace
}  // namespace kvt::test
