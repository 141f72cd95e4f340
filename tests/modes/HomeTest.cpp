// The home screen: the arrival sequence over the server's states, the resume warning, the
// review prompt, the alarm poll, badges, shortcuts, the advertisement button and the side list.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/collection/KVTIllustratedManager.h"
#include "club/KVTClubHooks.h"
#include "data/KVTFile.h"
#include "device/ScriptedActivity.h"
#include "live/KVTCurrentMatchFile.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTCtrlNoticesItem.h"
#include "shell/KVTButtonMessage.h"
#include "modes/KVTHomeHooks.h"
#include "modes/KVTPanelHome.h"
#include "modes/KVTPanelMatch.h"
#include "modes/KVTPanelMatchInfinity.h"
#include "modes/ModesFixture.h"
#include "platform/KVTPlatformScene.h"
#include "shell/KVTCtrlContextMenu.h"

namespace kvt::test {
namespace {

using json = nlohmann::json;

// Plays a player's visits to the home screen against a server with prepared answers and a scripted
// device activity, then checks popups, badges, panel switches and the requests that went out. Most
// tests log in with Ready, prepare replies with Answer, enter through ShowHome and read the
// outcome; Arrival also closes the popups it meets, so that the sequence can move on. A reply that
// a test depends on has to be prepared before the screen is shown, because entering sends the
// requests. Season results, event cool-downs and home hooks are statics that outlive a test, so
// the destructor resets them.
class Home : public ModesFixture {
 protected:
  // The activity is provided before the platform is built, so code that looks for one during the
  // build already meets the scripted one. Although act is declared at the end of the class, its
  // initializer has run before this body starts, so the pointer handed over is valid.
  Home() {
    device::Activity::Provide(act);
    tw.world().Build([&] { kvt::platform::BuildPlatform(tw.world()); });
    tw.RunFrame();
  }
  // Tests install hooks that capture their locals by reference, and those locals are gone by the
  // time this runs; a hook left in place would write through dangling references. A season result
  // left in its static would open a popup in the next test's arrival.
  ~Home() override {
    device::Activity::TakeProvided();
    KVTHomeHooks::Clear();
    KVTPanelHomeReceiver::cNewSeason.reset();
    KVTPanelHomeReceiver::cNewTQSeason.reset();
    KVTPanelHomeReceiver::cNewInfinitySeason.reset();
    KVTPanelHomeReceiver::iNewSeasonType = KVTPanelHomeReceiver::iNewTQSeasonType = KVTPanelHomeReceiver::iNewInfinitySeasonType = 0;
    KVTPanelMatch::arcadeCool = KVTPanelMatch::amatchCool = 0;
  }
  KVTPanelHome* home() { return pm()->GetPanel<KVTPanelHome>(eKVTPanel::Home); }
  // Logged in; the daily reward of the login data taken and its check-in closed.
  void Ready(int matchPoints, int conditionPoints, int level) {
    // The qualified name is needed: this Ready hides the fixture's, and an unqualified call would
    // recurse.
    ModesFixture::Ready(matchPoints, conditionPoints, level);
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
    // With the reward still pending, the next arrival would open the daily check-in again. A test
    // that wants that popup sets the field back to 1 after Ready.
    club()->m_nDailyReward = 0;
    if (auto* daily = cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck)) daily->OnClickExit();
    cm()->SetShown(eCtrl::PopupMsg, false);
    tw.RunFrame();
    // The login's arrival has fetched the collection progress: later arrivals only count it.
    ASSERT_TRUE(RunUntil([] { return !KVTIllustratedManager::inst()->m_bFetching; }));
    // The end of the fetch can come while other requests are still open, so the server is drained
    // once more before the test starts counting.
    ASSERT_TRUE(RunUntilIdle());
    // Popups and toasts are read back from the trace, so what the login produced must not count
    // towards the test.
    trace.clear();
  }
  // The alarm record the server answers: these columns 1, the others 0.
  void AnswerAlarm(std::initializer_list<eKVTMSGMyClubAlarm> on) {
    // The record is a row of eleven strings, and an alarm's enum value is used directly as its
    // column. A value passed in must therefore be below 11.
    json row = json::array();
    for (int c = 0; c < 11; ++c) row.push_back("0");
    row[0] = "1";  // Tutorial: the tutorial is not to be marked cleared
    for (auto c : on) row[static_cast<size_t>(c)] = "1";
    Answer(eKVTMessage::MyClubAlarm, {{"MyClubAlarm", row}});
  }
  // Shown anew (from another screen), as after a screen switch.
  void ShowHome() {
    if (pm()->GetCurPanel() == eKVTPanel::Home) {
      pm()->SetCurPanel(eKVTPanel::Match);
      // The frames between the two switches let the departure take effect; without them the return
      // to home might not count as a new arrival.
      tw.RunFrames(3);
    }
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(3);
    // A failed ASSERT leaves only this helper. The calling test goes on, with the failure
    // recorded.
    ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  }
  bool ReviewShown() {
    // Both halves are needed. The message popup is shared by different texts, so its being shown
    // does not say which one is up, while the trace still names the review prompt after it has
    // closed. The empty check protects back().
    return cm()->IsShown(eCtrl::PopupMsg) && !Popups().empty() &&
           Popups().back() == "Confirm handle 0: " + Utf8(dm()->GetPopupMessage(u"review"));
  }
  // Runs the arrival sequence as a user meets it, closing each popup it opens; the popups in
  // the order they opened.
  std::vector<std::string> Arrival(double seconds = 3) {
    std::vector<std::string> seen;
    // Collapses consecutive repeats, so a popup still up on a second call is listed once. The same
    // popup coming back after a different one would be listed again, which makes a wrong
    // repetition visible.
    auto note = [&](const std::string& what) {
      if (seen.empty() || seen.back() != what) seen.push_back(what);
    };
    RunScaled(seconds, 1, [&] {
      // The else-if chain closes at most one popup per call. A popup that opens in its place is
      // picked up by a later call, and that is how the real opening order ends up in the list.
      if (cm()->IsShown(eCtrl::PopupDailyCheck)) {
        note("daily");
        cm()->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck)->OnClickExit();
      } else if (cm()->IsShown(eCtrl::PopupTQLeagueResult)) {
        note("league");
        cm()->SetShown(eCtrl::PopupTQLeagueResult, false);
      } else if (cm()->IsShown(eCtrl::PopupLeagueResult)) {
        note("world");
        cm()->SetShown(eCtrl::PopupLeagueResult, false);
      } else if (cm()->IsShown(eCtrl::PopupInfinityResult)) {
        note("infinity");
        cm()->GetCtrl<KVTCtrlPopupInfinityResult>(eCtrl::PopupInfinityResult)->OnClickExit();
      } else if (ReviewShown()) {
        note("review");
        // Hidden without an answer. Tapping OK or Cancel would send a request to the server, as
        // the two review tests show, and disturb the following case.
        cm()->SetShown(eCtrl::PopupMsg, false);
      }
      return false;
    });
    return seen;
  }
  bool Notice(const char* name) {
    engine::SceneObject* row = home()->m_ctrlHomeItemList->m_ctrlLongView->GetListItem(name);
    // A row that was never made and a row that is hidden both read as "no notice".
    return row && row->IsActive();
  }

  // The fixture keeps its own reference, so a test can still read the recorded calls after the
  // activity has been handed over.
  std::shared_ptr<device::ScriptedActivity> act = std::make_shared<device::ScriptedActivity>();
};

// Runs one login through a table of server states and compares the popups with the expected order:
// daily reward, league, world, infinity, review. The season results are fetched before the screen
// is shown, so they are already waiting when the sequence reaches their steps.
TEST_F(Home, ArrivalSequenceFollowsTheServerState) {
  using A = eKVTMSGMyClubAlarm;
  // A season result is "received" with its reply's Param; -1: none.
  struct Case {
    const char* what;
    bool dailyReward;
    // The value is the Param of the season reply. With 0 the result is shown and used up, with 1
    // it is stored but held back, and with -1 no reply is prepared and no request made.
    int league, world, infinity;
    bool review;
    bool tour;  // the basic tutorial stage is running
    std::vector<std::string> popups;
  } cases[] = {
      {"nothing new", false, -1, -1, -1, false, false, {}},
      {"daily reward", true, -1, -1, -1, false, false, {"daily"}},
      {"everything", true, 0, 0, 0, true, false, {"daily", "league", "world", "infinity", "review"}},
      {"results kept back", false, 1, 1, 1, true, false, {"review"}},
      {"league result kept back", false, 1, 0, -1, false, false, {"world"}},
      {"results then review", false, -1, 0, 0, true, false, {"world", "infinity", "review"}},
      {"basic tour running", true, 0, 0, 0, true, true, {}},
  };
  Ready(50, 50, 10);
  club()->bInitAlarm = true;
  for (const Case& c : cases) {
    // A held-back result stays in its static after a case. Without the reset, the 1s of "results
    // kept back" would still be found in "results then review", which expects no league result at
    // all.
    KVTPanelHomeReceiver::cNewTQSeason.reset();
    KVTPanelHomeReceiver::cNewSeason.reset();
    KVTPanelHomeReceiver::cNewInfinitySeason.reset();
    json row = json::array();
    // The same record that AnswerAlarm builds, written out here because the review column depends
    // on the case.
    for (int i = 0; i < 11; ++i) row.push_back(i == 0 ? "1" : "0");
    if (c.review) row[static_cast<size_t>(A::Review)] = "1";
    Answer(eKVTMessage::MyClubAlarm, {{"MyClubAlarm", row}});
    if (c.league >= 0) {
      Answer(eKVTMessage::NewTQSeasonAlarm, {{"NewTQSeason", Row(5, {{0, "2026"}, {1, "2"}})}}, c.league);
      // The alarm record names no new season, so the arrival would not ask for this result by
      // itself. Asking here puts the result in place beforehand.
      ws()->RequestWebServerNewTQSeasonAlarm();
    }
    if (c.world >= 0) {
      Answer(eKVTMessage::NewSeasonAlarm, {{"NewSeason", Row(4, {{0, "2026"}, {1, "2"}})}}, c.world);
      ws()->RequestWebServerNewSeasonAlarm();
    }
    if (c.infinity >= 0) {
      Answer(eKVTMessage::NewInfinitySeasonAlarm, {{"NewInfinitySeason", Row(9, {{0, "2026"}, {1, "2"}, {2, "23"}})}},
             c.infinity);
      ws()->RequestWebServerNewInfinitySeasonAlarm();
    }
    // The results must have been received before the screen is shown; a late one would miss its
    // step and wait for another arrival.
    ASSERT_TRUE(RunUntilIdle());
    club()->m_nDailyReward = c.dailyReward ? 1 : 0;
    auto* tutorial = KVTTutorialManager::inst();
    if (c.tour) {
      // The tour case needs the three fields together: the first stage not cleared, the state in
      // progress and the basic stage current. The sequence then opens nothing, although a reward,
      // three results and a review are all waiting.
      tutorial->StageClear[0] = 0;
      tutorial->m_tutorialState = eTutorialState::eStateProgress;
      tutorial->m_tutorialStage = eTutorialStage::Basic;
    }
    ShowHome();
    EXPECT_EQ(Arrival(), c.popups) << c.what;
    if (c.tour) {
      // The tour suppressed the daily popup, so its reward is still pending and is dropped by hand
      // along with the tutorial state.
      tutorial->StageClear[0] = 1;
      tutorial->m_tutorialState = eTutorialState::eStateReady;
      club()->m_nDailyReward = 0;
    }
    // A result not shown stays for a later sequence.
    EXPECT_EQ(KVTPanelHomeReceiver::cNewTQSeason.has_value(), c.league > 0 || (c.league == 0 && c.tour)) << c.what;
    // Traced for world: 1 is held back and stays; 0 is shown and cleared, unless the tour stopped
    // the sequence, in which case it stays as well; with -1 nothing was received, so both halves
    // are false and the static must be empty.
    EXPECT_EQ(KVTPanelHomeReceiver::cNewSeason.has_value(), c.world > 0 || (c.world == 0 && c.tour)) << c.what;
    EXPECT_EQ(KVTPanelHomeReceiver::cNewInfinitySeason.has_value(), c.infinity > 0 || (c.infinity == 0 && c.tour)) << c.what;
    ASSERT_TRUE(RunUntilIdle());
  }
}

TEST_F(Home, ResultArrivingAfterItsStepIsShownByTheNextSequence) {
  Ready(50, 50, 10);
  // The alarm names a new season: its request goes out with the alarm reply, whose sequence
  // has already passed the result's step when the result arrives.
  AnswerAlarm({eKVTMSGMyClubAlarm::NewInfinitySeason});
  Answer(eKVTMessage::NewInfinitySeasonAlarm, {{"NewInfinitySeason", Row(9, {{0, "2026"}, {1, "2"}, {2, "23"}})}});
  ShowHome();
  // No popup in the first round although the result has come in: the sequence does not turn back
  // to a step it has passed.
  EXPECT_EQ(Arrival(), std::vector<std::string>{});
  EXPECT_TRUE(KVTPanelHomeReceiver::cNewInfinitySeason.has_value());
  // The second alarm names no season, so no new request goes out. The popup that follows can only
  // come from the result stored in the first round.
  AnswerAlarm({});
  ShowHome();
  EXPECT_EQ(Arrival(), std::vector<std::string>{"infinity"});
}

TEST_F(Home, ResumeWarningOnEveryUpdateUntilOK) {
  Ready(50, 50, 10);
  AnswerAlarm({});
  // The content only has to be a file that the resume check accepts, which the next assertion
  // confirms before the screen is involved. It is written after login, so that the login's own
  // arrival does not meet it.
  KVTFile::Write(u"currentMatch.inl", engine::text::FromUtf8("4501,2,555,Rivals,1203,1," +
                                                              std::string("1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,") +
                                                              "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7003,2,0"));
  ASSERT_TRUE(KVTCurrentMatchFile::IsExistMatchFile());
  ShowHome();
  const std::string warning = "Warning handle 10: " + Utf8(dm()->GetPopupMessage(u"matchRecovery"));
  // Counts entries in the trace, not open popups. The message popup exists once, so a second
  // warning replaces the first on screen but still adds an entry here.
  auto warnings = [&] { return std::ranges::count(Popups(), warning); };
  EXPECT_EQ(warnings(), 1);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMsg));
  // A club record change while home is current updates the screen again: the warning again,
  // in place of the open one.
  pm()->ReserveUpdatePanel();
  tw.RunFrames(3);
  EXPECT_EQ(warnings(), 2);
  TapOK();
  tw.RunFrames(3);
  // Confirming the warning leads on to the live result popup.
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupLiveResult));
}

TEST_F(Home, ReviewWaitsForAnOpenMessagePopup) {
  Ready(50, 50, 10);
  club()->bInitAlarm = true;
  AnswerAlarm({eKVTMSGMyClubAlarm::Review});
  ShowHome();
  // Takes the shared message popup with an unrelated text. Opening the review prompt now would
  // overwrite a message the player has not answered.
  cm()->ActivePopup(99, nullptr, ePopupType::Warning, u"something else");
  // Gives the pending prompt a second and a half in which it could wrongly open, so the check
  // below does not pass merely because no time went by.
  RunScaled(1.5, 1);
  EXPECT_FALSE(ReviewShown());
  cm()->SetShown(eCtrl::PopupMsg, false);
  tw.RunFrames(3);
  EXPECT_TRUE(ReviewShown());
  // The activity records calls from the start of the test, so the count is taken just before the
  // tap and the store page must be the single call added.
  const size_t calls = act->calls.size();
  TapOK();
  ASSERT_TRUE(RunUntilReceived("ReviewAlarm", 1));
  EXPECT_EQ(act->calls.size(), calls + 1);
  EXPECT_EQ(act->calls.back().method, "TQVRUpdate");  // the store page
  EXPECT_FALSE(home()->m_bReviewAlarm);
}

TEST_F(Home, ReviewCancelClearsTheAlarm) {
  Ready(50, 50, 10);
  club()->bInitAlarm = true;
  AnswerAlarm({eKVTMSGMyClubAlarm::Review});
  ShowHome();
  ASSERT_TRUE(RunUntil([&] { return ReviewShown(); }));
  TapCancel();
  ASSERT_TRUE(RunUntilReceived("UpdateMyClubAlarm", 1));
  // Cancel is reported as an alarm update of type 10. The ReviewAlarm request belongs to OK and
  // must not go out here.
  EXPECT_EQ(Sent("UpdateMyClubAlarm", "UpdateAlarmType"), "10");
  EXPECT_EQ(server.Count("ReviewAlarm"), 0u);
}

TEST_F(Home, EntryRequestsAndTheAlarmPollOnlyWhileShown) {
  Ready(50, 50, 10);
  AnswerAlarm({});
  server.Observe([](const ServerRequest&) {});
  // The login has already sent requests. This count marks where the part under test begins in the
  // received list.
  const size_t before = server.Count();
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  std::vector<std::string> kinds;
  for (const auto& r : server.Received()) kinds.push_back(r.kind);
  kinds.erase(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(before));
  // If there is no HomeInfo, find returns the end and the list is emptied. The size assertion then
  // stops the test before begin() + 5 would reach past the end.
  kinds.erase(kinds.begin(), std::ranges::find(kinds, "HomeInfo"));  // what the login's arrival still sent
  const std::vector<std::string> entry{"HomeInfo", "BuffEventList", "EventMatchCool", "AdvertisementList", "MyClubAlarm"};
  ASSERT_GE(kinds.size(), entry.size());
  // Compares the first five requests in order. Further ones may follow, since the replies can
  // trigger their own.
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 5), entry);
  const size_t alarms = server.Count("MyClubAlarm");
  // The two waits bracket the poll: nothing new after 14.5 seconds, exactly one more request once
  // another second has passed, so the interval lies between 14.5 and 15.5 seconds.
  tw.RunSeconds(14.5f);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("MyClubAlarm"), alarms);
  tw.RunSeconds(1.0f);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("MyClubAlarm"), alarms + 1);
  // Hidden: no poll.
  pm()->SetCurPanel(eKVTPanel::Match);
  tw.RunFrames(3);
  // Long enough for two polls at that interval, so a timer that went on running behind another
  // screen would be noticed.
  tw.RunSeconds(31.0f);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("MyClubAlarm"), alarms + 1);
}

TEST_F(Home, AssociationClubAlsoAsksItsBuildings) {
  Ready(50, 50, 10);
  AnswerAlarm({});
  // Set before the screen is shown, because the entry decides from the club record whether to ask
  // for the buildings.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::AssociationID, 5);
  const size_t before = server.Count("AssociationBuildingInfo");
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("AssociationBuildingInfo"), before + 1);
}

// Calls UpdateAlarm directly on a replaced alarm record, without a new arrival per case, and
// checks both effects: which badges light up and which season requests go out.
TEST_F(Home, AlarmBadgesAndSeasonRequests) {
  using A = eKVTMSGMyClubAlarm;
  Ready(50, 50, 10);
  struct Case {
    std::vector<A> on;
    int freeBuy;
    // Two badges do not follow their column one to one. Mail lights for Mail as well as Memo. Shop
    // follows the club's FreeBuy: the third case sets A::Shop with FreeBuy 0 and expects it dark,
    // the fourth sets no alarm with FreeBuy 1 and expects it lit.
    std::array<bool, 5> badges;  // mail, cabinet, friend, mission, shop
    std::vector<std::string> requests;
  } cases[] = {
      {{A::Mail}, 0, {true, false, false, false, false}, {}},
      {{A::Memo, A::Friend}, 0, {true, false, true, false, false}, {}},
      {{A::Cabinet, A::Mission, A::Shop}, 0, {false, true, false, true, false}, {}},
      {{}, 1, {false, false, false, false, true}, {}},
      {{A::NewSeason, A::NewTQSeason}, 0, {false, false, false, false, false}, {"NewSeasonAlarm", "NewTQSeasonAlarm"}},
      {{A::NewInfinitySeason}, 0, {false, false, false, false, false}, {"NewInfinitySeasonAlarm"}},
  };
  ShowHome();
  // The arrival has to be finished first, or its own requests would be counted with the first
  // case.
  ASSERT_TRUE(RunUntilIdle());
  KVTCtrlContextMenu* side = home()->m_ctrlContext.Get();
  ASSERT_NE(side, nullptr);
  for (const Case& c : cases) {
    json row = json::array();
    for (int i = 0; i < 11; ++i) row.push_back(i == 0 ? "1" : "0");
    for (A a : c.on) row[static_cast<size_t>(a)] = "1";
    club()->ReplaceMyAlarm(CMyClubAlarm(json{{"MyClubAlarm", row}}));
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::FreeBuy, c.freeBuy);
    const size_t total = server.Count();
    home()->UpdateAlarm();
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(side->m_sprNewAlarm[i]->sceneObject()->IsActive(), c.badges[i]) << i;
    ASSERT_TRUE(RunUntilIdle());
    std::vector<std::string> sent;
    const auto all = server.Received();
    // Starts at the count taken before the update, so the list holds just this case's requests.
    // The comparison is exact and ordered: NewSeasonAlarm comes before NewTQSeasonAlarm.
    for (size_t i = total; i < all.size(); ++i) sent.push_back(all[i].kind);
    EXPECT_EQ(sent, c.requests);
  }
}

// Each shortcut is tried on both sides of its condition: the not-yet flag for 0, level 4 against 5
// for 1, level 29 against 30 for 2. Shortcut 3 opens even at level 1, and index 4 leads nowhere
// and shows no toast.
TEST_F(Home, Shortcuts) {
  Ready(50, 50, 4);
  const std::string lv5 = Utf8(engine::text::Format(ClientMsg(u"limitLv"), 5));
  const std::string lv30 = Utf8(engine::text::Format(ClientMsg(u"limitLv"), 30));
  struct Case {
    int idx, level;
    bool notYet;
    eKVTPanel target;  // Home: refused
    std::string toast;
  } cases[] = {
      {0, 10, true, eKVTPanel::Home, Utf8(dm()->GetClientMessage(64))},
      {0, 10, false, eKVTPanel::MatchTalvoLeague, ""},
      {1, 4, false, eKVTPanel::Home, lv5},
      {1, 5, false, eKVTPanel::MatchWorldRaking, ""},
      {2, 29, false, eKVTPanel::Home, lv30},
      {2, 30, false, eKVTPanel::MatchInfinity, ""},
      {3, 1, false, eKVTPanel::MatchTournament, ""},
      {4, 50, false, eKVTPanel::Home, ""},
  };
  for (const Case& c : cases) {
    // An accepted shortcut leaves another panel current, so each case has to come back to home
    // first.
    ShowHome();
    SetPoints(50, 50, c.level);
    club()->SetTalvoLeagueNotYet(c.notYet);
    trace.clear();
    home()->OnClickMatchInfo(c.idx);
    EXPECT_EQ(pm()->GetCurPanel(), c.target) << c.idx << " " << c.level;
    EXPECT_EQ(Toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast}) << c.idx;
  }
  // The flag is club state and would otherwise stay as the last case set it.
  club()->SetTalvoLeagueNotYet(false);
  // The summaries are the buttons.
  ShowHome();
  // 30 is the lowest level the infinity shortcut accepts, so the tap below is not stopped by the
  // level check.
  SetPoints(50, 50, 30);
  TapObj(home()->sceneObject()->Find("InfinityInfo"));
  tw.RunFrames(2);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::MatchInfinity);
}

TEST_F(Home, AdvertisementButton) {
  Ready(50, 50, 10);
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  auto ads = [](std::vector<std::vector<std::string>> rows) {
    json list = json::array();
    for (auto& r : rows) list.push_back(r);
    return CAdvertisementList(json{{"AdvertisementList", list}});
  };
  // The second record is the one used: cool-down 75, 2 plays, limit 5. The 30, 9 and 9 of the
  // first must not show up in the fields.
  home()->SetADsInfoList(ads({{"0", "30", "9", "9"}, {"1", "75", "2", "5"}}));
  EXPECT_EQ(home()->m_fADCooltime, 75.0f);
  EXPECT_EQ(home()->m_nADPlayCount, 2);
  EXPECT_EQ(home()->m_nADPlayLimitCount, 5);
  // The same record standing alone is not taken over. The fields go back to zero instead of
  // keeping the 75 and 5 from the call before.
  home()->SetADsInfoList(ads({{"1", "75", "2", "5"}}));  // fewer than two records
  EXPECT_EQ(home()->m_fADCooltime, 0.0f);
  EXPECT_EQ(home()->m_nADPlayLimitCount, 0);

  // The half second on top absorbs the frame that runs before the label is read: a little over 75
  // seconds is left, which is 1 minute 15.
  home()->m_fADCooltime = 75.5f;
  tw.RunFrame();
  EXPECT_EQ(home()->m_lblADsCooltime->text, u"1:15");
  struct Case {
    // A running cool-down refuses first. After that the limit counts only when it is positive: 99
    // plays with limit 0 and 3 plays with limit -1 still go ahead, 4 of 5 is allowed, 5 of 5 is
    // refused.
    float cool;
    int count, limit;
    bool plays;
    const char16_t* toast;
  } cases[] = {
      {10, 0, 0, false, u"adsNotReady"}, {0, 0, 0, true, nullptr},  {0, 99, 0, true, nullptr},
      {0, 4, 5, true, nullptr},          {0, 5, 5, false, u"adsLimited"}, {0, 3, -1, true, nullptr},
  };
  for (const Case& c : cases) {
    home()->m_fADCooltime = c.cool;
    home()->m_nADPlayCount = c.count;
    home()->m_nADPlayLimitCount = c.limit;
    trace.clear();
    // The activity's record is not cleared between cases, so a play shows as growth over this
    // count.
    const size_t shows = act->Count("IsShowQuenvo");
    home()->OnClickViewADs();
    EXPECT_EQ(act->Count("IsShowQuenvo") > shows, c.plays) << c.count << "/" << c.limit;
    EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{Utf8(ClientMsg(c.toast))} : std::vector<std::string>{});
  }
  // Only the second top button shows.
  EXPECT_FALSE(home()->m_trmTopButtons[0]->IsActive());
  EXPECT_TRUE(home()->m_trmTopButtons[1]->IsActive());
  EXPECT_FALSE(home()->m_trmTopButtons[2]->IsActive());
}

TEST_F(Home, RewardBoxAfterAnAdvertisement) {
  Ready(50, 50, 10);
  std::vector<size_t> boxes;
  // Stores the number of items per opening, so one comparison with {1} checks that the box opened
  // exactly once and that its list held the single item sent.
  KVTHomeHooks::OpenEventBox = [&](const CReceiveItemList& list) { boxes.push_back(list.cReceiveItem.size()); };
  ShowHome();
  home()->OnSuccessAdsReward(CReceiveItemList(json{{"ReceiveItemList", json::array({Row(9, {{0, "2"}, {7, "100"}})})}}));
  EXPECT_EQ(boxes, std::vector<size_t>{1});
}

TEST_F(Home, EventCoolDownsMarkTheMatchButton) {
  Ready(50, 50, 10);
  ShowHome();
  const struct {
    int arcade, amatch;
    bool mark;
  } cases[] = {{0, 0, false}, {120, 0, true}, {0, 30, true}, {0, 0, false}};
  // Either cool-down alone is enough for the mark. The last case repeats the zeros to prove that
  // the mark also goes away again, not just that it starts hidden.
  for (const auto& c : cases) {
    home()->UpdateEventMatchCool(CEventMatchCool(json{{"EventMatchCool", Row(2, {{0, std::to_string(c.arcade)}, {1, std::to_string(c.amatch)}})}}));
    // The values are kept in statics of the match panel, which is how the hub can mark its own
    // buttons from them.
    EXPECT_EQ(KVTPanelMatch::arcadeCool, c.arcade);
    EXPECT_EQ(KVTPanelMatch::amatchCool, c.amatch);
    EXPECT_EQ(home()->m_trmMatchEventEmblem->IsActive(), c.mark);
  }
}

TEST_F(Home, NoticesAfterTheSeasonSteps) {
  Ready(50, 50, 10);
  AnswerAlarm({});
  using S = eKVTMSGClubInfo;
  // Two facilities finished at once: one notice.
  club()->m_cMyClubInfo.SetInt(S::SocialSponserCool, 0);
  // A cool-down of 0 together with the success flag 1 is what counts as a finished facility here;
  // the stadium gets the same pair.
  club()->m_cMyClubInfo.SetInt(S::SocialSponserSuccess, 1);
  club()->m_cMyClubInfo.SetInt(S::SocialStadiumCool, 0);
  club()->m_cMyClubInfo.SetInt(S::SocialStadiumSuccess, 1);
  bool canRegister = true;
  int checks = 0;
  // Captures the variable by reference, so changing it later in the test changes the answer for
  // the second arrival.
  KVTHomeHooks::CanRegister = [&] { return canRegister; };
  // The check takes half a second of its own, so the notices cannot be expected right after the
  // server falls idle. The one-second run that follows covers this wait.
  KVTHomeHooks::CheckCurrentEnable = [&]() -> engine::Routine {
    ++checks;
    co_await engine::WaitSeconds{0.5f};
  };
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  RunScaled(1, 1);
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(Notice("compUpgrade"));
  EXPECT_TRUE(Notice("newRegister"));
  EXPECT_EQ(server.Count("LastSeasonRankInfo"), 1u);
  EXPECT_EQ(Sent("LastSeasonRankInfo", "TargetClubID"), std::to_string(club()->GetMyClubID()));
  auto* row = home()->m_ctrlHomeItemList->m_ctrlLongView->GetListItem("newRegister");
  EXPECT_EQ(row->FindChild("lblContent1")->GetComponent<engine::ui::TextLabel>()->text, dm()->GetString(u"notices", u"newRegister1"));
  EXPECT_EQ(row->GetComponent<Kavetor::KVTButtonMessage>()->parameter, 3);
  // Looks through the rows by name, because GetListItem returns a single row and would not reveal
  // a second notice of the same name.
  int notices = 0;
  for (int i = 0; i < home()->m_ctrlHomeItemList->m_ctrlLongView->GetChildCount(); ++i)
    notices += home()->m_ctrlHomeItemList->m_ctrlLongView->GetChild(i)->name() == "compUpgrade";
  EXPECT_EQ(notices, 1);
  // The next arrival: nothing to register any more, and the season badge info is not asked again.
  canRegister = false;
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  RunScaled(1, 1);
  EXPECT_FALSE(Notice("newRegister"));
  // Still one in total: the second arrival added no request.
  EXPECT_EQ(server.Count("LastSeasonRankInfo"), 1u);
  // A notice's close button hides it.
  home()->m_ctrlHomeItemList->m_ctrlLongView->GetListItem("compUpgrade")->GetComponent<KVTCtrlNoticesItem>()->OnClickExit();
  EXPECT_FALSE(Notice("compUpgrade"));
}

TEST_F(Home, SideListBuffsAndEvents) {
  Ready(50, 50, 10);
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  KVTCtrlHomeListItem* side = home()->m_ctrlHomeItemList.Get();
  std::vector<std::string> filled;
  KVTHomeHooks::SetAssosiationBuff = [&](engine::SceneObject* icon, int id, int level, int seconds) {
    // Writes each call as name:id/level/seconds, so that the icon, the building and both numbers
    // are compared in one string.
    filled.push_back(icon->name() + ":" + std::to_string(id) + "/" + std::to_string(level) + "/" + std::to_string(seconds));
  };
  // Buildings 0 and 3 have a running buff (level column 3 + 2i, seconds 4 + 2i).
  club()->cAssociationBuildingInfo = CAssociationBuildingInfo(
      json{{"AssociationBuildingInfo", Row(13, {{3, "2"}, {4, "600"}, {5, "1"}, {6, "0"}, {9, "4"}, {10, "30"}})}});
  side->SetAssosiationBuffInfo();
  // Building 0 reads columns 3 and 4 (level 2, 600 seconds), building 3 reads 9 and 10 (level 4,
  // 30 seconds). Building 1 has level 1 but 0 seconds left, so it is not running and gets no icon.
  // The ids are 10001 plus the index.
  EXPECT_EQ(filled, (std::vector<std::string>{"10001:10001/2/600", "10004:10004/4/30"}));
  // Hidden icons may stay in the list, so just the active ones are collected. They are sorted
  // because their order in the view is not part of the check.
  auto shownIcons = [&] {
    std::vector<std::string> out;
    KVTCtrlList* v = side->m_ctrlSmallView.Get();
    for (int i = 0; i < v->GetChildCount(); ++i)
      if (v->GetChild(i)->IsActive()) out.push_back(v->GetChild(i)->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // Filling the event buffs takes the association icons off the same view: of the icons filled
  // above, none may remain beside "3".
  side->SetEventBuffInfo(CBuffEventInfoList(json{{"BuffEventInfoList", json::array({Row(3, {{0, "3"}, {1, "100"}})})}}));
  EXPECT_EQ(shownIcons(), std::vector<std::string>{"3"});
  side->SetEventBuffInfo(CBuffEventInfoList(json{{"BuffEventInfoList", json::array()}}));
  EXPECT_EQ(shownIcons(), std::vector<std::string>{});
  // The association buffs come back from the club's stored building info, without a new reply.
  side->SetAssosiationBuffInfo();
  EXPECT_EQ(shownIcons(), (std::vector<std::string>{"10001", "10004"}));

  // Events: from the club state's list, shown only while running; an empty list changes nothing.
  club()->SetEventInfo(CEventList(json{{"EventList", json::array({Row(8, {{0, "12"}, {1, "1"}}), Row(8, {{0, "13"}, {1, "0"}})})}}));
  KVTCtrlList* longView = side->m_ctrlLongView.Get();
  ASSERT_NE(longView->GetListItem(12), nullptr);
  // Column 1 of an event record tells whether it runs: 12 has "1" and is visible, 13 has "0" and
  // gets a row that stays hidden.
  EXPECT_TRUE(longView->GetListItem(12)->IsActive());
  EXPECT_FALSE(longView->GetListItem(13)->IsActive());
  club()->SetEventInfo(CEventList(json{{"EventList", json::array()}}));
  EXPECT_TRUE(longView->GetListItem(12)->IsActive());
}

TEST_F(Home, HomeInfoReachesTheSummaries) {
  Ready(50, 50, 10);
  ShowHome();
  ASSERT_TRUE(RunUntilIdle());
  // The "1" in column 2 closes the infinity season. The resulting club lock is the visible proof
  // that the record was passed on to its summary.
  CHomeInfinityInfo infinity(json{{"HomeInfinityInfo", Row(10, {{2, "1"}})}});
  // The other three parts are empty records, which the screen has to accept without any rows to
  // show.
  home()->SetMatchInfo(CHomeTQLeagueInfo{}, CHomeWorldRankingInfo{}, infinity, CHomeTournamentInfoList{});
  EXPECT_TRUE(club()->IsInfinityLock());
}

}  // namespace
}  // namespace kvt::test
