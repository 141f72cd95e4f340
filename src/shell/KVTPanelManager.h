#pragma once
// KVTPanelManager: the table of the 23 screens (its object's children, filled with the scene),
// the current and the previous screen, and the switch. A requested switch happens in the
// manager's next per-frame step: all screens hidden, the requested one shown (its creation and
// show steps run inside the switch), EnableControl(true), the fade-in set up (not for Login,
// nor when coming from Live), the standing overlay controls and the music. Reply handlers
// reach screens with GetPanel (shown or not) and GetEnablePanel (only while shown).
#include <array>
#include <cstdint>
#include <vector>

#include "data/KVTSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTPanel.h"
#include "shell/eKVTPanel.h"

class KVTPanelManager : public KVTSingleton<KVTPanelManager> {
 public:
  static constexpr const char* kTypeName = "KVTPanelManager";
  static constexpr float kFadeInRate = 1.5f;  // alpha per second

  std::array<engine::Ref<KVTPanel>, kPanelCount> m_pnlList;  // indexed by eKVTPanel; a slot may be empty
  eKVTPanel m_eCurPanel = eKVTPanel::Login;   // the screen last requested
  eKVTPanel m_ePrevPanel = eKVTPanel::None;   // the screen last shown by a switch
  static inline bool m_IsEcoMode = false;      // the options screen's eco-mode switch

  KVTPanelManager();

  void OnCreate() override;  // hides the screens, selects Login, fixes the resolution
  // In order: refresh on a club change, the back key (the back button's action, or
  // "OnClickGiveup" by name to the shown live screen), the fade-in, a pending switch.
  void Tick() override;

  // Requests a switch for the next per-frame step; a value outside 0..22 is ignored.
  void SetCurPanel(eKVTPanel panel);
  eKVTPanel GetCurPanel() const { return m_eCurPanel; }
  bool IsVaildPanel(eKVTPanel panel) const { return panel == m_eCurPanel; }
  KVTPanel* GetPanel(eKVTPanel panel) const;        // shown or not; nullptr outside 0..22 or empty
  KVTPanel* GetEnablePanel(eKVTPanel panel) const;  // only while shown
  template <class T>
  T* GetPanel(eKVTPanel panel) const {
    return dynamic_cast<T*>(GetPanel(panel));
  }
  template <class T>
  T* GetEnablePanel(eKVTPanel panel) const {
    return dynamic_cast<T*>(GetEnablePanel(panel));
  }

  void ReserveUpdateCard();   // refresh-cards flag of the current screen
  void ReserveUpdatePanel();  // refresh-panel flag of the current screen, then every shown control's update
  // Opens the squad screen on its set-piece view: Squad becomes current, and once the squad
  // screen is shown it gets "OnClickSetPieces" by name.
  void MovePanel_Setpieces();
  // A screen's help button: runs the tutorial manager's tour of that stage on this object.
  void OnClickHelp(int stage);
  // The back key: the back button's action, or the give-up question during a match; nothing
  // while the back key is disabled.
  void PressBack();

 private:
  void SwitchPanel();
  void FadeInCurrentPanel();
  // The current screen's layers, hidden ones too, collected again when the screen changes or the
  // world has new components: the per-frame fade-in then runs over them, not the whole screen.
  engine::Ref<KVTPanel> m_fadeScreen;
  uint64_t m_fadeCreated = 0;
  std::vector<engine::Ref<engine::ui::WidgetLayer>> m_fadeLayers;
  engine::Routine Panel_Setpieces();
};
