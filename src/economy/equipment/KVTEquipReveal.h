#pragma once
// What the equipment screens hand to the two equipment reveals by their named calls:
// "SetPopupByCombine" on the acquisition effect (control PopupEquipGet) and "SetPopup" on the
// upgrade result (control PopupEquipUpgrade). A slot without a control, or a control without the
// call, shows nothing.
#include <cstdint>
#include <string_view>

#include "engine/CallArg.h"
#include "shell/eCtrl.h"

#include "server/records/KVTReplyRecords.h"

struct sEquipCombineReveal {
  CCabinetList list;   // first record: the item made
  int targetType = 0;  // type of the first item combined
};

struct sEquipUpgradeReveal {
  int type = 0, wearType = 0, grade = 0, level = 0, posType = 0;  // the item before the upgrade
  CCabinet result;     // the item after it
  int32_t param = 0;   // 0 the upgrade succeeded, any other value it failed
};

namespace kvt::economy {

// The control of `slot` shown and called by name, when one of its components has that call;
// false (and the control left as it is) otherwise.
bool CallCtrl(eCtrl slot, std::string_view name, engine::CallArg arg = {});

void ShowCombineReveal(const sEquipCombineReveal& reveal);
void ShowUpgradeReveal(const sEquipUpgradeReveal& reveal);

}  // namespace kvt::economy

// The socket dialog (control PopupSocketInfo) of a worn item: "SetSocketInfo" with these values,
// "OnClickExit" to close it.
struct sSocketInfoRequest {
  int socketType = 0;  // Item 0
  int playerID = -1;
  int playerGrade = 0;
  int socket = -1;
  int slotIndex = 0;   // the wear slot
  int cardType = 0;
};

namespace kvt::economy {

void ShowSocketInfo(const sSocketInfoRequest& request);
void CloseSocketInfo();

}  // namespace kvt::economy
