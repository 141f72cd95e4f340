#pragma once
// The texts and prices every equipment view shares: the ability lines of an item, its coloured
// name line and the price tables read by grade or level (none past a table's end).
#include <optional>
#include <string>
#include <string_view>

#include "data/KVTGlobal.h"

namespace kvt::economy {

std::u16string Text(std::u16string_view category, std::u16string_view key);
std::u16string Text(std::u16string_view category, int number);

// One line per ability index 0..7 whose value is not 0, in index order, joined by "\n": the
// ability's text, a blank and the value; `signedNext` writes a negative value without the "+".
std::u16string AbilityLines(const KVTGlobal::Ability& abil, bool signedNext = false);

// The name line of an item: its type and grade in the type colour, the level tag above level 0,
// the position tag for upper and lower items, and the wear text. A type, position or grade
// outside its table reads the nearest entry.
std::u16string ItemNameLine(int type, int wearType, int posType, int grade, int level);

std::optional<int> SellPrice(int grade);        // the sale price of a grade
std::optional<int> UpgradePrice(int level);     // the cost of upgrading from a level below 10
std::optional<int> CombinePrice(int grade);     // the combination price of two items of a grade

}  // namespace kvt::economy
