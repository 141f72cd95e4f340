/*
 * Shows a list of played matches as rows. SetPopup keeps a copy of the records, deletes the old
 * rows and adds one per match from m_rowTemplate, and the row's item turns its record into name,
 * score, change mark and short time. Build supplies the list and the template; without them
 * SetPopup only stores the records.
 */
#include "modes/KVTCtrlLeaugeHistory.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

using engine::text::Format;

// "y-5-3 18:30:00" splits at the dashes into "y", "5" and "3 18:30:00", and the last part at the
// colons into "3 18", "30" and "00", which gives "5.3 18:30". Day and hour stay together in one
// piece, so the space between them is required: without it the text is returned unchanged.
std::u16string KVTCtrlItemLeagueHistory::ShortTime(const std::u16string& matchTime) {
  const std::vector<std::u16string> date = engine::text::Split(matchTime, u'-');
  if (date.size() != 3) return matchTime;
  const std::vector<std::u16string> clock = engine::text::Split(date[2], u':');
  if (clock.size() != 3 || clock[0].find(u' ') == std::u16string::npos) return matchTime;
  return Format(u"{0}.{1}:{2}", date[1], clock[0], clock[1]);
}

void KVTCtrlItemLeagueHistory::SetData(const CMatchHistory& match) {
  using H = eKVTMSGMatchHistory;
  const int home = match.GetInt(H::HomeScore), away = match.GetInt(H::AwayScore);
  if (auto* l = m_lblTargetName.Get()) l->text = match.GetText(H::MatchClubName);
  if (auto* l = m_lblScore.Get()) {
    const KVTDataManager* data = KVTDataManager::inst();
    // Only a 0 on the home side counts as given up: 0 : 15 shows the "giveup" text, while 1 : 16
    // and 15 : 0 show as scores.
    l->text = home == 0 && away >= kForfeitGoals ? (data ? data->GetString(u"match", u"giveup") : u"")
                                                  : Format(u"{0} : {1}", home, away);
  }
  // The mark depends only on which score is higher, not on points from the record: up 10 for a
  // win, down 5 for a loss, up 5 for a draw. A given-up match is therefore marked as a loss.
  if (auto* l = m_lblResult.Get())
    l->text = home > away ? u"[f13d3d]▲10[-]" : home < away ? u"[00c0ff]▼5[-]" : u"[f13d3d]▲5[-]";
  if (auto* l = m_lblStartTime.Get()) l->text = ShortTime(match.GetText(H::MatchTime));
}

void KVTCtrlLeaugeHistory::OnCreate() { modes_scene::SetShown(m_pfItem.Get(), false); }

void KVTCtrlLeaugeHistory::SetPopup(const CMatchHistoryList& list) {
  m_cMatchHistoryList = list;
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view || !m_rowTemplate) return;
  view->DeleteAllItem();
  view->BeginAdd();
  const auto& rows = m_cMatchHistoryList.cMatchHistory;
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::SceneObject* row = view->Adding(m_rowTemplate);
    // A row that cannot be made is skipped and the others are still added. Names keep the record's
    // index, so they may then have gaps.
    if (!row) continue;
    row->SetName(std::to_string(i));
    row->SetActive(true);
    if (auto* item = row->GetComponent<KVTCtrlItemLeagueHistory>()) item->SetData(rows[i]);
  }
  view->EndAdd();
  // Counts the rows really visible after EndAdd, not the records, so the node also shows when no
  // row could be made.
  modes_scene::SetShown(m_trmZeroHistory.Get(), view->GetVisibleChildCount() == 0);
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
}

namespace {

// Serves two uses: an inactive sample kept in m_pfItem, and the active rows that m_rowTemplate
// makes for the list.
engine::SceneObject* MakeHistoryRow(engine::SceneObject* parent, bool active) {
  engine::SceneObject* row = parent->world().CreateObject("objRow", parent, active);
  auto* item = row->AddComponent<KVTCtrlItemLeagueHistory>();
  item->m_lblTargetName = modes_scene::Label(row, "lblTargetName", {-120, 0, 0});
  item->m_lblScore = modes_scene::Label(row, "lblScore");
  item->m_lblResult = modes_scene::Label(row, "lblResult", {80, 0, 0});
  item->m_lblStartTime = modes_scene::Label(row, "lblStartTime", {150, 0, 0});
  return row;
}

}  // namespace

KVTCtrlLeaugeHistory* KVTCtrlLeaugeHistory::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* root = modes_scene::Node(parent, name);
  auto* history = root->AddComponent<KVTCtrlLeaugeHistory>();
  history->m_pfItem = MakeHistoryRow(root, false);
  history->m_rowTemplate = [](engine::SceneObject* p) { return MakeHistoryRow(p, true); };
  kvt::shell::ListLayout layout;
  layout.viewSize = {400, 300};
  layout.cellSize = {400, 50};
  history->m_ctrlView = kvt::shell::BuildList(root, "lstHistory", layout);
  history->m_trmZeroHistory = modes_scene::Node(root, "ZeroHistory");
  return history;
}
