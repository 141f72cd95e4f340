#pragma once
// What the home screen asks of the shop, event and collection-book subsystems, which fill
// these in from their own folders (kvt::economy::Register for the side list and the reward box,
// kvt::cards::Register for the collection book's check): the side list's event rows, buff icons
// and items in use, the reward box of a rewarded advertisement, and the collection book's check.
// Each hook is empty until its subsystem sets it; an empty fill hook leaves the row's content as
// it is (the side list still names, shows and hides it), an empty check ends at once with
// nothing to register.
#include <functional>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "server/records/KVTReplyRecords.h"

struct KVTHomeHooks {
  // KVTCtrlEventItemInfo::SetData on an event row.
  static inline std::function<void(engine::SceneObject* row, const CEvent&)> SetEventItem;
  // KVTCtrlEventBuff::SetEventBuffData on a buff icon.
  static inline std::function<void(engine::SceneObject* icon, const CBuffEventInfo&)> SetEventBuff;
  // KVTCtrlEventBuff::SetAssosiationBuffData(buff id, level, seconds left) on a buff icon.
  static inline std::function<void(engine::SceneObject* icon, int buffID, int level, int seconds)> SetAssosiationBuff;
  // KVTCtrlUsingItemInfo::SetUsingItemInfo(club record column) on an item-in-use control.
  static inline std::function<void(engine::SceneObject* view, int column)> SetUsingItem;
  // KVTCtrlPopupEventBox::SetPopup with the items received.
  static inline std::function<void(const CReceiveItemList&)> OpenEventBox;
  // KVTIllustratedManager::CheckCurrentEnable (hosted by the caller) and its can-register flag.
  static inline std::function<engine::Routine()> CheckCurrentEnable;
  static inline std::function<bool()> CanRegister;

  static void Clear() {
    SetEventItem = {};
    SetEventBuff = {};
    SetAssosiationBuff = {};
    SetUsingItem = {};
    OpenEventBox = {};
    CheckCurrentEnable = {};
    CanRegister = {};
  }
};
