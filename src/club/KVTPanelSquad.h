#pragma once
// KVTPanelSquad: the squad screen (screen Squad). So far only its view mode and the three
// operations the back button and the set-piece route call; the squad editor itself comes with
// the squad work.
#include "engine/Ref.h"
#include "shell/KVTPanel.h"

class KVTCtrlCard;

class KVTPanelSquad : public KVTPanel {
 public:
  int m_curMode = 0;  // 0 line-up, 1 tactics, 2 set pieces
  // The selected source card and the destination card of a swap, shared with the in-match
  // squad popup; only the source card can be dragged.
  static inline engine::Ref<KVTCtrlCard> m_srcPlayer;
  static inline engine::Ref<KVTCtrlCard> m_destPlayer;

  KVTPanelSquad();

  // The back action: a tactics or set-piece view closes and takes the key; the line-up view
  // leaves it to the back history.
  bool OnBackAction() override { return !OnClickEditComplete(0); }

  // Opens the set-piece view (mode 2).
  void OnClickSetPieces() { m_curMode = 2; }
  // Type 0 (the back button): closes a tactics or set-piece view and returns true only when
  // the screen already was in its line-up view. Other types accept the edit and return false.
  bool OnClickEditComplete(int type) {
    const bool wasLineup = m_curMode == 0;
    m_curMode = 0;
    return type == 0 && wasLineup;
  }
  // Saves the squad; so far it only ends the unsaved-change mark.
  void OnClickSaveSquadAll();
};
