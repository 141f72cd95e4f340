#pragma once
// KVTCtrlPopupDailyCheck (slot PopupDailyCheck): the rewards of up to 31 consecutive login
// days ("Reward_Daily", in table order) and which of them were received. KVTCtrlItemDaily is
// one day cell.
#include <array>

#include "data/KVTDataManager.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemDaily : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblDay, m_lblName;
  engine::Ref<engine::ui::SheetImage> m_sprIcon, m_sprCheckMark, m_sprReward;
  bool m_bStartAlpha = false;

  // Reward, day and check mark of one day; days before the daily count are checked, the day of
  // the count is checked unless its reward is being given now (then its marker shows).
  void SetData(const sDataDaily& data, bool bIsReward, int nDailyCount);
};

class KVTCtrlPopupDailyCheck : public KVTCtrl {
 public:
  static constexpr int kCells = 31;

  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  std::array<engine::Ref<KVTCtrlItemDaily>, kCells> m_ctrlItemDaily;

  KVTCtrlPopupDailyCheck();

  // Shown over its modal blocker; a cell per day row, the cells past the last row hidden.
  void SetPopup(bool bIsReward, int nDailyCount);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
