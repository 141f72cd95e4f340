#pragma once
// KVTCtrlBackButton (slot BackButton): the back arrow with the screen title, and the back
// history. Entering Login, CreateClub or Home resets the history to [Home]; entering another
// screen from a screen above Home pushes the screen left, except around a match (the
// pre-match screen pushes the mode screen, the live and reward screens push nothing).
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/eKVTPanel.h"

class KVTCtrlBackButton : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_btnBack;   // the back arrow
  engine::Ref<engine::SceneObject> m_rootTitle;  // the title root
  engine::Ref<engine::ui::TextLabel> m_lblTitle;

  std::optional<std::vector<eKVTPanel>> m_listHistory;  // made on first use as [Home]
  eKVTPanel m_eOldPanel = eKVTPanel::None;             // the screen last entered
  bool m_bActive = true;                               // the back button is offered there
  bool m_bPushHistory = true;                          // entering the next screen pushes the one left

  KVTCtrlBackButton();

  // Called by the control manager on every screen switch.
  void UpdateBackButton(eKVTPanel entered);
  // Requests the last history entry and pops it (the base entry Home stays).
  void Back();
  // The back action of the screen last entered (back arrow, back key, leaving a match): on
  // Home the quit question; else the screen's OnBackAction, and when that did not take it,
  // the save question for an unsaved squad line-up, or Back().
  void OnClickBack();
  void OnPopupOK(int handle);      // 2: quit; 4: "OnClickSaveSquadAll" to the squad screen, then back
  void OnPopupCancel(int handle);  // 4: drop the line-up change, then back

 private:
  std::vector<eKVTPanel>& History();
};
