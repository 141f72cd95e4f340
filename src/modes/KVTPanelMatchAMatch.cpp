/*
 * Lists the national teams with a club ranking beside them, and starts a match against the
 * selected team. Showing the screen requests the team data; SetAMatchList stores it and fills both
 * lists, and a tap on a row records its index. Confirming the start sends that team's ID to the
 * server, and SetOpponentTeam then builds an opponent club from the stored entry and the coach
 * table and begins the live match. The index into m_cATeamInfoList ties it together: it is the
 * row's name, its tap parameter and m_iSelectedItem.
 */
#include "modes/KVTPanelMatchAMatch.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "modes/KVTMatchStartFlow.h"
#include "modes/KVTModesAIClub.h"
#include "modes/KVTModesScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

using engine::text::Format;

KVTDataManager* Data() { return KVTDataManager::inst(); }
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string Text(std::u16string_view category, int number) {
  return Data() ? Data()->GetString(category, number) : std::u16string{};
}
engine::ui::TextLabel* ChildLabel(engine::SceneObject* o, const char* name) {
  engine::SceneObject* c = o ? o->FindChild(name) : nullptr;
  return c ? c->GetComponent<engine::ui::TextLabel>() : nullptr;
}
void SetLabel(engine::SceneObject* o, const char* name, const std::u16string& text) {
  if (auto* l = ChildLabel(o, name)) l->text = text;
}
// Gives null when the data manager or the nation's row is absent, so callers test the result.
const sDataAMatch_Coach* Coach(int nation) { return Data() ? Data()->m_mapAMatchCoach.Find(nation) : nullptr; }

}  // namespace

KVTPanelMatchAMatch::KVTPanelMatchAMatch() {
  Handle("OnClickSelectNation", &KVTPanelMatchAMatch::OnClickSelectNation);
  Handle("OnClickStart", &KVTPanelMatchAMatch::OnClickStart);
  Handle("OnPopupOK", &KVTPanelMatchAMatch::OnPopupOK);
}

void KVTPanelMatchAMatch::OnShow() {
  KVTPanel::OnShow();
  if (auto* l = m_lblRewardGP.Get()) l->text = Format(Text(u"label", u"amatchWin"), 5);
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerATeamInfo();
}

// Takes seconds and shows the two largest useful units. 125 gives 2 minutes 5 seconds, 3725 gives
// 1 hour 2 minutes, and 90061 gives 1 day 1 hour with the rest dropped.
std::u16string KVTPanelMatchAMatch::EventTimeText(int timer) {
  const int days = timer / 86400;
  const int rest = timer % 86400;
  const int hours = rest / 3600;
  const int minutes = (rest % 3600) / 60;
  const int seconds = rest % 60;
  if (days == 0 && hours == 0)
    return Format(u"{0}{1} {2}{3}", minutes, Text(u"time", u"min"), seconds, Text(u"time", u"sec"));
  if (days > 0) return Format(Text(u"remainTime", u"day"), days, hours);
  return Format(Text(u"remainTime", u"hour"), hours, minutes);
}

void KVTPanelMatchAMatch::SetAMatchList(const CATeamInfoList& teams, const CATeamRankerList& rankers, int32_t iEventTimer) {
  m_cATeamInfoList = teams;
  engine::SceneObject* list = m_listNation.Get();
  // The event is over while its row is listed: the rows are made again and entry 0 selected.
  if (iEventTimer == 0 && list && !m_eventRowName.empty() && list->FindChild(m_eventRowName)) {
    while (!list->children().empty()) list->world().DestroyAtOnce(list->children().back().get());
    // The row this name pointed to has just been destroyed. OnSetList sets the name again when it
    // next makes an event row.
    m_eventRowName.clear();
    OnClickSelectNation(0);
    KVTLiveTeam::Opponent().isAMatchEvent = false;
  }
  // Must be read after the possible clearing above and before OnSetList adds rows: an empty list
  // at this point means that all rows will be new.
  const bool rebuilt = list && list->children().empty();
  // The event pass runs first, so in a fresh list the event row is created ahead of the national
  // teams whatever its index.
  OnSetList(iEventTimer, true);
  OnSetList(iEventTimer, false);
  // The selection is found again by row name. If no row has that index, the check mark, map and
  // event flag are left as they are.
  if (engine::SceneObject* selected = list ? list->FindChild(std::to_string(m_iSelectedItem)) : nullptr) {
    if (auto* option = selected->GetComponent<KVTCheckboxOption>()) {
      if (KVTCheckbox* group = list->GetComponent<KVTCheckbox>()) group->kSelected(selected);
      option->OnActivateCheckMark();
    }
    // Selecting again tests the index against the new team list, which brings the event flag and
    // the map up to date.
    OnClickSelectNation(m_iSelectedItem);
  }
  // The first list, and one made again, from the top; later ones keep the scroll position.
  if (auto* grid = list ? list->GetComponent<engine::ui::CellGrid>() : nullptr)
    Kavetor::KVTGridController::ArrangeGrid(grid, m_bInitPos || rebuilt);
  m_bInitPos = false;

  if (engine::SceneObject* view = m_ctrlView.Get()) {
    while (!view->children().empty()) view->world().DestroyAtOnce(view->children().back().get());
    const auto& rows = rankers.cATeamRanker;
    // The last entry is not a ranking row but supplies the player's own total below, so 11 entries
    // draw 10 rows. Writing the test as i + 1 < size keeps an empty list from wrapping around, as
    // size() - 1 would.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
      const CATeamRanker& r = rows[i];
      engine::SceneObject* row = modes_scene::Node(view, engine::text::ToUtf8(r.GetText(eKVTMSGATeamRanker::ClubID)));
      modes_scene::Label(row, "lblClubName")->text = r.GetText(eKVTMSGATeamRanker::ClubName);
      modes_scene::Label(row, "lblRank")->text = r.GetText(eKVTMSGATeamRanker::Rank);
      modes_scene::Label(row, "lblTobLevel")->text = Format(u"{0} Win", r.GetInt(eKVTMSGATeamRanker::TotalLevel));
      const std::u16string code = KVTGlobal::ParseClubNation(r.GetText(eKVTMSGATeamRanker::ClubNation));
      modes_scene::Label(row, "lblNationCode")->text = Data() ? Data()->GetNationCode(code).szName : std::u16string{};
      engine::SceneObject* emblem = modes_scene::Node(row, "Emblem");
      // Ranks 1 to 3 get a full-size emblem, rank 4 and below one at 0.8.
      const float scale = r.GetInt(eKVTMSGATeamRanker::Rank) <= 3 ? 1.0f : 0.8f;
      emblem->transform().localScale = {scale, scale, scale};
      modes_scene::Label(emblem, "lblEmblem")->text = r.GetText(eKVTMSGATeamRanker::Emblem);
    }
    if (!rows.empty())
      if (auto* l = m_lblMyLevel.Get()) l->text = Format(u"{0} Win", rows.back().GetInt(eKVTMSGATeamRanker::TotalLevel));
    // The ranking is rebuilt on each call, so it always starts from the top, unlike the nation
    // list.
    if (auto* grid = view->GetComponent<engine::ui::CellGrid>()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  }
}

// Handles one kind of row per call: the event team when bEvent is true, the others when it is
// false. Missing rows are created; existing ones only get their stage and, for the event, their
// remaining time rewritten.
void KVTPanelMatchAMatch::OnSetList(int iEventTimer, bool bEvent) {
  engine::SceneObject* list = m_listNation.Get();
  if (!list) return;
  const auto& teams = m_cATeamInfoList.cATeamInfo;
  for (size_t i = 0; i < teams.size(); ++i) {
    const int nation = teams[i].GetInt(eKVTMSGATeamInfo::ATeamID);
    const bool isEvent = nation == kEventTeam;
    // With a timer of 0 the event team is skipped in both passes and gets no row.
    if (bEvent ? !(iEventTimer != 0 && isEvent) : isEvent) continue;
    // The name is the position in the whole team list, not a count of rows made, so both passes
    // number alike and skipped entries leave a gap.
    const std::string name = std::to_string(i);
    engine::SceneObject* row = list->FindChild(name);
    if (!row) {
      row = modes_scene::ParamButton(list, sceneObject(), name, "OnClickSelectNation", static_cast<int>(i));
      auto* option = row->AddComponent<KVTCheckboxOption>();
      option->m_iID = static_cast<int>(i);
      option->m_listRoot = list->GetComponent<KVTCheckbox>();
      modes_scene::Label(row, "sprFlag")->text = isEvent ? u"vellmor" : Format(u"{0}", nation);
      modes_scene::Label(row, "lblNation")->text = isEvent ? Text(u"label", u"event") : Text(u"nation", nation);
      // One star per coach grade, so grade 3 gives three stars; a nation without a coach row gets
      // none.
      std::u16string stars;
      if (const sDataAMatch_Coach* coach = Coach(nation))
        for (int s = 0; s < coach->iGrade; ++s) stars += u"★";
      modes_scene::Label(row, "lblGrade")->text = stars;
      // Created empty because the code after this block fills it for new and existing rows alike.
      modes_scene::Label(row, "lblLevel");
      if (isEvent) m_eventRowName = name;
    }
    SetLabel(row, "lblLevel", Format(u"[d0e700]STAGE.[-]{0}", teams[i].GetInt(eKVTMSGATeamInfo::ATeamLevel)));
    // On the event row the remaining time replaces the stars.
    if (isEvent) SetLabel(row, "lblGrade", EventTimeText(iEventTimer));
  }
}

void KVTPanelMatchAMatch::OnClickSelectNation(int index) {
  m_iSelectedItem = index;
  // Cleared before the test below, so that moving from the event team to another one switches the
  // event off.
  KVTLiveTeam::Opponent().isAMatchEvent = false;
  if (engine::SceneObject* map = trmMapRoot.Get()) {
    int i = 0;
    // Map children are matched by position, so their order must be that of the team list. An index
    // outside the range hides them all.
    for (const auto& child : map->children()) child->SetActive(i++ == index);
  }
  const auto& teams = m_cATeamInfoList.cATeamInfo;
  if (index >= 0 && static_cast<size_t>(index) < teams.size() &&
      teams[static_cast<size_t>(index)].GetInt(eKVTMSGATeamInfo::ATeamID) == kEventTeam)
    KVTLiveTeam::Opponent().isAMatchEvent = true;
}

void KVTPanelMatchAMatch::OnClickStart() {
  const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::AMatch);
  KVTMatchStartFlow::OpenConfirm(sceneObject(), cost.matchPoint, cost.conditionShown);
}

// OK on the start popup goes on only if CheckPoints passes. OK on the kHandleShortCP popup goes on
// without another check, and other handles do nothing.
void KVTPanelMatchAMatch::OnPopupOK(int handle) {
  const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::AMatch);
  if (handle == KVTMatchStartFlow::kHandleStart && !KVTMatchStartFlow::CheckPoints(sceneObject(), cost.matchPoint, cost.conditionMin))
    return;
  if (handle != KVTMatchStartFlow::kHandleStart && handle != KVTMatchStartFlow::kHandleShortCP) return;
  const auto& teams = m_cATeamInfoList.cATeamInfo;
  if (m_iSelectedItem < 0 || static_cast<size_t>(m_iSelectedItem) >= teams.size()) return;
  // The server is sent the team ID, not the row index.
  if (KVTWebServer* ws = KVTWebServer::inst())
    ws->RequestWebServerATeamMatchTeamInfo(teams[static_cast<size_t>(m_iSelectedItem)].GetInt(eKVTMSGATeamInfo::ATeamID));
}

void KVTPanelMatchAMatch::SetOpponentTeam(const CMatchAddStatsList& stats) {
  const auto& teams = m_cATeamInfoList.cATeamInfo;
  if (m_iSelectedItem < 0 || static_cast<size_t>(m_iSelectedItem) >= teams.size()) return;
  const CATeamInfo& entry = teams[static_cast<size_t>(m_iSelectedItem)];
  const int nation = entry.GetInt(eKVTMSGATeamInfo::ATeamID);
  const sDataAMatch_Coach* coach = Coach(nation);
  // Uniform and tactics come from the coach row, so without one the match is not started and only
  // a warning is logged.
  if (!coach) {
    engine::Log::Warning("national team " + std::to_string(nation) + " has no coach row: no match");
    return;
  }
  // The national team is dressed up as a club record, since BeginLiveMode takes its opponent in
  // that form. Name and level come from the text table and the stored entry, while the condition
  // is a fixed 45.
  CClubInfo club;
  club.SetInt(eKVTMSGClubInfo::ID, nation);
  club.SetText(eKVTMSGClubInfo::Name, Text(u"nation", nation));
  club.SetInt(eKVTMSGClubInfo::Level, entry.GetInt(eKVTMSGATeamInfo::ATeamLevel));
  club.SetInt(eKVTMSGClubInfo::ConditionPoint, 45);
  club.SetInt(eKVTMSGClubInfo::TeamUniform, coach->iUniformSet);
  club.SetInt(eKVTMSGClubInfo::TeamInstructionAttack, coach->iTacticsAtt);
  club.SetInt(eKVTMSGClubInfo::TeamInstructionDefense, coach->iTacticsDef);
  // Has to come before the start below, which is handed this club record.
  kvt::modes::DrawAIRoles(club);
  if (KVTLiveManager* live = KVTLiveManager::inst())
    StartRoutine(live->BeginLiveMode(eKVTMatchType::AMatch, stats, club, CPlayerList{}));
}

KVTPanel* KVTPanelMatchAMatch::Build(engine::SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelMatchAMatch>();
  screen->trmMapRoot = modes_scene::Node(root, "Map");
  KVTCtrlList* nations = kvt::shell::BuildList(root, "NationList", {{400, 500}, {400, 80}});
  nations->transform().localPosition = {-300, 0, 0};
  // The grid root is kept rather than the list object, because the rows are its direct children
  // and the code above looks up CellGrid and KVTCheckbox on it.
  screen->m_listNation = nations->GetGridRoot();
  KVTCtrlList* ranking = kvt::shell::BuildList(root, "RankList", {{400, 500}, {400, 60}});
  ranking->transform().localPosition = {300, 0, 0};
  screen->m_ctrlView = ranking->GetGridRoot();
  screen->m_lblMyLevel = modes_scene::Label(root, "lblMyLevel");
  screen->m_lblRewardGP = modes_scene::Label(root, "lblRewardGP");
  modes_scene::Button(root, root, "btnStart", "OnClickStart", {400, -300, 0});
  return screen;
}
