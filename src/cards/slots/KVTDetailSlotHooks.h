#pragma once
// The detail popup's private tactics page: built on the popup's tactics object, with its save,
// reset and close buttons and the popup's apply button relayed to the popup.
class KVTCtrlPopupDetail;

namespace kvt::cards {

void AttachTacticsPage(KVTCtrlPopupDetail& popup);

}  // namespace kvt::cards
