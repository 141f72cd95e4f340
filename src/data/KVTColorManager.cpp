/*
 * Fills the palettes from fixed 8-bit RGBA values when the manager is constructed and serves
 * single colours by index afterwards. Names and colours sit in parallel lists that are refilled
 * together, so one index fits both. Uniform, costume and emblem look-ups share a helper that
 * answers white for an index outside the list, while the team and item type look-ups throw
 * instead.
 */
#include "data/KVTColorManager.h"

namespace {

struct NamedColor {
  const char16_t* name;
  engine::Color32 color;
};

// Replaces both lists, whatever they held, and appends to them in step, so names[i] always belongs
// to colors[i].
void SetPalette(std::vector<std::u16string>& names, std::vector<engine::Color>& colors,
                std::initializer_list<NamedColor> palette) {
  names.clear();
  colors.clear();
  for (const NamedColor& c : palette) {
    names.emplace_back(c.name);
    colors.push_back(c.color.ToColor());
  }
}

engine::Color PaletteColor(const std::vector<engine::Color>& colors, int index) {
  // The sign is tested before the cast, since -1 as size_t would be a huge number. With the 12
  // uniform colours, 11 gives Teal while 12 and -1 give white.
  if (index < 0 || static_cast<size_t>(index) >= colors.size()) return engine::Color::White();
  return colors[static_cast<size_t>(index)];
}

}  // namespace

KVTColorManager::KVTColorManager() {
  // A colour's position here is its index, so an entry inserted in the middle shifts every later
  // one; new colours belong at the end.
  SetPalette(mUniformNames, mUniformColors,
             {{u"White", {245, 245, 245, 255}}, {u"Black", {28, 28, 30, 255}},
              {u"Red", {200, 30, 40, 255}},     {u"Navy", {20, 40, 110, 255}},
              {u"Sky", {100, 170, 230, 255}},   {u"Green", {20, 130, 60, 255}},
              {u"Yellow", {245, 205, 30, 255}}, {u"Orange", {240, 120, 20, 255}},
              {u"Purple", {110, 50, 150, 255}}, {u"Maroon", {120, 20, 40, 255}},
              {u"Grey", {130, 130, 135, 255}},  {u"Teal", {0, 128, 128, 255}}});
  SetPalette(mCustumeNames, mCustumeColors,
             {{u"HairBlack", {25, 20, 20, 255}},  {u"HairBrown", {95, 60, 35, 255}},
              {u"HairBlond", {220, 190, 120, 255}}, {u"HairRed", {150, 60, 30, 255}},
              {u"SkinLight", {250, 220, 195, 255}}, {u"SkinTan", {215, 170, 130, 255}},
              {u"SkinBrown", {160, 110, 75, 255}},  {u"SkinDark", {95, 65, 45, 255}}});
  SetPalette(mEmblemNames, mEmblemColors,
             {{u"White", {255, 255, 255, 255}}, {u"Black", {20, 20, 20, 255}},
              {u"Red", {210, 35, 45, 255}},     {u"Blue", {30, 80, 190, 255}},
              {u"Green", {30, 150, 70, 255}},   {u"Gold", {215, 175, 55, 255}},
              {u"Silver", {190, 195, 200, 255}}, {u"Purple", {120, 60, 170, 255}}});
  m2DTeamColors = {engine::Color32{220, 50, 50, 255}.ToColor(), engine::Color32{50, 110, 230, 255}.ToColor()};
  mEquipItemTypeColors = {engine::Color32{200, 200, 200, 255}.ToColor(), engine::Color32{90, 200, 90, 255}.ToColor(),
                          engine::Color32{70, 140, 240, 255}.ToColor(), engine::Color32{180, 90, 230, 255}.ToColor(),
                          engine::Color32{250, 170, 40, 255}.ToColor()};
}

engine::Color KVTColorManager::GetUniformColor(int index) const { return PaletteColor(mUniformColors, index); }
engine::Color KVTColorManager::GetCustumeColor(int index) const { return PaletteColor(mCustumeColors, index); }
engine::Color KVTColorManager::GetEmblemColor(int index) const { return PaletteColor(mEmblemColors, index); }
// A negative team turns into a huge size_t, so at() throws std::out_of_range for it just as for 2.
engine::Color KVTColorManager::Get2DTeamColor(int team) const { return m2DTeamColors.at(static_cast<size_t>(team)); }
engine::Color KVTColorManager::GetEquipItemTypeColors(int index) const {
  // Takes the element position, not the item type: type 1 is read with index 0, and the five
  // colours set by the constructor allow 0 to 4.
  return mEquipItemTypeColors.at(static_cast<size_t>(index));
}
