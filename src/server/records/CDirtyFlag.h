#pragma once
// The changed-flag of a reply record or list. A record built from a reply starts with it
// raised; one reader per polled flag clears it by reading it (GetDirty).

class CDirtyFlag {
 public:
  void SetDirty() { bDirty = true; }

  // Returns the flag and clears it.
  bool GetDirty() {
    const bool was = bDirty;
    bDirty = false;
    return was;
  }

 protected:
  bool bDirty = false;
};
