// The first start of the client as the application builds it, over the local game server: a new
// data folder, the opening (when there is one), the language and terms popups, the guest login,
// club creation with a taken and a free name, the starter deck, the home screen; then a restart
// on the same data folder that logs straight back in as the same guest. The match road follows
// from there: a match from home through the live-match manager, played by the engine, reported
// and rewarded; and a match interrupted after GameOver, resumed on the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Scenes.h"
#include "TalvoquornTest.h"
#include "club/KVTClubManager.h"
#include "club/KVTPanelCreateClub.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "engine/ui/Slider.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTCtrlDisplayTQLeagueInfo.h"
#include "modes/KVTPanelHome.h"
#include "modes/KVTPanelMission.h"
#include "modes/KVTPanelOption.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "live/KVTCtrlPopupLiveResult.h"
#include "live/KVTCurrentMatchFile.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveState.h"
#include "live/KVTLiveTeam.h"
#include "live/KVTPanelLiveReward.h"
#include "live/LiveFixture.h"
#include "localserver/CatalogueReplies.h"
#include "server/KVTCtrlPopupSignup.h"
#include "server/KVTPanelLogin.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupLanguage.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTShellTrace.h"
#include "support/TestGameServer.h"

namespace kvt::test {
namespace {

// One run of the client on a data folder: the world as kvt-client builds it, its trace lines.
class ClientRun {
 public:
  ClientRun(const std::filesystem::path& dataDir, const TestGameServer& server) {
    // What a fresh process starts with.
    KVTDataManager::ResetClassSettings();
    KVTReplyRoutes::Reset();
    KVTPanelLogin::m_iLoginAnswers = 0;
    KVTClubManager::m_iGuestClubID = -1;
    KVTClubManager::m_szGuestAccount.clear();
    KVTWebServer::m_szAccount.clear();
    KVTWebServer::m_serverSettings = KVTServerSettings{};
    KVTWebServer::m_serverSettings.internalDevelopmentBaseUrl = engine::text::FromUtf8(server.BaseUrl());
    KVTShellTrace::hook = [this](const std::string& line) { trace.push_back(line); };
    world = std::make_unique<engine::World>();
    world->assets().SetRoot(KVT_TEST_ASSETS);
    world->app().appDataDir = dataDir / "app";
    world->app().persistentDataDir = dataDir / "app";
    kvt::app::RegisterScenes(*world);
    world->scenes().LoadScene(kvt::app::kOpeningScene);
  }
  ~ClientRun() {
    world.reset();
    KVTShellTrace::hook = nullptr;
    KVTWebServer::m_serverSettings = KVTServerSettings{};
  }

  // Frames until `done` holds; false when it still does not after `capSeconds` of wall time.
  bool RunUntil(const std::function<bool()>& done, double capSeconds = 20.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world->RunFrame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool Idle() const { return KVTWebServer::IsValidRequest() && !(KVTWebServer::inst() && KVTWebServer::inst()->m_bRevMessage); }
  bool RunUntilIdle() { return RunUntil([this] { return Idle(); }); }
  // The screen is the current one, shown, and nothing is in flight.
  bool RunUntilScreen(eKVTPanel panel) {
    return RunUntil([&] {
      const KVTPanelManager* pm = KVTPanelManager::inst();
      const KVTPanel* p = pm ? pm->GetPanel(panel) : nullptr;
      return p && pm->GetCurPanel() == panel && p->sceneObject()->IsShown() && Idle();
    });
  }
  // Taps the object at `path` below `root` as a user would (delivered in the next frame).
  bool Tap(engine::SceneObject* root, const std::string& path) {
    engine::SceneObject* o = root->Find(path);
    if (!o || !engine::ui::InputRouter::Tap(o->Path())) return false;
    world->RunFrame(1.0f / 60.0f);
    return true;
  }
  bool RunUntilShown(eCtrl ctrl) {
    return RunUntil([ctrl] { return KVTCtrlManager::inst() && KVTCtrlManager::inst()->IsShown(ctrl); });
  }

  KVTCtrlManager* cm() const { return KVTCtrlManager::inst(); }
  KVTPanelManager* pm() const { return KVTPanelManager::inst(); }

  std::string Trace() const {
    std::string out;
    for (const std::string& line : trace) out += line + "\n";
    return out;
  }
  // Each expected line appears, in this order (other lines may come between).
  bool TraceHasInOrder(const std::vector<std::string>& expected) const {
    auto at = trace.begin();
    for (const std::string& line : expected) {
      at = std::find(at, trace.end(), line);
      if (at == trace.end()) return false;
      ++at;
    }
    return true;
  }

  std::unique_ptr<engine::World> world;
  std::vector<std::string> trace;
};

std::filesystem::path FreshDataDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("kvt-road-" + std::to_string(rd()));
  std::filesystem::create_directories(dir / "app");
  return dir;
}

TEST(FirstStartRoad, ANewGuestCreatesAClubAndComesBackAsTheSameGuest) {
  TestGameServer server;
  server.AddClubName("Taken FC", 77);
  const std::filesystem::path dataDir = FreshDataDir();
  int clubID = 0;
  {
    ClientRun run(dataDir, server);
    ASSERT_TRUE(run.RunUntilShown(eCtrl::PopupLanguage)) << run.Trace();
    auto* language = run.cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage);
    language->OnClickLanguage(static_cast<int>(eDataString::KOR));
    language->OnClickApply();
    ASSERT_TRUE(run.RunUntilShown(eCtrl::PopupSignup)) << run.Trace();
    auto* signup = run.cm()->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup);
    ASSERT_TRUE(run.Tap(signup->sceneObject(), "chkTerms0"));
    ASSERT_TRUE(run.Tap(signup->sceneObject(), "chkTerms1"));
    ASSERT_TRUE(run.Tap(signup->sceneObject(), "btnAgree"));
    auto* login = run.pm()->GetPanel<KVTPanelLogin>(eKVTPanel::Login);
    ASSERT_TRUE(run.RunUntil([&] { return login->IsLoginDialogShown(); })) << run.Trace();
    ASSERT_TRUE(run.Tap(login->sceneObject(), "trmLogin2/btnGuestLogin"));

    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::CreateClub)) << run.Trace();
    run.world->RunFrame(1.0f / 60.0f);  // its first refresh
    auto* create = run.pm()->GetPanel<KVTPanelCreateClub>(eKVTPanel::CreateClub);
    ASSERT_NE(create, nullptr);
    EXPECT_FALSE(create->m_btnNext->isEnabled());

    // A taken name keeps Next disabled; a free one enables it.
    engine::SceneObject* screen = create->sceneObject();
    create->m_inpClubName->SetValue(u"Taken FC");
    EXPECT_TRUE(create->m_btnComfirmName->isEnabled());
    ASSERT_TRUE(run.Tap(screen, "trmPage0/btnComfirmName"));
    ASSERT_TRUE(run.RunUntil([&] { return server.Count("DuplicateClubName") == 1 && run.Idle(); }));
    EXPECT_FALSE(create->m_btnNext->isEnabled());
    create->m_inpClubName->SetValue(u"Road Runners");
    ASSERT_TRUE(run.Tap(screen, "trmPage0/btnComfirmName"));
    ASSERT_TRUE(run.RunUntil([&] { return server.Count("DuplicateClubName") == 2 && run.Idle(); }));
    EXPECT_TRUE(create->m_btnNext->isEnabled());
    EXPECT_FALSE(create->m_btnComfirmName->isEnabled());

    // The starter deck page previews the deck's ace cards.
    ASSERT_TRUE(run.Tap(screen, "btnNext"));
    EXPECT_EQ(create->m_nStarterDeckSet, 1);
    size_t previews = 0;
    for (const auto& anchor : create->m_trmCardPos) previews += anchor->children().size();
    EXPECT_EQ(previews, KVTDataManager::inst()->GetStarterAceCard().size());
    EXPECT_GT(previews, 0u);
    ASSERT_TRUE(run.Tap(screen, "btnNext"));
    ASSERT_TRUE(run.Tap(screen, "trmPage2/btnPageNext"));
    EXPECT_EQ(create->m_curPage, 3);
    ASSERT_TRUE(run.Tap(screen, "trmPage3/btnCheckNO"));

    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    const ServerRequest created = server.Received("CreateClub").at(0);
    EXPECT_EQ(created.Field("ClubName"), "Road Runners");
    EXPECT_EQ(created.Field("DeckSet"), "1");
    const std::string account = server.Received("GuestLogin").at(0).Field("Account");
    ASSERT_TRUE(server.ClubOf(account).has_value());
    clubID = *server.ClubOf(account);
    EXPECT_GT(clubID, 0);
    EXPECT_EQ(KVTClubManager::inst()->GetMyClubID(), clubID);
    EXPECT_EQ(server.Received("MyClubTotalData").back().Field("ClubID"), std::to_string(clubID));
    EXPECT_TRUE(run.TraceHasInOrder({"show PopupLanguage", "show PopupSignup", "request GuestLogin",
                                     "screen Login -> CreateClub", "request DuplicateClubName",
                                     "request DuplicateClubName", "request CreateClub", "request MyClubTotalData",
                                     "screen CreateClub -> Home"}))
        << run.Trace();
  }
  {
    ClientRun run(dataDir, server);
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    EXPECT_EQ(KVTClubManager::inst()->GetMyClubID(), clubID);
    const std::vector<ServerRequest> guests = server.Received("GuestLogin");
    ASSERT_EQ(guests.size(), 2u);
    EXPECT_EQ(guests[1].Field("Account"), guests[0].Field("Account"));
    EXPECT_EQ(server.Count("CreateClub"), 1u);
    EXPECT_FALSE(run.cm()->IsShown(eCtrl::PopupLanguage));
    EXPECT_TRUE(run.TraceHasInOrder({"request GuestLogin", "request MyClubTotalData", "screen Login -> Home"}))
        << run.Trace();
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

// The client's last log lines, for a failed wait.
std::string LogTail() {
  std::string out;
  const auto& entries = engine::Log::Entries();
  for (size_t i = entries.size() > 15 ? entries.size() - 15 : 0; i < entries.size(); ++i) out += entries[i].text + "\n";
  return out;
}

// A new guest on a fresh client: language, terms, guest login, a club named `name` with the
// first starter deck; on the home screen when it returns.
void NewGuestToHome(ClientRun& run, const std::string& name) {
  ASSERT_TRUE(run.RunUntilShown(eCtrl::PopupLanguage)) << run.Trace();
  auto* language = run.cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage);
  language->OnClickLanguage(static_cast<int>(eDataString::KOR));
  language->OnClickApply();
  ASSERT_TRUE(run.RunUntilShown(eCtrl::PopupSignup)) << run.Trace();
  auto* signup = run.cm()->GetCtrl<KVTCtrlPopupSignup>(eCtrl::PopupSignup);
  for (const char* path : {"chkTerms0", "chkTerms1", "btnAgree"}) ASSERT_TRUE(run.Tap(signup->sceneObject(), path));
  auto* login = run.pm()->GetPanel<KVTPanelLogin>(eKVTPanel::Login);
  ASSERT_TRUE(run.RunUntil([&] { return login->IsLoginDialogShown(); })) << run.Trace();
  ASSERT_TRUE(run.Tap(login->sceneObject(), "trmLogin2/btnGuestLogin"));
  ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::CreateClub)) << run.Trace();
  run.world->RunFrame(1.0f / 60.0f);
  auto* create = run.pm()->GetPanel<KVTPanelCreateClub>(eKVTPanel::CreateClub);
  engine::SceneObject* screen = create->sceneObject();
  create->m_inpClubName->SetValue(engine::text::FromUtf8(name));
  ASSERT_TRUE(run.Tap(screen, "trmPage0/btnComfirmName"));
  ASSERT_TRUE(run.RunUntil([&] { return create->m_btnNext->isEnabled() && run.Idle(); }));
  ASSERT_TRUE(run.Tap(screen, "btnNext"));
  ASSERT_TRUE(run.Tap(screen, "btnNext"));
  ASSERT_TRUE(run.Tap(screen, "trmPage2/btnPageNext"));
  ASSERT_TRUE(run.Tap(screen, "trmPage3/btnCheckNO"));
  ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
}

// The match state a fresh process starts with; a short match with the engine playing.
void FreshMatchState() {
  TalvoquornTest_Reset();
  KVTLiveManager::ResetClassSettings();
  KVTLiveState::ResetClassSettings();
  KVTLiveTeam::m_OpponentTeam.reset();
  KVTWebServer::m_nMatchResultID = -1;
  KVTLiveMarshalling::UseTable(nullptr);
  KVTLiveMarshalling::SetLibraryFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
  TalvoquornTest_SetSeed(11);
  TalvoquornTest_SetMatchLength(6.0f);
  TalvoquornTest_SetStepLength(0.05f);
}

// The local server answers the match requests as its catalogue does (match-result id 4501,
// result time 321).
void AnswerMatches(TestGameServer& server) {
  for (const CatalogueReply& r : MatchReplies())
    if (r.kind.rfind("Match", 0) == 0)
      server.AnswerJson(r.kind, TestGameServer::Envelope(*TestGameServer::CodeOf(r.kind), r.result, r.param, r.members));
}

// From home: a friendly against club 555 through the live-match manager, the pre-match
// countdown, the whole match by the engine; the result popup open when it returns.
void PlayFriendly(ClientRun& run) {
  for (int i = 0; i < 200; ++i) run.world->RunFrame(1.0f / 60.0f);  // a match start waits 3 s after the last
  KVTPanel* home = run.pm()->GetEnablePanel(eKVTPanel::Home);
  ASSERT_NE(home, nullptr);
  const int games = TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::CreateFootballGame));
  CPlayerList players;
  players.cPlayer = Side(500, All(40));
  home->StartRoutine(KVTLiveManager::inst()->BeginLiveMode(eKVTMatchType::Friendly, CMatchAddStatsList{},
                                                           Club(555, u"Road Rivals", 60), players));
  ASSERT_TRUE(run.RunUntil([&] { return run.pm()->GetCurPanel() == eKVTPanel::LivePrevious; })) << run.Trace() << LogTail();
  ASSERT_TRUE(run.RunUntil([&] { return run.pm()->GetCurPanel() == eKVTPanel::Live; })) << run.Trace();  // 8 s
  EXPECT_EQ(TalvoquornTest_GetCallCount(static_cast<int32_t>(eTalvoquornCall::CreateFootballGame)), games + 1);
  ASSERT_TRUE(run.RunUntil([&] { return run.cm()->IsShown(eCtrl::PopupLiveResult); }, 90)) << run.Trace();
}

std::string ResumeFile(const std::filesystem::path& dataDir) {
  std::ifstream in(dataDir / "currentMatch.inl");
  std::string line;
  std::getline(in, line);
  return line;
}

nlohmann::json Sent(const TestGameServer& server, const std::string& kind, size_t n) {
  const auto got = server.Received(kind);
  return got.size() > n && got[n].data ? nlohmann::json::parse(*got[n].data) : nlohmann::json();
}

TEST(MatchRoad, AMatchFromHomeIsPlayedReportedAndRewardedThenAnInterruptedOneIsResumedOnce) {
  TestGameServer server;
  AnswerMatches(server);
  const std::filesystem::path dataDir = FreshDataDir();
  int reported = 0;  // MatchResult requests so far
  {
    ClientRun run(dataDir, server);
    FreshMatchState();
    NewGuestToHome(run, "Match Road FC");
    PlayFriendly(run);
    auto* popup = run.cm()->GetCtrl<KVTCtrlPopupLiveResult>(eCtrl::PopupLiveResult);
    const int mine = KVTLiveState::m_State.iScore[1], theirs = KVTLiveState::m_State.iScore[0];
    ASSERT_TRUE(run.RunUntil([&] { return popup->m_btnButtons[1]->IsActive() && run.Idle(); })) << run.Trace();
    // Every step at the server, in order, each carrying the match-result id of the start.
    const nlohmann::json result = Sent(server, "MatchResult", 0);
    EXPECT_EQ(result["MatchResultID"], 4501);
    EXPECT_EQ(result["MatchType"], 2);
    EXPECT_EQ(result["MatchClubID"], 555);
    EXPECT_EQ(result["HomeScore"], mine);
    EXPECT_EQ(result["AwayScore"], theirs);
    EXPECT_EQ(result["RecordCount"], popup->nRecordCount);
    const nlohmann::json step = {{"MatchResultID", 4501}, {"MatchType", 2},        {"MatchClubID", 555},
                                 {"HomeScore", mine},     {"AwayScore", theirs}, {"MatchResultTime", 321}};
    for (const char* kind : {"MatchResultClubExp", "MatchResultPlayerExp", "MatchResultRewardList"})
      EXPECT_EQ(Sent(server, kind, 0), step) << kind;
    EXPECT_TRUE(run.TraceHasInOrder({"request MatchStart", "request MatchResult", "request MatchResultClubExp",
                                     "request MatchResultPlayerExp", "request MatchResultRewardList"}))
        << run.Trace();
    ++reported;
    popup->OnClickNext();
    popup->OnClickConfirm();
    if (mine > theirs) {
      ASSERT_TRUE(run.RunUntil([&] { return run.pm()->GetEnablePanel(eKVTPanel::LiveReward) != nullptr; }));
      auto* reward = run.pm()->GetPanel<KVTPanelLiveReward>(eKVTPanel::LiveReward);
      run.world->RunFrame(1.0f / 60.0f);
      reward->OnClickReward(1);
      ASSERT_TRUE(run.RunUntil([&] { return reward->bSuccessResult; }));
      EXPECT_EQ(Sent(server, "MatchReward", 0)["SelectNum"], 1);
      reward->OnClickExit();
    }
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    EXPECT_EQ(TalvoquornTest_HasInstance(), 0);
    EXPECT_EQ(ResumeFile(dataDir), "");

    // A second match whose result never reaches the server: the client is closed after GameOver.
    server.Answer("MatchResult", ServerReply::Silent());
    PlayFriendly(run);
    ASSERT_TRUE(run.RunUntil([&] { return !ResumeFile(dataDir).empty() && server.Count("MatchResult") == 2u; }));
    ++reported;
  }
  const std::string pending = ResumeFile(dataDir);
  ASSERT_EQ(pending.rfind("4501,2,555,Road Rivals,", 0), 0u) << pending;
  AnswerMatches(server);
  {
    ClientRun run(dataDir, server);
    FreshMatchState();
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    ASSERT_TRUE(run.RunUntil([&] { return run.cm()->IsActivePopup(); })) << run.Trace();  // the warning
    ASSERT_TRUE(run.Tap(run.cm()->sceneObject(), "PopupMsg/btnOK"));
    auto* popup = run.cm()->GetCtrl<KVTCtrlPopupLiveResult>(eCtrl::PopupLiveResult);
    ASSERT_TRUE(run.cm()->IsShown(eCtrl::PopupLiveResult));
    EXPECT_EQ(popup->m_iType, 1);
    ASSERT_TRUE(run.RunUntil([&] { return popup->m_btnButtons[1]->IsActive() && run.Idle(); })) << run.Trace();
    ASSERT_EQ(server.Count("MatchResult"), static_cast<size_t>(reported) + 1);
    EXPECT_EQ(Sent(server, "MatchResult", static_cast<size_t>(reported)), Sent(server, "MatchResult", 1));
    popup->OnClickNext();
    popup->OnClickConfirm();
    ASSERT_TRUE(run.RunUntil([&] {
      const eKVTPanel cur = run.pm()->GetCurPanel();
      return !run.cm()->IsShown(eCtrl::PopupLiveResult) && (cur == eKVTPanel::Home || cur == eKVTPanel::LiveReward);
    }));
    EXPECT_EQ(ResumeFile(dataDir), "");
  }
  {
    // Reported once: the next start offers nothing.
    ClientRun run(dataDir, server);
    FreshMatchState();
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    for (int i = 0; i < 30; ++i) run.world->RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(run.cm()->IsActivePopup());
    EXPECT_EQ(server.Count("MatchResult"), static_cast<size_t>(reported) + 1);
  }
  TalvoquornTest_Reset();
  KVTLiveMarshalling::SetLibraryFolder({});
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

// Frames of 1/60 s until `seconds` of game time have passed, with the server's replies in time.
void RunGameSeconds(ClientRun& run, double seconds) {
  const double end = run.world->time().time + seconds;
  run.RunUntil([&] { return run.world->time().time >= end; }, 60);
}

TEST(HomeRoad, TheHomeScreenAndWhatItLeadsToAfterTheFirstStartAndARestart) {
  TestGameServer server;
  server.AnswerCatalogue();
  // One daily mission whose target is reached.
  server.AnswerJson("MyMissionList", TestGameServer::Envelope(*TestGameServer::CodeOf("MyMissionList"), 0, 0,
                                                              R"({"MissionDailyList":[["1001","3","0"]],"MissionList":[],)"
                                                              R"("MissionTutorialList":[]})"));
  const std::filesystem::path dataDir = FreshDataDir();
  {
    ClientRun run(dataDir, server);
    NewGuestToHome(run, "Home Runners");
    if (HasFatalFailure()) return;
    auto* home = run.pm()->GetPanel<KVTPanelHome>(eKVTPanel::Home);
    // The arrival: the login data's daily reward opens the check-in.
    ASSERT_TRUE(run.RunUntilShown(eCtrl::PopupDailyCheck)) << run.Trace();
    ASSERT_TRUE(run.Tap(run.cm()->GetCtrl(eCtrl::PopupDailyCheck)->sceneObject(), "btnExit"));
    ASSERT_TRUE(run.RunUntilIdle());
    EXPECT_FALSE(home->m_ctrlTQLeague->m_lblTitle->text.empty());  // HomeInfo's league summary
    // The alarm poll: every 15 s while home is shown, none while another screen is.
    RunGameSeconds(run, 1);
    const size_t alarms = server.Count("MyClubAlarm");
    RunGameSeconds(run, 31);
    EXPECT_EQ(server.Count("MyClubAlarm"), alarms + 2);

    // Options: a volume change kept in "Option.inl", the language switch, the coupon.
    ASSERT_TRUE(run.Tap(home->sceneObject(), "ContextMenu/btnOption"));
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Option)) << run.Trace();
    const size_t polled = server.Count("MyClubAlarm");
    auto* option = run.pm()->GetPanel<KVTPanelOption>(eKVTPanel::Option);
    option->m_sliderBGM->SetValue(0.25f);
    std::string optionLine;
    std::getline(*std::make_unique<std::ifstream>(dataDir / "Option.inl"), optionLine);
    EXPECT_EQ(optionLine.substr(0, optionLine.find(',', optionLine.find(',') + 1)), "0,25") << optionLine;
    ASSERT_TRUE(run.Tap(option->sceneObject(), "Language/btnTab1"));
    ASSERT_TRUE(run.RunUntilShown(eCtrl::PopupLanguage));
    {
      auto* popup = run.cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage);
      run.world->RunFrame(1.0f / 60.0f);
      popup->OnClickLanguage(static_cast<int>(eDataString::ENG));
      popup->OnClickApply();
      EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::ENG);
    }
    ASSERT_TRUE(run.Tap(option->sceneObject(), "btnCoupon"));
    EXPECT_TRUE(run.cm()->IsShown(eCtrl::PopupCoupon));
    run.cm()->SetShown(eCtrl::PopupCoupon, false);
    // The daily check-in from the options screen.
    ASSERT_TRUE(run.Tap(option->sceneObject(), "btnDailyCheck"));
    EXPECT_TRUE(run.cm()->IsShown(eCtrl::PopupDailyCheck));
    run.cm()->GetCtrl(eCtrl::PopupDailyCheck)->sceneObject()->Send("OnClickExit");
    RunGameSeconds(run, 16);
    EXPECT_EQ(server.Count("MyClubAlarm"), polled);

    // Back home, then the missions: the daily one is claimed.
    run.world->input().QueueKeyTap(engine::KeyCode::Escape);
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    ASSERT_TRUE(run.Tap(home->sceneObject(), "ContextMenu/btnMission"));
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Mission)) << run.Trace();
    auto* mission = run.pm()->GetPanel<KVTPanelMission>(eKVTPanel::Mission);
    ASSERT_TRUE(run.RunUntil([&] { return mission->m_ctrlView->GetListItem(1001) != nullptr; }));
    ASSERT_TRUE(run.Tap(mission->m_ctrlView->GetListItem(1001), "btnReward"));
    ASSERT_TRUE(run.RunUntil([&] { return server.Count("MissionDailyComplete") == 1 && run.Idle(); }));
    EXPECT_EQ(server.Received("MissionDailyComplete").back().data.value_or(""), R"({"MissionDailyCompleteID":1001})");

    // A match left unreported.
    KVTFile::Write(u"currentMatch.inl", engine::text::FromUtf8("4501,2,555,Rivals,1203,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                                               "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7003,2,0"));
  }
  {
    ClientRun run(dataDir, server);
    ASSERT_TRUE(run.RunUntilScreen(eKVTPanel::Home)) << run.Trace();
    EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::ENG);
    EXPECT_NEAR(KVTDataManager::m_fVolumeBGM, 0.25f, 0.01f);
    // The resume warning and the arrival's check-in.
    ASSERT_TRUE(run.RunUntil([&] { return run.cm()->IsShown(eCtrl::PopupDailyCheck); })) << run.Trace();
    EXPECT_TRUE(run.TraceHasInOrder({"screen Login -> Home",
                                     "popup Warning handle 10: " +
                                         engine::text::ToUtf8(KVTDataManager::inst()->GetPopupMessage(u"matchRecovery"))}))
        << run.Trace();
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

}  // namespace
}  // namespace kvt::test
