// The card acquisition effect: the announcement table, the count line, the presentation timings
// and the order of a list of cards.
#include "CardsFixture.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "shell/KVTAudioManager.h"

namespace kvt::test {
namespace {

using CardGet = KVTCtrlPopupCardGet;
using A = CardGet::eAnnounce;

TEST(CardReveal, AnnouncementByModeGradeAndClubLevel) {
  struct Case {
    int mode, grade;
    bool hero;
    int clubLevel;
    A expected;
  } cases[] = {
      {0, 5, false, 1, A::Local},  {0, 5, false, 2, A::Boast2}, {0, 4, true, 1, A::Boast2}, {0, 4, false, 2, A::Local},
      {0, 3, true, 5, A::Local},   {1, 4, false, 1, A::Boast0}, {1, 3, false, 9, A::None},  {1, 6, true, 1, A::Boast0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.grade << " " << c.hero << " " << c.clubLevel);
    EXPECT_EQ(CardGet::Announcement(c.mode, c.grade, c.hero, c.clubLevel), c.expected);
  }
  EXPECT_EQ(CardGet::CountColor(90, 100), u"ff0000");
  EXPECT_EQ(CardGet::CountColor(89, 100), u"ffffff");
}

class CardsRevealTest : public CardsFixture {
 protected:
  CardGet* reveal() { return cm()->GetCtrl<CardGet>(eCtrl::PopupCardGet); }
  bool HintShown() { return reveal()->m_trmSkipText->IsActive(); }
  // Game seconds until the close hint shows.
  float SecondsToHint() {
    float t = 0;
    while (!HintShown() && t < 20) {
      tw.RunFrame();
      t += 1.0f / 60.0f;
    }
    return t;
  }
  static CPlayerList List(const std::vector<CardRow>& cards) {
    nlohmann::json reply = {{"PlayerList", CardsFixtureRows(cards)}};
    return CPlayerList(reply);
  }
};

TEST_F(CardsRevealTest, AListOfThreeShowsOneAfterAnother) {
  Login({{6001}, {6002}, {6003}});
  ASSERT_NE(reveal(), nullptr);
  const int listed = static_cast<int>(club()->m_cMyPlayerList.cPlayer.size());
  reveal()->SetPopup(List({{6001, 1000, 2}, {6002, 1000, 1}, {6003, 1000, 3}}));
  tw.RunFrame();
  EXPECT_TRUE(reveal()->IsShown());
  // The first: opening 1.5 s, steps 0.5 + 1 s (grade C), hint after 1 s.
  EXPECT_NEAR(SecondsToHint(), 4.0f, 0.1f);
  const std::string count = Utf8(reveal()->m_lblCount->text);
  EXPECT_NE(count.find(std::to_string(listed - 2)), std::string::npos) << count;
  EXPECT_EQ(reveal()->m_player.GetInt(eKVTMSGPlayer::ID), 6001);
  reveal()->OnClickExit();
  tw.RunFrame();
  EXPECT_FALSE(HintShown());
  // The second: no opening; grade D is one step of 1 s, hint after 1 s.
  EXPECT_NEAR(SecondsToHint(), 2.0f, 0.1f);
  EXPECT_EQ(reveal()->m_player.GetInt(eKVTMSGPlayer::ID), 6002);
  EXPECT_NE(Utf8(reveal()->m_lblCount->text).find(std::to_string(listed - 1)), std::string::npos);
  reveal()->OnClickExit();
  tw.RunFrame();
  SecondsToHint();
  EXPECT_EQ(reveal()->m_player.GetInt(eKVTMSGPlayer::ID), 6003);
  EXPECT_TRUE(Kavetor::KVTAudioManager::inst()->IsBGMMuted());
  reveal()->OnClickExit();
  tw.RunFrame();
  EXPECT_FALSE(reveal()->IsShown());
  EXPECT_FALSE(Kavetor::KVTAudioManager::inst()->IsBGMMuted()) << "music back after the last card";
}

TEST_F(CardsRevealTest, SkipTimingsAndATapBeforeTheHint) {
  Login({{6101}});
  CPlayerList one = List({{6101, 1000, 3}});
  reveal()->SetPopupByReinforced(*one.cPlayer.front());
  tw.RunFrames(5);
  reveal()->OnClickExit();  // before the hint: nothing
  tw.RunFrame();
  EXPECT_TRUE(reveal()->IsShown());
  // Three steps of 0.2 s, then the hint after 1 s.
  EXPECT_NEAR(SecondsToHint() + 6.0f / 60.0f, 1.6f, 0.1f);
  EXPECT_EQ(server.Count("MissionTutorialClear"), 0u) << "a reinforce reports no new card";
}

TEST_F(CardsRevealTest, ASecondOpeningReplacesTheRunningOne) {
  Login({{6201}});
  CPlayerList first = List({{6201, 1000, 6}});
  CPlayerList second = List({{6202, 1000, 1}});
  reveal()->SetPopup(*first.cPlayer.front(), true);
  tw.RunFrames(10);
  reveal()->SetPopup(*second.cPlayer.front(), true);
  // One step of 0.2 s and the hint 1 s after: the first presentation no longer runs.
  EXPECT_NEAR(SecondsToHint(), 1.2f, 0.1f);
  EXPECT_EQ(reveal()->m_player.GetInt(eKVTMSGPlayer::ID), 6202);
  reveal()->OnClickExit();
  tw.RunFrames(2);
  EXPECT_FALSE(reveal()->IsShown());
}

TEST_F(CardsRevealTest, AnEmptyListOpensNothing) {
  Login({{6301}});
  reveal()->SetPopup(CPlayerList{});
  tw.RunFrames(2);
  EXPECT_FALSE(reveal()->IsShown());
}

}  // namespace
}  // namespace kvt::test
