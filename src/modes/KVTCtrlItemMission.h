#pragma once
// KVTCtrlItemMission: one mission row (named by the mission id): title, reward, progress,
// the mission kind's sprite and the claim button, whose parameter is the mission id.
#include "data/KVTDataManager.h"
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemMission : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblReward, m_lblDetail;
  engine::Ref<engine::ui::SheetImage> m_sprType;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnReward;

  // Fills the row from its mission row, the progress and whether the reward was claimed; a
  // mission whose reward item is not in the game data leaves the row as it was. The claim
  // button shows while not claimed and is enabled once the progress reaches the target.
  void SetData(const sDataMission& data, int iCount, bool bComplete);
};
