#pragma once
// What the reward pick screen asks of the shop and events subsystem, which fills these in from
// its own folder: the reward views (KVTCtrlRewardItem) of its three card slots and the GP price
// confirmation of "one more". Each hook is empty until that subsystem sets it; without the view
// hooks the slots are bare controls that show nothing, without the confirmation "one more"
// opens nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/SceneObject.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTPanel.h"

struct KVTLiveRewardHooks {
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  // KVTCtrlRewardItem::Build: a reward view named `name` under `parent`.
  static inline std::function<KVTCtrl*(engine::SceneObject* parent, const std::string& name)> MakeRewardItem;
  // KVTCtrlRewardItem::SetPreviewItem(item type, materials) on a view made by MakeRewardItem.
  static inline std::function<void(KVTCtrl* view, int iItemType, const Materials&)> SetPreviewItem;
  // KVTCtrlRewardItem::SetReceiveItem(eMatchReward, item) on a view made by MakeRewardItem.
  static inline std::function<void(KVTCtrl* view, const CReceiveItem&)> SetReceiveItem;
  // KVTCtrlPopupPriceGP::SetPopup(opener, title, description, price, the opener's method that
  // the popup calls when the user buys).
  static inline std::function<void(KVTPanel* opener, const std::u16string& title, const std::u16string& desc,
                                   int price, const std::string& method)>
      OpenPriceGP;

  static void Clear() {
    MakeRewardItem = {};
    SetPreviewItem = {};
    SetReceiveItem = {};
    OpenPriceGP = {};
  }
};
