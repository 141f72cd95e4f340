#pragma once
// KVTCtrlRewardItem: the view of one received item (the reward box holds one, the match reward
// screen three): icon, name and a count or description line.
#include <memory>
#include <vector>

#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

enum class eKVTReceiveItemType { eMatchReward = 0, eEventReward = 1 };

class KVTCtrlRewardItem : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblName, m_lblCount;
  engine::Ref<engine::ui::SheetImage> m_sprIcon;

  void SetReceiveItem(eKVTReceiveItemType type, const CReceiveItem& item);
  // The preview material of an item type on the renderer of the view's first child: element 3
  // for type 26, 2 for 11, 1 for 1, 0 for any other; fewer than four materials change nothing.
  void SetPreviewItem(int iItemType, const std::vector<std::shared_ptr<engine::Material>>& MaterialReward3D);
  static int PreviewIndex(int iItemType);

  static KVTCtrlRewardItem* Build(engine::SceneObject* parent, const std::string& name);
};
