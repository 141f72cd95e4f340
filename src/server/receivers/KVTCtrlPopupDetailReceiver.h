#pragma once
// KVTCtrlPopupDetailReceiver: the player detail popup (control PopupDetail), whenever it exists.
// The refresh routine is started on the server client's object, so that it runs while the
// popup is hidden.
#include <cstdint>

#include "engine/Routine.h"
#include "server/eKVTMessage.h"

class KVTCtrlPopupDetailReceiver {
 public:
  // The refresh after a reply of kind eType (iParam: the reply's "Param" or -1); none: nothing runs.
  virtual engine::Routine OnUpdatePopupData(eKVTMessage /*eType*/, int32_t /*iParam*/) { return {}; }
  virtual void OnSuccessTrainingCampComplete(int32_t /*iResult*/) {}
  virtual void OnSuccessTrainingCampCancel(int32_t /*iResult*/) {}

 protected:
  ~KVTCtrlPopupDetailReceiver() = default;
};
