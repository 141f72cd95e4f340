/*
 * Keeps the arrow and title in step with the screen entered and walks back through a history of
 * screens. UpdateBackButton records each entry and may push the screen left; Back requests the
 * last entry and clears m_bPushHistory, so that the return is not itself recorded. OnClickBack may
 * first ask a question, whose handle, 2 or 4, selects the branch in OnPopupOK and OnPopupCancel.
 */
#include "shell/KVTCtrlBackButton.h"

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTLocalLabel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

KVTCtrlBackButton::KVTCtrlBackButton() {
  Handle("OnClickBack", &KVTCtrlBackButton::OnClickBack);
  Handle("OnPopupOK", &KVTCtrlBackButton::OnPopupOK);
  Handle("OnPopupCancel", &KVTCtrlBackButton::OnPopupCancel);
}

std::vector<eKVTPanel>& KVTCtrlBackButton::History() {
  if (!m_listHistory) m_listHistory.emplace(std::vector<eKVTPanel>{eKVTPanel::Home});
  return *m_listHistory;
}

void KVTCtrlBackButton::UpdateBackButton(eKVTPanel entered) {
  std::vector<eKVTPanel>& history = History();
  m_bActive = true;
  // Depends on the order of eKVTPanel, as does the m_eOldPanel test below, which keeps Home from
  // being pushed on top of the base entry.
  if (entered <= eKVTPanel::Home) {  // Login, CreateClub, Home
    history.assign({eKVTPanel::Home});
    m_bActive = false;
  } else {
    // The push flag is left alone here, unlike for Live and LiveReward. Home, Match, LivePrevious,
    // Live, LiveReward thus gives [Home, Match], and Back then requests Match and leaves [Home].
    if (entered == eKVTPanel::LivePrevious) {
      m_bActive = false;
    } else if (entered == eKVTPanel::Live || entered == eKVTPanel::LiveReward) {
      m_bActive = false;
      m_bPushHistory = false;
    }
    if (m_bPushHistory && m_eOldPanel > eKVTPanel::Home) history.push_back(m_eOldPanel);
  }

  const bool titled = entered != eKVTPanel::Home;
  if (engine::SceneObject* o = m_btnBack.Get()) o->SetActive(titled);
  if (engine::SceneObject* o = m_rootTitle.Get()) o->SetActive(titled);
  if (engine::ui::TextLabel* title = m_lblTitle.Get()) {
    title->text = KVTDataManager::inst()->GetString(u"panel", static_cast<int>(entered));
    if (auto* local = title->sceneObject()->GetComponent<KVTLocalLabel>()) local->UpdateLocal();
  }

  // Suppression lasts for one switch; the next one pushes again unless Back clears the flag.
  m_bPushHistory = true;
  m_eOldPanel = entered;
}

void KVTCtrlBackButton::Back() {
  std::vector<eKVTPanel>& history = History();
  KVTPanelManager::inst()->SetCurPanel(history.back());
  // Keeping the last entry means history.back() above never meets an empty vector.
  if (history.size() > 1) history.pop_back();
  m_bPushHistory = false;
}

void KVTCtrlBackButton::OnClickBack() {
  if (m_eOldPanel == eKVTPanel::Home) {
    KVTCtrlManager::inst()->ActivePopup(2, sceneObject(), ePopupType::Confirm,
                                        KVTDataManager::inst()->GetPopupMessage(u"endGameOK"));
    return;
  }
  // The screen's own part first: the player screen leaves its growth mode, the squad screen
  // closes its tactics or set-piece view.
  if (KVTPanel* screen = KVTPanelManager::inst()->GetPanel(m_eOldPanel); screen && screen->OnBackAction()) return;
  if (m_eOldPanel == eKVTPanel::Squad && KVTCardManager::m_bChangedLineup) {
    KVTCtrlManager::inst()->ActivePopup(4, sceneObject(), ePopupType::Confirm,
                                        KVTDataManager::inst()->GetPopupMessage(u"saveOK"));
    return;
  }
  Back();
}

void KVTCtrlBackButton::OnPopupOK(int handle) {
  if (handle == 4) {
    if (KVTPanel* squad = KVTPanelManager::inst()->GetPanel(eKVTPanel::Squad))
      squad->sceneObject()->Send("OnClickSaveSquadAll");
    Back();
  } else if (handle == 2) {
    world().app().Quit();
  }
}

void KVTCtrlBackButton::OnPopupCancel(int handle) {
  if (handle != 4) return;
  // Left set, this flag would raise the save question again at the next back action on the squad
  // screen.
  KVTCardManager::m_bChangedLineup = false;
  KVTClubManager::inst()->m_cMyPlayerList.SetDirty();
  Back();
}
