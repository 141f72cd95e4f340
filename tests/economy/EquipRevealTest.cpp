// The equipment acquisition and upgrade reveals: stage timings, the announcement table, the
// count line, the order of a list and the boast of a level-10 upgrade.
#include "EconomyFixture.h"
#include "cards/KVTBoastLine.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "economy/equipment/KVTCtrlPopupEquipUpgrade.h"
#include "economy/equipment/KVTEquipItemName.h"

namespace kvt::test {
namespace {

using EquipGet = KVTCtrlPopupEquipGet;
using A = EquipGet::eAnnounce;

// The first argument is the type of the combined items, or -1 when the item did not come from a
// combination. Without a combination the grade decides: 5 and 6 boast, 4 stays local. With one,
// the grade does not count: 2 giving 3 boasts even at grade 2, while 3 giving 3 stays local at
// grade 5.
TEST(EquipReveal, AnnouncementBySourceTypeAndGrade) {
  struct Case {
    int src, type, grade;
    A expected;
  } cases[] = {
      {-1, 1, 5, A::Boast},  // grade S from the shop or the mailbox
      {-1, 3, 6, A::Boast},
      {-1, 3, 4, A::Local},  // grade A only gets the local line
      {2, 3, 2, A::Boast},   // magic + magic giving rare, even at grade 2
      {2, 2, 6, A::Local},   // giving magic, whatever its grade
      {3, 3, 5, A::Local},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.src << " " << c.type << " " << c.grade);
    EXPECT_EQ(EquipGet::Announcement(c.src, c.type, c.grade), c.expected);
  }
  // The colour turns red once ten or fewer places are left: 100 - 90 = 10 is red, 100 - 89 = 11 is
  // still white.
  EXPECT_EQ(EquipGet::CountColor(90, 100), u"ff0000");
  EXPECT_EQ(EquipGet::CountColor(89, 100), u"ffffff");
}

class EquipRevealTest : public EconomyFixture {
 protected:
  EquipGet* reveal() { return cm()->GetCtrl<EquipGet>(eCtrl::PopupEquipGet); }
  KVTCtrlPopupEquipUpgrade* upgrade() { return cm()->GetCtrl<KVTCtrlPopupEquipUpgrade>(eCtrl::PopupEquipUpgrade); }
  // Game seconds until the node shows.
  float SecondsUntilShown(const engine::Ref<engine::SceneObject>& node) {
    // Counts whole frames, so results are compared with a tolerance. A node that is already active
    // gives 0 without running a frame, and one that never shows gives about 20, which fails the
    // timing checks instead of hanging the test.
    float t = 0;
    while (!node->IsActive() && t < 20) {
      tw.RunFrame();
      t += kFrame;
    }
    return t;
  }
  // The texts of every chat request so far, in the order the server received them, so back() is
  // the newest.
  std::vector<std::string> Chats() {
    std::vector<std::string> out;
    for (const auto& r : server.Received("SendChat")) out.push_back(Sent(r, "ChatMsg"));
    return out;
  }
};

// Grade 3 runs three stages. Without the skip flag that is 0.5 + 0.5 + 1 s, and the hint follows
// at 2.5 s. The background music stays muted from the opening until the reveal is closed.
TEST_F(EquipRevealTest, GradeThreeStagesWithAndWithoutSkip) {
  Login({});
  ASSERT_NE(reveal(), nullptr);
  // Two stages of the effects' 0.5 s, the last of 1 s, then the hint after 0.5 s.
  reveal()->SetPopup(Cabinet({7001, 1, 0, 1, 3}), false);
  EXPECT_TRUE(Muted());
  EXPECT_NEAR(SecondsUntilShown(reveal()->m_trmSkipText), 2.5f, 0.05f);
  reveal()->OnClickExit();
  tw.RunFrame();
  EXPECT_FALSE(reveal()->IsShown());
  EXPECT_FALSE(Muted());
  // Each stage 0.2 s with the skip flag.
  reveal()->SetPopup(Cabinet({7002, 1, 0, 1, 3}), true);
  // 3 * 0.2 s for the stages plus 0.5 s until the hint gives 1.1 s; the flag shortens the stages
  // but not the wait for the hint.
  EXPECT_NEAR(SecondsUntilShown(reveal()->m_trmSkipText), 1.1f, 0.05f);
}

TEST_F(EquipRevealTest, ThreeItemsInListOrderCountingUp) {
  Login({});
  // The club's count already includes the new items, so the reveal counts back from it. With 40
  // held and three revealed the line reads 38, 39 and 40.
  SetClub(eKVTMSGClubInfo::CabinetCount, 40);
  SetClub(eKVTMSGClubInfo::CabinetMaxCount, 100);
  reveal()->SetPopup(Cabinets({{7101, 1, 0, 0, 1}, {7102, 2, 1, 2, 2}, {7103, 3, 2, 3, 1}}));
  const std::string format = Text(u"getEquip", u"count");
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // The wait is needed in each round, since a tap before the hint is ignored and would not move
    // on to the next item.
    SecondsUntilShown(reveal()->m_trmSkipText);
    EXPECT_EQ(reveal()->m_cabinet.GetInt(eKVTMSGCabinet::ID), 7101 + k);
    EXPECT_EQ(Label(reveal()->m_lblCount), Utf8(engine::text::Format(engine::text::FromUtf8(format), u"ffffff", 38 + k, 100)));
    reveal()->OnClickExit();
    tw.RunFrame();
    // Closing the first two items opens the next one in the same dialog; only the third tap hides
    // it.
    EXPECT_EQ(reveal()->IsShown(), k < 2);
  }
  EXPECT_FALSE(Muted());
  reveal()->OnClickExit();  // closed: nothing more
  EXPECT_FALSE(reveal()->IsShown());
}

TEST_F(EquipRevealTest, CountRedWithTenPlacesLeftAndTapsDuringStagesIgnored) {
  Login({});
  // Exactly ten of 100 places are free, the edge at which the count line turns red.
  SetClub(eKVTMSGClubInfo::CabinetCount, 90);
  SetClub(eKVTMSGClubInfo::CabinetMaxCount, 100);
  reveal()->SetPopup(Cabinet({7201, 1, 0, 1, 2}), false);
  tw.RunFrames(10);
  reveal()->OnClickExit();
  EXPECT_TRUE(reveal()->IsShown()) << "the close hint is not shown yet";
  SecondsUntilShown(reveal()->m_trmSkipText);
  // The colour is part of the label's text as markup, so it can be found there together with the
  // number.
  EXPECT_NE(Label(reveal()->m_lblCount).find("ff0000"), std::string::npos);
  EXPECT_NE(Label(reveal()->m_lblCount).find("90"), std::string::npos);
}

// Grade 5 without a combination boasts in the chat. The line carries the club name, the item name,
// position 3 and wear slot 2, in that order. The same reveal also reports the mission to the
// server.
TEST_F(EquipRevealTest, BoastOrLocalLineAndTheMission) {
  Login({});
  InstallChat();
  reveal()->SetPopup(Cabinet({7301, 1, 2, 3, 5}), true);
  SecondsUntilShown(reveal()->m_trmSkipText);
  ASSERT_TRUE(RunUntilReceived("SendChat", 1));
  const std::u16string name = kvt::economy::EquipItemName(1, 5);
  EXPECT_EQ(Chats().back(), Utf8(kvt::cards::MakeBoastLine(3, {club()->GetClubName(), name, u"3", u"2"})));
  ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
  EXPECT_EQ(LastSent("MissionTutorialClear", "MissionTutorialClearID"), "5013");
  reveal()->OnClickExit();
  tw.RunFrame();
  // Grade A: the local line, nothing sent.
  reveal()->SetPopup(Cabinet({7302, 1, 0, 1, 4}), true);
  SecondsUntilShown(reveal()->m_trmSkipText);
  // Gives a wrongly sent chat line time to arrive before the count is checked; it must still be
  // the one from the first reveal.
  RunUntilIdle();
  EXPECT_EQ(server.Count("SendChat"), 1u);
}

// Values outside the tables are clamped to the nearest entry: type 0 reads as 1, position -1 as GK
// and 7 as 3, and grade 9 as the top name SS.
TEST_F(EquipRevealTest, OutOfTableTypeAndPositionReadTheNearestColours) {
  Login({});
  // Keeps the text up to and including the first closing bracket, which is the colour tag. A name
  // without a bracket would give an empty string; the EXPECT_NE on types 1 and 2 shows that real
  // tags are compared.
  const auto colour = [](const std::u16string& t) { return t.substr(0, t.find(u']') + 1); };
  EXPECT_EQ(colour(kvt::economy::EquipItemName(0, 3)), colour(kvt::economy::EquipItemName(1, 3)));
  EXPECT_NE(colour(kvt::economy::EquipItemName(1, 3)), colour(kvt::economy::EquipItemName(2, 3)));
  EXPECT_NE(kvt::economy::EquipPositionTag(-1).find(u"GK"), std::u16string::npos);
  EXPECT_EQ(kvt::economy::EquipPositionTag(7), kvt::economy::EquipPositionTag(3));
  EXPECT_NE(kvt::economy::EquipItemName(99, 9).find(u"SS"), std::u16string::npos);
  // A reveal of such an item runs to its end.
  reveal()->SetPopup(Cabinet({7401, 0, 0, 9, 0}), true);
  // Grade 0 has no stage at all, so only the 0.5 s before the hint remain.
  EXPECT_NEAR(SecondsUntilShown(reveal()->m_trmSkipText), 0.5f, 0.05f);
}

TEST_F(EquipRevealTest, EmptyListOpensNothingAndANewOpeningStopsTheRunningOne) {
  Login({});
  reveal()->SetPopup(CCabinetList{});
  tw.RunFrames(2);
  EXPECT_FALSE(reveal()->IsShown());
  reveal()->SetPopup(Cabinet({7501, 1, 0, 1, 6}), false);
  tw.RunFrames(20);
  // The second opening comes while the grade 6 reveal is still in its stages. Its own time, one
  // stage of 0.2 s plus 0.5 s, and its own ID show that the first run no longer drives the dialog.
  reveal()->SetPopup(Cabinet({7502, 1, 0, 1, 1}), true);
  EXPECT_NEAR(SecondsUntilShown(reveal()->m_trmSkipText), 0.7f, 0.05f);
  EXPECT_EQ(reveal()->m_cabinet.GetInt(eKVTMSGCabinet::ID), 7502);
}

TEST_F(EquipRevealTest, UpgradeBoastsOnlyASuccessAboveLevelNine) {
  Login({});
  InstallChat();
  ASSERT_NE(upgrade(), nullptr);
  struct Case {
    int newLevel, result;
    // Result 0 is a success. The last case passes level 10 with a failed result, so the level
    // alone must not cause a boast.
    bool boast;
  } cases[] = {{9, 0, false}, {10, 0, true}, {10, 3, false}};
  size_t chats = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.newLevel << " " << c.result);
    // The first five arguments describe the item before the upgrade: type, wear, grade, old level
    // and position. They agree with the columns of the item passed after them.
    upgrade()->SetPopup(2, 1, 4, c.newLevel - 1, 2, Cabinet({7601, 2, 1, 2, 4, c.newLevel}), c.result);
    EXPECT_TRUE(Muted());
    // The start effect's life time, then the close control 0.5 s later.
    EXPECT_NEAR(SecondsUntilShown(upgrade()->m_trmSkip), upgrade()->effectStart->lifeTime + 0.5f, 0.05f);
    EXPECT_EQ(upgrade()->m_lblResultSuccess->sceneObject()->IsActive(), c.result == 0);
    EXPECT_EQ(upgrade()->m_lblResultFail->sceneObject()->IsActive(), c.result != 0);
    RunUntilIdle();
    if (c.boast) {
      // A running total over the cases, because the server's count is never reset. A case without
      // a boast must leave it unchanged.
      ++chats;
      ASSERT_TRUE(RunUntilReceived("SendChat", chats));
      EXPECT_EQ(Chats().back(), Utf8(kvt::cards::MakeBoastLine(1, {club()->GetClubName(), kvt::economy::EquipItemName(2, 4),
                                                                    u"2", u"1", u"10"})));
    }
    EXPECT_EQ(server.Count("SendChat"), chats);
    upgrade()->OnClickExit();
    EXPECT_FALSE(upgrade()->IsShown());
    EXPECT_FALSE(Muted());
  }
}

// The key is pressed after the hint has appeared, when a tap would close the reveal, so what is
// tested is the key and not the lock during the stages.
TEST_F(EquipRevealTest, BackKeyNeverClosesTheReveals) {
  Login({});
  reveal()->SetPopup(Cabinet({7701, 1, 0, 1, 1}), true);
  SecondsUntilShown(reveal()->m_trmSkipText);
  tw.PressBack();
  tw.RunFrames(3);
  EXPECT_TRUE(reveal()->IsShown());
}

}  // namespace
}  // namespace kvt::test

namespace kvt::test {
namespace {

// The equipment screens reach the reveals by their named calls.
TEST_F(EquipRevealTest, NamedCallsFromTheEquipmentScreens) {
  Login({});
  sEquipCombineReveal combine;
  combine.list = Cabinets({{7801, 3, 0, 1, 2}});
  // The type of the combined items travels with the list and arrives as the reveal's source type,
  // which decides between boast and local line.
  combine.targetType = 2;
  EXPECT_TRUE(kvt::economy::CallCtrl(eCtrl::PopupEquipGet, "SetPopupByCombine", std::any(combine)));
  EXPECT_EQ(reveal()->m_srcItemType, 2);
  EXPECT_EQ(reveal()->m_cabinet.GetInt(eKVTMSGCabinet::ID), 7801);
  SecondsUntilShown(reveal()->m_trmSkipText);
  reveal()->OnClickExit();
  EXPECT_FALSE(Muted());
  // An empty list must not mute the music either, since no reveal would open whose closing could
  // restore it.
  kvt::economy::ShowCombineReveal({});
  EXPECT_FALSE(reveal()->IsShown()) << "an empty list opens nothing";
  EXPECT_FALSE(Muted());
  sEquipUpgradeReveal up;
  up.type = 1;
  // The request carries the level before the upgrade, 3, while the item in the result already has
  // the new level 4.
  up.level = 3;
  up.result = Cabinet({7802, 1, 0, 1, 2, 4});
  kvt::economy::ShowUpgradeReveal(up);
  EXPECT_TRUE(upgrade()->IsShown());
  EXPECT_TRUE(upgrade()->bSuccess);
  EXPECT_EQ(upgrade()->m_cabinet.GetInt(eKVTMSGCabinet::Level), 4);
}

}  // namespace
}  // namespace kvt::test
