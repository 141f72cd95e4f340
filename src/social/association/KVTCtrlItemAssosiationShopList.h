#pragma once
// KVTCtrlItemAssosiationShopList: one item of the association shop: icon, name with count,
// price in contribution points, and the buy button whose parameter is the item id.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlItemAssosiationShopList : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnBuy;
  engine::Ref<engine::ui::TextLabel> m_lblItemDesc, m_lblItemName, m_lblPrice;

  // iMyContribution: the user's own contribution points (0: nothing can be bought).
  void SetData(const CShop& shop, int iMyContribution);

  // A row whose buy button sends "OnClickItemBuy" to `target`.
  static KVTRowTemplate Template(engine::SceneObject* target);
};
