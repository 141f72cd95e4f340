/*
 * Fills a three-tab history view. Choosing tab 0 or 1 only sends a request; the reply arrives
 * later through SetTQLeagueSeasonList or SetWorldRankingSeasonList, and both hand it to one
 * routine that empties the list and then adds a row per record. Tab 2 needs no reply: it clears
 * the list and shows a node whose item reads the club record. m_curTab links the two halves, since
 * it decides whether an arriving list is still wanted.
 */
#include "modes/KVTCtrlHistory.h"

#include "club/KVTClubManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTModesText.h"
#include "server/KVTWebServer.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

using engine::text::Format;
using modes_text::Set;
using modes_text::Text;

// Year 3 and round 2 give "3 <year> 2 <season>", where both words come from the "label" texts.
std::u16string SeasonText(int year, int round) {
  return Format(u"{0} {1} {2} {3}", year, Text(u"label", u"year"), round, Text(u"label", u"season"));
}
std::u16string FinishRank(int rank) { return Format(Text(u"tour", u"finishrank"), rank); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Season rows

void KVTCtrlItemHistory::SetDataLeague(const CTQLeagueSeasonHistory& data) {
  using C = eKVTMSGTQLeagueSeasonHistory;
  // The columns differ from SetDataRanking, which puts the points in label 1 and so moves win,
  // draw, lose and rank one label to the right. Label 5 is not written here.
  Set(m_lblLabels[0], SeasonText(data.GetInt(C::Year), data.GetInt(C::Round)));
  Set(m_lblLabels[1], data.GetText(C::Win));
  Set(m_lblLabels[2], data.GetText(C::Draw));
  Set(m_lblLabels[3], data.GetText(C::Lose));
  Set(m_lblLabels[4], FinishRank(data.GetInt(C::Rank)));
  Set(m_lblDesc, Text(u"leaguename", data.GetInt(C::TQLeague)) + u" " +
                     Format(Text(u"tqleague", u"group"), data.GetInt(C::TQGroup)));
}

void KVTCtrlItemHistory::SetDataRanking(const CLeagueSeasonHistory& data) {
  using C = eKVTMSGLeagueSeasonHistory;
  Set(m_lblLabels[0], SeasonText(data.GetInt(C::Year), data.GetInt(C::Round)));
  Set(m_lblLabels[1], Format(u"{0}P", data.GetInt(C::Point)));
  Set(m_lblLabels[2], data.GetText(C::Win));
  Set(m_lblLabels[3], data.GetText(C::Draw));
  Set(m_lblLabels[4], data.GetText(C::Lose));
  Set(m_lblLabels[5], FinishRank(data.GetInt(C::Rank)));
  Set(m_lblDesc, data.GetText(C::Rank));
}

// Both row templates use this builder. The object is created inactive and switched on only after
// its labels exist, so nothing is shown half built. The six labels stand 90 apart, from x = -250
// to x = 200.
KVTCtrlItemHistory* KVTCtrlItemHistory::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* obj = parent->world().CreateObject(name, parent, false);
  auto* row = obj->AddComponent<KVTCtrlItemHistory>();
  for (size_t i = 0; i < row->m_lblLabels.size(); ++i)
    row->m_lblLabels[i] = modes_scene::Label(obj, "lblLabel" + std::to_string(i), {-250.0f + 90.0f * static_cast<float>(i), 0, 0});
  row->m_lblDesc = modes_scene::Label(obj, "lblDesc", {0, -30, 0});
  obj->SetActive(true);
  return row;
}

// ---------------------------------------------------------------------------------------------
// Tournament wins

void KVTCtrlItemTourHistory::OnShow() {
  // Without a club record both counts show as 0.
  const KVTClubManager* club = KVTClubManager::inst();
  const std::u16string won = Text(u"label", u"timesWon");
  Set(m_lbl512, Format(won, club ? club->GetTournament512WinCount() : 0));
  Set(m_lbl1024, Format(won, club ? club->GetTournament1024WinCount() : 0));
}

// ---------------------------------------------------------------------------------------------
// History control

KVTCtrlHistory::KVTCtrlHistory() { Handle("OnClickHitoryTab", &KVTCtrlHistory::OnClickHitoryTab); }

// The rows go but m_curTab stays, so UpdateControl can choose the same tab again and request its
// list afresh.
void KVTCtrlHistory::OnHide() {
  if (KVTCtrlList* view = m_ctrlViewHistory.Get()) view->DeleteAllItem();
}

void KVTCtrlHistory::OnClickHitoryTab(int idx) {
  // Set before any request goes out, because OnSetListItem compares the reply's kind with it. For
  // tabs 0 and 1 the old rows stay until the reply comes, as the routine does the clearing.
  m_curTab = idx;
  modes_scene::SetShown(m_objTourHistory.Get(), false);
  KVTWebServer* ws = KVTWebServer::inst();
  switch (idx) {
    case 2:
      // A rebuild may still be waiting for the list to empty; this tab shows no season rows, so it
      // is ended first. The empty marker is hidden below as well, since an earlier empty list may
      // have left it on.
      StopRoutine("OnSetListItem");
      if (KVTCtrlList* view = m_ctrlViewHistory.Get(); view && view->GetChildCount() > 0) view->DeleteAllItem();
      modes_scene::SetShown(m_objZeroHistory.Get(), false);
      modes_scene::SetShown(m_objTourHistory.Get(), true);
      break;
    case 1:
      if (ws) ws->RequestWebServerWorldRankingSeasonHistory();
      break;
    case 0:
      if (ws) ws->RequestWebServerTQLeagueSeasonHistory();
      break;
    default: break;
  }
}

void KVTCtrlHistory::SetTQLeagueSeasonList(const CTQLeagueSeasonHistoryList& list) { StartRebuild(list); }
void KVTCtrlHistory::SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& list) { StartRebuild(list); }

// A newer list replaces a rebuild that is still under way, so two routines never fill the view
// together. The list is taken by value and moved into the routine, which therefore owns its
// records across frame waits, however long the caller's list lives.
void KVTCtrlHistory::StartRebuild(SeasonList list) {
  StopRoutine("OnSetListItem");
  StartRoutine(OnSetListItem(std::move(list)), "OnSetListItem");
}

engine::Routine KVTCtrlHistory::OnSetListItem(SeasonList list) {
  KVTCtrlList* view = m_ctrlViewHistory.Get();
  if (!view) co_return;
  // The child count is read again a frame after each delete, so new rows are added only once the
  // old ones are gone. A list that is already empty goes on without waiting.
  while (view->GetChildCount() > 0) {
    view->DeleteAllItem();
    co_await engine::WaitFrame{};
  }
  // The index follows the order of the types in SeasonList: the league list must stay first there.
  const eListKind kind = list.index() == 0 ? eListKind::TQLeague : eListKind::WorldRanking;
  // Checked after the wait because the tab can change during those frames: a league list belongs
  // to tab 0, so with m_curTab at 1 by now it is dropped. The old rows have been deleted by then
  // either way.
  if (TabOf(kind) != m_curTab) {
    engine::Log::Info("season history: a " + std::string(kind == eListKind::TQLeague ? "league" : "world-ranking") +
                      " list arrived while tab " + std::to_string(m_curTab) + " is shown; dropped");
    co_return;
  }
  int count = 0;
  view->BeginAdd();
  if (const auto* league = std::get_if<CTQLeagueSeasonHistoryList>(&list)) {
    // The empty marker below follows the reply's own count, while the rows follow the record
    // vector.
    count = league->nCount;
    for (size_t i = 0; i < league->cTQLeagueSeasonHistory.size(); ++i) {
      engine::SceneObject* row = m_templateTalvoLeague ? view->Adding(m_templateTalvoLeague) : nullptr;
      // Without a template or a row the loop ends but the method goes on, so that EndAdd still
      // closes BeginAdd.
      if (!row) break;
      row->SetName(std::to_string(i));
      if (auto* item = row->GetComponent<KVTCtrlItemHistory>()) item->SetDataLeague(league->cTQLeagueSeasonHistory[i]);
    }
  } else if (const auto* ranking = std::get_if<CWorldRankingSeasonHistoryList>(&list)) {
    count = ranking->nCount;
    for (size_t i = 0; i < ranking->cLeagueSeasonHistory.size(); ++i) {
      engine::SceneObject* row = m_templateWorldRaking ? view->Adding(m_templateWorldRaking) : nullptr;
      if (!row) break;
      row->SetName(std::to_string(i));
      if (auto* item = row->GetComponent<KVTCtrlItemHistory>()) item->SetDataRanking(ranking->cLeagueSeasonHistory[i]);
    }
  }
  view->EndAdd();
  // Runs for both kinds, so a filled list also hides a marker left by an empty one.
  modes_scene::SetShown(m_objZeroHistory.Get(), count == 0);
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

KVTCtrlHistory* KVTCtrlHistory::Build(engine::SceneObject* root) {
  auto* ctrl = root->AddComponent<KVTCtrlHistory>();
  ctrl->m_ctrlViewHistory = kvt::shell::BuildList(root, "HistoryList", {{600, 400}, {600, 80}});
  // The template returns the scene object, and OnSetListItem gets the item back from it with
  // GetComponent.
  ctrl->m_templateTalvoLeague = [](engine::SceneObject* parent) {
    return KVTCtrlItemHistory::Build(parent, "talvoLeague")->sceneObject();
  };
  ctrl->m_templateWorldRaking = [](engine::SceneObject* parent) {
    return KVTCtrlItemHistory::Build(parent, "worldRanking")->sceneObject();
  };
  engine::SceneObject* zero = modes_scene::Node(root, "objZeroHistory");
  modes_scene::Label(zero, "lblText");
  zero->SetActive(false);
  ctrl->m_objZeroHistory = zero;
  engine::SceneObject* tour = modes_scene::Node(root, "objTourHistory");
  // Switched off before its item is added, so the wins stay hidden until tab 2 is chosen.
  tour->SetActive(false);
  auto* item = modes_scene::Node(tour, "TourHistory")->AddComponent<KVTCtrlItemTourHistory>();
  item->m_lbl512 = modes_scene::Label(item->sceneObject(), "lbl512", {-100, 0, 0});
  item->m_lbl1024 = modes_scene::Label(item->sceneObject(), "lbl1024", {100, 0, 0});
  ctrl->m_objTourHistory = tour;
  // Names count from 1 but the message parameter from 0: "btnTab1" sends 0 and stands at x = -200,
  // "btnTab3" sends 2 and stands at x = 200.
  for (int t = 0; t < 3; ++t)
    modes_scene::ParamButton(root, root, "btnTab" + std::to_string(t + 1), "OnClickHitoryTab", t,
                             {-200.0f + 200.0f * static_cast<float>(t), 260, 0});
  return ctrl;
}
