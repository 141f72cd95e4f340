/*
 * Shows two tournaments side by side from rows the server sends, and turns button presses into
 * requests or popups. OnUpdatePanel asks for the info, and OnSetInfo rebuilds each column's texts
 * and button states from the answer. Joining runs from OnClickJoin through a confirmation popup to
 * OnPopupOK, and OnSuccessJoin then asks for the info again, so the columns change only when a new
 * answer arrives. OnSetInfo also keeps the club's tournament and rank, which OnClickReward passes
 * on to the reward popup.
 */
#include "modes/KVTPanelMatchTournament.h"

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/eKVTTournamentType.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "modes/KVTCtrlPopupTourReward.h"
#include "modes/KVTCtrlPopupTourVS.h"
#include "modes/KVTModesScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace {

using engine::text::Format;

KVTDataManager* Data() { return KVTDataManager::inst(); }
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::u16string& text) {
  if (auto* l = label.Get()) l->text = text;
}
void EnableButton(const engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled) {
  if (auto* b = button.Get()) b->SetIsEnabled(enabled);
}
// Valid indexes are bounded by the SP price table, because OnClickJoin reads that table with the
// index.
bool IsTournament(int idx) { return idx >= 0 && idx < static_cast<int>(KVTGlobal::m_tournamentSP.size()); }

}  // namespace

KVTPanelMatchTournament::KVTPanelMatchTournament() {
  Handle("OnClickJoin", &KVTPanelMatchTournament::OnClickJoin);
  Handle("OnPopupOK", &KVTPanelMatchTournament::OnPopupOK);
  Handle("OnClickReward", &KVTPanelMatchTournament::OnClickReward);
  Handle("OnClickVS", &KVTPanelMatchTournament::OnClickVS);
}

void KVTPanelMatchTournament::OnUpdatePanel() {
  if (!m_bInit) return;
  // Cleared before the request, so further updates send nothing until m_bInit is set again.
  m_bInit = false;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTournamentInfo();
}

void KVTPanelMatchTournament::OnSetInfo(const CTournamentInfoList& list) {
  using T = eKVTMSGTournamentInfo;
  // Reset first, so a club that is in neither tournament ends at -1 and 0 and not at values from
  // an earlier answer.
  m_myJoin = -1;
  m_myRank = 0;
  const auto& rows = list.cTournamentInfo;
  if (rows.size() < m_lblState.size())
    engine::Log::Warning("tournament info has " + std::to_string(rows.size()) + " rows: the rest keep their state");
  for (size_t i = 0; i < m_lblState.size() && i < rows.size(); ++i) {
    const CTournamentInfo& row = rows[i];
    const int t = static_cast<int>(i);
    const int open = row.GetInt(T::Open), round = row.GetInt(T::Round), rank = row.GetInt(T::Rank);
    const bool joined = row.GetInt(T::Join) == 1;
    const std::u16string& opponent = row.GetText(T::MatchClubName);
    // These defaults stand when Open is 0: the "time2" state, no opponent texts and both buttons
    // disabled.
    std::u16string state = Text(u"tour", u"time2"), awayInfo, awayName;
    bool applyEnabled = false, resultsEnabled = false;
    if (open == 3) {
      state = Text(u"tour", u"finish");
      if (joined) {
        m_myJoin = t;
        m_myRank = rank;
        awayInfo = Format(Text(u"tour", u"finishrank"), rank);
        if (!opponent.empty()) awayName = Format(Text(u"tour", u"matchclub"), opponent);
      }
      resultsEnabled = true;
    } else if (open != 0) {
      state = open == 1 ? Text(u"tour", joined ? u"register2" : u"register0") : Text(u"tour", u"register1");
      if (open == 2) {
        // Above round 2 the text carries the number, so round 16 is formatted into "round0". Round
        // 2 and anything lower use the fixed "round1" text.
        state = round > 2 ? Format(Text(u"tour", u"round0"), round) : Text(u"tour", u"round1");
        if (joined) {
          m_myJoin = t;
          // A rank other than 0 means the club is out. With rank 0 it is still playing, so
          // m_myRank takes the round instead: rank 0 in round 64 stores 64.
          if (rank != 0) {
            m_myRank = rank;
            awayInfo = Format(Text(u"tour", u"eliminatedrank"), rank);
            if (!opponent.empty()) awayName = Format(Text(u"tour", u"matchclub"), opponent);
          } else {
            m_myRank = round;
            awayInfo = Format(Text(u"tour", u"matchclub"), opponent);
          }
        }
      }
      SetText(m_lblApplyText[i], Text(u"tour", open == 1 ? u"join0" : u"join1"));
      applyEnabled = open == 1 && row.GetInt(T::Join) == 0;
      // The results button opens only from round 16 down to 1: round 32 leaves it disabled, round
      // 16 enables it.
      resultsEnabled = round >= 1 && round <= 16;
    }
    // Written for every row, even when empty, so an opponent from an earlier answer is wiped.
    SetText(m_lblState[i], state);
    SetText(m_lblAwayInfo[i], awayInfo);
    SetText(m_lblAwayName[i], awayName);
    EnableButton(m_btnApply[i], applyEnabled);
    EnableButton(m_btnVS[i], resultsEnabled);
  }
}

void KVTPanelMatchTournament::OnClickJoin(int idx) {
  if (!IsTournament(idx)) return;
  // Kept in a member because the popup's answer brings back only a handle, not the tournament.
  selectedIndex = idx;
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  if (!controls || !Data()) return;
  const KVTClubManager* club = KVTClubManager::inst();
  // A missing club manager is treated like too little SP. A balance equal to the price is enough.
  if (!club || club->GetSP() < KVTGlobal::m_tournamentSP[static_cast<size_t>(idx)]) {
    controls->ActivePopup(kHandleShortSP, nullptr, ePopupType::Confirm, Data()->GetPopupMessage(u"notEnoughSP"));
    return;
  }
  controls->ActivePopup(kHandleJoin, sceneObject(), ePopupType::Confirm, Format(Data()->GetPopupMessage(u"startMatch"), 10, 0));
}

void KVTPanelMatchTournament::OnPopupOK(int handle) {
  // The index is checked again because it starts at -1.
  if (handle != kHandleJoin || !IsTournament(selectedIndex)) return;
  if (KVTWebServer* ws = KVTWebServer::inst())
    ws->RequestWebServerTournamentJoin(static_cast<eKVTTournamentType>(selectedIndex));
}

void KVTPanelMatchTournament::OnSuccessJoin(int32_t) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActiveMessage(Data() ? Data()->GetClientMessage(u"complete") : u"");
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTournamentInfo();
}

void KVTPanelMatchTournament::OnClickReward(int index) {
  if (!IsTournament(index)) return;
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTCtrlPopupTourReward>(eCtrl::PopupTourReward))
      popup->SetPopup(index, m_myJoin, m_myRank);
}

void KVTPanelMatchTournament::OnClickVS(int idx) {
  if (!IsTournament(idx)) return;
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTCtrlPopupTourVS>(eCtrl::PopupTourVS)) popup->SetPopup(idx);
}

KVTPanel* KVTPanelMatchTournament::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelMatchTournament>();
  for (int t = 0; t < 2; ++t) {
    const size_t i = static_cast<size_t>(t);
    // The columns stand at x -300 and 300. Their buttons report to root, where the screen
    // component with the handlers sits, and carry the column number as parameter.
    engine::SceneObject* side = Node(root, "Tournament" + std::to_string(t), {static_cast<float>(-300 + 600 * t), 0, 0});
    screen->m_lblState[i] = Label(side, "lblState");
    screen->m_lblAwayInfo[i] = Label(side, "lblAwayInfo");
    screen->m_lblAwayName[i] = Label(side, "lblAwayName");
    engine::SceneObject* apply = ParamButton(side, root, "btnApply", "OnClickJoin", t, {0, -200, 0});
    screen->m_btnApply[i] = apply->AddComponent<engine::ui::ImageSwapButton>();
    screen->m_lblApplyText[i] = Label(apply, "lblApplyText");
    screen->m_btnVS[i] = ParamButton(side, root, "btnVS", "OnClickVS", t, {-100, -300, 0})->AddComponent<engine::ui::ImageSwapButton>();
    ParamButton(side, root, "btnReward", "OnClickReward", t, {100, -300, 0});
  }
  return screen;
}
