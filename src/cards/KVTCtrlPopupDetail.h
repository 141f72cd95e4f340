#pragma once
// KVTCtrlPopupDetail: the player detail popup (control PopupDetail): one club card in full, opened
// by the card screen (kind 0, where it is part of the screen and its exit does nothing), the
// squad screen (kind 1) or the in-match squad popup (kind 2, the tactics page). It renames,
// locks and sells the card, shows its abilities with the bonuses of its slots, its training
// state with the countdown and its match history, and opens the slot dialogs.
#include <array>
#include <string>

#include "cards/KVTDetailSlotDialog.h"
#include "club/KVTCardDetailView.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Math.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupDetailReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;
class KVTCtrlField;
class KVTCtrlFieldItemEquip;
class KVTCtrlAbiltySlider;
class KVTCtrlProgressIcon;

class KVTCtrlPopupDetail : public KVTCtrl, public KVTCtrlPopupDetailReceiver, public KVTCardDetailView {
 public:
  static constexpr int kSellHandle = 3;
  static constexpr int kTrainingCancelHandle = 4;
  static constexpr int kAbilities = 8;
  static constexpr int kSlots = 3;

  bool m_IsLivePanel = false;
  engine::Ref<KVTCtrlCard> m_fpCardDetail;
  // Child t of the skill and training fields holds the row widget on its object "Item".
  engine::Ref<KVTCtrlField> m_ctrlFieldEquip, m_ctrlFieldSkill, m_ctrlFieldTraining;
  engine::Ref<engine::SceneObject> m_btnTrainingComplete, m_btnTrainingCancel;
  engine::Ref<engine::ui::TextLabel> m_lblTrainingState;
  engine::Ref<engine::ui::ProgressBar> m_ctrlSliderLevel, m_ctrlSliderGrade;
  engine::Ref<engine::ui::TextField> m_inpName;
  engine::Ref<engine::ui::TextLabel> m_lblGrade, m_lblGradeExp, m_lblCardType, m_lblLevel, m_lblLevelExp, m_lblPosition,
      m_lblNation, m_lblNo, m_lblHeight, m_lblWeight, m_lblAge;
  std::array<engine::Ref<engine::ui::TextLabel>, kSlots> m_lblItemSlotName;
  std::array<engine::Ref<KVTCtrlFieldItemEquip>, kSlots> m_ctrlItemIcon;  // by wear type: upper, lower, shoes
  std::array<engine::Ref<KVTCtrlProgressIcon>, kSlots> m_ctrlItemSokectIcon, m_ctrlTrainingSokectIcon;
  std::array<engine::Ref<KVTCtrlAbiltySlider>, kAbilities> m_ctrlSliderAbility;  // in ability order
  std::array<engine::Ref<engine::SceneObject>, 2> m_btnLock;  // 0 shown while unlocked, 1 while locked
  engine::Ref<engine::SceneObject> m_ctrlDetail, m_ctrlTactics;
  engine::Ref<engine::ui::ImageSwapButton> m_btnTactics, m_btnTrade;
  engine::Ref<engine::SceneObject> m_btnExit, m_btnApply;
  int m_iLock = 0;
  int m_iInterLock = 0;
  int m_iSelectedSocketIndex = 0;
  bool m_bIsUpdating = false;
  int m_panelKind = 0;
  std::array<engine::Vector3, 2> m_pos{};  // 0: the local position at creation, 1: the origin
  engine::Ref<engine::SceneObject> m_objHistory;
  std::array<engine::Ref<engine::ui::TextLabel>, 6> m_lblHistory;

  KVTCtrlPopupDetail();

  // Shows the card's club record; an unbound card or an index outside the club list leaves
  // the popup as it was.
  void SetDetailData(const KVTCtrlCard* card, int panelKind) override;
  void OnClickExit();
  // The tap on the popup's own card: shows or hides the history panel.
  void OnClickCard();
  void OnClickNameChange();
  void OnClickLock();
  void OnClickSell();
  void OnClickTrainingCancel();
  void OnClickTrainingComplete();
  void OnPopupOK(int handle);
  void OnClickEquipDetach(int idx);

  // Opens the trade chooser (control PopupTrade) for the shown card.
  void OnClickTrade();
  // ---- slot taps: the slot background calls ...Field, the slot's row widget ...Item ----
  void OnClickSkillField(int idx);
  void OnClickSkillItem(int idx);
  void OnClickEquipField(int idx);
  void OnClickEquipItem(int idx);
  void OnClickTrainingField(int idx);
  void OnClickTrainingItem(int type);

  // The bonus texts of one ability gauge: "{0}{1:F1}[-]" with "+" above 0, empty for 0.
  static std::u16string BonusText(float bonus);
  // The gauges' common maximum: integer part of the largest total (at least 0), + 15.
  static int AbilityMaximum(const std::array<float, kAbilities>& base, const std::array<float, kAbilities>& bonus);

  engine::Routine CalcTraining();
  engine::Routine OnUpdatePopupData(eKVTMessage eType, int32_t iParam) override;
  void OnSuccessTrainingCampComplete(int32_t iResult) override;
  void OnSuccessTrainingCampCancel(int32_t iResult) override;

  int PlayerID() const;
  // "<h:mm:ss>" of the seconds left.
  static std::u16string CountdownText(int seconds);

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  // What a slot dialog is opened with: this popup, the shown card and that index.
  KVTDetailSlotDialog::Opening SlotOpening(int index) const;
};
