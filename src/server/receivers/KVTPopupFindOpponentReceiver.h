#pragma once
// KVTPopupFindOpponentReceiver: the end of an opponent search, for the search popup (control
// PopupFindOpponent), whatever the result.
#include <cstdint>

class KVTPopupFindOpponentReceiver {
 public:
  virtual void OnSuccessFindOpponent(int32_t /*iResult*/) {}

 protected:
  ~KVTPopupFindOpponentReceiver() = default;
};
