/*
 * Fills the equipment, skill and training rows from plain numbers. Each SetData first handles the
 * empty case, where the row is hidden and the method returns; otherwise it shows the row, looks up
 * names and colours, lets KVTGlobal calculate the ability values and turns them into lines of
 * text. The helpers at the top are shared by the rows, so a change to the grade clamp or the line
 * format shows in several of them. ShowSockets does the same job for the socket pips of all three.
 */
#include "club/KVTCtrlFieldItemRows.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "club/KVTCardManager.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "shell/KVTListCompanions.h"

namespace text = engine::text;

namespace {

// Without a data manager the text is empty, so the rows can still be filled.
std::u16string Str(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string();
}
std::u16string Str(std::u16string_view category, int number) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, number) : std::u16string();
}

// The grade name of a grade; the nearest name outside the table.
std::u16string GradeName(int grade) {
  // The grade itself is the index. With five names, grade 7 would read names[4] and grade -1 would
  // read names[0].
  const auto& names = KVTGlobal::m_szGradeName;
  if (grade < 0) grade = 0;
  if (static_cast<size_t>(grade) >= names.size()) grade = static_cast<int>(names.size()) - 1;
  return names[static_cast<size_t>(grade)];
}

// Unlike the names, the colours are counted from grade 1: grade 1 reads entry 0 and grade 3 reads
// entry 2.
engine::Color GradeColor(int grade) {
  return KVTCardManager::ColorAt(KVTCardManager::inst()->m_GradeColor, grade - 1);
}

void Show(const engine::Component* row, bool shown) { row->sceneObject()->SetActive(shown); }

void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}

// One line per ability the filter keeps: its name, a blank and the value.
template <class Keep, class Sign>
std::u16string AbilityLines(const KVTGlobal::Ability& abil, Keep keep, Sign sign) {
  std::u16string out;
  for (size_t i = 0; i < abil.size(); ++i) {
    if (!keep(abil[i])) continue;
    if (!out.empty()) out += u"\n";
    // The text key follows the ability's index, not the number of lines written, so skipped
    // abilities don't shift the names: index 2 reads key 12 even when it is the first line.
    out += Str(u"ability", 10 + static_cast<int>(i)) + u" " + text::Format(u"{0}{1:F1}", sign(abil[i]), abil[i]);
  }
  return out;
}

// Indexed by itemPostype, so the order must stay 0 GK to 3 ST.
const char16_t* kPositionNames[] = {u"GK", u"DF", u"MF", u"ST"};

}  // namespace

namespace kvt::club {

std::u16string ColorHex(engine::Color c) {
  // Clamping first keeps a channel within two digits, so six digits and the terminator fit the
  // buffer. A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80.
  auto channel = [](float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * 255.0f)); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  return text::FromAscii(buf);
}

void ShowSockets(KVTCtrlProgressIcon* pips, int socket, int playerGrade) {
  if (!pips) return;
  // Hiding comes first so that the early return below leaves no pips from an earlier card.
  pips->sceneObject()->SetActive(false);
  const auto& maxByGrade = KVTGlobal::m_socketEnchanceMAX;
  if (socket == -1 || playerGrade <= 0) return;
  // A grade beyond the table uses its last entry: with six entries, grade 8 reads entry 5.
  const int grade = std::min(playerGrade, static_cast<int>(maxByGrade.size()) - 1);
  pips->sceneObject()->SetActive(true);
  pips->SetProgress(maxByGrade[static_cast<size_t>(grade)], socket);
}

}  // namespace kvt::club

void KVTCtrlFieldItemEquip::SetData(int itemtype, int itemWeartype, int itemPostype, int itemGrade, int itemLevel,
                                    int socket, int playerGrade) {
  // The pips are updated even without an item, because they depend on the card's socket and grade
  // alone.
  if (itemGrade < 1) {
    Show(this, false);
    kvt::club::ShowSockets(m_ctrlSokectIcon.Get(), socket, playerGrade);
    return;
  }
  Show(this, true);
  SetLabel(m_lblGrade, GradeName(itemGrade));
  if (engine::ui::TextLabel* grade = m_lblGrade.Get()) grade->color = GradeColor(itemGrade);
  // Level 0 writes an empty text, which clears the level of an item shown here before.
  SetLabel(m_lblLevel, itemLevel != 0 ? text::Format(u"+{0}", itemLevel) : std::u16string());

  if (m_lblTitle) {
    const std::u16string p =
        kvt::club::ColorHex(KVTCardManager::ColorAt(KVTCardManager::inst()->m_PositionColor, itemPostype));
    const auto& typeColors = KVTColorManager::inst()->mEquipItemTypeColors;
    // Item types count from 1 while the colour list starts at 0, so type 1 takes the first colour.
    const std::u16string t = kvt::club::ColorHex(KVTCardManager::ColorAt(typeColors, itemtype - 1));
    const std::u16string posName = itemPostype >= 0 && itemPostype < 4 ? kPositionNames[itemPostype] : u"";
    // The hexadecimal colour opens a coloured stretch and [-] closes it: a red DF item gives
    // [FF0000]DF[-].
    const std::u16string position = text::Format(u"[{0}]{1}[-]", p, posName);
    const std::u16string head =
        text::Format(u"[{0}][{1} {2}][-]", t, Str(u"label", text::Format(u"itemType{0}", itemtype)), GradeName(itemGrade));
    const std::u16string level = text::Format(u"[FF0000]+{0}[-]", itemLevel);
    std::u16string title;
    // Wear type 2 leaves the position out of the title. In both branches a level of 0 drops the
    // level part together with its blank.
    if (itemWeartype == 2)
      title = itemLevel != 0 ? text::Format(u"{0} {1} {2}", head, level, Str(u"item", 2))
                             : text::Format(u"{0} {1}", head, Str(u"item", 2));
    else
      title = itemLevel != 0 ? text::Format(u"{0} {1} {2} {3}", head, level, position, Str(u"item", itemWeartype))
                             : text::Format(u"{0} {1} {2}", head, position, Str(u"item", itemWeartype));
    SetLabel(m_lblTitle, title);
  }

  if (m_lblAbility) {
    KVTGlobal::Ability abil{};
    KVTGlobal::CalcItemAbility(abil, itemtype, itemWeartype, itemPostype, itemGrade, itemLevel, 0, 0, -1);
    SetLabel(m_lblAbility, AbilityLines(abil, [](float v) { return v != 0; }, [](float) { return u"+"; }));
  }

  // A wear type outside the names keeps the icon as it was; wear type 1 gives Icon_Item_lower.
  if (itemWeartype >= 0 && static_cast<size_t>(itemWeartype) < fileName.size())
    if (engine::ui::SheetImage* icon = m_sprIcon.Get()) icon->spriteName = "Icon_Item_" + fileName[static_cast<size_t>(itemWeartype)];
  if (engine::ui::SheetImage* back = m_sprBack.Get()) back->spriteName = "Icon_ItemType" + std::to_string(itemtype);
  kvt::club::ShowSockets(m_ctrlSokectIcon.Get(), socket, playerGrade);
}

void KVTCtrlFieldItemSkill::SetData(int skillID, int level, int socket, int playerCardType, int playerGrade) {
  // The texts are cleared before the empty check, so a row hidden for skill 0 holds none of the
  // previous skill's text.
  SetLabel(m_lblTitle, {});
  SetLabel(m_lblStat, {});
  if (skillID == 0) {
    Show(this, false);
    if (engine::SceneObject* cover = m_trmDisable.Get()) cover->SetActive(true);
    return;
  }
  Show(this, true);
  if (engine::SceneObject* cover = m_trmDisable.Get()) cover->SetActive(false);
  const sDataPlayerSkill row = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetPlayerSkill(skillID) : sDataPlayerSkill{};
  // The whole-number division groups skills by hundreds: an iID of 250 gives 2 + 1, so
  // iconSet_skill3.
  if (engine::ui::SheetImage* icon = m_sprIcon.Get()) icon->spriteName = "iconSet_skill" + std::to_string(row.iID / 100 + 1);
  SetLabel(m_lblGrade, GradeName(level));
  if (engine::ui::TextLabel* grade = m_lblGrade.Get()) grade->color = GradeColor(level);
  SetLabel(m_lblTitle, text::Format(u"{0}", Str(u"skill", row.szName)));
  KVTGlobal::Ability abil{};
  KVTGlobal::CalcSkillAbility(abil, skillID, level, socket, playerCardType);
  SetLabel(m_lblStat, AbilityLines(abil, [](float v) { return v > 0; }, [](float) { return u"+"; }));
  kvt::club::ShowSockets(m_ctrlSokectIcon.Get(), socket, playerGrade);
}

void KVTCtrlFieldItemTraining::SetData(int type, int ad, int pn, int socket, int playerCardType, int playerGrade) {
  SetLabel(m_lblStat, {});
  if (type == 0) {
    Show(this, false);
    return;
  }
  Show(this, true);
  const sDataTraining row = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetTraingCamp(type) : sDataTraining{};
  if (row.iID != 0 && m_lblStat) {
    // With both values at 0 there is nothing to calculate and the general training text stands in
    // for the ability lines.
    if (ad != 0 || pn != 0) {
      KVTGlobal::Ability abil{};
      KVTGlobal::CalcTrainingAbility(abil, type, ad, pn, socket, playerCardType);
      // A negative number brings its own minus, so a plus is added only from 0 up: 1.5 shows as
      // +1.5 and -2 as -2.0.
      SetLabel(m_lblStat, AbilityLines(abil, [](float v) { return v != 0; },
                                       [](float v) { return v >= 0 ? u"+" : u""; }));
    } else {
      SetLabel(m_lblStat, Str(u"player", u"training"));
    }
  }
  if (engine::ui::SheetImage* icon = m_sprIcon.Get()) icon->spriteName = std::to_string(row.iNation);
  kvt::club::ShowSockets(m_ctrlSokectIcon.Get(), socket, playerGrade);
}
