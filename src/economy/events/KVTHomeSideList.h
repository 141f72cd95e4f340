#pragma once
// The home screen's side list and reward box as this folder fills them: the event rows, the buff
// icons and the items in use take their controls on first fill, bound to the row's own parts.
namespace kvt::economy {

void RegisterHomeSideList();

}  // namespace kvt::economy
