#pragma once
// KVTCtrlPopupCombine: the combine dialog: two cards of one grade are merged by the server into a
// new card; the dialog previews which kind of result applies.
#include "cards/growth/KVTCtrlPopupCardPair.h"
#include "server/receivers/KVTCtrlPopupCombineReceiver.h"

class KVTCtrlPopupCombine : public KVTCtrlPopupCardPair, public KVTCtrlPopupCombineReceiver {
 public:
  enum class eResult { Hero, NextGrade, SameGrade };

  engine::Ref<engine::SceneObject> m_destControls;
  bool isMaxLevel = false;
  bool isMaxReinforce = false;

  // The result rule for a target of grade g: both fully grown (level limit 10 x g reached and
  // shared, reinforce g each) gives a hero; else grades D to A rise one grade; else the grade stays.
  static eResult ResultOf(int grade, int reinforceT, int reinforceS, int levelT, int levelS, bool& maxLevel,
                          bool& maxReinforce);

  KVTCtrlPopupCombine();
  void Reset() override;
  void SetTargetCard(int targetIdx) override;
  void SetSourceCard(KVTCtrlCard* card) override;
  void Disable() override;
  void SetReslutPreview();
  void OnClickApply();
  void OnPopupOK(int handle);
  void OnSuccessCombine(const CPlayer& player) override;
};
