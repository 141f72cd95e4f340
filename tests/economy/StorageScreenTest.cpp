// The equipment storage screen: its rows, tabs, count, alarm, selection and the list
// refreshes after a sale, an upgrade and a combination.
#include "EquipmentFixture.h"

namespace kvt::test {
namespace {

class StorageScreen : public EquipmentFixture {
 protected:
  void SetUp() override {
    // The alarm flag is raised after the login and before any storage opens, so the first build of
    // the list has a mark to clear. The mark test counts on that order when it expects one
    // UpdateMyClubAlarm.
    LoginEquipped();
    club()->bInitAlarm = true;
  }
  // An Item reads id, type, wear slot, position, grade and level; shorter lists leave the later
  // values at their defaults. The three ids share one type and differ in wear slot, so a test can
  // tell the rows apart by slot as well as by id.
  const std::vector<Item> kThree = {{11, 1, 0}, {12, 1, 1}, {13, 1, 2}};  // upper, lower, shoes
};

TEST_F(StorageScreen, AnEmptyStorageShowsNoRowAndZeroAgainstTheCapacity) {
  OpenStorage({});
  EXPECT_TRUE(StorageIds().empty());
  EXPECT_EQ(CountText(), "0/50");
}

TEST_F(StorageScreen, RowsFollowTheReplyOrderAndTheShoesTabHidesTheOthersButKeepsTheCount) {
  OpenStorage({{13, 1, 2}, {11, 1, 0}, {12, 1, 1}});
  EXPECT_EQ(StorageIds(), (std::vector<int>{13, 11, 12}));
  // The fourth tab button leads to category 3, which is wear slot 2 plus one. StorageIds(true)
  // then gives the rows still showing, while the plain call also gives the hidden ones: the tab
  // hides rows without removing them, and so the count stays at 3.
  TapObj(storage()->sceneObject()->Find("Tabs/btnTab4"));
  EXPECT_EQ(StorageIds(true), (std::vector<int>{13}));
  EXPECT_EQ(StorageIds(), (std::vector<int>{13, 11, 12}));
  EXPECT_EQ(CountText(), "3/50");
  EXPECT_EQ(storage()->m_iCurCategory, 3);
}

TEST_F(StorageScreen, TheStorageMarkIsClearedByTheFirstBuildAfterEnteringOnly) {
  OpenStorage(kThree);
  EXPECT_EQ(server.Count("UpdateMyClubAlarm"), 1u);
  // A second list reply rebuilds the same rows while the screen stays open. The request count must
  // remain at 1, because the first build has already cleared the mark.
  Exchange("CabinetList", StorageReply(kThree), [&] { ws()->RequestWebServerCabinetList(); });
  EXPECT_EQ(StorageIds(), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(server.Count("UpdateMyClubAlarm"), 1u);
}

TEST_F(StorageScreen, ARowTapSelectsAndEnablesCombineATabChangeClearsIt) {
  OpenStorage(kThree);
  EXPECT_FALSE(CombineEnabled());
  storage()->OnClickSelected(12);
  EXPECT_TRUE(CombineEnabled());
  storage()->OnClickTab(2);
  // The value -1 stands for no selection. Combine depends on a selected row, so the tab change has
  // to clear both together.
  EXPECT_EQ(storage()->m_iSelectedItem, -1);
  EXPECT_FALSE(CombineEnabled());
}

TEST_F(StorageScreen, SellingTheSelectedItemFromItsDetailsRemovesItsRowAndDisablesCombine) {
  OpenStorage(kThree);
  storage()->OnClickSelected(12);
  storage()->OnClickCabientDesc(12);
  ASSERT_TRUE(desc()->IsShown());
  // The success reply is an empty object, so the id of the row to remove cannot come from it.
  // Pressing sell leads to a confirmation, and it is the OK with kSellHandle that stands for the
  // player's consent.
  Exchange("SellEquipment", Reply("SellEquipment", 0, 0, nlohmann::json::object()), [&] {
    desc()->OnClickSell();
    desc()->OnPopupOK(KVTCtrlPopupItemDesc::kSellHandle);
  });
  EXPECT_EQ(Sent("SellEquipment", "SellCabinetID"), "12");
  EXPECT_EQ(StorageIds(), (std::vector<int>{11, 13}));
  EXPECT_EQ(CountText(), "2/50");
  EXPECT_FALSE(CombineEnabled());
  EXPECT_FALSE(desc()->IsShown());
}

TEST_F(StorageScreen, AfterAnUpgradeTheRowsKeepTheirOrderAndSelectionAndTheDetailsShowTheNewLevel) {
  OpenStorage(kThree);
  storage()->OnClickCabientDesc(12);
  const std::vector<Item> upgraded = {{11, 1, 0}, {12, 1, 1, 1, 1, 1}, {13, 1, 2}};
  // The new list is made ready before the upgrade, because a successful upgrade makes the client
  // ask for the storage again. That second request is the one counted below: one list for opening
  // the screen and one for the refresh.
  AnswerStorage(upgraded);
  Exchange("UpgradeEquipment", Reply("UpgradeEquipment", 0, 0, {{"CabinetList", ItemRows({{12, 1, 1, 1, 1, 1}})}}),
           [&] { desc()->OnClickUpgrade(); });
  EXPECT_EQ(Sent("UpgradeEquipment", "UpgradeCabinetID"), "12");
  EXPECT_EQ(server.Count("CabinetList"), 2u);
  EXPECT_EQ(StorageIds(), (std::vector<int>{11, 12, 13}));
  // OnClickSelected is not called in this test, so the selection of 12 comes from opening the
  // details and has to outlast the rebuild of the rows.
  EXPECT_EQ(storage()->m_iSelectedItem, 12);
  EXPECT_TRUE(desc()->IsShown());
  EXPECT_EQ(desc()->itemLevel, 1);
  // The level is checked in the details and in the row's own data, since the popup and the rebuilt
  // row each hold a copy that could go stale.
  EXPECT_EQ(StorageRow(12)->m_data.GetInt(eKVTMSGCabinet::Level), 1);
}

TEST_F(StorageScreen, AfterACombinationTheRevealPlaysAndTheRebuiltStorageSelectsTheMadeItem) {
  // The recorder takes the place of the reveal popup and notes the calls made to it as text, so
  // the test can compare them without playing anything.
  RevealRecorder* reveal = InstallRecorder(eCtrl::PopupEquipGet);
  OpenStorage({{11, 2, 0, 1, 3}, {12, 2, 2, 1, 3}});
  storage()->OnClickSelected(11);
  storage()->OnClickCombine();
  // Both stored items are of type 2, and starting a combination from item 11 records that type as
  // the one wanted for its partner.
  EXPECT_EQ(storage()->m_tarrgetItemType, 2);
  AnswerStorage({{21, 3, 1, 1, 3}});
  // The request goes straight to the web server object with both ids, skipping the choice of the
  // partner on the screen. Item 21 is in this reply and in the list prepared above, which replaces
  // the two used items.
  Exchange("CombineEquipment", Reply("CombineEquipment", 0, 0, {{"CabinetList", ItemRows({{21, 3, 1, 1, 3}})}}),
           [&] { ws()->RequestWebServerCombineEquipment(11, 12); });
  EXPECT_EQ(reveal->calls, (std::vector<std::string>{"combine 1 2"}));
  EXPECT_EQ(StorageIds(), (std::vector<int>{21}));
  EXPECT_EQ(storage()->m_iSelectedItem, 21);
  EXPECT_TRUE(CombineEnabled());
  // The id of the made item is held just until the rebuilt list has selected it, then returns to
  // -1, so a later refresh does not jump back to it.
  EXPECT_EQ(storage()->m_iCreatedItem, -1);
}

TEST_F(StorageScreen, ARefusedCombinationShowsNoRevealAndDoesNotAskForTheStorage) {
  RevealRecorder* reveal = InstallRecorder(eCtrl::PopupEquipGet);
  OpenStorage(kThree);
  // The number of list requests is taken after opening, so the comparison below sees just what the
  // refused combination causes. The 1 in the reply is a failure result, where the successful
  // replies carry 0.
  const size_t lists = server.Count("CabinetList");
  Exchange("CombineEquipment", Reply("CombineEquipment", 1, 0, nlohmann::json::object()),
           [&] { ws()->RequestWebServerCombineEquipment(11, 12); });
  EXPECT_TRUE(reveal->calls.empty());
  EXPECT_EQ(server.Count("CabinetList"), lists);
  EXPECT_EQ(StorageIds(), (std::vector<int>{11, 12, 13}));
}

TEST_F(StorageScreen, AStorageListWithShortRowsLeavesTheRowsAndTheClubAsTheyWere) {
  OpenStorage(kThree);
  const int sp = club()->GetSP();
  // This row has two cells, too few for an item. The reply around it has club and player sections
  // as well, but the bad row must keep item 31 out without emptying the list already on screen.
  nlohmann::json shortRows = nlohmann::json::array({nlohmann::json::array({"31", "1"})});
  Exchange("CabinetList", Reply("CabinetList", 0, 0, {{"ClubInfo", ClubRow()}, {"CabinetList", shortRows}, {"PlayerList", PlayerRows()}}),
           [&] { ws()->RequestWebServerCabinetList(); });
  EXPECT_EQ(StorageIds(), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(club()->GetSP(), sp);
}

// ---- the row view

struct NameCase {
  const char* what;
  Item item;
  // N is the type and grade name, L the level, P the position and W the wear slot's name. A level
  // of 0 gives no L, and shoes (wear slot 2) give no P.
  std::vector<std::string> parts;  // "N", "L", "P", "W" in order
};

class StorageRowNames : public StorageScreen, public ::testing::WithParamInterface<NameCase> {};

// The expected line is built from the parts the case lists. For the level-3 upper {11, 1, 0, 1, 1,
// 3}, N takes colour C8C8C8 and grade D, L is +3 in red, P is DF in 3380FF and W is the name of
// slot 0, joined by single spaces.
TEST_P(StorageRowNames, TheNameLineJoinsItsPartsByWearSlotAndLevel) {
  const NameCase& c = GetParam();
  OpenStorage({c.item});
  KVTCtrlItemCabinet* row = StorageRow(c.item.id);
  ASSERT_NE(row, nullptr);
  // Only the lower end is limited here, so type 0 reads the label of type 1.
  const std::string typeText = Str(u"label", engine::text::Format(u"itemType{0}", std::max(c.item.type, 1)));
  static const char* kGrades[] = {"0", "D", "C", "B", "A", "S", "SS"};
  static const char* kTypeColours[] = {"C8C8C8", "5AC85A", "468CF0"};
  static const char* kPositions[] = {"GK", "DF", "MF", "ST"};
  static const char* kPositionColours[] = {"FFCC00", "3380FF", "33CC4D", "FF4D4D"};
  // Type is limited to 1 to 3 because the colour table has three entries and is read at type - 1.
  // In the same way position 7 becomes 3, which is ST, and grade 9 becomes 6, which is SS.
  const int type = std::clamp(c.item.type, 1, 3);
  const int pos = std::clamp(c.item.pos, 0, 3);
  std::vector<std::string> parts;
  for (const std::string& p : c.parts) {
    if (p == "N")
      parts.push_back("[" + std::string(kTypeColours[type - 1]) + "][" + typeText + " " + kGrades[std::clamp(c.item.grade, 0, 6)] + "][-]");
    if (p == "L") parts.push_back("[FF0000]+" + std::to_string(c.item.level) + "[-]");
    if (p == "P") parts.push_back("[" + std::string(kPositionColours[pos]) + "]" + kPositions[pos] + "[-]");
    if (p == "W") parts.push_back(Str(u"item", c.item.wear));
  }
  std::string expected;
  for (const std::string& p : parts) expected += (expected.empty() ? "" : " ") + p;
  EXPECT_EQ(Utf8(row->m_lblContent->text), expected);
  EXPECT_EQ(Utf8(row->GetItemName()), expected);
  EXPECT_EQ(row->GetCategory(), c.item.wear + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StorageRowNames,
    ::testing::Values(NameCase{"level-0 shoes", {11, 1, 2, 1, 1, 0}, {"N", "W"}},
                      NameCase{"level-3 shoes", {11, 2, 2, 3, 2, 3}, {"N", "L", "W"}},
                      NameCase{"level-3 upper", {11, 1, 0, 1, 1, 3}, {"N", "L", "P", "W"}},
                      NameCase{"level-0 lower", {11, 3, 1, 3, 5, 0}, {"N", "P", "W"}},
                      // outside their tables: the nearest colour, position and grade name
                      NameCase{"type 0", {11, 0, 0, 1, 1, 0}, {"N", "P", "W"}},
                      NameCase{"position 7", {11, 1, 1, 7, 1, 0}, {"N", "P", "W"}},
                      NameCase{"grade 9", {11, 1, 1, 2, 9, 0}, {"N", "P", "W"}}),
    [](const auto& testInfo) {
      // Test names may hold letters, digits and underscores and must be unique within the suite,
      // so "level-0 shoes" becomes level_0_shoes. The cast to unsigned char is needed because
      // isalnum is undefined for negative char values.
      std::string n = testInfo.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(StorageScreen, TheAbilityLineListsTheItemsNonZeroAbilitiesWithoutSocket) {
  OpenStorage({{11, 1, 2, 3, 3, 2}});
  KVTGlobal::Ability abil{};
  // The arguments after the result follow the item's values behind its id: type 1, wear slot 2,
  // position 3, grade 3 and level 2. The expected numbers come from the same calculation, so this
  // test checks the choice and layout of the lines, not the formula.
  KVTGlobal::CalcItemAbility(abil, 1, 2, 3, 3, 2, 0, 0, -1);
  std::string expected;
  for (int i = 0; i < 8; ++i) {
    if (abil[static_cast<size_t>(i)] == 0) continue;
    if (!expected.empty()) expected += "\n";
    expected += Str(u"ability", i) + " " + Utf8(engine::text::Format(u"+{0:F1}", abil[static_cast<size_t>(i)]));
  }
  // Without this check, an item with no abilities would compare two empty texts and the test would
  // prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Utf8(StorageRow(11)->m_lblAbility->text), expected);
}

}  // namespace
}  // namespace kvt::test
