#pragma once
// KVTCtrlPopupDetail: the player detail popup (control PopupDetail): one club card in full, opened
// by the card screen (kind 0, where it is part of the screen and its exit does nothing), the
// squad screen (kind 1) or the in-match squad popup (kind 2, the tactics page). It renames,
// locks and sells the card and shows its training state with the countdown.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupDetailReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;

class KVTCtrlPopupDetail : public KVTCtrl, public KVTCtrlPopupDetailReceiver {
 public:
  static constexpr int kSellHandle = 3;
  static constexpr int kTrainingCancelHandle = 4;

  bool m_IsLivePanel = false;
  engine::Ref<KVTCtrlCard> m_fpCardDetail;
  engine::Ref<engine::SceneObject> m_btnTrainingComplete, m_btnTrainingCancel;
  engine::Ref<engine::ui::TextLabel> m_lblTrainingState;
  engine::Ref<engine::ui::ProgressBar> m_ctrlSliderLevel, m_ctrlSliderGrade;
  engine::Ref<engine::ui::TextField> m_inpName;
  engine::Ref<engine::ui::TextLabel> m_lblGrade, m_lblGradeExp, m_lblLevel, m_lblLevelExp, m_lblPosition;
  std::array<engine::Ref<engine::SceneObject>, 2> m_btnLock;  // 0 shown while unlocked, 1 while locked
  engine::Ref<engine::SceneObject> m_ctrlDetail, m_ctrlTactics;
  engine::Ref<engine::ui::ImageSwapButton> m_btnTactics, m_btnTrade;
  engine::Ref<engine::SceneObject> m_btnExit, m_btnApply;
  int m_iLock = 0;
  int m_iInterLock = 0;
  int m_iSelectedSocketIndex = 0;
  bool m_bIsUpdating = false;
  int m_panelKind = 0;

  KVTCtrlPopupDetail();

  // Shows the card's club record; an unbound card or an index outside the club list leaves
  // the popup as it was.
  void SetDetailData(const KVTCtrlCard* card, int panelKind);
  void OnClickExit();
  void OnClickNameChange();
  void OnClickLock();
  void OnClickSell();
  void OnClickTrainingCancel();
  void OnClickTrainingComplete();
  void OnPopupOK(int handle);
  void OnClickEquipDetach(int idx);

  engine::Routine CalcTraining();
  engine::Routine OnUpdatePopupData(eKVTMessage eType, int32_t iParam) override;
  void OnSuccessTrainingCampComplete(int32_t iResult) override;
  void OnSuccessTrainingCampCancel(int32_t iResult) override;

  int PlayerID() const;
  // "<h:mm:ss>" of the seconds left.
  static std::u16string CountdownText(int seconds);

  static KVTCtrl* Build(engine::SceneObject* root);
};
