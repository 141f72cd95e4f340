/*
 * Shows missions on three tabs and sends claims to the server. A tab press stores the tab and
 * requests its list, and the answer comes back through SetMissionList or SetMissionListAll into
 * OnSetList, which sets the claim marks and, in a build pass, hands each mission to SetMissionData
 * for its row. m_bJustPropertyChanged, set after a successful claim, makes the next pass update
 * the existing rows instead of rebuilding them. Rows are named by mission id, and both the lookup
 * and the grid order depend on that name.
 */
#include "modes/KVTPanelMission.h"

#include <optional>
#include <string>

#include "club/KVTClubHooks.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/ui/DragToScroll.h"
#include "engine/ui/ToggleSwitch.h"
#include "modes/KVTModesScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTReplyList.h"

namespace {

using T = KVTPanelMission::eTab;

const KVTDataManager* Data() { return KVTDataManager::inst(); }
// The mission's table row, or none.
std::optional<sDataMission> Row(int id) {
  if (!Data()) return std::nullopt;
  sDataMission row = Data()->GetMission(id);
  // GetMission returns a record by value, and an iID of 0 marks an id without a table row.
  if (row.iID == 0) return std::nullopt;
  return row;
}
void Report(eKVTGPGSAchievement e) {
  // An installed hook replaces the achievement manager: the manager is called only when no hook is
  // set.
  if (KVTClubHooks::OnAchievement) KVTClubHooks::OnAchievement(e);
  else if (KVTGPGSManager* gpgs = KVTGPGSManager::inst()) gpgs->AchievementComplete(e);
}
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->IsActive(); }

}  // namespace

KVTPanelMission::KVTPanelMission() {
  Handle("OnClickTab", &KVTPanelMission::OnClickTab);
  Handle("OnClickReward", &KVTPanelMission::OnClickReward);
}

KVTPanelMission::eTab KVTPanelMission::TabOf(int missionID) {
  // Ids 2000 to 4999 are achievements, for example 3105 / 1000 = 3. Ids 5000 to 5999 are
  // tutorials, and everything else falls to the daily tab.
  const int thousands = missionID / 1000;
  if (thousands >= 2 && thousands <= 4) return T::Achieve;
  if (missionID >= 5000 && missionID <= 5999) return T::Tutorial;
  return T::Daily;
}

void KVTPanelMission::OnUpdatePanel() {
  if (!m_bInit) return;
  m_bInit = false;
  m_eCurTab = T::Daily;
  InitToggle();
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerMyMissionList();
}

void KVTPanelMission::OnClickTab(int idx) {
  if (idx < 0 || idx >= static_cast<int>(T::Num)) return;
  // Stored before the request, because SetMissionList compares the answer's type with this tab and
  // drops a mismatch.
  m_eCurTab = static_cast<T>(idx);
  KVTWebServer* ws = KVTWebServer::inst();
  if (!ws) return;
  switch (m_eCurTab) {
    case T::Daily: ws->RequestWebServerMissionDailyList(); break;
    case T::Achieve: ws->RequestWebServerMissionList(); break;
    default: ws->RequestWebServerMissionTutorialList(); break;
  }
}

void KVTPanelMission::OnClickReward(int idx) {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerMissionReward(idx);
}

void KVTPanelMission::OnSuccessReward(int32_t /*iResult*/) {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ActiveMessage(Data() ? Data()->GetClientMessage(u"receiveMail") : u"");
  // The rows stay on screen; the next list that is accepted changes them in place.
  m_bJustPropertyChanged = true;
}

void KVTPanelMission::SetMissionListAll(const CMissionDailyList& daily, const CMissionList& achieve,
                                        const CMissionTutorialList& tutorial) {
  // The first pass sets the marks of all three tabs without touching row data. It also clears
  // m_bJustPropertyChanged, so the second pass rebuilds the rows from the daily list.
  OnSetList(true, &daily, &achieve, &tutorial);
  OnSetList(false, &daily, nullptr, nullptr);
}

void KVTPanelMission::SetMissionList(const std::any& list) {
  // The pointer form of any_cast gives null for another type instead of throwing, so at most one
  // of the three is set.
  const auto* daily = std::any_cast<CMissionDailyList>(&list);
  const auto* achieve = std::any_cast<CMissionList>(&list);
  const auto* tutorial = std::any_cast<CMissionTutorialList>(&list);
  const bool current = (daily && m_eCurTab == T::Daily) || (achieve && m_eCurTab == T::Achieve) ||
                       (tutorial && m_eCurTab == T::Tutorial);
  // An answer that arrives after the user has moved to another tab is dropped here, which keeps
  // its missions out of the wrong list.
  if (!current) return;
  OnSetList(false, daily, achieve, tutorial);
}

void KVTPanelMission::OnSetList(bool bCheck, const CMissionDailyList* cDailyList, const CMissionList* cAchieveList,
                                const CMissionTutorialList* cTutorialList) {
  const bool build = !bCheck;
  KVTCtrlList* view = m_ctrlView.Get();
  // An in-place update needs the old rows, so they are deleted only for a full rebuild.
  if (build && !m_bJustPropertyChanged && view) view->DeleteAllItem();

  if (cDailyList && (bCheck || m_eCurTab == T::Daily)) {
    using D = eKVTMSGMissionDaily;
    bool claimable = false;
    int rows = 0, completed = 0;
    for (const CMissionDaily& r : cDailyList->cMissionDaily) {
      const std::optional<sDataMission> row = Row(r.GetInt(D::ID));
      // Ids without a table row count neither as rows nor as completed, so they cannot hold back
      // the all-done report below.
      if (!row) continue;
      const bool complete = r.GetInt(D::Complete) != 0;
      // Claimable means the target is reached but not yet claimed: with a target of 5, count 5 and
      // Complete 0 sets the mark, while Complete 1 does not.
      if (r.GetInt(D::Count) >= row->iCount && r.GetInt(D::Complete) == 0) claimable = true;
      if (build) SetMissionData(*row, r.GetInt(D::Count), complete);
      ++rows;
      completed += complete ? 1 : 0;
    }
    if (rows == completed) Report(eKVTGPGSAchievement::Achievement11);
    modes_scene::SetShown(m_tabIcon[0].Get(), claimable);
  }

  if (cAchieveList && (bCheck || m_eCurTab == T::Achieve)) {
    using M = eKVTMSGMission;
    bool claimable = false;
    for (const CMission& r : cAchieveList->cMission) {
      const int maxID = r.GetInt(M::MaxID), count = r.GetInt(M::Count), completeID = r.GetInt(M::CompleteID);
      // A finished chain keeps its last mission on show as complete and never sets the mark.
      if (completeID == maxID) {
        if (const auto row = Row(maxID); row && build) SetMissionData(*row, count, true);
        continue;
      }
      // Picks the one open mission of the chain. With nothing completed it is the chain's first
      // id, rounded down to the hundred: 2105 / 100 * 100 = 2100. After 2102 is completed it is
      // 2103.
      const int next = completeID == 0 ? maxID / 100 * 100 : completeID + 1;
      const std::optional<sDataMission> row = Row(next);
      if (!row) continue;
      if (count >= row->iCount) claimable = true;
      if (build) SetMissionData(*row, count, false);
    }
    modes_scene::SetShown(m_tabIcon[1].Get(), claimable);
  }

  if (cTutorialList && (bCheck || m_eCurTab == T::Tutorial)) {
    using U = eKVTMSGMissionTutorial;
    bool claimable = false;
    int rows = 0, completed = 0;
    for (const CMissionTutorial& r : cTutorialList->cMissionTutorial) {
      // Tutorials have no target count; Clear says the task is done and Complete that the reward
      // was taken.
      if (r.GetInt(U::Clear) == 1 && r.GetInt(U::Complete) == 0) claimable = true;
      const std::optional<sDataMission> row = Row(r.GetInt(U::ID));
      if (!row) continue;
      const bool complete = r.GetInt(U::Complete) != 0;
      if (build) SetMissionData(*row, r.GetInt(U::Clear), complete);
      ++rows;
      completed += complete ? 1 : 0;
    }
    if (rows == completed) Report(eKVTGPGSAchievement::Achievement10);
    modes_scene::SetShown(m_tabIcon[2].Get(), claimable);
    // The tutorial tab stays enabled only while some known tutorial mission is incomplete.
    if (auto* tab = m_tabTutorial.Get()) tab->SetEnable(rows != completed);
  }

  if (view) {
    if (m_bJustPropertyChanged) view->RefreshAllItem();
    else Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
  }
  // Lasts for one pass only, so the next list rebuilds the rows again.
  m_bJustPropertyChanged = false;

  // Looks at the marks of all tabs, not just those set in this pass; a tab whose list was not
  // given keeps its earlier mark and still counts.
  if (!Shown(m_tabIcon[0]) && !Shown(m_tabIcon[1]) && !Shown(m_tabIcon[2]))
    if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::Mission);
}

void KVTPanelMission::SetMissionData(const sDataMission& data, int iCount, bool bComplete) {
  const T tab = TabOf(data.iID);
  KVTCtrlList* view = m_ctrlView.Get();
  if (tab != m_eCurTab || !view) return;
  const std::string name = std::to_string(data.iID);
  auto fill = [&](engine::SceneObject* row) {
    if (auto* item = row->GetComponent<KVTCtrlItemMission>()) item->SetData(data, iCount, bComplete);
  };
  if (m_bJustPropertyChanged) {
    engine::SceneObject* row = view->GetListItem(name);
    // After a claim the chain has moved on by one, so its row still bears the previous id. If 2103
    // is not found, the row named 2102 is renamed and refilled, and the chain keeps a single row.
    if (tab == T::Achieve && !row) {
      row = view->GetListItem(data.iID - 1);
      if (row) row->SetName(name);
    }
    if (!row) return;
    fill(row);
    // Completed daily and tutorial rows are hidden, not deleted; achievement rows stay visible.
    if (tab != T::Achieve) row->SetActive(!bComplete);
    return;
  }
  if (!m_ctrlPrefab) return;
  engine::SceneObject* row = view->AddItem(m_ctrlPrefab);
  if (!row) return;
  row->SetName(name);
  fill(row);
  // Dragging a row has to scroll the list, so the row is tied to the scroll area above its grid.
  if (auto* drag = row->GetComponent<engine::ui::DragToScroll>())
    drag->scrollView = view->m_grid ? view->m_grid->sceneObject()->GetComponentAbove<engine::ui::ScrollArea>() : nullptr;
  row->SetActive(tab == T::Achieve || !bComplete);
}

namespace {

engine::SceneObject* MakeRow(engine::SceneObject* parent, engine::SceneObject* screen) {
  using namespace modes_scene;
  engine::SceneObject* row = Node(parent, "objMission");
  row->AddComponent<engine::ui::HitBox>()->size = {800, 90, 0};
  row->AddComponent<engine::ui::DragToScroll>();
  auto* item = row->AddComponent<KVTCtrlItemMission>();
  item->m_lblTitle = Label(row, "lblTitle", {-200, 20, 0});
  item->m_lblReward = Label(row, "lblReward", {-200, -20, 0});
  item->m_lblDetail = Label(row, "lblDetail", {150, 0, 0});
  item->m_sprType = Node(row, "sprType", {-350, 0, 0})->AddComponent<engine::ui::SheetImage>();
  // The claim button reports to the screen object, not to the row, and starts with parameter 0.
  engine::SceneObject* claim = ParamButton(row, screen, "btnReward", "OnClickReward", 0, {330, 0, 0});
  claim->AddComponent<engine::ui::SheetImage>();
  claim->AddComponent<engine::ui::ImageSwapButton>();
  item->m_btnReward = claim->GetComponent<Kavetor::KVTButtonMessage>();
  return row;
}

}  // namespace

KVTPanel* KVTPanelMission::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelMission>();
  for (int t = 0; t < static_cast<int>(T::Num); ++t) {
    // The button's parameter is the eTab value, which OnClickTab casts back, so the order here
    // must follow the enum.
    engine::SceneObject* tab = ParamButton(root, root, "btnTab" + std::to_string(t + 1), "OnClickTab", t,
                                           {static_cast<float>(-300 + 200 * t), 300, 0});
    tab->AddComponent<engine::ui::ToggleSwitch>()->group = 1;
    engine::SceneObject* mark = Node(tab, "sprClaim", {60, 20, 0});
    // Starts hidden, so a tab counts as having nothing to claim until its first list arrives.
    mark->SetActive(false);
    screen->m_tabIcon[static_cast<size_t>(t)] = mark;
    if (t == static_cast<int>(T::Tutorial)) screen->m_tabTutorial = tab->AddComponent<KVTCtrlTabButton>();
  }
  kvt::shell::ListLayout layout;
  layout.viewSize = {800, 520};
  layout.cellSize = {800, 96};
  KVTCtrlList* list = kvt::shell::BuildList(root, "lstMission", layout);
  // Names are compared as text, which matches the numeric order of ids as long as they have the
  // same number of digits.
  list->m_grid->sorting = engine::ui::CellGrid::Sorting::Alphabetic;
  screen->m_ctrlView = list;
  screen->m_ctrlPrefab = [root](engine::SceneObject* parent) { return MakeRow(parent, root); };
  return screen;
}
