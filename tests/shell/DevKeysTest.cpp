// The data manager's developer aids: the function keys act only in a development build, one
// key of F2 to F12 per frame (F1 beside them), a table re-read replaces its tables whole or
// keeps the old ones, and the overlay lines follow the build settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "live/KVTLiveTeam.h"
#include "shell/TutorialGame.h"

namespace kvt::test {
namespace {

using engine::KeyCode;
using P = eKVTPanel;

// Presses developer keys in a complete tutorial game and judges them by their traces: the stage
// flags, the language, the current screen, the tables and the log. Each game is built as a release
// or a development build by the second argument of TutorialGame, and keys given in one Press count
// as pressed in the same frame. Most tests first mark the tutorial as cleared, so that the home
// screen starts no tour. Table tests swap the text of an asset before the key makes the data
// manager read it again. The overlay tests press nothing and read the labels drawn after some
// frames.
bool AllStages(const KVTTutorialManager* tm, int value) {
  for (int v : tm->StageClear)
    if (v != value) return false;
  return true;
}

struct KeyCase {
  const char* name;
  KeyCode key;
  // Tells whether the key did its work. It must be false for a game in which the key did nothing,
  // because the release build is checked with the same function.
  std::function<bool(TutorialGame&)> acted;
};

// The opponent team is static and outlives a game, so it is cleared on both sides of each case;
// otherwise one case could hand its team to the next.
class DevKey : public ::testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override { KVTLiveTeam::m_OpponentTeam.reset(); }
  void TearDown() override { KVTLiveTeam::m_OpponentTeam.reset(); }
  // A game whose tutorial is cleared, on the home screen.
  static void Prepare(TutorialGame& game) {
    // Set before entering home, where an uncleared tutorial would start its tour. It also gives F2
    // something to reset: its check looks for flags of 0.
    game.tm()->StageClear.fill(1);
    game.Enter(P::Home);
  }
};

// The release game lives in its own block and is gone before the development game is built. Its
// log capture starts after the preparation, so a "Func F" line could come only from the key.
TEST_P(DevKey, DeadInAReleaseBuildWorkingInADevelopmentBuild) {
  const KeyCase& c = GetParam();
  {
    TutorialGame release(std::nullopt, false);
    Prepare(release);
    LogCapture log;
    release.Press({c.key});
    release.tw.RunFrame();
    EXPECT_FALSE(c.acted(release)) << "release build";
    EXPECT_FALSE(log.Contains("Func F")) << log.Dump();
  }
  TutorialGame develop(std::nullopt, true);
  Prepare(develop);
  develop.Press({c.key});
  develop.tw.RunFrame();
  EXPECT_TRUE(c.acted(develop)) << "development build";
}

// Every row starts from the same prepared game. F4, for example, moves one language on from KOR,
// which is ENG.
INSTANTIATE_TEST_SUITE_P(
    Table, DevKey,
    ::testing::Values(
        KeyCase{"F2ResetsTheTutorial", KeyCode::F2, [](TutorialGame& g) { return AllStages(g.tm(), 0); }},
        KeyCase{"F4NextLanguage", KeyCode::F4,
                [](TutorialGame&) { return KVTDataManager::m_eCurrentLang == eDataString::ENG; }},
        KeyCase{"F9RewardDebug", KeyCode::F9, [](TutorialGame&) { return KVTDataManager::bIsRewardDebug; }},
        KeyCase{"F11RewardScreen", KeyCode::F11,
                [](TutorialGame& g) { return g.pm()->GetCurPanel() == P::LiveReward; }}),
    [](const auto& row) { return std::string(row.param.name); });

class DevKeys : public ::testing::Test {
 protected:
  // Declared before the log, so the game is already built when the capture starts.
  TutorialGame game{std::nullopt, true};
  LogCapture log;
  void SetUp() override {
    game.tm()->StageClear.fill(1);
    game.Enter(P::Home);
  }
};

TEST_F(DevKeys, F2AndF4InOneFrameRunOnlyF2) {
  // F4 is named first and still loses: the order in the list does not count, the keys have a fixed
  // rank.
  game.Press({KeyCode::F4, KeyCode::F2});
  EXPECT_TRUE(AllStages(game.tm(), 0));
  EXPECT_EQ(KVTDataManager::m_eCurrentLang, eDataString::KOR);
  EXPECT_TRUE(log.Contains("Func F2 : Tutorial Init"));
  EXPECT_FALSE(log.Contains("Change Language"));
  // The flags in memory are 0 by now while the file still holds the cleared stages.
  EXPECT_EQ(game.FileText(), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\n");  // F2 writes no file
}

TEST_F(DevKeys, F1AndF3InOneFrameBothAct) {
  // One stage is opened again, so that F1 has something to skip and its effect shows.
  game.tm()->StageClear[0] = 0;
  game.Press({KeyCode::F1, KeyCode::F3});
  EXPECT_EQ(game.tm()->StageClear[0], 1);
  EXPECT_TRUE(log.Contains("Func F1 : Skip Tutorial"));
  EXPECT_TRUE(log.Contains("Func F3 : Reload Uniform & Emblem List"));
}

// There are ten languages. The ninth press reaches the last one, ITA, and the tenth wraps round to
// KOR.
TEST_F(DevKeys, TenPressesOfF4ComeBackToTheStartLanguage) {
  for (int i = 0; i < 9; ++i) game.Press({KeyCode::F4});
  EXPECT_EQ(KVTDataManager::m_eCurrentLang, eDataString::ITA);
  EXPECT_TRUE(log.Contains("Change Language : ITA"));
  game.Press({KeyCode::F4});
  EXPECT_EQ(KVTDataManager::m_eCurrentLang, eDataString::KOR);
  EXPECT_TRUE(log.Contains("Change Language : KOR"));
}

// A count of 1 shows that the old sets are gone and not merged with the new row. Index 1 of the
// parts is the column Parts1, hence 103.
TEST_F(DevKeys, F3ReplacesTheThreeTablesWhole) {
  game.tw->assets().SetText("UniformSet",
                            "Index\tType\tParts0\tParts1\tParts2\tParts3\tReleaseTitle\tScript\tSubTitle\tSubScript\tDebugDesc\n"
                            "9007\t0\t2\t103\t204\t305\tNull\tNull\tNull\tNull\tonly set\n");
  game.Press({KeyCode::F3});
  EXPECT_EQ(game.dm()->m_mapUniformSet.Count(), 1);
  EXPECT_EQ(game.dm()->GetUniformSet(9007).iPartsIndex[1], 103);
}

// A repeated key in the second table, or a missing asset: all three tables as they were.
TEST_F(DevKeys, AFailedF3ReReadKeepsTheOldTablesWhole) {
  KVTDataManager* dm = game.dm();
  const int sets = dm->m_mapUniformSet.Count();
  const int parts = dm->m_mapUniformParts.Count();
  const int emblems = dm->m_mapEmblem.Count();
  // With a single old row, a table replaced by the one-row text below would have the same count
  // and go unnoticed.
  ASSERT_GT(sets, 1);
  ASSERT_GT(parts, 1);
  // A copy, so it keeps the old name whatever the key does to the table.
  const auto firstPart = dm->GetUniformParts(1).szSpriteName;
  // This table is good by itself. It is here to show that a failure in the next one also takes
  // back a table that was read without error.
  game.tw->assets().SetText("UniformSet",
                            "Index\tType\tParts0\tParts1\tParts2\tParts3\tReleaseTitle\tScript\tSubTitle\tSubScript\tDebugDesc\n"
                            "9007\t0\t2\t103\t204\t305\tNull\tNull\tNull\tNull\tonly set\n");
  // Index 1 appears twice, which makes the whole re-read fail. Neither A nor B may become the name
  // of part 1.
  game.tw->assets().SetText("UniformParts",
                            "Index\tSpriteName\tMaterialIndex\tColorIndex\tDebugDesc\n"
                            "1\tA\t0\t0\ta\n"
                            "1\tB\t0\t0\tb\n");
  game.Press({KeyCode::F3});
  EXPECT_EQ(dm->m_mapUniformSet.Count(), sets);
  EXPECT_EQ(dm->m_mapUniformParts.Count(), parts);
  EXPECT_EQ(dm->m_mapEmblem.Count(), emblems);
  EXPECT_EQ(dm->GetUniformParts(1).szSpriteName, firstPart);
  // A set that is not in the table is answered with an index of 0.
  EXPECT_EQ(dm->GetUniformSet(9007).iIndex, 0);  // the new first table did not stay either
}

TEST_F(DevKeys, AFailedF5ReReadKeepsTheOldStrings) {
  const std::u16string before = game.dm()->GetString(u"tutorial", u"eStep1");
  // An empty text could also stand for a missing string, and the comparison after the key would
  // then prove little.
  ASSERT_FALSE(before.empty());
  // The same category and key come twice, so the table is refused and neither A nor B replaces the
  // text.
  game.tw->assets().SetText("String", "Category\tKey\tKOR\tENG\ntutorial\teStep1\tA\tA\ntutorial\teStep1\tB\tB\n");
  game.Press({KeyCode::F5});
  EXPECT_EQ(game.dm()->GetString(u"tutorial", u"eStep1"), before);
  // The line is logged although the old strings stay, so it tells that F5 was handled, not that
  // the re-read succeeded.
  EXPECT_TRUE(log.Contains("Reload String!!"));
}


// ---------------------------------------------------------------- overlay

struct OverlayCase {
  const char* name;
  // The two settings are independent: develop adds the debug line, and a server that is not live
  // adds the server line and the time label.
  bool develop, live;
  std::vector<std::u16string> texts;  // the time label aside
};

class Overlay : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(Overlay, LinesFollowTheBuildSettings) {
  const OverlayCase& c = GetParam();
  TutorialGame game(std::nullopt, c.develop);
  // The kind of build is fixed when the game is made, but this setting is changed on the running
  // data manager and must be set before the frames that draw the labels.
  game.dm()->Build_IsLiveServer = c.live;
  game.tw.RunSeconds(1.5f);
  const auto& labels = game.tw->overlay().Labels();
  std::vector<std::u16string> texts;
  for (const auto& l : labels) texts.push_back(l.text);
  // The time label comes last and only off the live server. Just its first three characters are
  // compared, because the digits after 1.5 depend on the frame steps. It is then removed, so that
  // the fixed lines can be compared as a whole and in order.
  if (!c.live) {
    ASSERT_FALSE(texts.empty());
    const engine::OverlayLabel& time = labels.back();
    EXPECT_EQ(time.rect.y, 100);
    EXPECT_EQ(time.text.substr(0, 3), u"1.5");
    texts.pop_back();
  }
  EXPECT_EQ(texts, c.texts);
}

// The rows are the four combinations of the two settings. A live release build must draw nothing
// at all.
INSTANTIATE_TEST_SUITE_P(Table, Overlay,
                         ::testing::Values(OverlayCase{"LiveRelease", false, true, {}},
                                           OverlayCase{"LiveDevelop", true, true, {u"DEBUG MODE"}},
                                           OverlayCase{"TestRelease", false, false, {u"QA SERVER"}},
                                           OverlayCase{"TestDevelop", true, false, {u"DEBUG MODE", u"QA SERVER"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// The tutorial is left uncleared here, so entering home starts the tour. The live setting removes
// the server and time lines, and the one label left shows the step in place of DEBUG MODE.
TEST(OverlayLine, TheDebugLineNamesTheTutorialStep) {
  TutorialGame game(std::nullopt, true);
  game.dm()->Build_IsLiveServer = true;
  game.Enter(P::Home);  // the tour shows eStep1
  game.tw.RunFrame();
  ASSERT_EQ(game.tw->overlay().Labels().size(), 1u);
  EXPECT_EQ(game.tw->overlay().Labels()[0].text, u"eStep1 : true");
}

}  // namespace
}  // namespace kvt::test
