#pragma once
// KVTCtrlPopupFeed: what the grade-up and experience-transfer dialogs share: the target's large
// card and the material slots. A fed card leaves the card list (its list card is hidden) and
// comes back when it is taken out of its slot.
#include "cards/growth/KVTGrowthSlots.h"
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;
class KVTPanelPlayer;

class KVTCtrlPopupFeed : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlCard> m_fpCardDetail;  // the target as it is
  KVTGrowthSlots m_slots;
  int m_targetIdx = -1;

  // The target at that index of the club list; fed cards whose player left the list are dropped.
  virtual void SetData(int targetIdx);
  virtual void AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen);
  virtual void DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen);
  // Every fed card goes back to the list.
  virtual void ClearCard();

 protected:
  // After the fed cards changed.
  virtual void OnChangedSlots() {}
  static void ShowListCard(KVTPanelPlayer* screen, int playerID, bool shown);
};
