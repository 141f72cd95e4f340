/*
 * Handles a club's uniform choice, which is stored as one number made of three set indices, and
 * builds the coloured materials for it. GetUniformSet takes an index out of the number;
 * GetUniformPartMaterial follows it through the set and part tables to a base material and a
 * colour. MakeRandomUniformParam goes the other way, from the listed sets to a new number. The
 * tables belong to KVTDataManager, and without it the lookups give empty results. The release
 * methods share the recorded levels and count.
 */
#include "club/KVTUniformManager.h"

#include "club/KVTParamDigits.h"
#include "club/KVTReleaseWatch.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Text.h"

namespace text = engine::text;

// Makes four base materials per part, Uniform_Upper_0 to Uniform_Gloves_3. A part row's
// iMaterialIndex selects among them, so only 0 to 3 find one.
KVTUniformManager::KVTUniformManager() {
  const std::pair<MaterialList*, const char*> lists[] = {
      {&m_matUpper, "Upper"}, {&m_matLower, "Lower"}, {&m_matShoes, "Shoes"}, {&m_matGlove, "Gloves"}};
  for (const auto& [list, part] : lists)
    for (int i = 0; i < 4; ++i)
      list->push_back(std::make_shared<engine::Material>("Uniform_" + std::string(part) + "_" + std::to_string(i)));
}

int KVTUniformManager::GetUniformSet(eUniformSets eSet, int iParam) {
  // Each set takes three digits: in 101203305, field 1 is 203.
  return kvt::club::ReadParamDigits(iParam, kDefaultParam, static_cast<size_t>(eSet), 3);
}

int KVTUniformManager::MakeUniformParam(int home, int away, int gk) {
  // The indices are joined without padding, so each needs exactly three digits for GetUniformSet
  // to find it again: 101, 203 and 305 give 101203305.
  return kvt::club::ReadJoinedParam(text::Format(u"{0}{1}{2}", home, away, gk), "uniform");
}

bool KVTUniformManager::IsReleased(const sDataUniformSet& data) const {
  return kvt::club::IsReleasedBy(data.szReleaseTitle, data.szScript, {u"Nation", u"CreateClub", u"Event"},
                                 kvt::club::CurrentClubLevel(), kvt::club::CurrentVIPLevel());
}

std::vector<sDataUniformSet> KVTUniformManager::GetSetsList(eUniformSets eType, bool bOnlyEnable) const {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return {};
  return kvt::club::RowsOfKind(dm->m_mapUniformSet, static_cast<int>(eType), bOnlyEnable,
                               [this](const sDataUniformSet& row) { return IsReleased(row); });
}

const KVTUniformManager::MaterialList& KVTUniformManager::Materials(eUniformPart ePart) const {
  switch (ePart) {
    case eUniformPart::Upper: return m_matUpper;
    case eUniformPart::Lower: return m_matLower;
    case eUniformPart::Shoes: return m_matShoes;
    // Any value other than the three above gets the glove list; GetUniformPartMaterial rejects
    // values outside the enum before it calls this.
    default: return m_matGlove;
  }
}

// Follows the set's part index to a part row, and that row to a base material and a colour. A
// missing link on the way gives null, so callers must test the result, which they own.
std::unique_ptr<engine::Material> KVTUniformManager::GetUniformPartMaterial(eUniformPart ePart, int iUniformSet) const {
  const KVTDataManager* dm = KVTDataManager::inst();
  const auto part = static_cast<size_t>(ePart);
  if (!dm || part >= static_cast<size_t>(eUniformPart::Num)) return nullptr;
  const sDataUniformSet* set = dm->m_mapUniformSet.Find(iUniformSet);
  if (!set || part >= set->iPartsIndex.size()) return nullptr;
  const sDataUniformParts* row = dm->m_mapUniformParts.Find(set->iPartsIndex[part]);
  if (!row) return nullptr;
  const MaterialList& bases = Materials(ePart);
  if (row->iMaterialIndex < 0 || static_cast<size_t>(row->iMaterialIndex) >= bases.size()) return nullptr;
  const std::shared_ptr<const engine::Material>& base = bases[static_cast<size_t>(row->iMaterialIndex)];
  if (!base) return nullptr;
  // The colour goes on a copy because the base material is shared by all sets that use it.
  std::unique_ptr<engine::Material> copy = base->Copy();
  const KVTColorManager* colors = KVTColorManager::inst();
  copy->color = colors ? colors->GetUniformColor(row->iColorIndex) : engine::Color::White();
  return copy;
}

std::u16string KVTUniformManager::GetUniformTitle(const sDataUniformSet& data) const {
  return kvt::club::ReleaseTitle(data.szReleaseTitle, data.szScript);
}

std::u16string KVTUniformManager::GetUniformSubTitle(const sDataUniformSet& data) const {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm || data.szSubTitle.empty() || data.szSubScript.empty()) return {};
  return dm->GetString(data.szSubTitle, data.szSubScript);
}

int KVTUniformManager::MakeRandomUniformParam(bool bOnlyEnable) const {
  int sets[3] = {};
  for (int kind = 0; kind < 3; ++kind) {
    const auto eKind = static_cast<eUniformSets>(kind);
    const std::vector<sDataUniformSet> list = GetSetsList(eKind, bOnlyEnable);
    if (list.empty()) {
      engine::Log::Warning("no uniform set of kind " + std::to_string(kind) + " to draw from; its default set is used");
      // The number 0 is too short to hold the fields, so it reads as the default and gives that
      // kind's default set.
      sets[kind] = GetUniformSet(eKind, 0);
      continue;
    }
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    sets[kind] = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].iIndex;
  }
  // Kinds 0, 1 and 2 are passed as home, away and goalkeeper, so the enum's order has to match the
  // parameter order.
  return MakeUniformParam(sets[0], sets[1], sets[2]);
}

int KVTUniformManager::CountReleased() const {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? kvt::club::CountReleased(dm->m_mapUniformSet, [this](const sDataUniformSet& row) { return IsReleased(row); }) : 0;
}

bool KVTUniformManager::GetPartListSimple() {
  // Also stores the new count, so a call from outside CheckCurrentRelease uses up the change, and
  // the next check no longer sees it.
  return kvt::club::KVTReleaseWatch{m_curLevel, m_curVIP, m_curAllCount}.Recount(CountReleased());
}

bool KVTUniformManager::CheckCurrentRelease() {
  // The watch is a temporary over this manager's fields, so what Check records is still there at
  // the next call.
  return kvt::club::KVTReleaseWatch{m_curLevel, m_curVIP, m_curAllCount}.Check(
      kvt::club::CurrentClubLevel(), kvt::club::CurrentVIPLevel(), [this] { return GetPartListSimple(); });
}
