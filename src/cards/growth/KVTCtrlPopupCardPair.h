#pragma once
// KVTCtrlPopupCardPair: what the reinforce and combine dialogs share: the target's large card,
// the card consumed for it (chosen from the card list), the preview or result card, the price
// and result labels and the ready flag that lets list taps through.
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;
class KVTPanelPlayer;

class KVTCtrlPopupCardPair : public KVTCtrl {
 public:
  static constexpr int kWarningHandle = 5;

  engine::Ref<engine::SceneObject> m_srcControls;
  engine::Ref<KVTCtrlCard> m_detailPlayerScr1;  // the target
  engine::Ref<KVTCtrlCard> m_detailPlayerScr2;  // the consumed card; unbound = id -1
  engine::Ref<KVTCtrlCard> m_detailPlayerDest;  // the preview or the result
  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;
  bool m_bReady = false;
  engine::Ref<engine::ui::TextLabel> m_lblPrice;
  engine::Ref<engine::ui::TextLabel> m_lblResult;

  KVTCtrlPopupCardPair();

  virtual void SetTargetCard(int targetIdx);
  virtual void SetSourceCard(KVTCtrlCard* card) = 0;
  virtual void Reset();
  virtual void Disable();
  // The consumed card's player id, or 0 while none is chosen.
  int SourceID() const;
  void OnShow() override { Reset(); }
  void OnHide() override { Disable(); }

 protected:
  KVTPanelPlayer* Screen() const;
  void ShowListRow(int playerID);
  void Warn();
  // The price check at that grade, then the confirmation with the caution when asked.
  void Confirm(int price, bool caution);
  // The screen's target card, when its player is still in the club list.
  int TargetID() const;
  KVTCtrlCard* Card(engine::Ref<KVTCtrlCard>& ref, const char* name);
};
