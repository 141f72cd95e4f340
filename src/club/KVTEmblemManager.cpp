/*
 * An emblem travels as one number with two digits per layer, which MakeEmblemParam packs and
 * GetEmblemPart takes apart. The part lists and the random draw read the emblem table through the
 * same release rule that CountReleased uses. CheckCurrentRelease works on the level, VIP and count
 * members, which carry the state from one check to the next.
 */
#include "club/KVTEmblemManager.h"

#include "club/KVTParamDigits.h"
#include "club/KVTReleaseWatch.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Text.h"

namespace text = engine::text;

namespace {

constexpr int kLayers = static_cast<int>(eEmblemPart::Num);
constexpr int kSpecialIndex = 90;  // rows numbered from here on are never drawn at random

}  // namespace

int KVTEmblemManager::MakeEmblemParam(int iBG, int iSymbol, int iDeco1, int iDeco2) {
  // Parts 12, 34, 5 and 6 join to "12340506", from which GetEmblemPart reads 34 for Symbol. The
  // arguments must follow the order of eEmblemPart, and each has to fit two digits.
  return kvt::club::ReadJoinedParam(text::Format(u"{0:D2}{1:D2}{2:D2}{3:D2}", iBG, iSymbol, iDeco1, iDeco2), "emblem");
}

int KVTEmblemManager::GetEmblemPart(eEmblemPart eType, int iEmblemParam) {
  return kvt::club::ReadParamDigits(iEmblemParam, kDefaultParam, static_cast<size_t>(eType), 2);
}

bool KVTEmblemManager::IsReleased(const sDataEmblem& data) const {
  return kvt::club::IsReleasedBy(data.szReleaseTitle, data.szScript, {u"None", u"CreateClub", u"Event"},
                                 kvt::club::CurrentClubLevel(), kvt::club::CurrentVIPLevel());
}

std::vector<sDataEmblem> KVTEmblemManager::GetPartList(eEmblemPart eType, bool bOnlyEnable) const {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return {};
  return kvt::club::RowsOfKind(dm->m_mapEmblem, static_cast<int>(eType), bOnlyEnable,
                               [this](const sDataEmblem& row) { return IsReleased(row); });
}

std::u16string KVTEmblemManager::GetEmblemTitle(const sDataEmblem& data) const {
  return kvt::club::ReleaseTitle(data.szReleaseTitle, data.szScript);
}

int KVTEmblemManager::MakeRandomEmblemParam(bool bOnlyEnable) const {
  int parts[kLayers] = {};
  for (int layer = 0; layer < kLayers; ++layer) {
    const auto eLayer = static_cast<eEmblemPart>(layer);
    const std::vector<sDataEmblem> list = GetPartList(eLayer, bOnlyEnable);
    int count = static_cast<int>(list.size());
    // Only the number of special rows is taken off, so they have to stand at the end of the list
    // to be left out. Of 12 rows ending in 90 and 91, count is 10 and the draw covers positions 1
    // to 9.
    for (const sDataEmblem& row : list) count -= row.iIndex >= kSpecialIndex ? 1 : 0;
    if (count < 2) {
      engine::Log::Warning("emblem layer " + std::to_string(layer) + " has fewer than two parts to draw from; its default part is used");
      // 0 is not an 8-digit parameter, so this reads the layer's digits from kDefaultParam.
      parts[layer] = GetEmblemPart(eLayer, 0);
      continue;
    }
    parts[layer] = list[static_cast<size_t>(engine::Random::Range(1, count))].iIndex;
  }
  return MakeEmblemParam(parts[0], parts[1], parts[2], parts[3]);
}

int KVTEmblemManager::CountReleased() const {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? kvt::club::CountReleased(dm->m_mapEmblem, [this](const sDataEmblem& row) { return IsReleased(row); }) : 0;
}

bool KVTEmblemManager::GetPartListSimple() {
  return kvt::club::KVTReleaseWatch{m_curLevel, m_curVIP, m_curAllCount}.Recount(CountReleased());
}

bool KVTEmblemManager::CheckCurrentRelease() {
  // The count is passed as a callback, which leaves it to the watch whether the table is gone
  // through.
  return kvt::club::KVTReleaseWatch{m_curLevel, m_curVIP, m_curAllCount}.Check(
      kvt::club::CurrentClubLevel(), kvt::club::CurrentVIPLevel(), [this] { return GetPartListSimple(); });
}
