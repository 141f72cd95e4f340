#pragma once
// KVTCtrlPopupTraining (control PopupTraining): the camp choice for one training slot of a
// card, one KVTCtrlItemTrainingNation row per camp; and KVTCtrlPopupTrainingDesc (control
// PopupTrainingDesc): the details of a filled slot: its effect, re-training, the immediate
// completion of a running camp and the slot's socket.
#include "cards/KVTDetailSlotDialog.h"
#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlList;
class KVTCtrlFieldItemTraining;

class KVTCtrlItemTrainingNation : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprNation;
  engine::Ref<engine::ui::TextLabel> m_lblNation, m_lblAdven, m_lblPanal, m_lblPeriod, m_lblPrice;

  void SetData(const sDataTraining& row);
};

class KVTCtrlPopupTraining : public KVTCtrl, public KVTDetailSlotDialog {
 public:
  static constexpr int kConfirmHandle = 0;
  static constexpr int kStartedMessage = 20;

  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::ImageSwapButton> m_btnStart;
  int m_iSelectedNation = -1;
  int m_playerID = -1;
  int m_slot = -1;

  KVTCtrlPopupTraining();
  void SetPopup(engine::SceneObject* parent, int playerID, int type);
  void OpenFromDetail(const Opening& opening) override;
  void UpdateControl() override;
  void OnClickNation(int idx);
  void OnClickApply();
  void OnPopupOK(int handle);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  std::u16string NationText() const;
};

class KVTCtrlPopupTrainingDesc : public KVTCtrl, public KVTDetailSlotDialog {
 public:
  static constexpr int kExpansionHandle = 0;

  engine::Ref<engine::ui::TextLabel> m_lblName, m_lblContent1, m_lblContent2, m_lblContent2Title;
  engine::Ref<KVTCtrlFieldItemTraining> m_ctrlItem;
  engine::Ref<engine::SceneObject> m_parent;
  int m_socketIndex = 0;
  int m_playerID = -1;
  engine::Ref<engine::SceneObject> m_btnReTraining, m_btnImmediately, m_btnSocketExpantion;
  int m_iSocket = -1;
  int m_iPlayerGrade = 0;
  int m_iCardType = 0;

  KVTCtrlPopupTrainingDesc();
  void SetPopup(engine::SceneObject* parent, int playerID, int type, int curFmt);
  void OpenFromDetail(const Opening& opening) override;
  void OnClickReTraining();
  void OnPopupReTraining();
  // The GP price of finishing the running camp now; 0 (none) with 24 or more whole hours left.
  int CalcImmediateGP() const;
  // The price for that many seconds left; 0 past the table.
  static int ImmediateGP(int secondsLeft);
  void OnClickImmediately();
  void OnPopupImmediately();
  void OnClickSocketInfo();
  void OnClickSocketExpantion();
  void OnPopupOK(int handle);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
