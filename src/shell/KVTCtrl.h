#pragma once
// KVTCtrl: base of every overlay control, popup and list row. The show step raises the
// reserved-update flag; the next per-frame step consumes it and runs UpdateControl once. The
// control manager raises it too when the club record changed. A control that replaces the
// per-frame step without calling the base one never runs UpdateControl from the flag.
#include <string>

#include "engine/Component.h"
#include "shell/KVTRefreshFlag.h"

class KVTCtrl : public engine::Component {
 public:
  KVTRefreshFlag m_bUpdateReserve;  // reserved-update flag
  int m_category = 0;             // a list row's category (meaning per row kind)
  std::u16string m_szItemName;    // a list row's display name

  // ---- virtual operations, in slot order ----
  void OnShow() override { m_bUpdateReserve = true; }
  void Tick() override {
    if (bUpdateCtrl()) UpdateControl();
  }
  virtual void UpdateControl() {}
  // The back key while this control is shown and takes the key itself (the web-view popup);
  // nothing by default.
  virtual void OnBackKey() {}

  // Property: writing sets the flag (to the value); reading returns it and clears it.
  bool bUpdateCtrl() { return m_bUpdateReserve.Take(); }
  void bUpdateCtrl(bool value) { m_bUpdateReserve.Set(value); }

  int GetCategory() const { return m_category; }
  const std::u16string& GetItemName() const { return m_szItemName; }
};
