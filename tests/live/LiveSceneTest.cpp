// A live match in the client's scene over the local test server and the engine library in its
// script mode: begin, the "MatchStart" reply, a scripted match to GameOver, end; and the starts
// that never reach the pre-match screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "TalvoquornTest.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLivePrevious.h"
#include "live/LiveFixture.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

namespace fs = std::filesystem;
using S = eKVTLiveAudioSource;

// Drives a match from login to its end through the live manager, with the engine test library's
// journal and script standing in for real play. Ready logs in and waits on the home screen, then
// Begin starts the match routine on the panel in front, so it must follow Ready. The routine
// uploads both teams and sends "MatchStart" before Begin returns; the reply is handled only while
// later frames run. Manager, state, opponent and library settings are class-wide, so they are
// reset on both sides of a test.
class LiveScene : public ServerFixture {
 protected:
  LiveScene() {
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    TalvoquornTest_Reset();
    KVTLiveMarshalling::UseTable(nullptr);
    // The engine library is looked for in "app" beside the folder holding the test binary: a
    // binary at /b/tests/run gives /b/app. This path and the null table must be set before a match
    // uploads its first club.
    KVTLiveMarshalling::SetLibraryFolder(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
  }
  // The library folder and class settings outlive the fixture object, so a folder changed by one
  // test would otherwise still be in force for the next.
  ~LiveScene() override {
    TalvoquornTest_Reset();
    KVTLiveMarshalling::SetLibraryFolder({});
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
  }

  KVTLiveManager* live() { return KVTLiveManager::inst(); }
  // False both when the root is hidden and when there is none, so it serves the kept scene and the
  // separately made one alike.
  bool RootShown() { return live()->m_LiveRoot && live()->m_LiveRoot->sceneObject()->IsShown(); }

  // A friendly match against club 555 with 18 cards, begun from the current screen.
  void Begin() {
    CClubInfo club = Club(555, u"Rivals Of The Test", 60);
    CPlayerList players;
    players.cPlayer = Side(500, All(50));
    // The count is carried beside the list and has to agree with it; the upload check expects 18
    // player calls for the opponent.
    players.nCount = 18;
    KVTPanel* host = pm()->GetEnablePanel(pm()->GetCurPanel());
    // A fatal assertion here leaves only this helper, so the calling test carries on and fails at
    // its next check instead.
    ASSERT_NE(host, nullptr);
    host->StartRoutine(live()->BeginLiveMode(eKVTMatchType::Friendly, CMatchAddStatsList{}, club, players));
  }

  // Logged in with a full squad, and past the 3 s after the server client started.
  void Ready() {
    Login(18);
    tw.RunSeconds(3.1f);
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  }
};

TEST_F(LiveScene, AWholeMatchFromBeginToEnd) {
  Ready();
  Begin();
  EXPECT_TRUE(RootShown());

  // Upload: team 0 then team 1, each club, tactics and 18 players, before any instance.
  std::vector<std::pair<int, int>> calls;  // (kind, team)
  for (int i = 0; i < TalvoquornTest_GetJournalLength(); ++i) {
    TalvoquornCall c{};
    TalvoquornTest_GetJournalEntry(i, &c);
    calls.emplace_back(c.eCall, c.iArg0);
    if (c.eCall == static_cast<int32_t>(eTalvoquornCall::SetClubData) && c.iArg0 == 1) {
      EXPECT_EQ(c.iArg1, 555);
    }
    // Team 0 fills journal entries 0 to 19 (club, tactics, 18 players), team 1's club and tactics
    // are 20 and 21, so entry 22 is its first player.
    if (c.eCall == static_cast<int32_t>(eTalvoquornCall::SetPRData) && c.iArg0 == 1 && i == 22) {
      EXPECT_EQ(c.iArg1, 10500);  // the opponent's first card
    }
  }
  std::vector<std::pair<int, int>> expected;
  for (int t = 0; t < 2; ++t) {
    expected.emplace_back(static_cast<int>(eTalvoquornCall::SetClubData), t);
    expected.emplace_back(static_cast<int>(eTalvoquornCall::SetArticlesData), t);
    for (int k = 0; k < 18; ++k) expected.emplace_back(static_cast<int>(eTalvoquornCall::SetPRData), t);
  }
  // Comparing the whole list fixes both order and number: 2 x (1 + 1 + 18) = 40 calls, with no
  // other engine call among them.
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(TalvoquornTest_GetHeldPlayerCount(0), 18);
  EXPECT_EQ(TalvoquornTest_GetHeldPlayerCount(1), 18);

  // "MatchStart", and its reply opens the pre-match screen with 36 models.
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  const ServerRequest start = server.Received("MatchStart").front();
  ASSERT_TRUE(start.data.has_value());
  EXPECT_EQ(*start.data, R"({"MatchType":2,"MatchClubID":555})");
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LivePrevious; }));
  // Two sides of 18 share one list, the user's at 0 to 17 and the opponent's from 18 on, which the
  // later lookups at 18 and 5 rely on.
  EXPECT_EQ(live()->m_cLiveInfo.allPlayerModel.size(), 36u);
  EXPECT_EQ(TalvoquornTest_HasInstance(), 0);

  // Play: a scripted match.
  const TalvoquornKeyframe script[] = {
      {0.0f, 0, 0, 0, -1, -1, 3},   // BeforeKickOff
      {1.0f, 1, 0, 1, -1, -1, 3},   // PlayIng
      {3.0f, 2, 12, 0, 20, 22, 3},  // Goal by the opponent's engine player 20
      {4.0f, 1, 12, 30, -1, -1, 3},
      {6.0f, 2, 30, 0, 5, 7, 3},    // Goal by the user's engine player 5
      {7.0f, 1, 30, 30, -1, -1, 3},
      {8.0f, 4, 45, 0, -1, -1, 3},  // HalfTime
      {9.0f, 6, 45, 0, -1, -1, 3},  // HalfTimeScene
      {10.0f, 1, 45, 0, -1, -1, 3},
      {12.0f, 28, 60, 0, -1, -1, 0},  // Whistle (a tackle foul)
      {13.0f, 1, 60, 30, -1, -1, 0},
      {15.0f, 3, 90, 0, -1, -1, 3},   // GameOver
  };
  // The script has to be in place before the start button is pressed, since that press creates the
  // engine instance. The 12 is the number of keyframes and must change with the array.
  TalvoquornTest_SetScript(script, 12);
  // The current panel already reads LivePrevious before the panel itself is enabled, so this
  // second wait is needed before its button can be used.
  ASSERT_TRUE(RunUntil([&] { return pm()->GetEnablePanel(eKVTPanel::LivePrevious) != nullptr; }));
  tw.RunFrame();
  auto* previous = dynamic_cast<KVTPanelLivePrevious*>(pm()->GetPanel(eKVTPanel::LivePrevious));
  ASSERT_NE(previous, nullptr);
  previous->OnClickStart();  // the start button of the pre-match screen
  EXPECT_TRUE(KVTLiveManager::m_bEnableMatch);
  EXPECT_EQ(TalvoquornTest_HasInstance(), 1);
  EXPECT_TRUE(live()->m_audioListener->enabled());
  EXPECT_FALSE(live()->m_audioListener2D->enabled());
  EXPECT_EQ(live()->m_cLiveInfo.allPlayerModel[18]->m_iPlayerID, 500);  // dressed: the opponent's first card

  std::vector<std::string> sounds;
  // Labels go by position: entry s names m_audioSrc[s], so the order here must follow the
  // manager's audio sources.
  const char* names[] = {"WhistleShot", "WhistleLong", "WhistleTwo", "CrowdBG1_Shot",
                         "CrowdBG2_Long", "CrowdGoal", "CrowdJeer", "CrowdBG2_Long_Clone"};
  std::array<int, 8> plays{};
  bool sawHalfTime = false, sawSecondHalf = false;
  // The 3000 frames are only a bound against hanging, about 50 s at 60 frames a second, while the
  // last keyframe is at 15 s.
  for (int frame = 0; frame < 3000 && !KVTLiveState::m_bEndMatch; ++frame) {
    tw.RunFrame();
    for (size_t s = 0; s < plays.size(); ++s) {
      const int now = live()->m_audioSrc[s]->playCount();
      // A play is noticed as a changed count. Sounds started in the same frame are therefore
      // listed in source order, not start order, and two plays of one source within a frame give a
      // single entry.
      if (now != plays[s]) sounds.push_back(names[s]);
      plays[s] = now;
    }
    // Both flags are latched while the match runs, because half time is over again by the time the
    // loop ends.
    sawHalfTime = sawHalfTime || KVTLiveState::m_bHalfTime;
    sawSecondHalf = sawSecondHalf || KVTLiveState::m_State.bSecondHalf != 0;
  }
  ASSERT_TRUE(KVTLiveState::m_bEndMatch);
  // The jeer comes before the cheer because the opponent scores at 3 s and the user at 6 s.
  EXPECT_EQ(sounds, (std::vector<std::string>{"WhistleLong", "CrowdBG2_Long", "CrowdJeer", "CrowdGoal", "WhistleLong",
                                              "WhistleTwo", "WhistleShot", "WhistleTwo"}));
  EXPECT_TRUE(sawHalfTime);
  EXPECT_TRUE(sawSecondHalf);
  EXPECT_EQ(KVTLiveState::m_State.iScore[1], 1);
  EXPECT_EQ(KVTLiveState::m_State.iScore[0], 1);
  EXPECT_EQ(KVTLiveState::m_State.iMin, 90);
  // The keyframes after the second goal name no player (-1), yet the main player still resolves to
  // number 5, the scorer at 6 s.
  EXPECT_EQ(live()->FindPlayerModel(KVTLiveState::m_State.mainPlayerIndex), live()->m_cLiveInfo.allPlayerModel[5].Get());

  // The end: the instance goes, the live root is put away, the live-view options are written.
  live()->EndLiveMode();
  tw.RunFrame();
  EXPECT_EQ(TalvoquornTest_HasInstance(), 0);
  EXPECT_FALSE(RootShown());
  EXPECT_FALSE(KVTLiveManager::m_bEnableMatch);
  EXPECT_FALSE(live()->m_audioSrc[static_cast<size_t>(S::CrowdBG2_Long)]->isPlaying());
  EXPECT_TRUE(live()->m_audioListener2D->enabled());
  EXPECT_TRUE(fs::exists(tw.dataDir() / "Option.inl"));
}

TEST_F(LiveScene, SeparateLiveSceneIsMadeForEachMatchWithNewModels) {
  Ready();
  live()->bSceneDivide = true;
  // The fixture has already built a live root, so it is ended once here; otherwise the first Begin
  // would not show that a root is made on demand.
  live()->EndLiveMode();  // the separate form keeps no live root between matches
  EXPECT_FALSE(live()->m_LiveRoot);
  for (int match = 0; match < 2; ++match) {
    Begin();
    ASSERT_TRUE(live()->m_LiveRoot) << match;
    EXPECT_EQ(live()->m_LiveRoot->sceneObject()->parent(), live()->sceneObject());
    ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::LivePrevious; })) << match;
    const auto& models = live()->m_cLiveInfo.allPlayerModel;
    ASSERT_EQ(models.size(), 36u);
    // Indices must run from 0 to 35 again in the second match; models left over from the first
    // would break the size or the numbering.
    for (int i = 0; i < 36; ++i) EXPECT_EQ(models[static_cast<size_t>(i)]->m_iIndex, i);
    live()->SetEnableLive(true);
    tw.RunFrames(5);
    live()->EndLiveMode();
    tw.RunFrame();
    EXPECT_FALSE(live()->m_LiveRoot);
    EXPECT_TRUE(live()->m_cLiveInfo.allPlayerModel.empty());
    EXPECT_EQ(tw->FindObject("KVTLiveManager/LiveRoot"), nullptr);
    pm()->SetCurPanel(eKVTPanel::Home);
    // A new start within 3 s of the last one is dropped, so the second round waits 3.1 s, back on
    // the home screen that hosts its routine.
    tw.RunSeconds(3.1f);
  }
}

TEST_F(LiveScene, RefusedMatchStartLeavesTheUserOnTheModeScreen) {
  Ready();
  server.AnswerJson("MatchStart", TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::MatchStart), 1));
  Begin();
  // The root is shown before the server has answered, so a refusal has to hide it again; checking
  // both moments proves that it was undone.
  EXPECT_TRUE(RootShown());
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_FALSE(RootShown());
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  EXPECT_EQ(TalvoquornTest_HasInstance(), 0);
}

TEST_F(LiveScene, MatchStartWithANegativeResultOrABrokenReplyLeavesTheUserOnTheModeScreen) {
  Ready();
  const int64_t code = KVTMessageTable::Code(eKVTMessage::MatchStart);
  // Replies are used up in order, one for each request: the first round gets result -3, the second
  // a success code without the records a match needs.
  server.AnswerSequence("MatchStart", {ServerReply::Json(TestGameServer::Envelope(code, -3)),
                                       ServerReply::Json(TestGameServer::Envelope(code, 0))});  // no records
  for (size_t n = 1; n <= 2; ++n) {
    Begin();
    ASSERT_TRUE(RunUntilReceived("MatchStart", n));
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
    EXPECT_FALSE(RootShown()) << n;
    EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home) << n;
    tw.RunSeconds(3.1f);
  }
}

TEST_F(LiveScene, MatchStartDroppedWithinThreeSecondsLeavesTheUserOnTheModeScreen) {
  Ready();
  // Setting the last start to the current time makes the elapsed time 0 s, inside the 3 s limit,
  // so Begin gives up before any frame runs.
  ws()->matchStartTime = static_cast<float>(tw->time().time);  // a start was just sent
  LogCapture log;
  Begin();
  EXPECT_FALSE(RootShown());
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  // A request reaches the server only as frames run, so the zero count would mean little without
  // these ten.
  tw.RunFrames(10);
  EXPECT_EQ(server.Count("MatchStart"), 0u);
  EXPECT_TRUE(log.Contains("within 3 s"));
}

TEST_F(LiveScene, MissingEngineLibraryStartsNoMatch) {
  Ready();
  const fs::path empty = fs::temp_directory_path() / "kvt-no-engine-here";
  fs::create_directories(empty);
  // The folder is switched after login but before the upload. SetClubData is the upload's first
  // engine call, so that is the name the log reports, and the routine stops before sending
  // "MatchStart".
  KVTLiveMarshalling::SetLibraryFolder(empty);
  LogCapture log;
  Begin();
  EXPECT_TRUE(log.Contains("Interface_SetClubData"));
  EXPECT_FALSE(RootShown());
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  tw.RunFrames(10);
  EXPECT_EQ(server.Count("MatchStart"), 0u);
  fs::remove_all(empty);
}

}  // namespace
}  // namespace kvt::test
