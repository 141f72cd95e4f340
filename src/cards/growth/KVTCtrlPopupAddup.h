#pragma once
// KVTCtrlPopupAddup: the grade-up dialog of the card screen. Reserve and joker cards fed into its
// slots add grade EXP to the target and cost SP; it previews the grade the target would reach,
// asks and sends one Addup request with the fed cards in slot order.
#include <vector>

#include "cards/growth/KVTCtrlPopupFeed.h"
#include "server/receivers/KVTCtrlPopupAddupReceiver.h"

class KVTCtrlPopupAddup : public KVTCtrlPopupFeed, public KVTCtrlPopupAddupReceiver {
 public:
  static constexpr int kWarningHandle = 5;
  static constexpr int kGradeMax = 6;

  engine::Ref<engine::ui::TextLabel> m_lblGradeCur, m_lblGradeNext, m_lblGradeExp;

  // Grade EXP and SP of fed cards given as (grade, level), the buff included when it runs.
  struct sTotals {
    int exp = 0;
    int sp = 0;
  };
  static sTotals Totals(const std::vector<std::pair<int, int>>& fed, bool buff);
  // The grade a target of grade g holding c EXP reaches with added EXP, and the EXP label's
  // remainder; next never passes SS, and a grade that cannot grow previews itself.
  struct sPreview {
    int next = 0;
    int rem = 0;
  };
  static sPreview Preview(int grade, int gradeExp, int added);
  static int FedExp(int grade, int level);  // one fed card, without the buff

  KVTCtrlPopupAddup();

  void SetData(int targetIdx) override;
  void AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen) override;
  void DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen) override;
  void OnShow() override;
  void Tick() override;
  void CalcAddedExp();
  void SetObtainExp();
  void OnClickApply();
  void OnPopupOK(int handle);
  void OnSuccessAddup(const CPlayer& player) override;
  void OnCompleteAnim();
};
