#pragma once
// KVTCtrlPopupSkillDesc (control PopupSkillDesc): one skill slot of a card: the skill, its
// effect, a skill change for GP and the slot's socket (expansion and the socket dialog).
#include "cards/KVTDetailSlotDialog.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlFieldItemSkill;

class KVTCtrlPopupSkillDesc : public KVTCtrl, public KVTDetailSlotDialog {
 public:
  static constexpr int kExpansionHandle = 0;

  engine::Ref<engine::ui::TextLabel> m_lblName, m_lblType, m_lblContent1, m_lblContent2;
  engine::Ref<KVTCtrlFieldItemSkill> m_ctrlItem;
  engine::Ref<engine::SceneObject> m_parent;
  int m_socketIndex = 0;
  int m_itemLicense = 0;
  int m_playerID = -1;
  engine::Ref<engine::SceneObject> m_btnSocketExpantion;
  int m_iSocket = -1;
  int m_iPlayerGrade = 0;
  int m_iCardType = 0;

  KVTCtrlPopupSkillDesc();
  void SetPopup(engine::SceneObject* parent, int playerID, int type);
  void OpenFromDetail(const Opening& opening) override;
  void OnClickSkillReset();
  void OnClickChange();
  void OnClickSocketInfo();
  void OnClickSocketExpantion();
  void OnPopupOK(int handle);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
