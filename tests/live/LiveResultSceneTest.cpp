// The result popup over the local test server: the chain of four reports, what the user sees,
// the failures that stop it, and the resume file around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TalvoquornTest.h"
#include "data/KVTFile.h"
#include "club/KVTCtrlAbiltySlider.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlField.h"
#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlPopupBuffDisplay.h"
#include "engine/ui/ProgressBar.h"
#include "live/BuffRecorder.h"
#include "live/KVTCtrlPopupLiveResult.h"
#include "live/KVTLiveFields.h"
#include "live/KVTCtrlGoalPlayer.h"
#include "live/KVTCtrlPopupScorer.h"
#include "live/KVTCtrlStatisticSlider.h"
#include "live/KVTLivePlayer.h"
#include "live/KVTCurrentMatchFile.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/KVTPanelLiveReward.h"
#include "live/LiveFixture.h"
#include "live/LiveServerFixture.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LiveResult : public LiveServerFixture {
 protected:
  // The client closed and started again on the same data folder, against the same server.
  void Restart() {
    TalvoquornTest_Reset();
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    KVTWebServer::m_nMatchResultID = -1;
    tw.Restart();
    StartClient();
    kvt::live::BuildLive(tw.world());
    tw.RunFrame();
  }
  // The warnings offering an interrupted match so far.
  size_t RecoveryWarnings() {
    const std::string want = "Warning handle 10: " + Utf8(dm()->GetPopupMessage(u"matchRecovery"));
    return static_cast<size_t>(std::ranges::count(Popups(), want));
  }

  KVTCtrlPopupLiveResult* popup() { return cm()->GetCtrl<KVTCtrlPopupLiveResult>(eCtrl::PopupLiveResult); }
  bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->IsActive(); }
  bool NextShown() { return Shown(popup()->m_btnButtons[1]); }
  bool ConfirmShown() { return Shown(popup()->m_btnButtons[2]); }
  std::string FileText() {
    std::ifstream in(tw.dataDir() / "currentMatch.inl");
    std::string line;
    std::getline(in, line);
    return line;
  }
  json Data(const std::string& kind, size_t n = 0) {
    const auto got = server.Received(kind);
    if (got.size() <= n || !got[n].data) return json();
    return json::parse(*got[n].data);
  }

  // A match that ended in this run without the engine: a friendly against club 555 with the
  // given score (user first) and match-result id 4501.
  void Ended(int mine, int theirs) {
    KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
    opp.eMatchType = eKVTMatchType::Friendly;
    opp.iClubID = 555;
    opp.szName = u"Rivals";
    opp.iEmblem = 1203;
    KVTLiveState::m_State = sGameState{};
    KVTLiveState::m_State.iScore[1] = mine;
    KVTLiveState::m_State.iScore[0] = theirs;
    KVTWebServer::m_nMatchResultID = 4501;
  }
  // Begins a friendly against club 555 (`rival`) with cards 500 on of 50 in every ability, gives
  // the engine `script` and starts the match from the screen before it.
  template <size_t N>
  void StartScripted(const TalvoquornKeyframe (&script)[N], const std::u16string& rival = u"Rivals") {
    CPlayerList players;
    players.cPlayer = Side(500, All(50));
    KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
    ASSERT_NE(host, nullptr);
    host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, CMatchAddStatsList{}, Club(555, rival, 60), players));
    ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LivePrevious; }));
    TalvoquornTest_SetScript(script, static_cast<int>(N));
    ASSERT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LivePrevious) != nullptr; }));
    tw.RunFrame();
    auto* previous = dynamic_cast<KVTPanelLivePrevious*>(pm()->GetPanel(eKVTPanel::LivePrevious));
    ASSERT_NE(previous, nullptr);
    previous->OnClickStart();
  }
  // Runs until the chain has finished or stopped.
  bool RunChain() {
    return RunScaled(60, 10, [&] { return NextShown() || ConfirmShown(); });
  }
  static std::string Head(int mine, int theirs) {
    return "4501,2,555,Rivals,1203,0," + std::to_string(theirs) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0," +
           std::to_string(mine) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0";
  }
  static json Steps(int mine, int theirs, int time) {
    return {{"MatchResultID", 4501}, {"MatchType", 2},   {"MatchClubID", 555},
            {"HomeScore", mine},     {"AwayScore", theirs}, {"MatchResultTime", time}};
  }
};

// The whole road: a match begun through the live-match manager, played by the engine's script
// to GameOver, reported step by step, and a draw's way back to the screen it was begun from.
TEST_F(LiveResult, AScriptedDrawIsReportedStepByStepAndGoesBack) {
  Ready();
  const TalvoquornKeyframe script[] = {
      {0.0f, 0, 0, 0, -1, -1, 3}, {1.0f, 1, 0, 1, -1, -1, 3},  {3.0f, 2, 12, 0, 20, 22, 3},
      {4.0f, 1, 12, 30, -1, -1, 3}, {6.0f, 2, 30, 0, 5, 7, 3}, {7.0f, 1, 30, 30, -1, -1, 3},
      {9.0f, 3, 90, 0, -1, -1, 3},
  };
  ASSERT_NO_FATAL_FAILURE(StartScripted(script, u"Rivals, Of The Test"));
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Live; }));
  for (int frame = 0; frame < 3000 && !KVTLiveState::m_bEndMatch; ++frame) tw.RunFrame();
  ASSERT_TRUE(KVTLiveState::m_bEndMatch);
  ASSERT_EQ(KVTLiveState::m_State.iScore[1], 1);
  ASSERT_EQ(KVTLiveState::m_State.iScore[0], 1);
  // Who stood on the pitch and scored: the user's models 0, 5 and 20 (the opponent's) played.
  // The models kept their own marks over the match; the report is checked on a chosen set.
  auto& models = live()->m_cLiveInfo.allPlayerModel;
  for (auto& model : models) {
    model->m_bIsPlayed = false;
    model->m_iGoals = model->m_iAssists = 0;
  }
  for (int k : {0, 5, 20}) models[static_cast<size_t>(k)]->m_bIsPlayed = true;
  models[0]->m_iPlayerID = 7000;
  models[5]->m_iPlayerID = 7005;
  models[5]->m_iGoals = 1;
  models[0]->m_iAssists = 1;

  popup()->SetPopup(0);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupLiveResult));
  // The name is cut at its comma; the script's possession is 50 : 50.
  EXPECT_EQ(FileText(), "4501,2,555,Rivals,0,2,1,1,1,0,0,0,0,50,0,0,0,0,0,0,0,1,1,1,0,0,0,0,50,0,0,0,0,0,0,0,"
                        "7000,0,1,7005,1,0");
  ASSERT_TRUE(RunChain());
  EXPECT_TRUE(NextShown());
  EXPECT_EQ(Data("MatchResult"), json({{"MatchResultID", 4501}, {"MatchType", 2}, {"MatchClubID", 555},
                                       {"HomeScore", 1}, {"AwayScore", 1}, {"RecordCount", 2},
                                       {"RecordPlayerID0", 7000}, {"RecordGoal0", 0}, {"RecordAssist0", 1},
                                       {"RecordPlayerID1", 7005}, {"RecordGoal1", 1}, {"RecordAssist1", 0}}));
  // The next three carry the time of the result reply (321).
  for (const char* kind : {"MatchResultClubExp", "MatchResultPlayerExp", "MatchResultRewardList"}) {
    EXPECT_EQ(server.Count(kind), 1u) << kind;
    EXPECT_EQ(Data(kind), Steps(1, 1, 321)) << kind;
  }
  EXPECT_EQ(popup()->m_lblScore->text, u"1:1");
  EXPECT_EQ(popup()->m_lblTeamName[1]->text, u"Rivals, Of The Test");
  EXPECT_FALSE(Shown(popup()->m_sprWinner));
  EXPECT_EQ(popup()->m_resulBar[0]->m_lblStats[0]->text, u"1");  // shots: one per scripted goal
  EXPECT_EQ(popup()->m_resulBar[2]->m_lblStats[0]->text, u"51%");  // the user's possession plus 1
  EXPECT_EQ(popup()->m_resulBar[2]->m_lblStats[1]->text, u"50%");

  popup()->OnClickNext();
  EXPECT_TRUE(Shown(popup()->m_trmPage[1]));
  EXPECT_FALSE(Shown(popup()->m_trmPage[0]));
  EXPECT_TRUE(ConfirmShown());
  EXPECT_EQ(popup()->m_lblClubLevel->text, u"[030303]Lv.[-]0");
  EXPECT_EQ(popup()->m_lblClubExp->text, u"MAX");  // the fixture's club keeps its experience
  EXPECT_EQ(club()->GetClubName(), u"Club After Match");

  popup()->OnClickConfirm();
  tw.RunFrames(3);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLiveResult));
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  EXPECT_EQ(TalvoquornTest_HasInstance(), 0);
  EXPECT_EQ(FileText(), "");
  EXPECT_FALSE(KVTCurrentMatchFile::IsExistMatchFile());
  EXPECT_EQ(server.Count("MatchReward"), 0u);
}

// The match road with the engine playing for real (a short match): home, the match started
// through the live-match manager, the pre-match screen's countdown, the whole match, the report
// with every request checked at the server, the reward pick after a win, and back home.
TEST_F(LiveResult, TheMatchRoadWithTheEnginePlaying) {
  Ready();
  TalvoquornTest_SetSeed(7);
  TalvoquornTest_SetMatchLength(6.0f);
  TalvoquornTest_SetStepLength(0.05f);
  CPlayerList players;
  players.cPlayer = Side(500, All(40));
  KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
  ASSERT_NE(host, nullptr);
  host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, CMatchAddStatsList{}, Club(555, u"Rivals", 60), players));
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Live; }, 20));  // after the countdown
  EXPECT_EQ(TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::CreateFootballGame)), 1);
  ASSERT_TRUE(RunUntil([&] { return KVTLiveState::m_bEndMatch; }, 60));
  const int mine = KVTLiveState::m_State.iScore[1], theirs = KVTLiveState::m_State.iScore[0];

  popup()->SetPopup(0);
  ASSERT_TRUE(RunChain());
  ASSERT_TRUE(NextShown());
  const json result = Data("MatchResult");
  EXPECT_EQ(result["MatchResultID"], 4501);
  EXPECT_EQ(result["MatchClubID"], 555);
  EXPECT_EQ(result["HomeScore"], mine);
  EXPECT_EQ(result["AwayScore"], theirs);
  for (const char* kind : {"MatchResultClubExp", "MatchResultPlayerExp", "MatchResultRewardList"})
    EXPECT_EQ(Data(kind), Steps(mine, theirs, 321)) << kind;
  EXPECT_EQ(popup()->m_lblScore->text, engine::text::Format(u"{0}:{1}", mine, theirs));
  popup()->OnClickNext();
  popup()->OnClickConfirm();
  if (mine > theirs) {
    ASSERT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LiveReward) != nullptr; }));
    auto* reward = dynamic_cast<KVTPanelLiveReward*>(pm()->GetPanel(eKVTPanel::LiveReward));
    tw.RunFrames(2);
    reward->OnClickReward(0);
    ASSERT_TRUE(RunUntil([&] { return reward->bSuccessResult; }));
    reward->OnClickExit();
  }
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Home; }));
  EXPECT_EQ(TalvoquornTest_HasInstance(), 0);
  EXPECT_EQ(FileText(), "");
  EXPECT_EQ(server.Count("MatchResult"), 1u);
}

TEST_F(LiveResult, AWinWaitsForTheRewardListThenShowsTheRewardScreen) {
  Ready();
  Ended(1, 0);
  popup()->SetPopup(0);
  EXPECT_TRUE(Shown(popup()->m_sprWinner));
  EXPECT_EQ(popup()->m_lblScore->text, u"1:0");
  EXPECT_EQ(FileText(), Head(1, 0));
  ASSERT_TRUE(RunChain());
  ASSERT_TRUE(NextShown());
  EXPECT_EQ(Data("MatchResultRewardList"), Steps(1, 0, 321));
  popup()->OnClickNext();
  popup()->OnClickConfirm();
  tw.RunFrames(2);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::LiveReward);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLiveResult));
  EXPECT_EQ(FileText(), "");
  EXPECT_EQ(server.Count("MatchResultRewardList"), 1u);
}

// Auto mode with a fast server: page 2 three seconds after opening, Confirm three after that.
TEST_F(LiveResult, AutoModeTurnsThePageAndConfirmsByItself) {
  Ready();
  KVTLiveManager::inst()->SetAutoEnable(true);
  Ended(1, 0);
  const double start = tw->time().time;
  popup()->SetPopup(0);
  ASSERT_TRUE(RunUntil([&] { return Shown(popup()->m_trmPage[1]); }));
  EXPECT_GE(tw->time().time - start, 3.0);
  EXPECT_LT(tw->time().time - start, 3.5);
  const double page2 = tw->time().time;
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LiveReward; }, 10));
  EXPECT_GE(tw->time().time - page2, 3.0);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLiveResult));
}

// Page 2: a club level-up opens the level-up popup and starts the bar from 0; a squad player
// missing from the reply shows unchanged, one off the squad (slot 999) shows no row, and a
// player at level 150 gets a gauge maximum of 0.
TEST_F(LiveResult, PageTwoShowsTheClubAndTheSquadPlayers) {
  Ready();
  CClubInfo held = club()->m_cMyClubInfo;
  held.SetInt(eKVTMSGClubInfo::Level, 2);
  held.SetInt(eKVTMSGClubInfo::Exp, 90);
  club()->ReplaceMyClub(held);
  server.AnswerJson("MatchResultClubExp",
                    TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResultClubExp), 0, 0,
                                             json{{"ClubInfo", rows::Row(69, {{0, "1234"}, {7, "3"}, {8, "15"}})},
                                                  {"MatchExp", rows::Row(2, {{0, "120"}})}}
                                                 .dump()));
  server.AnswerJson("MatchResultPlayerExp",
                    TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResultPlayerExp), 0, 0,
                                             json{{"PlayerList", rows::Rows({rows::Row(83, {{0, "6001"}, {10, "150"}, {11, "70"}})})},
                                                  {"MatchExp", rows::Row(2, {{1, "45"}})}}
                                                 .dump()));
  auto card = [](int id, int level, int exp, int slot) {
    auto c = MakeCard(id, 10000 + id, 2, slot, All(50));
    c->SetInt(eKVTMSGPlayer::Level, level);
    c->SetInt(eKVTMSGPlayer::LevelExp, exp);
    return c;
  };
  live()->m_cLiveInfo.listMyPlayer = {card(6001, 149, 20, 3), card(6002, 7, 33, 4), card(6003, 7, 33, 999)};
  Ended(0, 0);
  popup()->SetPopup(0);
  ASSERT_TRUE(RunChain());
  ASSERT_TRUE(NextShown());
  popup()->OnClickNext();
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupLevelup));
  EXPECT_EQ(popup()->m_lblClubLevel->text, u"[030303]Lv.[-]3");
  const int need3 = dm()->GetClubLevel(3).iEXP;
  EXPECT_EQ(popup()->m_lblClubExp->text, engine::text::Format(u"[00ff00]15[-]/{0} [00ff00]120EXP[-]", need3));
  EXPECT_EQ(club()->GetClubLevel(), 3);  // stored after the popup was filled
  // Card position i holds squad position i.
  const KVTCtrlField& field = *popup()->m_ctrlField;
  ASSERT_NE(kvt::live::CardOn(field, 0), nullptr);
  EXPECT_EQ(kvt::live::CardOn(field, 0)->GetID(), 6001);
  KVTCtrlAbiltySlider* up = popup()->GetPlayerGauge(0);
  ASSERT_NE(up, nullptr);
  EXPECT_TRUE(up->m_lblContent3->sceneObject()->IsActive());  // level-up mark
  EXPECT_EQ(up->m_lblContent2->text, u"[00ff00]70[-]/0 [00ff00]45EXP[-]");  // level 150: maximum 0
  EXPECT_EQ(up->m_lblContent1->text, engine::text::Format(dm()->GetString(u"match", u"point"), 0));
  ASSERT_NE(kvt::live::CardOn(field, 1), nullptr);
  EXPECT_EQ(kvt::live::CardOn(field, 1)->GetID(), 6002);
  KVTCtrlAbiltySlider* same = popup()->GetPlayerGauge(1);
  ASSERT_NE(same, nullptr);
  EXPECT_FALSE(same->m_lblContent3->sceneObject()->IsActive());
  EXPECT_EQ(same->m_lblContent2->text, u"MAX");
  EXPECT_FALSE(same->m_sliderChange->sceneObject()->IsActive());  // no gain
  EXPECT_FLOAT_EQ(same->m_sliderBase->value(), 33.0f / static_cast<float>(dm()->GetPlayerLevel(8).iNeedExp));
  EXPECT_EQ(kvt::live::CardOn(field, 2), nullptr);  // off the squad
  // Turning back and forth fills nothing again.
  popup()->OnClickPrev();
  popup()->OnClickNext();
  EXPECT_EQ(popup()->GetPlayerGauge(0), up);
  EXPECT_EQ(popup()->GetPlayerGauge(1), same);
}

// A step answered without success stops the chain with the way out offered; the way out goes
// back and keeps the file, so the match can still be reported.
TEST_F(LiveResult, AFailedStepStopsTheChainAndKeepsTheFile) {
  struct Case {
    const char* what;
    const char* kind;
    ServerReply reply;
    std::vector<const char*> notSent;
  };
  const Case cases[] = {
      {"refused club experience", "MatchResultClubExp",
       ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResultClubExp), 1)),
       {"MatchResultPlayerExp", "MatchResultRewardList"}},
      {"negative player experience", "MatchResultPlayerExp",
       ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResultPlayerExp), -2)),
       {"MatchResultRewardList"}},
      {"result answered with 500", "MatchResult", ServerReply::Fail(),
       {"MatchResultClubExp", "MatchResultPlayerExp", "MatchResultRewardList"}},
      {"player experience never answered", "MatchResultPlayerExp", ServerReply::Silent(), {"MatchResultRewardList"}},
      {"refused result", "MatchResult",
       ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResult), 3)),
       {"MatchResultClubExp", "MatchResultPlayerExp", "MatchResultRewardList"}},
      {"club experience answered with 500", "MatchResultClubExp", ServerReply::Fail(),
       {"MatchResultPlayerExp", "MatchResultRewardList"}},
      {"player experience answered with 500", "MatchResultPlayerExp", ServerReply::Fail(), {"MatchResultRewardList"}},
      {"refused reward list", "MatchResultRewardList",
       ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResultRewardList), 2)),
       {}},
      {"result never answered", "MatchResult", ServerReply::Silent(),
       {"MatchResultClubExp", "MatchResultPlayerExp", "MatchResultRewardList"}},
  };
  Ready();
  tw->http().transferTimeoutSeconds = 2.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.AnswerCatalogue();
    server.Answer(c.kind, c.reply);
    std::vector<size_t> before;
    for (const char* kind : c.notSent) before.push_back(server.Count(kind));
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
    Ended(0, 0);
    popup()->SetPopup(0);
    ASSERT_TRUE(RunChain());
    EXPECT_TRUE(ConfirmShown());
    EXPECT_FALSE(NextShown());
    for (size_t k = 0; k < c.notSent.size(); ++k) EXPECT_EQ(server.Count(c.notSent[k]), before[k]) << c.notSent[k];
    popup()->OnClickConfirm();
    tw.RunFrames(2);
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLiveResult));
    EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
    EXPECT_EQ(FileText(), Head(0, 0));
    EXPECT_TRUE(KVTCurrentMatchFile::IsExistMatchFile());
    ASSERT_TRUE(RunUntilIdle());
  }
}

// A win whose result was never answered asks for the reward list with time 0 on Confirm.
TEST_F(LiveResult, AWinWithoutAResultReplyAsksForTheRewardListWithTimeZero) {
  Ready();
  server.Answer("MatchResult",
                ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResult), 1)));
  Ended(2, 1);
  popup()->SetPopup(0);
  ASSERT_TRUE(RunChain());
  ASSERT_TRUE(ConfirmShown());
  popup()->OnClickConfirm();
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LiveReward; }));
  EXPECT_EQ(Data("MatchResultRewardList"), Steps(2, 1, 0));
  EXPECT_EQ(server.Count("MatchResultClubExp"), 0u);
  EXPECT_EQ(FileText(), "");
}

// Interrupted after GameOver: the next run reads the file back and reports it once; a second
// interruption of the resumed report keeps the file.
TEST_F(LiveResult, AnInterruptedMatchIsResumedFromTheFileAndReportedOnce) {
  Ready();
  const std::string line = "4501,2,555,Rivals,1203,1," + std::string("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,") +
                           "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7003,2,0";
  KVTFile::Write(u"currentMatch.inl", engine::text::FromUtf8(line));
  KVTWebServer::m_nMatchResultID = -1;
  ASSERT_TRUE(KVTCurrentMatchFile::IsExistMatchFile());

  // The first resume is interrupted at the club experience.
  server.Answer("MatchResultClubExp",
                ServerReply::Json(TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchResultClubExp), 1)));
  ASSERT_TRUE(KVTCurrentMatchFile::LoadCurrentMatchFile());
  EXPECT_EQ(popup()->m_iType, 1);
  EXPECT_EQ(popup()->m_lblScore->text, u"2:1");
  EXPECT_EQ(FileText(), line);
  ASSERT_TRUE(RunChain());
  EXPECT_EQ(Data("MatchResult"), json({{"MatchResultID", 4501}, {"MatchType", 2}, {"MatchClubID", 555},
                                       {"HomeScore", 2}, {"AwayScore", 1}, {"RecordCount", 1},
                                       {"RecordPlayerID0", 7003}, {"RecordGoal0", 2}, {"RecordAssist0", 0}}));
  popup()->OnClickConfirm();
  tw.RunFrames(2);
  EXPECT_EQ(FileText(), line);  // a second interruption loses nothing
  ASSERT_TRUE(RunUntilIdle());

  // The next resume goes through.
  server.AnswerCatalogue();
  KVTLiveTeam::m_OpponentTeam.reset();
  KVTLiveState::m_State = sGameState{};
  ASSERT_TRUE(KVTCurrentMatchFile::LoadCurrentMatchFile());
  ASSERT_TRUE(RunChain());
  ASSERT_TRUE(NextShown());
  EXPECT_EQ(Data("MatchResultRewardList"), Steps(2, 1, 321));
  popup()->OnClickNext();
  EXPECT_EQ(kvt::live::CardOn(*popup()->m_ctrlField, 0), nullptr);  // no squad in a resumed report
  popup()->OnClickConfirm();
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LiveReward; }));
  EXPECT_EQ(FileText(), "");
  EXPECT_FALSE(KVTCurrentMatchFile::IsExistMatchFile());
  EXPECT_FALSE(KVTCurrentMatchFile::LoadCurrentMatchFile());
  EXPECT_EQ(server.Count("MatchResult"), 2u);
  EXPECT_EQ(server.Count("MatchResultRewardList"), 1u);
}

// Page 2 raises the running experience buffs: the club's event buff at once, the players' after
// 0.1 s, the training centre's bonus with its level after 0.3 s; none that does not run.
TEST_F(LiveResult, PageTwoRaisesTheRunningExperienceBuffs) {
  struct Case {
    const char* what;
    std::vector<int> events;
    int centre;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"all run", {1, 2, 3}, 4, {"event 1 0.0", "event 2 0.1", "association 10002 4 0.3"}},
      {"players' only", {2}, 0, {"event 2 0.1"}},
      {"none", {3}, 0, {}},
  };
  Ready();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuffRecorder* buffs = BuffRecorder::Install(tw.world());
    BuffRecorder::SetClubBuffs(c.events, 3, c.centre);
    Ended(0, 0);
    popup()->SetPopup(0);
    ASSERT_TRUE(RunChain());
    EXPECT_TRUE(buffs->calls.empty());  // page 1 raises none
    popup()->OnClickNext();
    EXPECT_EQ(buffs->calls, c.calls);
    popup()->OnClickConfirm();
    tw.RunFrames(2);
  }
}

// The real buff overlay: page 2 raises the running club and player experience buffs at once
// and after 0.1 s and the training centre's bonus after 0.3 s; the reward screen that follows a
// win hides them and raises the match SP buff at once and the stadium's bonus after 0.3 s.
TEST_F(LiveResult, TheResultScreensRaiseTheirNoticesOnTheBuffOverlay) {
  Ready();
  auto* overlay = cm()->GetCtrl<KVTCtrlPopupBuffDisplay>(eCtrl::PopupBuffDisplay);
  ASSERT_NE(overlay, nullptr);
  // The notices shown now, in list order.
  auto shown = [&] {
    std::vector<std::string> out;
    const KVTCtrlList* list = overlay->m_ctrlView.Get();
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* o = list->GetChild(i); o && o->IsActive() && o->name() != "remove") out.push_back(o->name());
    return out;
  };
  // Seconds from now until each notice is first visible, over 0.6 s.
  auto visibleAfter = [&](const std::vector<int>& names) {
    std::vector<double> at(names.size(), -1);
    const double start = tw->time().time;
    for (int frame = 0; frame < 36; ++frame) {
      for (size_t n = 0; n < names.size(); ++n)
        if (const KVTCtrlBuffDesc* notice = overlay->GetNotice(names[n]); at[n] < 0 && notice && notice->IsVisibleNow())
          at[n] = tw->time().time - start;
      tw.RunFrame();
    }
    return at;
  };
  BuffRecorder::SetClubBuffs({1, 2, 3}, 2, 4);
  Ended(1, 0);
  popup()->SetPopup(0);
  ASSERT_TRUE(RunChain());
  EXPECT_FALSE(overlay->sceneObject()->IsActive());  // page 1 raises none
  popup()->OnClickNext();
  EXPECT_TRUE(overlay->sceneObject()->IsActive());
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "2", "10002"}));
  const std::vector<double> page2 = visibleAfter({1, 2, 10002});
  EXPECT_NEAR(page2[0], 0.0, 2 * kFrame);
  EXPECT_NEAR(page2[1], 0.1, 2 * kFrame);
  EXPECT_NEAR(page2[2], 0.3, 2 * kFrame);

  popup()->OnClickConfirm();
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LiveReward; }));
  tw.RunFrame();
  EXPECT_EQ(shown(), (std::vector<std::string>{"3", "10001"}));
  const std::vector<double> reward = visibleAfter({3, 10001});
  EXPECT_LE(reward[0], 2 * kFrame);
  EXPECT_GE(reward[0], 0.0);
  EXPECT_NEAR(reward[1], 0.3, 3 * kFrame);
}

// Page 1's ten bars, each on the user's value (element 1) against the opponent's (element 0):
// shots 12 : 7, on target 5 : 3, possession 49 : 50 shown as 50 % : 50 %, passes 80 % of 100
// against 71 % of 70, tackles 75 % of 12 against 50 % of 10 (the rates shown with their counts),
// interceptions 4 : 6, fouls 2 : 8, corners 3 : 0, free kicks 1 : 3, penalties 0 : 0.
TEST_F(LiveResult, PageOneBarsCompareTheMatchStatistics) {
  Ready();
  Ended(1, 0);
  sGameState& s = KVTLiveState::m_State;
  auto set = [](int32_t (&stat)[2], int32_t mine, int32_t theirs) {
    stat[1] = mine;
    stat[0] = theirs;
  };
  set(s.iShootCount, 12, 7);
  set(s.iShootOnTarget, 5, 3);
  set(s.iPossetion, 49, 50);
  set(s.iPassSuccess, 80, 50);
  set(s.iPassAll, 100, 70);
  set(s.iPassRate, 80, 71);
  set(s.iTacklesSuccess, 9, 5);
  set(s.iTacklesAll, 12, 10);
  set(s.iTacklesRate, 75, 50);
  set(s.iIntercepting, 4, 6);
  set(s.iFoulCount, 2, 8);
  set(s.iCornerKicks, 3, 0);
  set(s.iFreeKicks, 1, 3);
  set(s.iPenaltyKicks, 0, 0);
  struct Bar {
    const char16_t *mine, *theirs;
    float share;
  };
  const Bar want[KVTCtrlPopupLiveResult::kBars] = {
      {u"12", u"7", 12.0f / 19.0f},
      {u"5", u"3", 5.0f / 8.0f},
      {u"50%", u"50%", 0.5f},
      {u"80% (80/100)", u"(50/70) 71%", 80.0f / 151.0f},
      {u"75% (9/12)", u"(5/10) 50%", 75.0f / 125.0f},
      {u"4", u"6", 0.4f},
      {u"2", u"8", 0.2f},
      {u"3", u"0", 1.0f},
      {u"1", u"3", 0.25f},
      {u"0", u"0", 0.5f},
  };
  popup()->SetPopup(0);
  for (size_t b = 0; b < std::size(want); ++b) {
    SCOPED_TRACE(b);
    const KVTCtrlStatisticSlider* bar = popup()->m_resulBar[b].Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_lblStats[0]->text, want[b].mine);
    EXPECT_EQ(bar->m_lblStats[1]->text, want[b].theirs);
    EXPECT_NEAR(bar->m_sliderBase->value(), want[b].share, 1e-5f);
  }
  ASSERT_TRUE(RunChain());
}

// Page 1's emblems: the club's own and the opponent's by its emblem parameter, or for a
// national-team match the nation's sprite alone on the background layer.
TEST_F(LiveResult, PageOneShowsTheEmblems) {
  Ready();
  auto names = [](const KVTCtrlEmblem* emblem) {
    std::vector<std::string> out;
    for (const auto& part : emblem->m_sprPart) out.push_back(part->spriteName);
    return out;
  };
  auto look = [&](int param) {
    KVTCtrlEmblem* probe = nullptr;
    tw.world().Build([&] { probe = KVTCtrlEmblem::Build(tw->CreateObject("Probe"), "probe"); });
    probe->SetEmblem(param);
    return names(probe);
  };
  Ended(1, 0);
  popup()->SetPopup(0);
  EXPECT_EQ(names(popup()->m_ctrlEmblem[0].Get()), look(club()->GetTeamEmblem()));
  EXPECT_EQ(names(popup()->m_ctrlEmblem[1].Get()), look(1203));
  ASSERT_TRUE(RunChain());
  popup()->OnClickNext();
  popup()->OnClickConfirm();
  ASSERT_TRUE(RunUntil([&] { return !cm()->IsShown(eCtrl::PopupLiveResult); }));

  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  Ended(0, 2);
  KVTLiveTeam::Opponent().eMatchType = eKVTMatchType::AMatch;
  KVTLiveTeam::Opponent().iClubID = 12;
  popup()->SetPopup(0);
  EXPECT_EQ(names(popup()->m_ctrlEmblem[1].Get()), (std::vector<std::string>{"12", "", "", ""}));
  ASSERT_TRUE(RunChain());
}

TEST_F(LiveResult, ABadFileOpensNothing) {
  Ready();
  for (const char16_t* line : {u"4501", u"4501,2,555,Rivals,1203,19", u"x,2,555,Rivals,1203,0"}) {
    KVTFile::Write(u"currentMatch.inl", line);
    EXPECT_FALSE(KVTCurrentMatchFile::IsExistMatchFile());
    EXPECT_FALSE(KVTCurrentMatchFile::LoadCurrentMatchFile());
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLiveResult));
  }
  fs::remove(tw.dataDir() / "currentMatch.inl");
  EXPECT_FALSE(KVTCurrentMatchFile::IsExistMatchFile());
  tw.RunFrames(2);
  EXPECT_EQ(server.Count("MatchResult"), 0u);
}

// The live screen hands the finished match to the result popup by itself: the chain starts
// with the played models' records and ends on the way back.
TEST_F(LiveResult, TheLiveScreenHandsAFinishedMatchToTheResultPopup) {
  Ready();
  const TalvoquornKeyframe script[] = {
      {0.0f, 0, 0, 0, -1, -1, 3}, {1.0f, 1, 0, 1, -1, -1, 3}, {3.0f, 2, 12, 0, 5, 7, 3},
      {4.0f, 1, 12, 30, -1, -1, 3}, {6.0f, 3, 90, 0, -1, -1, 3},
  };
  ASSERT_NO_FATAL_FAILURE(StartScripted(script));
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Live; }));
  ASSERT_TRUE(RunUntil([&] { return cm()->IsShown(eCtrl::PopupLiveResult); }));
  EXPECT_FALSE(pm()->GetPanel(eKVTPanel::Live)->sceneObject()->IsActive());
  ASSERT_TRUE(RunChain());
  const nlohmann::json sent = Data("MatchResult");
  EXPECT_EQ(sent["HomeScore"], 1);
  EXPECT_EQ(sent["AwayScore"], 0);
  // The user's eleven starters stood on the pitch; the scorer's goal and the assist are theirs.
  ASSERT_EQ(sent["RecordCount"], 11);
  int goals = 0, assists = 0;
  for (int i = 0; i < 11; ++i) {
    goals += sent["RecordGoal" + std::to_string(i)].get<int>();
    assists += sent["RecordAssist" + std::to_string(i)].get<int>();
  }
  EXPECT_EQ(goals, 1);
  EXPECT_EQ(assists, 1);
}

// The scorer list of a scripted match: model 5 scores twice (the second once the first banner
// has gone), model 7 assists both; the rows
// follow the log in order, each with the count as of its event, and a second opening shows the
// same rows.
TEST_F(LiveResult, TheScorerListShowsTheMatchLogInOrder) {
  Ready();
  const TalvoquornKeyframe script[] = {
      {0.0f, 0, 0, 0, -1, -1, 3},   {1.0f, 1, 0, 1, -1, -1, 3},  {3.0f, 2, 12, 0, 5, 7, 3},
      {4.0f, 1, 12, 30, -1, -1, 3}, {9.0f, 2, 40, 0, 5, 7, 3},   {10.0f, 1, 40, 30, -1, -1, 3},
      {12.0f, 3, 90, 0, -1, -1, 3},
  };
  ASSERT_NO_FATAL_FAILURE(StartScripted(script));
  ASSERT_TRUE(RunUntil([&] { return cm()->IsShown(eCtrl::PopupLiveResult); }));
  KVTLivePlayer* scorer = live()->m_cLiveInfo.allPlayerModel[5].Get();
  KVTLivePlayer* assister = live()->m_cLiveInfo.allPlayerModel[7].Get();
  ASSERT_EQ(KVTLiveState::m_State.iScore[1], 2);
  ASSERT_EQ(scorer->m_iGoals, 2);
  ASSERT_EQ(assister->m_iAssists, 2);

  auto* list = cm()->GetCtrl<KVTCtrlPopupScorer>(eCtrl::PopupScorer);
  ASSERT_NE(list, nullptr);
  struct Row {
    std::string kind;
    std::u16string name, minute;
  };
  const Row want[] = {{"goal", scorer->m_szName, u"'12"},
                      {"assist", assister->m_szName, u"'12"},
                      {"goal", scorer->m_szName, u"'40"},
                      {"assist", assister->m_szName, u"'40"}};
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    popup()->OnClickScorer();
    EXPECT_TRUE(cm()->IsShown(eCtrl::PopupScorer));
    tw.RunFrame();
    KVTCtrlList* view = list->m_ctrlView.Get();
    ASSERT_EQ(view->GetVisibleChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
      engine::SceneObject* row = view->GetVisibleChild(i);
      auto* item = row->GetComponent<KVTCtrlGoalPlayer>();
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(row->name(), want[i].kind);
      EXPECT_EQ(item->m_lblName->text, want[i].name);
      EXPECT_EQ(item->m_lblTime->text, want[i].minute);
    }
    // Rows stay: no banner timing in the list.
    tw.RunSeconds(4.0f);
    EXPECT_TRUE(view->GetVisibleChild(3)->IsActive());
    list->OnClickExit();
    EXPECT_FALSE(cm()->IsShown(eCtrl::PopupScorer));
  }
  // The counters end as the match left them.
  EXPECT_EQ(scorer->m_iGoals, 2);
  EXPECT_EQ(assister->m_iAssists, 2);
}

// A match interrupted after GameOver: the file was written, the client closed. On the next run
// the home screen warns on every update until OK; OK reports the match once, and the file is
// emptied only when that report has finished.
TEST_F(LiveResult, TheHomeScreenOffersAMatchInterruptedAfterGameOver) {
  Ready();
  const TalvoquornKeyframe script[] = {
      {0.0f, 0, 0, 0, -1, -1, 3}, {1.0f, 1, 0, 1, -1, -1, 3}, {3.0f, 2, 12, 0, 5, 7, 3},
      {4.0f, 1, 12, 30, -1, -1, 3}, {6.0f, 3, 90, 0, -1, -1, 3},
  };
  ASSERT_NO_FATAL_FAILURE(StartScripted(script));
  ASSERT_TRUE(RunUntil([&] { return cm()->IsShown(eCtrl::PopupLiveResult) && !FileText().empty(); }));
  const std::string line = FileText();
  ASSERT_NE(line.find(",2,555,Rivals,"), std::string::npos) << line;
  const int32_t matchResultID = KVTWebServer::m_nMatchResultID;
  EXPECT_EQ(RecoveryWarnings(), 0u);  // no warning while the result is being reported
  const size_t reportsBefore = server.Count("MatchResult");

  Restart();
  EXPECT_EQ(FileText(), line);
  Ready();
  EXPECT_EQ(RecoveryWarnings(), 1u);
  EXPECT_TRUE(cm()->IsActivePopup());
  pm()->ReserveUpdatePanel();
  tw.RunFrames(2);
  EXPECT_EQ(RecoveryWarnings(), 2u);
  EXPECT_EQ(server.Count("MatchResult"), reportsBefore);

  ASSERT_TRUE(tw.Tap("ScreenRoot/KVTCtrlManager/PopupMsg/btnOK"));
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupLiveResult));
  EXPECT_EQ(popup()->m_iType, 1);
  EXPECT_EQ(FileText(), line);  // kept until the report has finished
  // A home update while the resumed result is open (a club change) offers nothing more.
  pm()->ReserveUpdatePanel();
  tw.RunFrames(2);
  EXPECT_EQ(RecoveryWarnings(), 2u);
  ASSERT_TRUE(RunChain());
  ASSERT_TRUE(NextShown());
  ASSERT_EQ(server.Count("MatchResult"), reportsBefore + 1);
  const json sent = Data("MatchResult", reportsBefore);
  EXPECT_EQ(sent["MatchResultID"], matchResultID);
  EXPECT_EQ(sent["HomeScore"], 1);
  EXPECT_EQ(sent["AwayScore"], 0);
  EXPECT_EQ(sent["RecordCount"], 11);
  popup()->OnClickNext();
  popup()->OnClickConfirm();
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LiveReward; }));
  EXPECT_EQ(FileText(), "");
  EXPECT_EQ(RecoveryWarnings(), 2u);  // none while the resumed report ran
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);
  EXPECT_EQ(RecoveryWarnings(), 2u);
  EXPECT_EQ(server.Count("MatchResult"), reportsBefore + 1);
}

}  // namespace
}  // namespace kvt::test
