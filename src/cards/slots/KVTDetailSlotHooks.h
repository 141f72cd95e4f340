#pragma once
// The detail popup's slot buttons: the trade chooser, the private tactics page, the skill and
// training slot dialogs. They are named operations of the popup; each is attached here unless
// the popup already has an operation of that name.
class KVTCtrlPopupDetail;

namespace kvt::cards {

void AttachSlotHandlers(KVTCtrlPopupDetail& popup);

}  // namespace kvt::cards
