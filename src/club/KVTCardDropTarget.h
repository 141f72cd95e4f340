#pragma once
// What a screen or popup that takes dropped slot cards offers the card manager's drop routing
// (the squad editor on the squad screen, the squad popup on the live screen), and the squad
// editor's swap button of field cards. The card manager routes a drop to the shown target of
// the current screen:
//   set-piece view: a hit slot is selected in GetSlotGroup(), then OnMoveSetPiecesField;
//   otherwise:      a hit card is selected in GetCardGroup() (which must hold a selection
//                   first when NeedsCardSelection) and OnSwapCard is called; a hit slot that
//                   holds no card is selected in GetSlotGroup() and OnMoveField is called.
#include "shell/eKVTPanel.h"

class KVTCheckbox;

class KVTCardDropTarget {
 public:
  virtual ~KVTCardDropTarget() = default;

  virtual eKVTPanel DropPanel() const = 0;        // the screen on which this target takes drops
  virtual bool IsSetPiecesDrop() const { return false; }
  virtual KVTCheckbox* GetCardGroup() = 0;        // the card view's radio group, or null
  virtual KVTCheckbox* GetSlotGroup() = 0;        // the radio group of the field a slot drop aims at
  virtual bool NeedsCardSelection() const { return true; }

  virtual void OnSwapCard() = 0;
  virtual void OnMoveField() = 0;
  virtual void OnMoveSetPiecesField() {}
  // The swap button of a field card (KVTCtrlCard::OnClickSwap), after the card was made the
  // selection of GetCardGroup().
  virtual void OnClickSwap() {}
};
