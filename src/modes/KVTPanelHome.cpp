/*
 * Runs the home screen: OnUpdatePanel sends the requests, the replies come in through the Set and
 * Update methods, and UpdateAlarm starts the routine BeginPopupCheck. That routine shows the
 * waiting popups one at a time, posts the notices and then stays alive to ask for the alarm at
 * intervals. bFirstUpdate joins the two ends: OnUpdatePanel raises it and UpdateAlarm clears it,
 * so a panel update leads to at most one new sequence. Build makes the scene objects whose taps
 * come back to the handlers named in the constructor.
 */
#include "modes/KVTPanelHome.h"

#include <algorithm>

#include "club/KVTClubManager.h"
#include "club/KVTEmblemManager.h"
#include "club/KVTUniformManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/DragToScroll.h"
#include "engine/ui/SheetImage.h"
#include "live/KVTCurrentMatchFile.h"
#include "modes/KVTCtrlDisplayTQLeagueInfo.h"
#include "modes/KVTCtrlDisplayTournamentInfo.h"
#include "modes/KVTCtrlDisplayWorldRankingInfo.h"
#include "modes/KVTCtrlNoticesItem.h"
#include "modes/KVTCtrlPopupWorldRankingResult.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTHomeHooks.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTPanelMatch.h"
#include "modes/KVTPanelMatchInfinity.h"
#include "modes/KVTPanelMatchTQLeague.h"
#include "platform/KVTAdsManager.h"
#include "platform/KVTGPGSManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

using engine::text::Format;
using A = eKVTMSGMyClubAlarm;

constexpr int kLeagueNotYetMessage = 64;  // client message: the league has not started for the club
constexpr int kInviteTab = 3;             // the friends screen's Invite tab

// These look-ups can give null, so their results are tested before use; a toast without a control
// manager is dropped.
KVTDataManager* Data() { return KVTDataManager::inst(); }
KVTWebServer* Server() { return KVTWebServer::inst(); }
KVTCtrlManager* Controls() { return KVTCtrlManager::inst(); }
void Toast(const std::u16string& text) {
  if (KVTCtrlManager* cm = Controls()) cm->ActiveMessage(text);
}
std::u16string ClientMessage(std::u16string_view key) { return Data() ? Data()->GetClientMessage(key) : u""; }
bool Shown(eCtrl ctrl) { return Controls() && Controls()->IsShown(ctrl); }

}  // namespace

KVTPanelHome::KVTPanelHome() {
  // The names must equal the functionName texts that Build puts on the buttons. OnPopupOK and
  // OnPopupCancel are different: they answer the popups opened with this object as receiver.
  Handle("OnPopupOK", &KVTPanelHome::OnPopupOK);
  Handle("OnPopupCancel", &KVTPanelHome::OnPopupCancel);
  Handle("OnClickMatchInfo", &KVTPanelHome::OnClickMatchInfo);
  Handle("OnClickViewADs", &KVTPanelHome::OnClickViewADs);
  Handle("OnClickOpenCafe", &KVTPanelHome::OnClickOpenCafe);
  Handle("OnClickGPGS", &KVTPanelHome::OnClickGPGS);
  Handle("OnClickPomelInvite", &KVTPanelHome::OnClickPomelInvite);
  Handle("OnClickBGM", &KVTPanelHome::OnClickBGM);
}

// Called again from several methods because Build makes no Level, Menu or ContextMenu, so a child
// may be absent at the first try. A reference already found is kept; an empty one is looked up
// anew.
void KVTPanelHome::FindMenus() {
  engine::SceneObject* root = sceneObject();
  if (!m_ctrlLevel)
    if (engine::SceneObject* o = root->FindChild("Level")) m_ctrlLevel = o->GetComponent<KVTCtrlLevel>();
  if (!m_ctrlMenu)
    if (engine::SceneObject* o = root->FindChild("Menu")) m_ctrlMenu = o->GetComponent<KVTCtrlMenu>();
  if (!m_ctrlContext)
    if (engine::SceneObject* o = root->FindChild("ContextMenu")) m_ctrlContext = o->GetComponent<KVTCtrlContextMenu>();
}

void KVTPanelHome::OnCreate() {
  KVTPanel::OnCreate();
  FindMenus();
  // Only index 1 is shown, the slot into which Build puts the advertisement button.
  for (size_t i = 0; i < m_trmTopButtons.size(); ++i)
    if (engine::SceneObject* b = m_trmTopButtons[i].Get()) b->SetActive(i == 1);
  // The button has to be the slot's first child and carry this exact name. Otherwise the label
  // reference stays empty, and Tick counts the time down without showing it.
  if (m_trmTopButtons.size() > 1 && m_trmTopButtons[1] && !m_trmTopButtons[1]->children().empty()) {
    engine::SceneObject* ads = m_trmTopButtons[1]->children().front().get();
    if (ads && ads->name() == "btnADs")
      if (engine::SceneObject* label = ads->FindChild("lblCoolTime"))
        m_lblADsCooltime = label->GetComponent<engine::ui::TextLabel>();
  }
}

void KVTPanelHome::OnShow() {
  KVTPanel::OnShow();
  KVTTutorialManager::inst()->StartTutorial();
}

void KVTPanelHome::EnableControl(bool bEnable) {
  FindMenus();
  if (m_ctrlLevel) m_ctrlLevel->sceneObject()->SetActive(bEnable);
  if (m_ctrlMenu) m_ctrlMenu->sceneObject()->SetActive(bEnable);
  // The side list is refreshed for both values of bEnable, not only when the controls are turned
  // on.
  if (KVTCtrlHomeListItem* list = m_ctrlHomeItemList.Get()) {
    list->SetUsingItem();
    list->SetEventInfo();
  }
}

void KVTPanelHome::Tick() {
  KVTPanel::Tick();
  // Clamped at 0, so the test for a remaining wait in OnClickViewADs turns false once the time is
  // up.
  m_fADCooltime = std::max(0.0f, m_fADCooltime - world().time().deltaTime);
  const int seconds = static_cast<int>(m_fADCooltime);
  // The fraction is cut off and the text is rebuilt only when the whole second changes. With 125.7
  // seconds left, `seconds` is 125 and the label reads 2:05.
  if (auto* label = m_lblADsCooltime.Get(); label && seconds != m_iShownCooltime) {
    label->text = Format(u"{0}:{1:D2}", seconds / 60, seconds % 60);
    m_iShownCooltime = seconds;
  }
}

void KVTPanelHome::OnUpdatePanel() {
  // The batch goes out once, and later updates skip it for as long as m_bInit stays false. The
  // flag is cleared even when there was no server to ask.
  if (m_bInit) {
    if (KVTWebServer* ws = Server()) {
      ws->RequestWebServerHomeInfo();
      ws->RequestWebServerBuffEventList();
      ws->RequestWebServerEventMatchCool();
      const KVTClubManager* club = KVTClubManager::inst();
      // An association id of 0 stands for no association, so there are no buildings to ask for.
      if (club && club->GetAssociationID() != 0) ws->RequestWebServerAssociationBuildingInfo();
      ws->RequestWebServerAdvertisementList();
      ws->RequestWebServerMyClubAlarm();
    }
    // The alarm has just been requested, so the poll in BeginPopupCheck counts its interval from
    // zero.
    m_lastUpdate = 0;
    m_bInit = false;
  }
  KVTCtrlManager* cm = Controls();
  // This question belongs to every update, not just the first, but it is held back while the live
  // result is on screen. OnPopupOK answers it by loading the file; OnPopupCancel does nothing for
  // this handle.
  if (cm && !cm->IsShown(eCtrl::PopupLiveResult) && KVTCurrentMatchFile::IsExistMatchFile()) {
    const KVTDataManager* dm = Data();
    cm->ActivePopup(kMatchRecovery, sceneObject(), ePopupType::Warning,
                    dm ? dm->GetPopupMessage(u"matchRecovery") : std::u16string{},
                    dm ? dm->GetString(u"msg", u"confirm") : std::u16string{});
  }
  // Raised even when no request was sent above. The next alarm reply, whether from the batch or
  // from the poll, then starts the popup sequence afresh.
  bFirstUpdate = true;
}

// ---------------------------------------------------------------- replies

void KVTPanelHome::SetMatchInfo(const CHomeTQLeagueInfo& tqLeague, const CHomeWorldRankingInfo& worldRanking,
                                const CHomeInfinityInfo& infinity, const CHomeTournamentInfoList& tournaments) {
  // Each summary is tested by itself, so a missing one does not keep the others from getting their
  // data.
  if (KVTCtrlDisplayTQLeagueInfo* c = m_ctrlTQLeague.Get()) c->SetData(tqLeague);
  if (KVTCtrlDisplayWorldRankingInfo* c = m_ctrlRanking.Get()) c->SetData(worldRanking);
  if (KVTCtrlDisplayInfinityInfo* c = m_ctrlInfinity.Get()) c->SetData(infinity);
  if (KVTCtrlDisplayTournamentInfo* c = m_ctrlTournament.Get()) c->SetData(tournaments);
}

void KVTPanelHome::SetEventBuffInfoList(const CBuffEventInfoList& list) {
  if (KVTCtrlHomeListItem* side = m_ctrlHomeItemList.Get()) side->SetEventBuffInfo(list);
}

void KVTPanelHome::SetAssosiationBuffInfoList() {
  if (KVTCtrlHomeListItem* side = m_ctrlHomeItemList.Get()) side->SetAssosiationBuffInfo();
}

void KVTPanelHome::UpdateAlarm() {
  KVTClubManager* club = KVTClubManager::inst();
  if (!club) return;
  const CMyClubAlarm& alarm = club->m_cMyAlram;
  // Only a value of exactly 1 counts as raised.
  auto on = [&](A column) { return alarm.GetInt(column) == 1; };
  FindMenus();
  if (KVTCtrlContextMenu* side = m_ctrlContext.Get()) {
    // The order must match m_sprNewAlarm, as badge and sprite are paired by index. Mail and memo
    // share the first badge, and the last one comes from the club record instead of the alarm. The
    // loop ends at the shorter of the two, so a surplus sprite keeps its state.
    const bool badges[] = {on(A::Mail) || on(A::Memo), on(A::Cabinet), on(A::Friend), on(A::Mission),
                           club->m_cMyClubInfo.GetInt(eKVTMSGClubInfo::FreeBuy) == 1};
    for (size_t i = 0; i < side->m_sprNewAlarm.size() && i < std::size(badges); ++i)
      if (auto* badge = side->m_sprNewAlarm[i].Get()) badge->sceneObject()->SetActive(badges[i]);
  }
  if (KVTWebServer* ws = Server()) {
    if (on(A::NewSeason)) ws->RequestWebServerNewSeasonAlarm();
    if (on(A::NewTQSeason)) ws->RequestWebServerNewTQSeasonAlarm();
    if (on(A::NewInfinitySeason)) ws->RequestWebServerNewInfinitySeasonAlarm();
  }
  // Overwritten by each alarm reply. A running sequence looks at it only when it reaches the
  // review step, so a change made during an earlier popup still counts.
  m_bReviewAlarm = on(A::Review);
  // The event items are asked for once, with the first alarm; later alarms, which the poll keeps
  // bringing, do not repeat the request.
  if (!m_bInitEvent) {
    if (KVTWebServer* ws = Server()) ws->RequestWebServerEventItemList();
    m_bInitEvent = true;
  }
  // Comes before the sequence is started, because its first step asks the tutorial manager whether
  // a tour is running and holds the popups back if so.
  if (alarm.GetInt(A::Tutorial) == 0)
    if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->MarkAllClear();
  // The earlier routine does not end by itself, since it finishes in the poll loop. It is stopped
  // under its key first; otherwise two routines would add to m_lastUpdate and open the same
  // popups.
  if (bFirstUpdate) {
    StopRoutine(kPopupCheck);
    StartRoutine(BeginPopupCheck(), kPopupCheck);
    bFirstUpdate = false;
  }
}

void KVTPanelHome::UpdateEventMatchCool(const CEventMatchCool& cool) {
  // Both values are static members of the match screen, so they can be set whether or not that
  // screen exists. One nonzero value is enough for the emblem: 0 and 3 show it, 0 and 0 hide it.
  KVTPanelMatch::arcadeCool = cool.GetInt(eKVTMSGEventMatchCool::ArcadeEvent);
  KVTPanelMatch::amatchCool = cool.GetInt(eKVTMSGEventMatchCool::ATeamEvent);
  modes_scene::SetShown(m_trmMatchEventEmblem.Get(), KVTPanelMatch::arcadeCool != 0 || KVTPanelMatch::amatchCool != 0);
}

void KVTPanelHome::SetADsInfoList(const CAdvertisementList& list) {
  // Cleared first so that a short list leaves no old numbers behind. OnClickViewADs then finds no
  // wait and a limit of 0, which it takes as no limit.
  m_fADCooltime = 0;
  m_nADPlayCount = 0;
  m_nADPlayLimitCount = 0;
  // The entry used is the second one, so a list of one counts as empty.
  if (list.cAdvertisement.size() < 2) return;
  using V = eKVTMSGAdvertisement;
  const CAdvertisement& ad = list.cAdvertisement[1];
  m_fADCooltime = static_cast<float>(ad.GetInt(V::CoolTime));
  m_nADPlayCount = ad.GetInt(V::PlayCount);
  m_nADPlayLimitCount = ad.GetInt(V::PlayLimitCount);
}

void KVTPanelHome::OnSuccessAdsReward(const CReceiveItemList& list) {
  // Calling an empty std::function throws, so an unset hook has to be skipped.
  if (KVTHomeHooks::OpenEventBox) KVTHomeHooks::OpenEventBox(list);
}

// ---------------------------------------------------------------- arrival sequence

engine::Routine KVTPanelHome::BeginPopupCheck() {
  // Each loop below runs while its popup is due or shown. A popup is opened, frames pass until it
  // is closed, and only then does the next loop get its turn, so these popups never overlap.
  KVTTutorialManager* tutorial = KVTTutorialManager::inst();
  KVTClubManager* club = KVTClubManager::inst();
  // A tour skips the whole popup block, but the notices and the poll still run. IsProgress is
  // asked only when StartTutorial gives false.
  const bool tour = tutorial && (tutorial->StartTutorial() || tutorial->IsProgress(eTutorialStage::Basic));
  if (!tour) {
    KVTCtrlManager* cm = Controls();
    auto* daily = cm ? cm->GetCtrl<KVTCtrlPopupDailyCheck>(eCtrl::PopupDailyCheck) : nullptr;
    // The club's flag is read again every frame. If it is still raised when the popup has closed,
    // the popup opens again; the loop ends when the flag is down and nothing is shown.
    while ((club && club->IsDailyReward()) || Shown(eCtrl::PopupDailyCheck)) {
      if (!Shown(eCtrl::PopupDailyCheck) && daily) daily->SetPopup(false, club->GetDailyCount());
      co_await engine::WaitFrame{};
    }
    // Only a result of type 0 is shown here; one of another type stays in its member untouched.
    while ((cNewTQSeason && iNewTQSeasonType == 0) || Shown(eCtrl::PopupTQLeagueResult)) {
      if (!Shown(eCtrl::PopupTQLeagueResult)) {
        if (auto* popup = cm ? cm->GetCtrl<KVTCtrlPopupTQLeagueResult>(eCtrl::PopupTQLeagueResult) : nullptr)
          popup->SetPopup(*cNewTQSeason, 0);
        // Follows SetPopup, which is handed a reference to the value. It also runs when the popup
        // is missing, since a result left in place would keep this loop going for good.
        cNewTQSeason.reset();
      }
      co_await engine::WaitFrame{};
    }
    // Evaluated only after the league result is closed, so a season result that arrives in the
    // meantime is still shown.
    while ((cNewSeason && iNewSeasonType == 0) || Shown(eCtrl::PopupLeagueResult)) {
      if (!Shown(eCtrl::PopupLeagueResult)) {
        if (auto* popup = cm ? cm->GetCtrl<KVTCtrlPopupWorldRankingResult>(eCtrl::PopupLeagueResult) : nullptr)
          popup->SetPopup(*cNewSeason, 0);
        cNewSeason.reset();
      }
      co_await engine::WaitFrame{};
    }
    while ((cNewInfinitySeason && iNewInfinitySeasonType == 0) || Shown(eCtrl::PopupInfinityResult)) {
      if (!Shown(eCtrl::PopupInfinityResult)) {
        if (auto* popup = cm ? cm->GetCtrl<KVTCtrlPopupInfinityResult>(eCtrl::PopupInfinityResult) : nullptr)
          popup->SetPopup(*cNewInfinitySeason, 0);
        cNewInfinitySeason.reset();
      }
      co_await engine::WaitFrame{};
    }
    // Waits for any active popup, not just the review question. An open match-recovery popup
    // therefore delays both the question and the notices after it.
    while (m_bReviewAlarm || (cm && cm->IsActivePopup())) {
      if (cm && !cm->IsActivePopup()) {
        cm->ActivePopup(kReview, sceneObject(), ePopupType::Confirm, Data() ? Data()->GetPopupMessage(u"review") : u"");
        // Lowered as soon as the question opens, so that closing it does not bring it straight
        // back.
        m_bReviewAlarm = false;
      }
      co_await engine::WaitFrame{};
    }
  }

  KVTCtrlHomeListItem* side = m_ctrlHomeItemList.Get();
  // `side` is tested last, so CheckCurrentRelease is called even when there is no side list to
  // hold the notice.
  if (KVTEmblemManager* emblems = KVTEmblemManager::inst(); emblems && emblems->CheckCurrentRelease() && side)
    side->AddNotices(u"newEmblem", 0);
  if (KVTUniformManager* uniforms = KVTUniformManager::inst(); uniforms && uniforms->CheckCurrentRelease() && side)
    side->AddNotices(u"newUniform", 0);
  if (KVTHomeHooks::CheckCurrentEnable) {
    // The check runs as a routine of its own and is waited for, so that CanRegister below is asked
    // after it has ended.
    engine::RoutineHandle check = StartRoutine(KVTHomeHooks::CheckCurrentEnable(), "CheckCurrentEnable");
    co_await engine::WaitRoutine{check};
  }

  // Fetched again because frames may have passed in the wait, and the pointer taken before it may
  // no longer hold.
  side = m_ctrlHomeItemList.Get();
  if (side) {
    // The sequence can run several times over one side list, so a row from an earlier run is
    // removed when the flag no longer holds.
    if (KVTHomeHooks::CanRegister && KVTHomeHooks::CanRegister()) side->AddNotices(u"newRegister", 3);
    else side->RemoveNotices(u"newRegister");
  }
  // Later runs of the sequence skip this request. The flag falls even when the server or the club
  // is missing.
  if (m_bOnetime) {
    if (KVTWebServer* ws = Server(); ws && club) ws->RequestWebServerLastSeasonRankInfo(club->GetMyClubID());
    m_bOnetime = false;
  }
  // One row speaks for all three facilities, so the search stops at the first with a cool time of
  // 0 and a success of 1. If the stadium qualifies, the staff is not looked at.
  if (club && side)
    for (eKVTClubSocial facility : {eKVTClubSocial::Sponser, eKVTClubSocial::Stadium, eKVTClubSocial::Staff})
      if (club->GetClubSocialCool(facility) == 0 && club->GetClubSocialSuccess(facility) == 1) {
        side->AddNotices(u"compUpgrade", 0);
        break;
      }

  // The routine stays here until it is stopped. Time is added only in this loop, so no poll goes
  // out while the popups above are being worked through.
  for (;;) {
    m_lastUpdate += world().time().deltaTime;
    if (m_lastUpdate > kAlarmPoll) {
      if (KVTWebServer* ws = Server()) ws->RequestWebServerMyClubAlarm();
      m_lastUpdate = 0;
    }
    co_await engine::WaitFrame{};
  }
}

// ---------------------------------------------------------------- answers and buttons

void KVTPanelHome::OnPopupOK(int handle) {
  if (handle == kMatchRecovery) {
    KVTCurrentMatchFile::LoadCurrentMatchFile();
  } else if (handle == kReview) {
    if (KVTWebServer* ws = Server()) ws->RequestWebServerReviewAlarm();
    KVTGlobal::GoMarket();
    // The routine lowered the flag when it opened the question, but an alarm reply may have raised
    // it again while the user was deciding.
    m_bReviewAlarm = false;
  }
}

void KVTPanelHome::OnPopupCancel(int handle) {
  // Of this screen's questions only the review acts on a cancel. It updates the club's own alarm
  // and, unlike the OK, sends no request from here.
  if (handle != kReview) return;
  if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(A::Review);
  m_bReviewAlarm = false;
}

// `idx` is the number Build gives each summary: 0 league, 1 world ranking, 2 infinity, 3
// tournament. The tournament has no condition here, and other values do nothing.
void KVTPanelHome::OnClickMatchInfo(int idx) {
  KVTPanelManager* pm = KVTPanelManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!pm || !club) return;
  const int level = club->GetClubLevel();
  auto limit = [](int lv) { return Format(ClientMessage(u"limitLv"), lv); };
  switch (idx) {
    case 0:
      if (club->IsTalvoLeagueNotYet()) Toast(Data() ? Data()->GetClientMessage(kLeagueNotYetMessage) : u"");
      else pm->SetCurPanel(eKVTPanel::MatchTalvoLeague);
      break;
    case 1:
      // The toast names the first level that gets in. This test refuses up to 4, so 5 enters; the
      // infinity test is written the other way round, refusing 29 and letting 30 in.
      if (level <= 4) Toast(limit(5));
      else pm->SetCurPanel(eKVTPanel::MatchWorldRaking);
      break;
    case 2:
      if (level < 30) Toast(limit(30));
      else pm->SetCurPanel(eKVTPanel::MatchInfinity);
      break;
    case 3: pm->SetCurPanel(eKVTPanel::MatchTournament); break;
    default: break;
  }
}

void KVTPanelHome::OnClickViewADs() {
  // The wait is tested before the limit. A limit of 0 or less means none; with a limit of 5, a
  // count of 4 still plays and a count of 5 is refused. The count is not raised here but set from
  // the list in SetADsInfoList.
  if (m_fADCooltime > 0) {
    Toast(ClientMessage(u"adsNotReady"));
  } else if (m_nADPlayLimitCount <= 0 || m_nADPlayCount < m_nADPlayLimitCount) {
    if (KVTAdsManager* ads = KVTAdsManager::inst()) ads->GoAds(false);
  } else {
    Toast(ClientMessage(u"adsLimited"));
  }
}

void KVTPanelHome::OnClickOpenCafe() { KVTGlobal::GoCummunity(); }

void KVTPanelHome::OnClickGPGS() {
  if (KVTGPGSManager* gpgs = KVTGPGSManager::inst()) gpgs->ShowAchievementsUI();
}

void KVTPanelHome::OnClickPomelInvite() {
  KVTPanelManager* pm = KVTPanelManager::inst();
  if (!pm) return;
  // The tab is handed over before the switch, so the friends screen has it when it comes up. If
  // that screen is already current, only the tab is set.
  if (KVTPanel* friends = pm->GetPanel(eKVTPanel::Friend)) friends->SetGuideEnter(kInviteTab);
  if (pm->GetCurPanel() != eKVTPanel::Friend) pm->SetCurPanel(eKVTPanel::Friend);
}

void KVTPanelHome::OnClickBGM() {
  if (Kavetor::KVTAudioManager* audio = Kavetor::KVTAudioManager::inst()) audio->OnShuffleBGM(Kavetor::eKVTBGM::RANDOM);
}

// ---------------------------------------------------------------- scene

namespace {

engine::SceneObject* MakeEventRow(engine::SceneObject* parent) {
  // The row starts blank. Its content comes from the hook KVTHomeHooks::SetEventItem, and stays
  // blank while that hook is unset.
  engine::SceneObject* row = modes_scene::Node(parent, "objEvent");
  row->AddComponent<engine::ui::HitBox>()->size = {300, 80, 0};
  row->AddComponent<engine::ui::DragToScroll>();
  modes_scene::Node(row, "sprIcon")->AddComponent<engine::ui::SheetImage>();
  modes_scene::Label(row, "lblName", {40, 15, 0});
  modes_scene::Label(row, "lblPeriod", {40, -15, 0});
  return row;
}

engine::SceneObject* MakeNoticeRow(engine::SceneObject* parent, engine::SceneObject* home) {
  engine::SceneObject* row = modes_scene::Node(parent, "objNotice");
  row->AddComponent<engine::ui::HitBox>()->size = {300, 80, 0};
  row->AddComponent<engine::ui::DragToScroll>();
  auto* notice = row->AddComponent<KVTCtrlNoticesItem>();
  // The row's tap opens the club-manage screen on the notice's tab, through the main menu.
  auto* msg = row->AddComponent<Kavetor::KVTButtonMessage>();
  // Looked up when a row is made, not while Build runs, because Build creates no child of this
  // name.
  msg->target = home->FindChild("Menu");
  msg->functionName = "OnClickClubShotcut";
  modes_scene::Label(row, "lblContent1", {0, 15, 0});
  modes_scene::Label(row, "lblContent2", {0, -15, 0});
  // The exit message goes to the row itself, unlike the row's own tap, which goes to the menu.
  modes_scene::Button(row, row, "btnExit", "OnClickExit", {130, 25, 0});
  (void)notice;
  return row;
}

// A tap asks the icon for its own notice.
engine::SceneObject* MakeBuffIcon(engine::SceneObject* parent) {
  engine::SceneObject* icon = modes_scene::Node(parent, "objBuff");
  icon->AddComponent<engine::ui::HitBox>()->size = {70, 70, 0};
  auto* relay = icon->AddComponent<engine::ui::ClickRelay>();
  relay->target = icon;
  relay->functionName = "OnClickBuffInfo";
  modes_scene::Node(icon, "sprIcon")->AddComponent<engine::ui::SheetImage>();
  modes_scene::Label(icon, "lblTime", {0, -30, 0});
  return icon;
}

}  // namespace

KVTPanel* KVTPanelHome::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  // Added first because the parts made below are stored in its fields.
  auto* screen = root->AddComponent<KVTPanelHome>();
  engine::SceneObject* top = Node(root, "TopButtons", {300, 300, 0});
  for (int i = 0; i < 3; ++i) screen->m_trmTopButtons.push_back(Node(top, "btnTop" + std::to_string(i + 1), {100.0f * static_cast<float>(i), 0, 0}));
  // OnCreate finds the countdown label through these names and this position, so the button must
  // stay the first child of the second slot.
  engine::SceneObject* ads = Button(screen->m_trmTopButtons[1].Get(), root, "btnADs", "OnClickViewADs");
  Label(ads, "lblCoolTime", {0, -30, 0});

  // The four summaries are the shortcut buttons.
  auto shortcut = [root](engine::SceneObject* node, int idx) {
    // Spaces the summaries evenly: idx 0 to 3 give x = -300, -100, 100 and 300.
    node->transform().localPosition = {static_cast<float>(-300 + 200 * idx), 100, 0};
    node->AddComponent<engine::ui::HitBox>()->size = {180, 120, 0};
    auto* msg = node->AddComponent<Kavetor::KVTButtonMessage>();
    msg->target = root;
    msg->functionName = "OnClickMatchInfo";
    msg->parameter = idx;
    return node;
  };
  std::array<engine::SceneObject*, 4> nodes{};
  // The league summary brings its own builder, so its node is taken from the finished component.
  // The other three get a node first and their component and labels afterwards.
  KVTCtrlDisplayTQLeagueInfo* tq = KVTCtrlDisplayTQLeagueInfo::Build(root, "TQLeagueInfo");
  screen->m_ctrlTQLeague = tq;
  nodes[0] = shortcut(tq->sceneObject(), 0);
  nodes[1] = shortcut(Node(root, "RankingInfo"), 1);
  nodes[2] = shortcut(Node(root, "InfinityInfo"), 2);
  nodes[3] = shortcut(Node(root, "TournamentInfo"), 3);
  auto* ranking = nodes[1]->AddComponent<KVTCtrlDisplayWorldRankingInfo>();
  ranking->m_lblRank = Label(nodes[1], "lblRank");
  ranking->m_lblPoint = Label(nodes[1], "lblPoint");
  ranking->m_lblMatchCount = Label(nodes[1], "lblMatchCount");
  ranking->m_newSeason = Node(nodes[1], "newSeason");
  ranking->m_btnShotcut = Node(nodes[1], "btnShotcut");
  screen->m_ctrlRanking = ranking;
  auto* tournament = nodes[3]->AddComponent<KVTCtrlDisplayTournamentInfo>();
  for (size_t i = 0; i < 2; ++i) {
    // Names count from 1 and the arrays from 0, so index 0 holds lblContent1_1.
    tournament->m_lblContent1[i] = Label(nodes[3], "lblContent1_" + std::to_string(i + 1));
    tournament->m_lblContent2[i] = Label(nodes[3], "lblContent2_" + std::to_string(i + 1));
  }
  screen->m_ctrlTournament = tournament;
  auto* infinity = nodes[2]->AddComponent<KVTCtrlDisplayInfinityInfo>();
  infinity->m_lblRank = Label(nodes[2], "lblRank");
  infinity->m_lblRecord = Label(nodes[2], "lblRecord");
  infinity->m_lblRanking = Label(nodes[2], "lblRanking");
  infinity->m_newSeason = Node(nodes[2], "sprNewSeason");
  infinity->m_btnShotcut = Node(nodes[2], "btnShotcut");
  screen->m_ctrlInfinity = infinity;

  engine::SceneObject* match = Node(root, "MatchButton", {120, -300, 0});
  engine::SceneObject* emblem = Node(match, "sprEventEmblem", {40, 30, 0});
  // Hidden until UpdateEventMatchCool brings a nonzero value.
  emblem->SetActive(false);
  screen->m_trmMatchEventEmblem = emblem;

  engine::SceneObject* sideRoot = Node(root, "HomeList", {-480, 0, 0});
  auto* side = sideRoot->AddComponent<KVTCtrlHomeListItem>();
  kvt::shell::ListLayout longLayout;
  // Four cells of 84 take 336 of the 340 in height, so about four rows are in view before the list
  // has to scroll.
  longLayout.viewSize = {300, 340};
  longLayout.cellSize = {300, 84};
  side->m_ctrlLongView = kvt::shell::BuildList(sideRoot, "lstLong", longLayout);
  kvt::shell::ListLayout smallLayout;
  smallLayout.viewSize = {300, 70};
  smallLayout.cellSize = {70, 70};
  smallLayout.movement = engine::ui::ScrollArea::Movement::Horizontal;
  smallLayout.cellsPerLine = 0;
  smallLayout.scrollBar = false;
  side->m_ctrlSmallView = kvt::shell::BuildList(sideRoot, "lstSmall", smallLayout);
  side->m_ctrlSmallView->sceneObject()->transform().localPosition = {0, -220, 0};
  for (int i = 0; i < 3; ++i) {
    // The three controls stand at x = -100, 0 and 100 and are named UsingItem1 to UsingItem3.
    engine::SceneObject* item = Node(sideRoot, "UsingItem" + std::to_string(i + 1), {static_cast<float>(-100 + 100 * i), 220, 0});
    Label(item, "lblName", {0, 12, 0});
    Label(item, "lblDesc", {0, -12, 0});
    side->m_ctrlUsingItem[static_cast<size_t>(i)] = item;
  }
  // The side list receives factories, not finished rows. The notice factory keeps `root` because
  // its rows need the menu below it; the list is itself a descendant of `root`, which therefore
  // outlives the closure.
  side->m_ctrlEventItemPref = [](engine::SceneObject* parent) { return MakeEventRow(parent); };
  side->m_ctrlNoticesPref = [root](engine::SceneObject* parent) { return MakeNoticeRow(parent, root); };
  side->m_prepBuffInfo = [](engine::SceneObject* parent) { return MakeBuffIcon(parent); };
  screen->m_ctrlHomeItemList = side;

  Button(root, root, "btnCafe", "OnClickOpenCafe", {-300, 300, 0});
  Button(root, root, "btnGPGS", "OnClickGPGS", {-200, 300, 0});
  Button(root, root, "btnPomelInvite", "OnClickPomelInvite", {-100, 300, 0});
  Button(root, root, "btnBGM", "OnClickBGM", {0, 300, 0});
  return screen;
}
