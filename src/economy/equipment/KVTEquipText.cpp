/*
 * Turns the numbers of an equipment item into display text and prices for the equipment views.
 * Wording comes from the data manager through the two Text helpers, and the price functions share
 * one bounds-checked lookup. Texts bring odd input to the nearest entry, whereas prices report
 * none, so a caller must test the optional before using it.
 */
#include "economy/equipment/KVTEquipText.h"

#include <algorithm>
#include <array>

#include "club/KVTCardManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace kvt::economy {

namespace text = engine::text;

namespace {

template <size_t N>
std::optional<int> Entry(const std::array<int, N>& table, int index) {
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= N) return std::nullopt;
  return table[static_cast<size_t>(index)];
}

constexpr std::array<std::u16string_view, 4> kPositionNames = {u"GK", u"DF", u"MF", u"ST"};
constexpr int kMaxLevel = 10;

}  // namespace

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  // Without a data manager the wording is empty and callers still build their line around it.
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string{};
}

std::u16string Text(std::u16string_view category, int number) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, number) : std::u16string{};
}

std::u16string AbilityLines(const KVTGlobal::Ability& abil, bool signedNext) {
  std::u16string out;
  for (size_t i = 0; i < abil.size(); ++i) {
    const float v = abil[i];
    if (v == 0.0f) continue;
    // The break goes before each line except the first, so skipped zero values leave no blank
    // lines and the text has no trailing break. With signedNext, 2.5 and -1 are written as +2.5
    // and -1.0.
    if (!out.empty()) out += u"\n";
    out += Text(u"ability", static_cast<int>(i)) + u" ";
    out += signedNext ? text::Format(u"{0}{1:F1}", v >= 0 ? u"+" : u"", v) : text::Format(u"+{0:F1}", v);
  }
  return out;
}

std::u16string ItemNameLine(int type, int wearType, int posType, int grade, int level) {
  const int pos = std::clamp(posType, 0, 3);
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  const engine::Color posColor = cards ? KVTCardManager::ColorAt(cards->m_PositionColor, pos) : engine::Color::White();
  const std::u16string p = text::Format(u"[{0}]{1}[-]", kvt::club::ColorHex(posColor), std::u16string(kPositionNames[static_cast<size_t>(pos)]));
  const engine::Color typeColor = KVTCardManager::ColorAt(KVTColorManager::inst()->mEquipItemTypeColors, type - 1);
  const std::u16string& gradeName = KVTGlobal::m_szGradeName[static_cast<size_t>(std::clamp(grade, 0, 6))];
  const std::u16string n = text::Format(u"[{0}][{1} {2}][-]", kvt::club::ColorHex(typeColor),
                                        Text(u"label", text::Format(u"itemType{0}", std::clamp(type, 1, 3))), gradeName);
  const std::u16string l = text::Format(u"[FF0000]+{0}[-]", level);
  const std::u16string w = Text(u"item", wearType);
  // Wear type 2 leaves out the position tag, and level 0 leaves out the level tag, which gives
  // four layouts.
  if (wearType == 2) return level > 0 ? text::Format(u"{0} {1} {2}", n, l, w) : text::Format(u"{0} {1}", n, w);
  return level > 0 ? text::Format(u"{0} {1} {2} {3}", n, l, p, w) : text::Format(u"{0} {1} {2}", n, p, w);
}

std::optional<int> SellPrice(int grade) { return Entry(KVTGlobal::m_cabinetSellSP, grade); }

std::optional<int> UpgradePrice(int level) {
  // The table is read at the level being reached: level 0 reads entry 1 and level 9 reads entry
  // 10, while level 10 has no further upgrade and yields none.
  if (level < 0 || level >= kMaxLevel) return std::nullopt;
  return Entry(KVTGlobal::m_cabinetUpgradeSP, level + 1);
}

std::optional<int> CombinePrice(int grade) { return Entry(KVTGlobal::m_itemCombineSP, grade); }

}  // namespace kvt::economy
