// KVTGlobal: ability contributions of equipment, skills and training camps, level growth, the
// condition adjustment and the VIP level.
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"

#include "club/KVTClubManager.h"

namespace {

// The card type that counts socket bonuses in full; the calculations below halve them for other
// types.
constexpr int kHeroCard = 2;

// A negative index is refused before the cast, which would otherwise turn it into a huge size_t.
template <class Table>
bool InRange(const Table& t, int i) {
  return i >= 0 && static_cast<size_t>(i) < t.size();
}

// The ability that a piece of equipment raises, by where it is worn and the position class
// it is made for; -1 for none.
int ItemTarget(int weartype, int postype) {
  using A = KVTGlobal::eAbility;
  static constexpr std::array<A, 4> kAccessory = {A::Team, A::Tech, A::Pass, A::Dribble};
  static constexpr std::array<A, 4> kMain = {A::GoalKeeper, A::Defense, A::Dribble, A::Attack};
  // Answered before postype is checked, so this wear type gives Str even when postype is outside 0
  // to 3.
  if (weartype == 2) return static_cast<int>(A::Str);
  if (postype < 0 || postype > 3) return -1;
  if (weartype == 1) return static_cast<int>(kAccessory[postype]);
  if (weartype == 0) return static_cast<int>(kMain[postype]);
  return -1;
}

}  // namespace

// Adds to a single slot of abil, the one ItemTarget picks. With card type 2, position 0, socket 3,
// a grade value of 10 and a level value of 4, the slot rises by 1.0 * 3 + 10 + 4 = 17; with card
// type 1 it rises by 15.5.
void KVTGlobal::CalcItemAbility(Ability& abil, int type, int weartype, int postype, int itemGrade, int itemLevel,
                                int itemSocket, int playerCardType, int playerPosition) {
  if (type < 1 || itemGrade < 1) return;
  // The type has to be tested first: the || stops there, before m_itemGradeStats is indexed with
  // it.
  if (!InRange(m_itemGradeStats, type) || !InRange(m_itemGradeStats[type], itemGrade) ||
      !InRange(m_itemLevelStats[type], itemLevel)) {
    Debug::LogError("CalcItemAbility: no stats for type, grade or level");
    return;
  }
  const int target = ItemTarget(weartype, postype);
  if (target < 0) return;
  // A negative position drops the socket part only; the grade and level values are still added.
  const float socket = itemSocket > 0 && playerPosition >= 0 ? static_cast<float>(itemSocket) : 0.0f;
  const float bonus = playerPosition >= 0 && playerCardType == kHeroCard ? 1.0f : 0.5f;
  abil[target] += bonus * socket + static_cast<float>(m_itemGradeStats[type][itemGrade]) +
                  static_cast<float>(m_itemLevelStats[type][itemLevel]);
}

// Sets the slots instead of adding to them, unlike the other calculations here. A slot whose
// growth is zero or negative keeps what the caller had in it. Growth of 0.5 gives 0 at level 1 and
// 5 at level 11.
void KVTGlobal::GetPlayerLevelupStats(Ability& stats, int cardtype, int position, int level) {
  if (cardtype < 1 || cardtype > 2 || position < 0 || position > 3) return;
  for (size_t i = 0; i < stats.size(); ++i) {
    const float f = m_playerlevelupstats[cardtype - 1][position][i];
    if (f > 0.0f) stats[i] = static_cast<float>(level - 1) * f;
  }
}

// Steps of 5 for every ten points of condition, by integer division: 10 to 19 give -15, 40 to 49
// give 0 and 70 to 79 give 15. The two early returns hold the result within -20 to 20 for inputs
// outside that span.
int KVTGlobal::CalcConditionPenalty(int condition) {
  if (condition < 10) return -20;
  if (condition >= 80) return 20;
  return (condition / 10 - 4) * 5;
}

void KVTGlobal::CalcSkillAbility(Ability& abil, int skillID, int skillLevel, int skillSocket, int playerCardType) {
  KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return;
  const sDataPlayerSkill row = dm->GetPlayerSkill(skillID);
  if (row.iID == 0) return;
  const float bonus = (playerCardType == kHeroCard ? 1.0f : 0.5f) * (skillSocket >= 1 ? static_cast<float>(skillSocket) : 0.0f);
  // The order of this list decides the slot: element s is added to abil[s], so it must keep in
  // step with the ability numbering.
  const std::array<int, 8> values = {row.iAttack, row.iDefense, row.iDribble, row.iPass,
                                     row.iStr,    row.iTech,    row.iTeam,    row.iGoalKeeper};
  for (size_t s = 0; s < values.size(); ++s) {
    abil[s] += static_cast<float>(skillLevel) * static_cast<float>(values[s]);
    // The socket bonus goes only to abilities the skill raises. At level 3 with a value of 2,
    // socket 2 and card type 2, the slot gains 3 * 2 + 2 = 8, while a slot with value 0 gains
    // nothing.
    if (values[s] >= 1) abil[s] += bonus;
  }
}

// The camp row only names the two slots; the amounts to add and take away come from the caller.
// The socket bonus applies to the raised slot alone.
void KVTGlobal::CalcTrainingAbility(Ability& abil, int iType, int iAd, int iPn, int iSocket, int playerCardType) {
  KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return;
  const sDataTraining row = dm->GetTraingCamp(iType);
  if (row.iID == 0) return;
  // Both numbers are checked before either slot is touched, so a bad row leaves abil unchanged.
  // They count from 1, hence the - 1 below.
  if (row.iAdven < 1 || row.iAdven > 8 || row.iPanal < 1 || row.iPanal > 8) {
    Debug::LogError("CalcTrainingAbility: the camp's abilities are outside 1 to 8");
    return;
  }
  const float socket = iSocket > 0 ? static_cast<float>(iSocket) : 0.0f;
  abil[row.iAdven - 1] += static_cast<float>(iAd) + (playerCardType == kHeroCard ? 1.0f : 0.5f) * socket;
  abil[row.iPanal - 1] -= static_cast<float>(iPn);
}

int KVTGlobal::GetVIPLevel() {
  KVTClubManager* club = KVTClubManager::inst();
  return GetVIPLevel(club ? club->m_cMyClubInfo.GetInt(eKVTMSGClubInfo::VIP) : 0);
}

// Takes the first row whose iNeedGP reaches the points, so the result depends on the list being in
// rising order. With level 1 at 100 and level 2 at 300, 150 points stop at the second row and give
// 2 - 1 = 1, while exactly 300 give 2.
int KVTGlobal::GetVIPLevel(int points) {
  KVTDataManager* dm = KVTDataManager::inst();
  if (dm) {
    for (const sDataVIP& row : dm->GetShopVIPList()) {
      if (row.iLevel == 0 || row.iNeedGP < points) continue;
      if (points >= iShopVIPMax) return iShopVIPLevelMax;
      return points == row.iNeedGP ? row.iLevel : row.iLevel - 1;
    }
  }
  // Reached when no row's iNeedGP covers the points, or when there is no data manager.
  return points >= iShopVIPMax ? iShopVIPLevelMax : iShopVIPLevelMax - 1;
}
