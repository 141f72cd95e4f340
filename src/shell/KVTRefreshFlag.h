#pragma once
// KVTRefreshFlag: a refresh request that reading consumes. Screens and controls raise one when
// their content should be rebuilt; the next per-frame step takes it (true once, then false).
#include <utility>

class KVTRefreshFlag {
 public:
  KVTRefreshFlag() = default;
  explicit KVTRefreshFlag(bool raised) : m_bRaised(raised) {}

  void Set(bool raised = true) { m_bRaised = raised; }
  KVTRefreshFlag& operator=(bool raised) {
    m_bRaised = raised;
    return *this;
  }
  // Returns the flag and clears it.
  bool Take() { return std::exchange(m_bRaised, false); }
  // Looks without consuming.
  bool IsSet() const { return m_bRaised; }
  explicit operator bool() const { return m_bRaised; }

 private:
  bool m_bRaised = false;
};
