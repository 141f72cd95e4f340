#pragma once
// KVTPanelLiveReward: the reward pick after a won match (screen LiveReward). Three face-down
// cards hold the match's three rewards; the user picks one, the pick is sent (MatchReward) and
// the picked card shows what was received. After the first pick one more pick costs 10 GP. With
// no pick in 10 s one is made at random; in auto-match mode a random pick is made at once and the
// screen leaves by itself once the reply has arrived and 3 s have passed.
//
// A pick whose reply never brings the items (a negative result, a reply lost or given up) offers
// the exit only: never a new pick or "one more", since the server may have granted the first.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "live/KVTLiveRewardHooks.h"
#include "server/receivers/KVTPanelLiveRewardReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTPanel.h"

class KVTPanelLiveReward : public KVTPanel, public KVTPanelLiveRewardReceiver {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kOneMorePrice = 10;
  static constexpr float kPickSeconds = 10.0f;
  static constexpr float kAutoLeaveSeconds = 3.0f;

  static constexpr int kPreviewMaterials = 4;

  // Each slot's reward views (KVTCtrlRewardItem, made through KVTLiveRewardHooks): the 3D
  // preview of the reward's item type, and the revealed reward.
  std::array<engine::Ref<KVTCtrl>, kSlots> m_trmPreviewItem;
  std::array<engine::Ref<KVTCtrl>, kSlots> m_pfRewardItem;
  std::array<engine::Ref<engine::SceneObject>, kSlots> m_btnRewardBack;
  std::array<engine::Ref<engine::SceneObject>, kSlots> m_trmSelectAssistPanel;
  engine::Ref<engine::ui::TextLabel> m_lblSelect;
  engine::Ref<engine::SceneObject> m_btnOneMore;
  engine::Ref<engine::SceneObject> m_btnExit;
  KVTLiveRewardHooks::Materials MaterialReward3D;  // the preview materials, chosen by item type
  int m_iRewardIndex = -1;
  int m_iCount = 0;
  bool bSuccessResult = false;
  int m_introPlays = 0;  // times the intro was played on this showing

  KVTPanelLiveReward();

  void OnShow() override;
  void OnClickReward(int idx);
  void OnClickPopupOneMore();
  void OnClickOneMore();
  void OnClickExit();

  void OnSeccessReceiveItem(const CReceiveItemList& cReceiveItemList) override;
  void OnFailedReceiveItem() override;

  engine::Routine BeginReward();
  engine::Routine BeginEffectScene_Result();

  // The intro: shows the three backs (the scene's animation).
  void PlayIntro();

  // The screen's objects under `root`: "RewardBack0".."2" (each sending "OnClickReward0".."2"),
  // "SelectAssist0".."2", the reward views "Preview0".."2" and "Reward0".."2", "lblSelect",
  // "btnOneMore", "btnExit"; the four preview materials "MaterialReward3D0".."3".
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  void OnClickReward0() { OnClickReward(0); }
  void OnClickReward1() { OnClickReward(1); }
  void OnClickReward2() { OnClickReward(2); }
  bool m_bWayOut = false;       // the last pick was answered without its items
  bool m_bRoutinePick = false;  // BeginReward itself is picking
};
