/*
 * Drives the ranked points league: it asks the server for the season, fills the labels, day bars
 * and ranker rows from the replies, and starts ranked matches. OnShow sends the first requests,
 * SetLeagueInfo decides between Start and Join and then asks for the rankers, and SetList turns
 * that answer into rows. m_sortPos links the last two steps, since it picks both the list
 * requested and the rule ShownRankers applies. A match goes from OnClickStart through the confirm
 * popup to OnPopupOK and the opponent search, and begins in SetOpponentTeam.
 */
#include "modes/KVTPanelMatchRanking.h"

#include <algorithm>
#include <string>

#include "club/KVTClubHooks.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "modes/KVTCtrlLeagueInfo.h"
#include "modes/KVTCtrlLeaugeHistory.h"
#include "modes/KVTCtrlPopupLeaugeReward.h"
#include "modes/KVTCtrlPopupPlayerRank.h"
#include "modes/KVTMatchStartFlow.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTPopupFindOpponent.h"
#include "modes/KVTRankingRows.h"
#include "platform/KVTGPGSManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTReplyList.h"

namespace {

using engine::text::Format;
using L = eKVTMSGLeagueInfo;
using R = eKVTMSGLeagueRanker;

KVTDataManager* Data() { return KVTDataManager::inst(); }
// Gives an empty string while there is no data manager, so callers can format labels without their
// own check.
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
KVTWebServer* Server() { return KVTWebServer::inst(); }
void ShowButton(const engine::Ref<engine::ui::ImageSwapButton>& button, bool shown) {
  if (auto* b = button.Get()) b->sceneObject()->SetActive(shown);
}
// A club hook, when set, takes the report instead of the platform service, so one call does not
// report to both.
void ReportAchievement(eKVTGPGSAchievement a) {
  if (KVTClubHooks::OnAchievement) KVTClubHooks::OnAchievement(a);
  else if (KVTGPGSManager::HasInstance()) KVTGPGSManager::inst()->AchievementComplete(a);
}

}  // namespace

KVTPanelMatchRanking::KVTPanelMatchRanking() {
  // Buttons reach these handlers by name, so each string must match the one given in Build.
  // OnPopupOK has no button there; it answers the confirm popup that OnClickStart opens on this
  // object.
  Handle("OnClickRankingSort", &KVTPanelMatchRanking::OnClickRankingSort);
  Handle("OnClickStart", &KVTPanelMatchRanking::OnClickStart);
  Handle("OnPopupOK", &KVTPanelMatchRanking::OnPopupOK);
  Handle("OnClickReward", &KVTPanelMatchRanking::OnClickReward);
  Handle("OnClickPlayerRank", &KVTPanelMatchRanking::OnClickPlayerRank);
  Handle("OnClickLeagueJoin", &KVTPanelMatchRanking::OnClickLeagueJoin);
}

void KVTPanelMatchRanking::OnCreate() {
  KVTPanel::OnCreate();
  modes_scene::SetShown(m_pfItem.Get(), false);
}

void KVTPanelMatchRanking::OnShow() {
  KVTPanel::OnShow();
  if (KVTWebServer* ws = Server()) {
    ws->RequestWebServerLeagueInfo();
    ws->RequestWebServerLeagueHistory();
  }
  // Both buttons stay hidden until SetLeagueInfo learns whether the club has joined. m_sortPos is
  // not reset here, so the ranking chosen last is requested again.
  ShowButton(m_btnStart, false);
  ShowButton(m_btnJoin, false);
}

void KVTPanelMatchRanking::OnUpdatePanel() {
  m_bInit = false;
  const KVTClubManager* club = KVTClubManager::inst();
  // No record of an earlier report is kept here, so it is repeated on each panel update while the
  // points are at 2000 or more.
  if (club && club->GetWorldRankingPoint() >= kAchievementPoints) ReportAchievement(eKVTGPGSAchievement::Achievement4);
}

void KVTPanelMatchRanking::SetLeagueInfo(const CLeagueInfo& info, const CLeagueDailyList& daily) {
  if (auto* l = m_lblTitle.Get())
    l->text = Format(u"{0} {1} {2} {3}", info.GetInt(L::Year), Text(u"label", u"year"), info.GetInt(L::Round),
                     Text(u"label", u"season"));
  // Clamped so that a count above the limit does not show as negative: 4 matches played leave 11
  // in orange, 15 or more leave 0 in red.
  const int left = std::max(0, kDailyMatches - info.GetInt(L::DailyMatchCount));
  if (auto* l = m_lblLeageCount.Get()) l->text = Format(u"[{0}]{1}[-]", left > 0 ? u"FFA800" : u"FF3300", left);
  const KVTClubManager* club = KVTClubManager::inst();
  if (auto* l = m_lblLeagePoint.Get()) l->text = Format(u"{0}P", club ? club->GetWorldRankingPoint() : 0);
  if (auto* bars = m_ctrlLeague.Get()) bars->SetData(daily);
  const bool joined = info.GetInt(L::Join) != 0;
  ShowButton(m_btnStart, joined);
  ShowButton(m_btnJoin, !joined);
  // A joined club with no matches left still sees Start, but disabled.
  if (joined)
    if (auto* b = m_btnStart.Get()) b->SetIsEnabled(left > 0);
  if (KVTWebServer* ws = Server()) ws->RequestWebServerLeagueRankerList(m_sortPos);
}

// Returns pointers into the given list, so the result is valid only while that list lives
// unchanged.
std::vector<const CLeagueRanker*> KVTPanelMatchRanking::ShownRankers(const CLeagueRankerList& list, int rankerType,
                                                                      int myClubID) {
  const auto& rows = list.cLeagueRanker;
  std::vector<const CLeagueRanker*> shown;
  if (rankerType == 0) {
    auto played = [](const CLeagueRanker& r) { return r.GetInt(R::Win) > 0 || r.GetInt(R::Draw) > 0 || r.GetInt(R::Lose) > 0; };
    // Clubs that have played and hold points come first, highest first, with ties left in the
    // server's order. Clubs that have not played follow, also in server order, and a club that
    // played but has no points is left out. With A played on 30, B played on 50, C unplayed and D
    // played on 0, the result is B, A, C.
    for (const CLeagueRanker& r : rows)
      if (r.GetInt(R::WorldRankingPoint) > 0 && played(r)) shown.push_back(&r);
    std::stable_sort(shown.begin(), shown.end(), [](const CLeagueRanker* a, const CLeagueRanker* b) {
      return a->GetInt(R::WorldRankingPoint) > b->GetInt(R::WorldRankingPoint);
    });
    for (const CLeagueRanker& r : rows)
      if (!played(r)) shown.push_back(&r);
    return shown;
  }
  bool mineEarlier = false;
  // Looks for my club in the rows before the last one; if it is there, the last row is dropped.
  // For club 7, ids 3, 7, 9, 7 show as 3, 7, 9, while 3, 9, 7 is shown whole. Writing the test as
  // i + 1 keeps an empty list from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    if (rows[i].GetInt(R::ClubID) == myClubID) mineEarlier = true;
  const size_t count = mineEarlier ? rows.size() - 1 : rows.size();
  for (size_t i = 0; i < count; ++i) shown.push_back(&rows[i]);
  return shown;
}

void KVTPanelMatchRanking::SetList(const std::any& holder) {
  const CLeagueRankerList* list = KVTReplyListAs<CLeagueRankerList>(holder, "KVTPanelMatchRanking");
  KVTCtrlList* view = m_ctrlView.Get();
  // These checks come before DeleteAllItem, so a reply that yields no list leaves the old rows on
  // screen.
  if (!list || !view || !m_rowTemplate) return;
  const KVTClubManager* club = KVTClubManager::inst();
  view->DeleteAllItem();
  view->BeginAdd();
  // m_sortPos is read now, not when the request went out, so the rule follows the ranking selected
  // when the reply arrives.
  for (const CLeagueRanker* r : ShownRankers(*list, m_sortPos, club ? club->GetMyClubID() : 0)) {
    engine::SceneObject* row = view->Adding(m_rowTemplate);
    if (!row) continue;
    row->SetName(engine::text::ToUtf8(r->GetText(R::ClubID)));
    row->SetActive(true);
    if (auto* item = row->GetComponent<KVTCtrlItemRankFriend>()) item->SetData(*r);
  }
  view->EndAdd();
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
}

void KVTPanelMatchRanking::OnSetLeagueHistory(const CMatchHistoryList& list) {
  if (auto* history = m_ctrlHistory.Get()) history->SetPopup(list);
}

void KVTPanelMatchRanking::OnClickRankingSort(int index) {
  if (index == m_sortPos) return;
  // Stored before the request because SetList reads it to choose the filter.
  m_sortPos = index;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerLeagueRankerList(index);
}

void KVTPanelMatchRanking::OnClickStart() {
  const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::World);
  KVTMatchStartFlow::OpenConfirm(sceneObject(), cost.matchPoint, cost.conditionShown);
}

void KVTPanelMatchRanking::OnPopupOK(int handle) {
  const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::World);
  // A plain start must pass the points check; kHandleShortCP goes on without it, and any other
  // handle is ignored.
  if (handle == KVTMatchStartFlow::kHandleStart) {
    if (!KVTMatchStartFlow::CheckPoints(sceneObject(), cost.matchPoint, cost.conditionMin)) return;
  } else if (handle != KVTMatchStartFlow::kHandleShortCP) {
    return;
  }
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTPopupFindOpponent>(eCtrl::PopupFindOpponent))
      popup->StartFindGame(eKVTMatchType::WorldRanking, 0);
  if (KVTWebServer* ws = Server()) ws->RequestWebServerMissionTutorialClear(kTutorialMission);
}

void KVTPanelMatchRanking::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                           const CPlayerList& players) {
  // The opponent record is shared, so the flag is cleared before live mode begins to mark this
  // opponent as not AI.
  KVTLiveTeam::Opponent().isAI = false;
  if (KVTLiveManager* live = KVTLiveManager::inst())
    StartRoutine(live->BeginLiveMode(eKVTMatchType::WorldRanking, stats, club, players));
}

void KVTPanelMatchRanking::OnClickLeagueJoin() {
  // Only sends the request; the buttons do not change until SetLeagueInfo runs again.
  if (KVTWebServer* ws = Server()) ws->RequestWebServerLeagueJoin();
}

void KVTPanelMatchRanking::OnClickReward() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTCtrlPopupLeaugeReward>(eCtrl::PopupLeagueReward))
      popup->SetPopup(club ? club->GetWorldRankingPoint() : 0);
}

void KVTPanelMatchRanking::OnClickPlayerRank() {
  // The argument 1 opens the popup for this screen; the league table screen passes 0 to the same
  // popup.
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank)) popup->SetPopup(1);
}

KVTPanel* KVTPanelMatchRanking::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelMatchRanking>();
  screen->m_lblTitle = Label(root, "lblTitle", {0, 330, 0});
  screen->m_pfItem = KVTCtrlItemRankFriend::Build(root, "objRanker")->sceneObject();
  // Makes a fresh row for each ranker; m_pfItem is a separate object that OnCreate hides.
  screen->m_rowTemplate = [](engine::SceneObject* parent) { return KVTCtrlItemRankFriend::Build(parent, "objRanker")->sceneObject(); };
  kvt::shell::ListLayout layout;
  layout.viewSize = {500, 420};
  layout.cellSize = {500, 80};
  screen->m_ctrlView = kvt::shell::BuildList(root, "RankList", layout);
  // The button's parameter is the ranker type that arrives in OnClickRankingSort: type 0 sits at x
  // -200 and type 1 at -80.
  for (int t = 0; t < 2; ++t)
    ParamButton(root, root, "btnSort" + std::to_string(t), "OnClickRankingSort", t, {static_cast<float>(-200 + 120 * t), 270, 0});
  engine::SceneObject* mine = Node(root, "MyInfo", {400, 200, 0});
  screen->m_lblLeageCount = Label(mine, "lblLeageCount");
  screen->m_lblLeagePoint = Label(mine, "lblLeagePoint");
  screen->m_lblLeageGoals = Label(mine, "lblLeageGoals");
  engine::SceneObject* days = Node(root, "LeagueInfo", {400, 0, 0});
  auto* bars = days->AddComponent<KVTCtrlLeagueInfo>();
  bars->m_lblDay = Label(days, "lblDay");
  // Sliders are pushed in day order, so index 0 is Slider1 at x -90 and index 1 is Slider2 at -60.
  for (int i = 0; i < KVTCtrlLeagueInfo::kWeek; ++i) {
    engine::SceneObject* bar = Node(days, "Slider" + std::to_string(i + 1), {static_cast<float>(-90 + 30 * i), 0, 0});
    bars->m_ctrlSlider.push_back(bar->AddComponent<engine::ui::Slider>());
  }
  screen->m_ctrlLeague = bars;
  screen->m_ctrlHistory = KVTCtrlLeaugeHistory::Build(root, "History");
  screen->m_ctrlHistory->sceneObject()->transform().localPosition = {400, -200, 0};
  screen->m_btnStart = Button(root, root, "btnStart", "OnClickStart", {450, -330, 0})->AddComponent<engine::ui::ImageSwapButton>();
  screen->m_btnJoin = Button(root, root, "btnJoin", "OnClickLeagueJoin", {450, -260, 0})->AddComponent<engine::ui::ImageSwapButton>();
  Button(root, root, "btnReward", "OnClickReward", {250, -330, 0});
  Button(root, root, "btnPlayerRank", "OnClickPlayerRank", {100, -330, 0});
  return screen;
}
