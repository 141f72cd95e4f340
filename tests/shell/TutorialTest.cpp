// The tutorial: the basic tour across the screens, the short stages that their screens (and
// screen modes) enter once, the help replay, the step control's taps and time-outs, and the
// progress kept in "Tutorial.inl" across a restart.
#include <gtest/gtest.h>

#include <string>

#include "cards/KVTPanelPlayer.h"
#include "club/KVTPanelSquad.h"
#include "shell/TutorialGame.h"

namespace kvt::test {
namespace {

using P = eKVTPanel;
using S = eTutorialStage;

std::string BasicStep(int step) { return KVTTutorialManager::GetStepName(S::Basic, step); }

class Tutorial : public ::testing::Test {
 protected:
  TutorialGame game;
  KVTTutorialManager* tm() { return game.tm(); }

  // The first home arrival starts the tour; then the tour is taken to `step`, shown on `screen`
  // (the steps in between are passed with AddStep, as the screens report them).
  void ReachBasicStep(int step, P screen) {
    game.Enter(P::Home);
    ASSERT_TRUE(tm()->IsProgress(S::Basic));
    ASSERT_EQ(game.ShownStep(), "eStep1");
    if (screen != P::Home) game.Enter(screen);
    while (tm()->m_tutorialStep < step) {
      tm()->AddStep();
      game.tw.RunFrame();
    }
    game.tw.RunFrame();
    ASSERT_EQ(game.ShownStep(), BasicStep(step));
  }
  // Basic cleared: the home arrival starts the stage watcher instead.
  void StartWatcher() {
    tm()->StageClear[0] = 1;
    game.Enter(P::Home);
    ASSERT_TRUE(tm()->IsWatching());
  }
};

TEST_F(Tutorial, StepNamesFollowTheStageEnumerations) {
  EXPECT_EQ(KVTTutorialManager::GetCount(S::Basic), 40);
  EXPECT_EQ(BasicStep(21), "eStep22");
  EXPECT_EQ(BasicStep(22), "eStep26");  // no steps 23 to 25
  EXPECT_EQ(BasicStep(39), "eStepEnd");
  EXPECT_EQ(BasicStep(100), "100");
  EXPECT_EQ(KVTTutorialManager::GetStepName(S::MatchTournament, 0), "eStepMatchWorldTournament1");
  EXPECT_EQ(KVTTutorialManager::GetStepName(S::PlayerEXP, 1), "eStepSubEnd");
  EXPECT_EQ(KVTTutorialManager::GetCount(S::Player), 13);
  EXPECT_EQ(KVTTutorialManager::GetCount(S::eNum), 0);
  EXPECT_EQ(KVTTutorialManager::GetCount(static_cast<S>(-1)), 0);
}

TEST_F(Tutorial, NoStageRunsUntilTheHomeScreenStartsOne) {
  EXPECT_EQ(tm()->m_tutorialStep, 100);
  tm()->AddStep();  // a screen reporting a step with no tutorial running
  EXPECT_EQ(tm()->m_tutorialStep, 100);
  EXPECT_FALSE(tm()->IsProgress(S::Basic));
  EXPECT_EQ(game.ShownStep(), "");
}

// ---------------------------------------------------------------- the basic tour

struct TourCase {
  const char* name;
  int step;     // the step shown before the change
  P from, to;   // the screen change
  int after;    // the step afterwards
};

class TourChange : public Tutorial, public ::testing::WithParamInterface<TourCase> {};

TEST_P(TourChange, AdvancesOnAScreenChangeExceptLeavingTheMatch) {
  const TourCase& c = GetParam();
  ReachBasicStep(c.step, c.from);
  game.Enter(c.to);
  game.tw.RunFrame();
  EXPECT_EQ(tm()->m_tutorialStep, c.after);
  EXPECT_TRUE(tm()->IsProgress(S::Basic));
  if (c.after == c.step) {
    EXPECT_EQ(game.ShownStep(), BasicStep(c.step));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TourChange,
    ::testing::Values(TourCase{"HomeToClub", 0, P::Home, P::ClubManage, 1},
                      TourCase{"ClubBackHome", 6, P::ClubManage, P::Home, 7},
                      TourCase{"ArcadeToPreMatch", 21, P::MatchArcade, P::LivePrevious, 22},
                      TourCase{"MatchToReward", 25, P::Live, P::LiveReward, 25},
                      TourCase{"MatchToHome", 25, P::Live, P::Home, 25}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Tutorial, AStepOfAnotherScreenWaitsForItsScreen) {
  ReachBasicStep(3, P::Home);  // eStep4 on the home screen; eStep5 belongs to the club screen
  tm()->AddStep();
  game.tw.RunFrames(3);
  EXPECT_EQ(tm()->m_tutorialStep, 4);
  EXPECT_EQ(game.ShownStep(), "");
  game.Enter(P::ClubManage);  // the step was not shown: the change only shows it
  EXPECT_EQ(tm()->m_tutorialStep, 4);
  EXPECT_EQ(game.ShownStep(), "eStep5");
}

TEST_F(Tutorial, TheLastStepEndsTheTourAndStartsTheWatcher) {
  ReachBasicStep(39, P::Home);
  game.WaitForText();
  ASSERT_TRUE(game.TapStep("btnNext"));
  game.tw.RunFrame();
  EXPECT_EQ(tm()->StageClear[0], 1);
  EXPECT_EQ(tm()->m_tutorialState, eTutorialState::eStateReady);
  EXPECT_TRUE(tm()->IsWatching());
  EXPECT_EQ(game.FileText(), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n");
}

TEST_F(Tutorial, LeavingTheTourGoesHomeAndClearsTheBasicStage) {
  ReachBasicStep(4, P::ClubManage);
  game.WaitForText();
  ASSERT_TRUE(game.TapStep("btnSkip"));  // the basic steps' skip: OnClickBaseSkip
  game.tw.RunFrame();
  EXPECT_EQ(game.pm()->GetCurPanel(), P::Home);
  EXPECT_EQ(tm()->StageClear[0], 1);
  EXPECT_FALSE(tm()->IsProgress(S::Basic));
  EXPECT_TRUE(tm()->IsWatching());  // the tour's own end started it
  EXPECT_EQ(game.ShownStep(), "");
}

// ---------------------------------------------------------------- the step control

TEST_F(Tutorial, ATimeoutStepGoesOnByItselfAndNeverShowsItsTapArea) {
  ReachBasicStep(1, P::Home);  // eStep2 waits 5 s
  const double shown = game.tw->time().time;
  game.tw.RunSeconds(4.8f);
  EXPECT_EQ(tm()->m_tutorialStep, 1);
  EXPECT_FALSE(game.tw.Find(std::string(TutorialGame::kControl) + "eStep2/objClickNext")->IsActive());
  game.tw.RunSeconds(0.4f);
  EXPECT_EQ(tm()->m_tutorialStep, 2);
  EXPECT_GE(game.tw->time().time - shown, 5.0);
}

TEST_F(Tutorial, TheButtonsWaitForTheTextAndTwoQuickTapsAdvanceOnce) {
  ReachBasicStep(0, P::Home);
  EXPECT_FALSE(engine::ui::InputRouter::Tap(std::string(TutorialGame::kControl) + "eStep1/btnNext"));
  game.WaitForText();
  EXPECT_EQ(game.tw.ReadLabel(std::string(TutorialGame::kControl) + "eStep1/lblText"),
            game.dm()->GetString(u"tutorial", u"eStep1"));
  auto* control = game.cm()->GetCtrl<KVTCtrlPopupTutorial>(eCtrl::PopupTutorial);
  control->OnClickAddStep();
  control->OnClickAddStep();  // within 0.3 s of the first
  EXPECT_EQ(tm()->m_tutorialStep, 1);
}

TEST_F(Tutorial, TheBackKeyIsHeldWhileAStepIsShown) {
  ReachBasicStep(4, P::ClubManage);
  game.tw.PressBack();
  game.tw.RunFrame();
  EXPECT_EQ(game.pm()->GetCurPanel(), P::ClubManage);
}

// ---------------------------------------------------------------- short stages

struct SubCase {
  const char* name;
  P screen;
  int mode;  // the squad or player-card screen's mode
  S stage;
  const char* first;
};

class SubStage : public Tutorial, public ::testing::WithParamInterface<SubCase> {
 protected:
  void SetMode(const SubCase& c) {
    if (auto* squad = game.pm()->GetPanel<KVTPanelSquad>(P::Squad)) squad->m_curMode = c.screen == P::Squad ? c.mode : 0;
    if (auto* player = game.pm()->GetPanel<KVTPanelPlayer>(P::Player))
      player->m_curMode = static_cast<KVTPanelPlayer::eMode>(c.screen == P::Player ? c.mode : 0);
  }
};

TEST_P(SubStage, EnteredOnceByItsScreenThenOnlyByTheHelpButton) {
  const SubCase& c = GetParam();
  StartWatcher();
  // The squad screen opens on its lineup; its views are reached from there, once the lineup's
  // own stage is behind. The other screens are entered in their mode.
  const bool squadView = c.screen == P::Squad && c.mode != 0;
  // The card screen opens in its Base mode; its growth modes are entered once it is shown.
  const bool cardMode = c.screen == P::Player && c.mode != 0;
  if (squadView) tm()->StageClear[static_cast<size_t>(S::Squad)] = 1;
  if (cardMode) tm()->StageClear[static_cast<size_t>(S::Player)] = 1;
  if (!squadView && !cardMode) SetMode(c);
  game.Enter(c.screen);
  if (squadView || cardMode) SetMode(c);
  game.tw.RunFrames(2);
  EXPECT_TRUE(tm()->IsProgress(c.stage));
  EXPECT_EQ(tm()->m_tutorialStage, c.stage);
  EXPECT_EQ(game.ShownStep(), c.first);
  EXPECT_FALSE(tm()->IsProgress(S::Basic));

  game.WaitForText();
  ASSERT_TRUE(game.TapStep("btnSkip"));
  EXPECT_EQ(tm()->StageClear[static_cast<size_t>(c.stage)], 1);
  EXPECT_EQ(game.ShownStep(), "");

  game.Enter(P::Home);
  game.Enter(c.screen);
  game.tw.RunFrames(2);
  EXPECT_EQ(tm()->m_tutorialState, eTutorialState::eStateReady);
  EXPECT_EQ(game.ShownStep(), "");

  game.pm()->OnClickHelp(static_cast<int>(c.stage));
  game.tw.RunFrame();
  EXPECT_EQ(tm()->m_tutorialStage, c.stage);
  EXPECT_EQ(game.ShownStep(), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SubStage,
    ::testing::Values(SubCase{"Club", P::ClubManage, 0, S::Club, "eStepClub1"},
                      SubCase{"SquadLineup", P::Squad, 0, S::Squad, "eStepSquad1"},
                      SubCase{"SquadTactics", P::Squad, 1, S::SquadTactice, "eStepSquadTactice1"},
                      SubCase{"SquadSetPieces", P::Squad, 2, S::SquadSetPiece, "eStepSquadSetPiece1"},
                      SubCase{"Arcade", P::MatchArcade, 0, S::MatchArcade, "eStepMatchArcade1"},
                      SubCase{"Tournament", P::MatchTournament, 0, S::MatchTournament, "eStepMatchWorldTournament1"},
                      SubCase{"Infinity", P::MatchInfinity, 0, S::Matchinfinity, "eStepMatchInfinity1"},
                      SubCase{"PlayerBase", P::Player, 0, S::Player, "eStepPlayer1"},
                      SubCase{"PlayerEnhance", P::Player, 2, S::PlayerEnchance, "eStepPlayerEnchance1"},
                      SubCase{"PlayerExp", P::Player, 5, S::PlayerEXP, "eStepPlayerEXP1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Tutorial, TheSquadModesEnterTheirStagesInTurn) {
  StartWatcher();
  auto* squad = game.pm()->GetPanel<KVTPanelSquad>(P::Squad);
  game.Enter(P::Squad);
  EXPECT_EQ(tm()->m_tutorialStage, S::Squad);
  tm()->Skip();
  squad->OnClickSetPieces();  // mode 2, on the same screen
  game.tw.RunFrames(2);
  EXPECT_EQ(tm()->m_tutorialStage, S::SquadSetPiece);
  EXPECT_EQ(game.ShownStep(), "eStepSquadSetPiece1");
  tm()->Skip();
  squad->m_curMode = 1;
  game.tw.RunFrames(2);
  EXPECT_EQ(tm()->m_tutorialStage, S::SquadTactice);
  tm()->Skip();
  squad->m_curMode = 0;
  game.tw.RunFrames(2);
  EXPECT_EQ(tm()->m_tutorialState, eTutorialState::eStateReady);
  EXPECT_EQ(game.FileText(), "1,0,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,\n");
}

TEST_F(Tutorial, AStageRunsItsStepsByTapsToItsSharedLastStep) {
  StartWatcher();
  game.Enter(P::MatchArcade);
  for (const char* step : {"eStepMatchArcade1", "eStepMatchArcade2", "eStepMatchArcade3", "eStepSubEnd"}) {
    game.tw.RunFrame();
    ASSERT_EQ(game.ShownStep(), step);
    game.WaitForText();
    ASSERT_TRUE(game.TapStep("objClickNext"));
  }
  game.tw.RunFrame();
  EXPECT_EQ(tm()->StageClear[static_cast<size_t>(S::MatchArcade)], 1);
  EXPECT_EQ(tm()->m_tutorialState, eTutorialState::eStateReady);
}

TEST_F(Tutorial, AHelpReplayIsRefusedWhileAStageRuns) {
  StartWatcher();
  game.Enter(P::ClubManage);
  game.pm()->OnClickHelp(static_cast<int>(S::Player));
  game.tw.RunFrame();
  EXPECT_EQ(tm()->m_tutorialStage, S::Club);
  EXPECT_EQ(game.ShownStep(), "eStepClub1");
}

TEST_F(Tutorial, TheLastStageClearsTheTutorialOnce) {
  tm()->StageClear.fill(1);
  tm()->StageClear[static_cast<size_t>(S::Club)] = 0;
  game.Enter(P::Home);
  game.Enter(P::ClubManage);
  ASSERT_EQ(tm()->m_tutorialStage, S::Club);
  tm()->Skip();
  game.tw.RunFrame();
  EXPECT_EQ(tm()->m_tutorialState, eTutorialState::eStateComplete);
  EXPECT_FALSE(tm()->IsWatching());
  EXPECT_EQ(game.FileText(), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\n");
  EXPECT_FALSE(tm()->StartTutorial());  // complete: nothing starts again
  EXPECT_FALSE(tm()->IsWatching());
}

// ---------------------------------------------------------------- progress across a restart

TEST(TutorialRestart, ProgressSurvivesThroughTheTutorialFile) {
  std::string saved;
  {
    TutorialGame first;
    first.Enter(P::Home);  // the tour starts
    first.WaitForText();
    ASSERT_TRUE(first.TapStep("btnSkip"));  // leaves it: Basic cleared
    first.tw.RunFrame();
    first.Enter(P::MatchArcade);
    ASSERT_EQ(first.tm()->m_tutorialStage, S::MatchArcade);
    first.tm()->Skip();
    saved = first.FileText();
  }
  EXPECT_EQ(saved, "1,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,\n");

  TutorialGame second(saved);
  EXPECT_EQ(second.tm()->StageClear[0], 1);
  second.Enter(P::Home);  // no tour: the watcher
  EXPECT_FALSE(second.tm()->IsProgress(S::Basic));
  second.Enter(P::MatchArcade);
  second.tw.RunFrames(2);
  EXPECT_EQ(second.ShownStep(), "");
  second.Enter(P::ClubManage);
  EXPECT_EQ(second.tm()->m_tutorialStage, S::Club);
  EXPECT_EQ(second.ShownStep(), "eStepClub1");
}

}  // namespace
}  // namespace kvt::test
