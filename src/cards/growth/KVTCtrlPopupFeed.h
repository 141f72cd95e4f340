#pragma once
// KVTCtrlPopupFeed: what the grade-up and experience-transfer dialogs share: the target's large
// card, the material slots, the EXP gauge, the price, the apply button and the +/- notice. A fed card leaves the card list (its list card is hidden) and
// comes back when it is taken out of its slot.
#include <string>

#include "cards/growth/KVTGrowthSlots.h"
#include "club/KVTCtrlAbiltySlider.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;
class KVTPanelPlayer;

class KVTCtrlPopupFeed : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlCard> m_fpCardDetail;  // the target as it is
  KVTGrowthSlots m_slots;
  int m_targetIdx = -1;
  engine::Ref<engine::ui::TextLabel> m_lblPrice, m_lblExpUp;
  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;
  engine::Ref<KVTCtrlAbiltySlider> m_ctrlSliderExp;
  int m_AddedExp = 0;
  int m_AddedSP = 0;
  bool bWait = false;

  // The target at that index of the club list; fed cards whose player left the list are dropped.
  virtual void SetData(int targetIdx);
  virtual void AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen);
  virtual void DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen);
  // Every fed card goes back to the list.
  virtual void ClearCard();
  // The apply button is enabled while the fed cards cost SP.
  void UpdateButton();

 protected:
  // After the fed cards changed.
  virtual void OnChangedSlots() {}
  static void ShowListCard(KVTPanelPlayer* screen, int playerID, bool shown);
  // The notice label shown afresh with that text and colour.
  void ShowNotice(const std::u16string& text, engine::Color color);
};
