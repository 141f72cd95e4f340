/*
 * Builds label markup in which a hex colour tag opens a coloured run and [-] closes it. Both
 * functions bring an out-of-range number to the nearest name before indexing, so no input reads
 * past a name table.
 */
#include "economy/equipment/KVTEquipItemName.h"

#include <algorithm>
#include <array>

#include "club/KVTCardManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"

namespace kvt::economy {

namespace text = engine::text;

std::u16string EquipItemName(int type, int grade) {
  // Types count from 1, so type 1 reads palette entry 0.
  const engine::Color colour = KVTCardManager::ColorAt(KVTColorManager::inst()->mEquipItemTypeColors, type - 1);
  const std::u16string typeText =
      KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(u"label", text::Format(u"itemType{0}", type)) : u"";
  const auto& grades = KVTGlobal::m_szGradeName;
  // The size becomes an int before 1 is taken off, which keeps the clamp signed and lets a
  // negative grade land on entry 0.
  const std::u16string& gradeName = grades[static_cast<size_t>(std::clamp(grade, 0, static_cast<int>(grades.size()) - 1))];
  return text::Format(u"[{0}]{1} {2}[-]", kvt::club::ColorHex(colour), typeText, gradeName);
}

std::u16string EquipPositionTag(int posType) {
  static const std::array<std::u16string, 4> kNames = {u"GK", u"DF", u"MF", u"ST"};
  const int pos = std::clamp(posType, 0, 3);
  const engine::Color colour = KVTCardManager::HasInstance()
                                   ? KVTCardManager::ColorAt(KVTCardManager::inst()->m_PositionColor, pos)
                                   : engine::Color::White();
  return text::Format(u"[{0}]{1}[-]", kvt::club::ColorHex(colour), kNames[static_cast<size_t>(pos)]);
}

}  // namespace kvt::economy
