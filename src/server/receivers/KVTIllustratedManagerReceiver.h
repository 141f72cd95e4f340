#pragma once
// KVTIllustratedManagerReceiver: the collection manager, which asks the collection progress of
// each position group in turn. The manager registers itself while it exists (Attach / Detach);
// without one the replies go nowhere.
#include "server/records/KVTReplyRecords.h"

class KVTIllustratedManagerReceiver {
 public:
  // CollectionInfo: the progress of one position group.
  virtual void OnSetCollectionInfo(const CCollectionList& /*list*/) {}

  static KVTIllustratedManagerReceiver* Current() { return s_current; }
  static void Attach(KVTIllustratedManagerReceiver* manager) { s_current = manager; }
  static void Detach(KVTIllustratedManagerReceiver* manager) {
    if (s_current == manager) s_current = nullptr;
  }

 protected:
  ~KVTIllustratedManagerReceiver() { Detach(this); }

 private:
  static inline KVTIllustratedManagerReceiver* s_current = nullptr;
};
