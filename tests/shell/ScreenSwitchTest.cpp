// The screen manager: the switch and its edge cases, the fade-in, the back history, the club
// refresh and the standing overlay controls of each screen.
#include "ShellFixture.h"

#include "shell/KVTCtrlBackground.h"

namespace kvt::test {
namespace {

using P = eKVTPanel;

// Reads the fade from the layer on the screen's root object. The component is not checked for
// null, so a screen passed here needs a WidgetLayer; CountingScreen() adds one for its screens.
float Alpha(KVTPanel* screen) { return screen->sceneObject()->GetComponent<engine::ui::WidgetLayer>()->alpha; }

// SetCurPanel() stores a request and the next frame carries it out; Enter() does both and Walk()
// repeats that for each screen. Most tests run one frame first, so that the initial switch to
// Login is over before they act.
class ScreenSwitch : public ShellFixture {};

TEST_F(ScreenSwitch, FirstFrameShowsLoginWithoutFadeAndWithoutStandingControls) {
  // Gives the empty slots hidden controls before the first frame, so a false Shown() below speaks
  // of a control that exists.
  FillEmptySlots();
  for (int i = 0; i < kPanelCount; ++i) EXPECT_FALSE(pm()->GetPanel(static_cast<P>(i))->sceneObject()->IsShown());
  EXPECT_EQ(pm()->GetCurPanel(), P::Login);
  EXPECT_EQ(pm()->m_ePrevPanel, P::None);

  tw.RunFrame();
  KVTPanel* login = pm()->GetEnablePanel(P::Login);
  ASSERT_NE(login, nullptr);
  EXPECT_FLOAT_EQ(Alpha(login), 1.0f);
  for (eCtrl c : {eCtrl::StateBar, eCtrl::BackButton, eCtrl::Chat, eCtrl::Background}) EXPECT_FALSE(Shown(c));
  EXPECT_EQ(trace, std::vector<std::string>{"screen None -> Login"});
  // GetEnablePanel() gives null for a screen that is not shown, while GetPanel() finds it either
  // way.
  EXPECT_EQ(pm()->GetEnablePanel(P::Home), nullptr);
  EXPECT_NE(pm()->GetPanel(P::Home), nullptr);
}

TEST_F(ScreenSwitch, SwitchedScreenRunsShowInTheSwitchAndRefreshesOnceAfterIt) {
  CountingPanel* mail = CountingScreen(P::Mail);
  tw.RunFrame();
  pm()->SetCurPanel(P::Mail);
  EXPECT_TRUE(mail->steps.empty());  // a request only
  tw.RunFrame();
  // The frame of the switch runs OnShow() and then EnableControl(); the card and panel refresh
  // waits for the next frame.
  EXPECT_EQ(mail->steps, (std::vector<std::string>{"show", "enable"}));
  EXPECT_EQ(mail->m_Msg.idx, -1);  // the base creation step ran
  tw.RunFrame();
  EXPECT_EQ(mail->steps, (std::vector<std::string>{"show", "enable", "card", "panel"}));
  // Three idle frames would reveal a refresh that repeats; the count stays at four steps.
  tw.RunFrames(3);
  EXPECT_EQ(mail->steps.size(), 4u);
}

TEST_F(ScreenSwitch, RequestingTheCurrentScreenDoesNothing) {
  CountingPanel* mail = CountingScreen(P::Mail);
  tw.RunFrame();
  Walk({P::Shop, P::Mail});
  // Lets the refresh that follows the switch finish before the snapshot. Otherwise its "card" and
  // "panel" steps would look like the result of the repeated request.
  tw.RunFrame();
  const auto steps = mail->steps;
  const auto history = History();
  trace.clear();
  Enter(P::Mail);
  tw.RunFrame();
  EXPECT_EQ(mail->steps, steps);
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(trace.empty());
}

TEST_F(ScreenSwitch, TwoRequestsInOneFrameShowOnlyTheSecond) {
  CountingPanel* mail = CountingScreen(P::Mail);
  tw.RunFrame();
  Enter(P::Shop);
  // The next line overwrites this request before a frame runs, so Mail is neither created nor
  // entered in the history.
  pm()->SetCurPanel(P::Mail);
  pm()->SetCurPanel(P::Cabinet);
  tw.RunFrame();
  EXPECT_EQ(mail->Count("show"), 0);
  EXPECT_FALSE(mail->IsCreated());
  EXPECT_NE(pm()->GetEnablePanel(P::Cabinet), nullptr);
  EXPECT_EQ(History(), (std::vector<P>{P::Home, P::Shop}));  // as a direct Shop -> Cabinet
}

TEST_F(ScreenSwitch, NewScreenFadesInFromTheFrameAfterItsSwitch) {
  tw.RunFrame();
  Enter(P::Shop);
  KVTPanel* shop = pm()->GetPanel(P::Shop);
  // The switch frame itself leaves alpha at 0; each later frame adds frame time times 1.5.
  EXPECT_FLOAT_EQ(Alpha(shop), 0.0f);
  tw.RunFrame();
  EXPECT_NEAR(Alpha(shop), kFrame * 1.5f, 1e-5);
  // A full fade takes 1 / 1.5, about 0.67 seconds, and one frame of it has already run. The next
  // check allows for rounding, and one more frame brings alpha to exactly 1.
  tw.RunSeconds(1.0f / 1.5f - kFrame);
  EXPECT_NEAR(Alpha(shop), 1.0f, 1e-4);
  tw.RunFrame();
  EXPECT_FLOAT_EQ(Alpha(shop), 1.0f);
  // A panel the screen dimmed itself is raised again.
  shop->sceneObject()->GetComponent<engine::ui::WidgetLayer>()->alpha = 0.5f;
  tw.RunFrame();
  EXPECT_NEAR(Alpha(shop), 0.5f + kFrame * 1.5f, 1e-5);
}

TEST_F(ScreenSwitch, FromLiveNoFadeIntoLiveFade) {
  tw.RunFrame();
  Walk({P::Match, P::LivePrevious});
  Enter(P::Live);
  EXPECT_FLOAT_EQ(Alpha(pm()->GetPanel(P::Live)), 0.0f);  // LivePrevious -> Live fades in
  KVTPanel* reward = pm()->GetPanel(P::LiveReward);
  // A value other than 0 and 1 shows that leaving Live does not reset alpha: a fade would start at
  // 0 and a forced full display would give 1.
  reward->sceneObject()->GetComponent<engine::ui::WidgetLayer>()->alpha = 0.7f;
  Enter(P::LiveReward);
  EXPECT_FLOAT_EQ(Alpha(reward), 0.7f);  // left as it was, then raised as any shown panel
}

TEST_F(ScreenSwitch, ScreenMusicAndBackgroundColourFollowTheSwitch) {
  tw.RunFrame();
  KVTPanel* shop = pm()->GetPanel(P::Shop);
  // Music and colour are set before the switch, which reads them from the new screen.
  shop->m_BGM = Kavetor::eKVTBGM::BGM3;
  shop->m_BgColor = {0.2f, 0.3f, 0.4f, 1};
  Enter(P::Shop);
  EXPECT_EQ(Kavetor::KVTAudioManager::inst()->m_eCurBGM, Kavetor::eKVTBGM::BGM3);
  auto* bg = cm()->GetCtrl<KVTCtrlBackground>(eCtrl::Background);
  EXPECT_EQ(bg->m_BG->color, shop->m_BgColor);
  // Mail has no music and the default colour, so entering it must reset both; keeping BGM3 or the
  // shop's colour would fail here.
  Enter(P::Mail);
  EXPECT_EQ(Kavetor::KVTAudioManager::inst()->m_eCurBGM, Kavetor::eKVTBGM::NONE);
  EXPECT_EQ(bg->m_BG->color, engine::Color::White());
}

TEST_F(ScreenSwitch, InvalidRequestIsIgnored) {
  tw.RunFrame();
  Enter(P::Shop);
  // None and Count lie outside the screen slots. Requests for them leave Shop current, and the
  // lookups below give null for them.
  pm()->SetCurPanel(P::None);
  pm()->SetCurPanel(P::Count);
  tw.RunFrame();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
  EXPECT_EQ(pm()->GetPanel(P::Count), nullptr);
  EXPECT_EQ(pm()->GetEnablePanel(P::None), nullptr);
}

TEST_F(ScreenSwitch, ClubRecordChangeRefreshesScreenAndShownControlsOnce) {
  CountingPanel* mail = CountingScreen(P::Mail);
  CountingCtrl* stateBar = Placeholder(eCtrl::StateBar);
  CountingCtrl* hidden = Placeholder(eCtrl::PopupVIP);
  tw.RunFrame();
  Enter(P::Mail);
  // Two frames let the refresh caused by entering Mail finish, so the counts taken next contain no
  // pending update.
  tw.RunFrames(2);
  ASSERT_TRUE(stateBar->sceneObject()->IsShown());
  const int panelsBefore = mail->Count("panel");
  const int updatesBefore = stateBar->updates;

  KVTClubManager::inst()->m_cMyClubInfo.SetDirty();
  // One frame would be too few to notice a second refresh; four show that the change is used up
  // after one.
  tw.RunFrames(4);
  EXPECT_EQ(mail->Count("panel"), panelsBefore + 1);
  EXPECT_EQ(mail->Count("card"), 1);  // cards only on the show
  EXPECT_EQ(stateBar->updates, updatesBefore + 1);
  EXPECT_EQ(hidden->updates, 0);
  // The hidden popup is skipped without a reservation, so this change leaves no update waiting for
  // when it is shown.
  EXPECT_FALSE(hidden->m_bUpdateReserve);
}

// Back history: the walks and what the back action returns to.
TEST_F(ScreenSwitch, HistoryWalks) {
  tw.RunFrame();
  Walk({P::Home, P::Shop, P::Mail});
  // The history holds the screens left behind, oldest first; Mail is current and therefore not in
  // it.
  EXPECT_EQ(History(), (std::vector<P>{P::Home, P::Shop}));
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
  // Back() runs the frame that reads the key and makes the request; this further frame lets the
  // switch happen before the next key press.
  tw.RunFrame();
  Back();
  EXPECT_EQ(pm()->GetCurPanel(), P::Home);
  tw.RunFrame();
  EXPECT_NE(pm()->GetEnablePanel(P::Home), nullptr);
  EXPECT_EQ(History(), std::vector<P>{P::Home});

  Walk({P::Match, P::MatchArcade, P::LivePrevious, P::Live, P::LiveReward});
  // LivePrevious and Live are left on this walk but not recorded, so the way back from the reward
  // leads to MatchArcade and not into the finished match.
  EXPECT_EQ(History(), (std::vector<P>{P::Home, P::Match, P::MatchArcade}));
  back()->OnClickBack();  // the reward screen's exit
  tw.RunFrame();
  EXPECT_EQ(pm()->GetCurPanel(), P::MatchArcade);
  EXPECT_EQ(History(), (std::vector<P>{P::Home, P::Match}));

  // At the base: Home is requested and the history stays [Home].
  Walk({P::Home, P::Mission});
  back()->Back();
  // The request shows in GetCurPanel() at once, before a frame has run.
  EXPECT_EQ(pm()->GetCurPanel(), P::Home);
  EXPECT_EQ(History(), std::vector<P>{P::Home});
  // Going back from Home itself neither empties the history nor adds a second Home.
  back()->Back();
  EXPECT_EQ(History(), std::vector<P>{P::Home});
}

TEST_F(ScreenSwitch, EnteringLoginCreateClubOrHomeResetsHistory) {
  tw.RunFrame();
  for (P reset : {P::Login, P::CreateClub, P::Home}) {
    Walk({P::Home, P::Shop, P::Mail, P::Cabinet});
    // Home, Shop and Mail are recorded while Cabinet is current. Each pass starts by entering
    // Home, so the passes do not build on one another.
    ASSERT_EQ(History().size(), 3u);
    Enter(reset);
    // The history becomes [Home] even when the screen entered is Login or CreateClub.
    EXPECT_EQ(History(), std::vector<P>{P::Home}) << PanelName(reset);
  }
}

TEST_F(ScreenSwitch, TitleShowsTheScreenTextExceptOnHome) {
  tw.RunFrame();
  Walk({P::Home});
  EXPECT_FALSE(back()->m_btnBack->IsShown());
  EXPECT_FALSE(back()->m_rootTitle->IsActive());
  Enter(P::Shop);
  EXPECT_TRUE(back()->m_btnBack->IsShown());
  EXPECT_TRUE(back()->m_rootTitle->IsShown());
  // Compares with the string table, so a change of the wording does not break the test.
  EXPECT_EQ(back()->m_lblTitle->text, dm()->GetString(u"panel", 17));
}

// The standing controls of every screen, as one table.
TEST_F(ScreenSwitch, StandingControlsPerScreen) {
  FillEmptySlots();
  struct Row {
    P screen;
    bool stateBar, backButton, arrow, chat, background;
  };
  std::vector<Row> rows = {
      {P::Login, false, false, false, false, false},
      {P::CreateClub, false, false, false, false, true},
      {P::Home, true, true, false, true, true},
      {P::LivePrevious, false, false, false, false, true},
      {P::Live, false, false, false, true, false},
      {P::LiveReward, false, false, false, false, true},
  };
  for (int i = 3; i <= 13; ++i) rows.push_back({static_cast<P>(i), true, true, true, true, true});
  for (int i = 17; i <= 22; ++i) rows.push_back({static_cast<P>(i), true, true, true, true, true});
  // Six rows are listed and the loops add 11 and 6, which makes 23. A new screen changes
  // kPanelCount and stops the test here until it has a row.
  ASSERT_EQ(rows.size(), static_cast<size_t>(kPanelCount));

  tw.RunFrame();
  for (const Row& r : rows) {
    // Entering from Home gives each row the same starting state, whatever the row before it showed
    // or hid.
    Walk({P::Home, r.screen});  // entered from Home
    SCOPED_TRACE(std::string(PanelName(r.screen)));
    EXPECT_EQ(Shown(eCtrl::StateBar), r.stateBar);
    EXPECT_EQ(Shown(eCtrl::BackButton), r.backButton);
    // The arrow is part of the back button control, so it is compared only where that control is
    // shown; Home shows the control without the arrow.
    if (r.backButton) {
      EXPECT_EQ(back()->m_btnBack->IsShown(), r.arrow);
    }
    EXPECT_EQ(Shown(eCtrl::Chat), r.chat);
    EXPECT_EQ(Shown(eCtrl::Background), r.background);
  }
}

TEST_F(ScreenSwitch, SwitchHidesThePlayerDetailPopup) {
  FillEmptySlots();
  tw.RunFrame();
  Enter(P::Home);
  cm()->SetShown(eCtrl::PopupDetail, true);
  Enter(P::Squad);
  EXPECT_FALSE(Shown(eCtrl::PopupDetail));
}

TEST_F(ScreenSwitch, SetPiecesRouteOpensSquadOnItsSetPieceView) {
  tw.RunFrame();
  Enter(P::Home);
  // Requests Squad and holds back the call to its set-piece view: the screen records nothing until
  // frames have run.
  pm()->MovePanel_Setpieces();
  TestScreen* squad = screen(P::Squad);
  EXPECT_EQ(pm()->GetCurPanel(), P::Squad);
  EXPECT_TRUE(squad->calls.empty());
  tw.RunFrames(2);
  EXPECT_NE(pm()->GetEnablePanel(P::Squad), nullptr);
  EXPECT_EQ(squad->calls, std::vector<std::string>{"OnClickSetPieces"});
  // Two more frames prove that the held call is used up and not sent again on each frame.
  tw.RunFrames(2);
  EXPECT_EQ(squad->calls.size(), 1u);
}

TEST_F(ScreenSwitch, HelpButtonsReachTheScreenManagerByName) {
  tw.RunFrame();
  LogCapture log;
  // The handler is found by its text name, so renaming it would still compile; this call is what
  // notices.
  EXPECT_TRUE(pm()->sceneObject()->Send("OnClickHelp", 3, true));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Dump();
}

TEST_F(ScreenSwitch, InitToggleSwitchesOnTabOneInEveryGroup) {
  tw.RunFrame();
  auto make = [&](engine::SceneObject* parent, const std::string& name, int group, bool on) {
    auto* t = tw->CreateObject(name, parent)->AddComponent<engine::ui::ToggleSwitch>();
    t->group = group;
    t->Set(on);
    return t;
  };
  // The toggles hang under two objects outside the screen, so InitToggle() has to reach beyond its
  // own children.
  engine::SceneObject* a = tw->CreateObject("ScreenA");
  engine::SceneObject* b = tw->CreateObject("PopupB");
  auto* a1 = make(a, "btnTab1", 1, false);
  auto* a2 = make(a, "btnTab2", 1, true);
  auto* b1 = make(b, "btnTab1", 2, false);
  auto* b3 = make(b, "btnTab3", 2, true);
  KVTPanel* screen = pm()->GetPanel(P::Login);

  // Without an argument it switches on the toggle named btnTab1 in each group, and the one that
  // was on in that group goes off.
  screen->InitToggle();
  EXPECT_TRUE(a1->value());
  EXPECT_FALSE(a2->value());
  EXPECT_TRUE(b1->value());
  EXPECT_FALSE(b3->value());

  // The arguments are group 2 and tab 3, which picks btnTab3 under PopupB.
  screen->SetToggle(2, 3);
  EXPECT_TRUE(b3->value());
  EXPECT_FALSE(b1->value());
  EXPECT_TRUE(a1->value());  // other group untouched

  // Group 2 alone is reset; afterwards the static current pointer names b1, the toggle this call
  // switched on.
  screen->InitToggle(2);
  EXPECT_TRUE(b1->value());
  EXPECT_EQ(engine::ui::ToggleSwitch::current.Get(), b1);
}

}  // namespace
}  // namespace kvt::test
