// The equipment details popup: the ability and cost lines, the buttons by where the item is,
// the upgrade and sale replies, and the buff notices shown on opening only.
#include "EquipmentFixture.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"

namespace kvt::test {
namespace {

// Opens the equipment details in two ways and checks what they show and send. OpenStored goes
// through a storage row and gives an item that can be sold; SetPopupByPlayer takes a card and a
// wear slot and gives one that can be changed. Login comes before either, while the SP and the
// reveal recorders are set before login. Requests are answered through Exchange, and the confirm
// questions are read from the trace, which a test clears just before the press it wants to check.
class ItemDetails : public EquipmentFixture {
 protected:
  // The storage holds just this item, so its id is enough to open the details. In an item the
  // fifth value is the grade and the sixth the level, which is 0 when left out.
  void OpenStored(const Item& item) {
    OpenStorage({item});
    storage()->OnClickCabientDesc(item.id);
    ASSERT_TRUE(desc()->IsShown());
  }
  // Builds the expected cost line from the client's own strings and number format.
  std::string Cost(int sp) {
    return Str(u"label", u"reinforceCost") + " : " + Utf8(engine::text::Format(u"{0:n0}", sp)) + " SP";
  }
  KVTCtrlPopupBuffDisplay* overlay() { return cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay); }
  // The values of "<ability> +<value>" lines.
  static std::vector<double> Values(const std::string& lines) {
    std::vector<double> out;
    // The position moves past each plus before the number is read, so the next search starts
    // behind it. "A +3" followed by "B +4.5" gives 3 and 4.5. A plus with no number after it would
    // make stod throw.
    size_t at = 0;
    while ((at = lines.find('+', at)) != std::string::npos) out.push_back(std::stod(lines.substr(++at)));
    return out;
  }
};

TEST_F(ItemDetails, ALevelTenItemShowsNoNextLevelAndNoCostAndCannotBeUpgraded) {
  LoginEquipped();
  OpenStored({11, 1, 0, 1, 3, 10});
  EXPECT_FALSE(Label(desc()->m_lblContent1).empty());
  EXPECT_EQ(Label(desc()->m_lblContent2), "");
  EXPECT_EQ(Label(desc()->m_lblContent3), "");
  EXPECT_FALSE(desc()->m_btnUpgrade->isEnabled());
  // The handler is called directly and so bypasses the disabled button. It has to refuse by
  // itself, and the unchanged request count shows that it does.
  const size_t upgrades = server.Count("UpgradeEquipment");
  desc()->OnClickUpgrade();
  tw.RunFrames(2);
  EXPECT_EQ(server.Count("UpgradeEquipment"), upgrades);
}

TEST_F(ItemDetails, TheCostLineIsTheNextLevelsPrice) {
  LoginEquipped();
  OpenStorage({{11, 1, 0, 1, 3, 0}, {12, 1, 0, 1, 3, 9}, {13, 1, 0, 1, 3, 4}});
  // All three items have grade 3 and differ only in level. Level 0 shows the price of level 1,
  // level 4 that of level 5 and level 9 that of level 10, the last one there is.
  struct Case { int id; int sp; } cases[] = {{11, 3000}, {12, 250000}, {13, 50000}};
  for (const Case& c : cases) {
    storage()->OnClickCabientDesc(c.id);
    EXPECT_EQ(Label(desc()->m_lblContent3), Cost(c.sp)) << c.id;
    EXPECT_FALSE(Label(desc()->m_lblContent2).empty()) << c.id;
    EXPECT_TRUE(desc()->m_btnUpgrade->isEnabled()) << c.id;
  }
  // Pins the written form with its thousands separator, so that Cost and the popup cannot agree on
  // a wrong format.
  EXPECT_EQ(Cost(250000), Str(u"label", u"reinforceCost") + " : 250,000 SP");
}

TEST_F(ItemDetails, AWornSocketAddsOnePerLevelOnAHeroAndHalfOnAnyOtherCard) {
  // The two cards differ only in their last value, 2 for the hero and 1 for the other, and they
  // wear the same item. Any difference in the ability lines then comes from the socket.
  LoginEquipped({{3001, 1000, 3, 0, 10, 30, 2}, {3002, 1000, 3, 0, 10, 30, 1}},
                {{3001, 0, 1, 1, 3, 2, 2}, {3002, 0, 1, 1, 3, 2, 2}});
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 0);
  const std::vector<double> hero = Values(Label(desc()->m_lblContent1));
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3002, 0);
  const std::vector<double> normal = Values(Label(desc()->m_lblContent1));
  // Without this an empty text on both cards would let the loop below pass without comparing
  // anything.
  ASSERT_FALSE(hero.empty());
  ASSERT_EQ(hero.size(), normal.size());
  // At level 2 the socket adds 2 on the hero and 2 x 0.5 = 1 on the other card, so each line
  // differs by exactly 1.
  for (size_t i = 0; i < hero.size(); ++i) EXPECT_NEAR(hero[i] - normal[i], 1.0, 1e-6) << i;
  EXPECT_TRUE(desc()->m_btnChange->sceneObject()->IsActive());
  EXPECT_FALSE(desc()->m_btnSell->sceneObject()->IsActive());
}

TEST_F(ItemDetails, TheSocketExpansionButtonShowsOnlyForAWornItemWithoutSocketWhileTheItemIsHeld) {
  // The last value of a worn item is its socket: -1 means none, and 0 is an open one.
  LoginEquipped({{3001, 1000}, {3002, 1000}}, {{3001, 2, 1, 1, 2, 0, -1}, {3002, 2, 1, 1, 2, 0, 0}});
  struct Case { const char* what; int card; int held; bool shown; } cases[] = {
      {"no socket, item held", 3001, 2, true},
      {"no socket, item not held", 3001, 0, false},
      {"socket open, item held", 3002, 2, false},
  };
  for (const Case& c : cases) {
    // Set before the popup is filled, because that is when the button's visibility is decided.
    HoldSocketItems(c.held);
    desc()->SetPopupByPlayer(detail()->sceneObject(), c.card, 2);
    EXPECT_EQ(desc()->m_btnSocketExpantion->IsActive(), c.shown) << c.what;
  }
  HoldSocketItems(2);
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 2);
  trace.clear();
  desc()->OnClickSocketExpantion();
  // The 2 in the question is the number of socket items held.
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 0: " + Utf8(engine::text::Format(dm()->GetPopupMessage(u"socketExtention"), 2))}));
  desc()->OnPopupOK(KVTCtrlPopupItemDesc::kExpansionHandle);
  ASSERT_TRUE(RunUntilReceived("SocketExpansion", 1));
  EXPECT_EQ(Sent("SocketExpansion", "PlayerID"), "3001");
  EXPECT_EQ(Sent("SocketExpansion", "SocketType"), "0");
  // The index sent is the wear slot the details were opened with.
  EXPECT_EQ(Sent("SocketExpansion", "SocketIndex"), "2");
  desc()->OnClickExit();
  // The socket items are still held here, so the button is hidden because the item lies in storage
  // and not for want of items.
  OpenStored({11, 1, 0});
  EXPECT_FALSE(desc()->m_btnSocketExpantion->IsActive());
  EXPECT_TRUE(desc()->m_btnSell->sceneObject()->IsActive());
  EXPECT_FALSE(desc()->m_btnChange->sceneObject()->IsActive());
}

TEST_F(ItemDetails, AWornItemOfACardNoLongerInTheClubOpensNothing) {
  LoginEquipped();
  // No card in the club has this id, so the popup must stay closed and not open half filled.
  desc()->SetPopupByPlayer(detail()->sceneObject(), 999999, 0);
  EXPECT_FALSE(desc()->sceneObject()->IsActive());
}

TEST_F(ItemDetails, TheBuffNoticesShowWhenTheDetailsOpenNotWhenTheyAreRefilled) {
  LoginEquipped({{3001, 1000}}, {{3001, 1, 1, 1, 2, 0, 1}});
  // The buffs have to run before the details open, since the notices are asked for at that moment.
  // Each has its own delay, 0.7 s for buff 6 and 0.5 s for buff 8.
  SetBuffs({6, 8});
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 1);
  ASSERT_NE(overlay()->GetNotice(6), nullptr);
  ASSERT_NE(overlay()->GetNotice(8), nullptr);
  EXPECT_NEAR(overlay()->GetNotice(6)->m_delayTime, 0.7f, kFrame + 1e-4f);
  EXPECT_NEAR(overlay()->GetNotice(8)->m_delayTime, 0.5f, kFrame + 1e-4f);
  // Hides both notices while the details stay open. The next call only refills them, so a notice
  // that became active again would mean that refilling counts as opening.
  overlay()->OnSetDisableAll();
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 1);
  tw.RunFrame();
  EXPECT_FALSE(overlay()->GetNotice(6)->sceneObject()->IsActive());
  EXPECT_FALSE(overlay()->GetNotice(8)->sceneObject()->IsActive());
}

TEST_F(ItemDetails, WithoutTheSPForTheUpgradeTheShopGuideOpensAndNothingIsSent) {
  // One SP short of the 3,000 that level 1 costs for this grade, which tests the exact limit. It
  // is set before login, which hands the SP to the client.
  m_sp = 2999;
  LoginEquipped();
  OpenStored({11, 1, 0, 1, 3, 0});
  trace.clear();
  desc()->OnClickUpgrade();
  tw.RunFrames(2);
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 102: " + Utf8(dm()->GetPopupMessage(u"notEnoughSP"))}));
  EXPECT_EQ(server.Count("UpgradeEquipment"), 0u);
}

TEST_F(ItemDetails, AWornItemsUpgradeNamesTheCardAndTheWearSlotAndOpensTheUpgradeResult) {
  RevealRecorder* reveal = InstallRecorder(eCtrl::PopupEquipUpgrade);
  LoginEquipped({{3001, 1000}}, {{3001, 1, 1, 1, 2, 3}});
  desc()->SetPopupByPlayer(detail()->sceneObject(), 3001, 1);
  Exchange("PlayerUpgradeEquipment",
           Reply("PlayerUpgradeEquipment", 0, 1, {{"CabinetList", ItemRows({{0, 1, 1, 1, 2, 3}})}}),
           [&] { desc()->OnClickUpgrade(); });
  EXPECT_EQ(Sent("PlayerUpgradeEquipment", "PlayerID"), "3001");
  EXPECT_EQ(Sent("PlayerUpgradeEquipment", "UpgradeEquipmentWearType"), "1");
  // The record in the reply has the same level 3 as the worn item, so the result runs from 3 to 3.
  // The closing 1 is the value passed to Reply.
  EXPECT_EQ(reveal->calls, (std::vector<std::string>{"upgrade 3->3 1"}));
}

TEST_F(ItemDetails, UpgradeRepliesWithoutARecordOpenNoResultAndChangeNothing) {
  RevealRecorder* reveal = InstallRecorder(eCtrl::PopupEquipUpgrade);
  LoginEquipped({{3001, 1000}}, {{3001, 1, 1, 1, 2, 3}});
  OpenStored({11, 1, 0, 1, 3, 2});
  // Read before both exchanges. Each reply reports success but brings no item record, and neither
  // may touch the SP, the storage or the shown level.
  const int sp = club()->GetSP();
  Exchange("UpgradeEquipment", Reply("UpgradeEquipment", 0, 0, nlohmann::json::object()), [&] { desc()->OnClickUpgrade(); });
  // Sent without the popup, which has the stored item open and would send the storage request.
  Exchange("PlayerUpgradeEquipment", Reply("PlayerUpgradeEquipment", 0, 0, nlohmann::json::object()),
           [&] { ws()->RequestWebServerPlayerUpgradeEquipment(3001, 1); });
  EXPECT_TRUE(reveal->calls.empty());
  EXPECT_EQ(club()->GetSP(), sp);
  EXPECT_EQ(StorageIds(), (std::vector<int>{11}));
  EXPECT_EQ(desc()->itemLevel, 2);
}

// The question shows the plain number and the toast groups the thousands, so each price is written
// twice.
struct SaleCase {
  int grade;
  const char* question;  // the amount in the question; "" past the price table
  const char* amount;    // in the toast
};

// Adds the sale cases to the helpers of ItemDetails, so the test below runs once for each grade.
class ItemSale : public ItemDetails, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(ItemSale, TheQuestionAndTheToastNameTheGradesPrice) {
  const SaleCase& c = GetParam();
  LoginEquipped();
  OpenStored({11, 1, 0, 1, c.grade, 0});
  // The name is taken now because the sale removes the row, and the toast still needs it.
  const std::string name = Utf8(StorageRow(11)->GetItemName());
  trace.clear();
  desc()->OnClickSell();
  const std::string number = c.question;
  EXPECT_EQ(Popups(), (std::vector<std::string>{"Confirm handle 1: " + Utf8(engine::text::Format(dm()->GetPopupMessage(u"sellItem"), engine::text::FromUtf8(number)))}));
  Exchange("SellEquipment", Reply("SellEquipment", 0, 0, nlohmann::json::object()),
           [&] { desc()->OnPopupOK(KVTCtrlPopupItemDesc::kSellHandle); });
  // Without a price the unit goes too, so the toast gets an empty amount and not a lone "SP".
  const std::string amount = std::string(c.amount).empty() ? "" : std::string(c.amount) + "SP";
  EXPECT_EQ(ServerFixture::Toasts(), (std::vector<std::string>{Utf8(engine::text::Format(dm()->GetClientMessage(u"proceeds"),
                                                                         engine::text::FromUtf8(name), engine::text::FromUtf8(amount)))}));
}

// Grades 1 and 5 are the two ends of the price table, and 6 lies just past it.
INSTANTIATE_TEST_SUITE_P(Grades, ItemSale,
                         ::testing::Values(SaleCase{1, "1000", "1,000"}, SaleCase{5, "200000", "200,000"}, SaleCase{6, "", ""}));

}  // namespace
}  // namespace kvt::test
