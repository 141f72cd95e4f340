#pragma once
// KVTCtrlPopupExpAdd: the experience-transfer dialog of the card screen. EXP cards fed into its
// slots give the target level EXP by their grade and cost SP; the dialog walks the level table
// to preview the level reached, refuses more cards once that is the maximum, asks and sends one
// ExpTransfer request with the fed cards in slot order.
#include <functional>

#include "cards/growth/KVTCtrlPopupFeed.h"
#include "engine/Routine.h"
#include "server/receivers/KVTCtrlPopupExpAddReceiver.h"

class KVTCtrlPopupExpAdd : public KVTCtrlPopupFeed, public KVTCtrlPopupExpAddReceiver {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblCurLevel, m_lblNextLevel, m_lblCurExp;
  bool m_bIsMax = false;

  // EXP a card of that type needs to reach level n from n - 1 (hero and normal cards only).
  static int Need(int cardType, int level);
  // The level walk: from curLevel, while below maxLevel and the EXP covers the next level. A
  // level at or above the maximum ends at once.
  static void CalcExpectedLevel(int curCardType, int curLevel, int maxLevel, int addedExp, int& nextLevel,
                                int& remainExp);
  static void CalcExpectedLevel(const std::function<int(int)>& need, int curLevel, int maxLevel, int addedExp,
                                int& nextLevel, int& remainExp);

  KVTCtrlPopupExpAdd();

  void SetData(int targetIdx) override;
  void AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen) override;
  void DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen) override;
  void ClearCard() override;
  void OnShow() override;
  void SetObtainExp();
  void OnClickApply();
  void OnPopupOK(int handle);
  void OnSuccessExpAdd(const CPlayer& player) override;
  void OnCompleteAnim();
  engine::Routine BeginEffectScroll();
  void StartEffectScroll();  // the gauge routine started by name
};
