#pragma once
// KVTCardDetailView: the player detail popup as the squad screens open it (control
// PopupDetail): kind 1 from the squad screen, kind 2 (the private tactics page) from the
// in-match squad popup. The popup's control implements it; without one nothing opens.
class KVTCtrlCard;

class KVTCardDetailView {
 public:
  virtual void SetDetailData(const KVTCtrlCard* card, int panelKind) = 0;

 protected:
  ~KVTCardDetailView() = default;
};
