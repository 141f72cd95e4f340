#pragma once
// KVTCtrlPopupVIP: the VIP level table (control PopupVIP), one row per VIP level, the club's
// level selected and scrolled into view. KVTCtrlItemVIP: one row of it.
#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlItemVIP : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblLevel, m_lblUsedGP, m_lblBenefit1, m_lblBenefit2;
  int m_iLevel = 0;

  void SetData(const sDataVIP& data);

  static engine::SceneObject* BuildRow(engine::SceneObject* parent);
};

class KVTCtrlPopupVIP : public KVTCtrl {
 public:
  static constexpr float kScrollThreshold = 0.15f;

  KVTRowTemplate m_pfItem;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::SceneObject> target;  // the row of the shown level, or none

  KVTCtrlPopupVIP();

  void SetPopup(int nShopVip);
  void UpdateControl() override;
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
