/*
 * Ranks players by goals or assists from a list that the server sends on request. SetPopup stores
 * the league type and selects the first tab; selecting a tab stores it and sends the request that
 * fits the league. The popup becomes visible only in OnSetList, which handles the reply and
 * rebuilds the rows. The stored league type and tab link the two halves, as each row uses them to
 * pick the figure it shows. OnClickExit hides the popup, frees the modal blocker and resets the
 * toggle group on the screen behind it.
 */
#include "modes/KVTCtrlPopupPlayerRank.h"

#include "club/KVTCardTemplates.h"
#include "club/KVTCtrlCard.h"
#include "engine/World.h"
#include "engine/ui/ToggleSwitch.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTModesText.h"
#include "server/KVTWebServer.h"
#include "server/records/CPlayer.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanel.h"
#include "shell/KVTPanelManager.h"

namespace {

using engine::text::Format;
using modes_text::Set;
using modes_text::Text;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Row

void KVTCtrlItemPlayerRank::SetData(const CPlayer& data, int rank, int leaugeType, int rankType) {
  using P = eKVTMSGPlayer;
  // The card draws the player itself; the labels below add only what belongs to the ranking.
  if (KVTCtrlCard* card = m_ctrlPlayer.Get()) card->SetPlayerData(eDisplayCardType::List, data);
  // Ranks count from 0 in the code and from 1 on screen, so the first row shows 1.
  Set(m_lblRank, Format(u"{0}", rank + 1));
  Set(m_lblClubName, data.GetText(P::ClubName));
  // League type and tab together choose one of four season figures: type 1 with tab 1 reads the
  // world-ranking assists. Any value other than 0 counts as 1 in both choices.
  const P column = leaugeType == 0 ? (rankType == 0 ? P::TalvoLeagueSeasonGoal : P::TalvoLeagueSeasonAssist)
                                   : (rankType == 0 ? P::WorldRankingSeasonGoal : P::WorldRankingSeasonAssist);
  Set(m_lblPoint, data.GetText(column) + u" " + Text(u"label", rankType == 0 ? u"goals" : u"assist"));
}

KVTCtrlItemPlayerRank* KVTCtrlItemPlayerRank::Build(engine::SceneObject* parent, const std::string& name) {
  // The row is created inactive and switched on once its card and labels are attached, so it is
  // not active while half built.
  engine::SceneObject* obj = parent->world().CreateObject(name, parent, false);
  auto* row = obj->AddComponent<KVTCtrlItemPlayerRank>();
  // The card's object may fail to build; the row then has no card, and SetData still fills the
  // labels.
  if (engine::SceneObject* card = kvt::club::BuildCardList(obj)) row->m_ctrlPlayer = card->GetComponent<KVTCtrlCard>();
  row->m_lblRank = modes_scene::Label(obj, "lblRank", {-200, 0, 0});
  row->m_lblPoint = modes_scene::Label(obj, "lblPoint", {150, 0, 0});
  row->m_lblClubName = modes_scene::Label(obj, "lblClubName", {50, 0, 0});
  obj->SetActive(true);
  return row;
}

// ---------------------------------------------------------------------------------------------
// Popup

KVTCtrlPopupPlayerRank::KVTCtrlPopupPlayerRank() {
  Handle("OnClickTab", &KVTCtrlPopupPlayerRank::OnClickTab);
  Handle("OnClickExit", &KVTCtrlPopupPlayerRank::OnClickExit);
}

void KVTCtrlPopupPlayerRank::SetPopup(int iLeagueType) {
  m_iLeagueType = iLeagueType;
  m_iCurrentMainTab = 0;
  Set(m_lblTitle, Text(u"label", iLeagueType != 0 ? u"playerRankWorldranking" : u"playerRankTalvolegaue"));
  // Goes through the tab handler so that opening the popup and pressing the first tab send the
  // same request.
  OnClickTab(0);
}

void KVTCtrlPopupPlayerRank::OnClickTab(int idx) {
  // Stored before the request, because OnSetList reads the tab when it fills the rows.
  m_iCurrentMainTab = idx;
  KVTWebServer* ws = KVTWebServer::inst();
  if (!ws) return;
  if (m_iLeagueType != 0) ws->RequestWebServerLeaguePlayerRecordList(idx);
  else ws->RequestWebServerTQLeaguePlayerRecordList(idx);
}

void KVTCtrlPopupPlayerRank::OnSetList(const CRecordPlayerList& list) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (cm) {
    // Shown here and not in SetPopup, so the popup stays hidden until there is a reply. A tab
    // change while it is open passes through here again.
    cm->SetShown(eCtrl::PopupPlayerRank, true);
    cm->SetCollider(sceneObject());
  }
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  view->DeleteAllItem();
  view->BeginAdd();
  // The place is the position in the reply: nothing is sorted here, and players with equal figures
  // get successive numbers.
  int rank = 0;
  for (const CRecordPlayer& record : list.cRecordPlayer) {
    CPlayer card;
    // The record is turned into a temporary CPlayer because the card and the row's labels read
    // their fields from that type.
    card.SetRecordPlayer(record);
    engine::SceneObject* row = m_template ? view->Adding(m_template) : nullptr;
    // A missing template or a failed row ends the filling; the rows already added stay and are
    // still arranged below.
    if (!row) break;
    row->SetName(engine::text::ToUtf8(card.GetText(eKVTMSGPlayer::ID)));
    if (auto* item = row->GetComponent<KVTCtrlItemPlayerRank>()) item->SetData(card, rank, m_iLeagueType, m_iCurrentMainTab);
    ++rank;
  }
  view->EndAdd();
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupPlayerRank::OnClickExit() {
  // The reset goes to the screen that is the current panel, with this popup's group number; the
  // popup's own tab values are set again by the next SetPopup.
  if (KVTPanelManager* pm = KVTPanelManager::inst())
    if (KVTPanel* screen = pm->GetPanel(pm->GetCurPanel())) screen->InitToggle(kTabGroup);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    cm->SetShown(eCtrl::PopupPlayerRank, false);
    cm->ReleaseCollider(sceneObject());
  }
}

KVTCtrl* KVTCtrlPopupPlayerRank::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupPlayerRank>();
  popup->m_ctrlView = kvt::shell::BuildList(root, "RankList", {{600, 400}, {600, 100}});
  popup->m_template = [](engine::SceneObject* parent) { return KVTCtrlItemPlayerRank::Build(parent, "rank")->sceneObject(); };
  popup->m_lblTitle = modes_scene::Label(root, "lblTitle", {0, 260, 0});
  for (int t = 0; t < 2; ++t) {
    // The loop index is the parameter OnClickTab receives, so btnTab1 sends 0 for goals and
    // btnTab2 sends 1 for assists. They sit at x -100 and 100.
    engine::SceneObject* tab = modes_scene::ParamButton(root, root, "btnTab" + std::to_string(t + 1), "OnClickTab", t,
                                                        {-100.0f + 200.0f * static_cast<float>(t), 200, 0});
    tab->AddComponent<engine::ui::ToggleSwitch>()->group = kTabGroup;
    popup->m_btnTabs[static_cast<size_t>(t)] = tab;
  }
  modes_scene::Button(root, root, "btnExit", "OnClickExit", {280, 260, 0});
  return popup;
}
