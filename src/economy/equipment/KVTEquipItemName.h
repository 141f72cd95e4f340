#pragma once
// The coloured texts that name an equipment item in the reveal dialogs and their chat lines:
// the item name "[colour]<type text> <grade>[-]" and the position tag "[colour]GK[-]".
#include <string>

namespace kvt::economy {

// The type colour is the palette entry of type - 1 and the grade name that of the grade, each
// the nearest entry when outside its table.
std::u16string EquipItemName(int type, int grade);
// The position colour and name of GK 0, DF 1, MF 2, ST 3, the nearest when outside 0..3.
std::u16string EquipPositionTag(int posType);

}  // namespace kvt::economy
