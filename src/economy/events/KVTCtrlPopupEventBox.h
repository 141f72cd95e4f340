#pragma once
// KVTCtrlPopupEventBox: the reward box (control PopupEventBox3D): an opening effect for 1 s, the
// received item for 1 s, then the tap-to-close hint; only then does Exit close it. Music is
// muted while it is shown.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTEffectUI.h"

class KVTCtrlRewardItem;

class KVTCtrlPopupEventBox : public KVTCtrl {
 public:
  static constexpr float kStep = 1.0f;

  engine::Ref<engine::SceneObject> m_trmContent;
  engine::Ref<engine::SceneObject> m_trmSkipText;
  engine::Ref<KVTCtrlRewardItem> m_ctrlRewardItem;
  engine::Ref<KVTEffectUI> effectStart;

  KVTCtrlPopupEventBox();

  void SetPopup(const CReceiveItemList& list);  // the first item; an empty list opens nothing
  void SetPopup(const CReceiveItem& item);
  void OnClickExit();
  void OnShow() override;
  engine::Routine BeginOpen();

  static KVTCtrl* Build(engine::SceneObject* root);
};
