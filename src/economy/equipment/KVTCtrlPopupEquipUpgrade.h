#pragma once
// KVTCtrlPopupEquipUpgrade: the result of an equipment upgrade (control PopupEquipUpgrade): the
// item as it was under an opening effect, then success or failure with the item as it now is;
// a success that reaches a level above 9 is boasted in chat. No modal blocker; only the close
// control, shown when the reveal is over, closes it.
#include <array>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "economy/equipment/KVTEquipReveal.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTEffectUI.h"

class KVTCtrlFieldItemEquip;

class KVTCtrlPopupEquipUpgrade : public KVTCtrl {
 public:
  static constexpr float kCloseDelay = 0.5f;
  static constexpr int kBoastLevel = 9;  // a success to a level above this is boasted

  engine::Ref<KVTCtrlFieldItemEquip> m_Equip;
  engine::Ref<engine::SceneObject> m_trmContent;
  engine::Ref<engine::SceneObject> m_trmSkip;
  engine::Ref<engine::ui::TextLabel> m_lblResultSuccess, m_lblResultFail;
  bool bSuccess = false;
  engine::Ref<KVTEffectUI> effectStart;
  std::array<engine::Ref<KVTEffectUI>, 2> effectResult;  // success, failure
  CCabinet m_cabinet;

  KVTCtrlPopupEquipUpgrade();

  // The item before the attempt, the item after it and the result (0 = success).
  void SetPopup(int type, int weartype, int grade, int level, int postype, const CCabinet& cabinet, int iUpgradeResult);
  void OnUpgradeReveal(const sEquipUpgradeReveal& reveal);  // the item details' named call
  void OnClickExit();
  void OnShow() override;
  engine::Routine BeginEffectScene();

  static KVTCtrl* Build(engine::SceneObject* root);
};
