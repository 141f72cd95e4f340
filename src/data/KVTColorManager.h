#pragma once
// KVTColorManager: the colour palettes that pair with the appearance tables: uniform colours
// (UniformParts.iColorIndex), costume colours (PlayerCostume hair and skin codes), emblem
// colours (Emblem.iParam), the two team colours of the live match's flat player markers and
// one colour per equipment item type. The palettes are set on the manager's scene object; a
// manager created by the accessor starts with the client's own palettes.
#include <string>
#include <vector>

#include "data/KVTSingleton.h"
#include "engine/Math.h"

class KVTColorManager : public KVTSingleton<KVTColorManager> {
 public:
  static constexpr const char* kTypeName = "KVTColorManager";

  KVTColorManager();

  std::vector<std::u16string> mUniformNames;
  std::vector<engine::Color> mUniformColors;
  std::vector<std::u16string> mCustumeNames;
  std::vector<engine::Color> mCustumeColors;
  std::vector<std::u16string> mEmblemNames;
  std::vector<engine::Color> mEmblemColors;
  std::vector<engine::Color> m2DTeamColors;         // team 0, team 1
  std::vector<engine::Color> mEquipItemTypeColors;  // element = equipment item type - 1

  // The palette colour at `index`; white outside the palette.
  engine::Color GetUniformColor(int index) const;
  engine::Color GetCustumeColor(int index) const;
  engine::Color GetEmblemColor(int index) const;
  // No fallback: `team` must be 0 or 1, `index` inside the equipment palette.
  engine::Color Get2DTeamColor(int team) const;
  engine::Color GetEquipItemTypeColors(int index) const;
};
