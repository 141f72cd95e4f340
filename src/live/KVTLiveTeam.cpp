/*
 * Fills the two static team records in m_pkTeamData from card and club records. MakeTeam works
 * side by side: it copies names and condition, translates role holders, then derives each card's
 * grid cell, instructions and set-piece roles from its formation slot. When both sides are done it
 * calls MakeStat, which needs both because abilities are scaled against the best starters of
 * either team. Missing lists, cards and clubs are read as shared empty records, so the loops run
 * over 18 players without null checks.
 */
#include "live/KVTLiveTeam.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

namespace {

using P = eKVTMSGPlayer;
using C = eKVTMSGClubInfo;

// The nine role columns of a club record, in the order of the set-piece record's takers below.
constexpr std::array<C, 9> kRoleColumns = {C::Captain,         C::Striker,          C::PlayMaker,
                                           C::ThrowerLeft,     C::ThrowerRight,     C::FreeKickerLeft,
                                           C::FreeKickerRight, C::CornerKickerLeft, C::CornerKickerRight};
// These values index kRoleColumns, roleID and roleLicense, so the enum and the column list must
// keep the same order.
enum Role { Captain, Striker, PlayMaker, ThrowerLeft, ThrowerRight, FreeKickerLeft, FreeKickerRight,
            CornerKickerLeft, CornerKickerRight };

// The ability-vector entry (attack, defense, dribble, pass, strength, technique, teamwork,
// goalkeeping) each of the 30 match abilities is taken from.
constexpr std::array<int, 30> kAbilitySource = {
    0, 0, 2, 0, 0, 6,  // Att_Finish, Att_Shoot, Att_Dribble, Att_Decision, Att_Offtheball, Att_Determination
    1, 1, 1, 5, 6, 5,  // Def_Marking, Def_Tackle, Def_Positioning, Def_Preceding, Def_Positiveness, Def_Concentration
    5, 3, 3, 0, 2, 6,  // Tec_Trapping, Tec_Pass, Tec_Cross, Tec_Heading, Tec_Technique, Tec_Leadership
    4, 2, 5, 4, 4, 4,  // Phy_Accelation, Phy_Agility, Phy_Balance, Phy_Strength, Phy_Velocity, Phy_Stamina
    7, 7, 7, 7, 7, 7,  // the six goalkeeping abilities
};
// Index of teamwork in the eight sums that MakeStat builds; it must match the place of P::Teamwork
// in kAbilityColumns.
constexpr int kTeamworkSum = 6;

// Covers a null list, a short list and a null entry alike. The empty card is static, so the
// returned reference stays valid. Only the upper end of k is checked; callers must not pass a
// negative one.
const CPlayer& CardAt(const KVTLiveTeam::PlayerList* list, int k) {
  static const CPlayer empty;
  if (!list || k >= static_cast<int>(list->size()) || !(*list)[static_cast<size_t>(k)]) return empty;
  return *(*list)[static_cast<size_t>(k)];
}

const CClubInfo& ClubAt(const std::array<const CClubInfo*, 2>& clubs, int t) {
  static const CClubInfo empty;
  return clubs[static_cast<size_t>(t)] ? *clubs[static_cast<size_t>(t)] : empty;
}

int Ability(eAbilType a) { return static_cast<int>(a); }

// An exact ratio num / den; den > 0.
struct Ratio {
  // Kept as two integers so that MakeStat can compare and scale by cross-multiplying, without
  // floating-point rounding.
  int64_t num;
  int64_t den;
};

}  // namespace

// Initialize runs only here. MakeTeam writes single fields and does not reset a record first, so
// whatever it leaves alone keeps its value from this point or from an earlier match.
std::array<KVTLiveTeam::STRUCT_TEAM, 2> KVTLiveTeam::m_pkTeamData = [] {
  std::array<STRUCT_TEAM, 2> teams{};
  for (STRUCT_TEAM& t : teams) t.kTactics.Initialize();
  return teams;
}();

KVTLiveTeam::Cell KVTLiveTeam::CellOf(int32_t slot) {
  if (slot < 0 || slot >= static_cast<int32_t>(m_iFormationCoordinates.size())) {
    engine::Log::Warning("Live team: formation slot " + std::to_string(slot) + " has no grid cell; the goalkeeper's is used");
    return m_iFormationCoordinates[0];
  }
  return m_iFormationCoordinates[static_cast<size_t>(slot)];
}

// Goes through the slots in rows of five, where the first is left, the last is right and the
// middle three are central. GK is also the fallback code for a card out of its area, with the
// penalty rate telling how far out it is. Example: a defender (1) in slot 13 matches neither 6 to
// 10 nor 1 to 5, so it gets GK and a rate of 0.8.
eFMT16Type KVTLiveTeam::TransPosition(int32_t position, int32_t slot, float& penaltyRate) {
  // Set first, so each return that does not name a penalty leaves the rate at 1.
  penaltyRate = 1.0f;
  const bool st = position == 3, mf = position == 2, df = position == 1;
  auto in = [slot](int lo, int hi) { return slot >= lo && slot <= hi; };
  if (st) {
    if (slot == 21) return eFMT16Type::FL;
    if (slot == 25) return eFMT16Type::FR;
    if (in(22, 24)) return eFMT16Type::FC;
  }
  if (st || mf) {
    if (slot == 16) return eFMT16Type::AML;
    if (slot == 20) return eFMT16Type::AMR;
    if (in(17, 19)) return eFMT16Type::AMC;
  }
  // Strikers in slots 16 to 25 have returned above. Those in slot 0 or above 25 skip this and end
  // at the last return with a rate of 1.
  if (st && in(1, 15)) {
    penaltyRate = 0.5f;
    return eFMT16Type::GK;
  }
  if (mf) {
    if (slot == 11) return eFMT16Type::ML;
    if (slot == 15) return eFMT16Type::MR;
    if (in(12, 14)) return eFMT16Type::MC;
  }
  if (mf || df) {
    if (slot == 6) return eFMT16Type::DML;
    if (slot == 10) return eFMT16Type::DMR;
    if (in(7, 9)) return eFMT16Type::DMC;
  }
  // Midfielders in slots 6 to 20 have returned by now, so this takes slots 0 to 5 and everything
  // from 21 up.
  if (mf) {
    penaltyRate = 0.8f;
    return eFMT16Type::GK;
  }
  if (df) {
    if (slot == 1) return eFMT16Type::DL;
    if (slot == 5) return eFMT16Type::DR;
    if (in(2, 4)) return eFMT16Type::DC;
    if (in(11, 20)) penaltyRate = 0.8f;
    if (in(21, 25)) penaltyRate = 0.5f;
  }
  return eFMT16Type::GK;
}

// A private-tactics text is read up to its first character that is not a decimal digit; the
// instructions after that (and after its end) take the start value 0.
void KVTLiveTeam::MakePersonalTactics(int32_t attackStyle, int32_t defenseStyle, const CPlayer& card,
                                      STRUCT_PLAYER_INSTRUCTION& record) {
  const std::u16string& text = card.GetText(P::PrivateTactics);
  bool valid = true;
  for (size_t i = 0; i < 18; ++i) {
    // Once false, valid stays false, so digits after a bad character are not picked up again:
    // "12x4" gives 1, 2, 0, 0 and zeros to the end. Characters past the 18th are ignored.
    valid = valid && i < text.size() && text[i] >= u'0' && text[i] <= u'9';
    record.byrgPersonalInstruction[i] = valid ? text[i] - u'0' : 0;
  }
  if (text.size() < 18 || !valid)
    engine::Log::Warning("Live team: card " + std::to_string(card.GetInt(P::ID)) + " has private tactics \"" +
                         engine::text::ToUtf8(text) + "\" of fewer than 18 digits; read as far as it is valid");
  // The team styles are written after the card's digits and so win over them. A style outside 1 to
  // 4 changes nothing and the card's own digits stay.
  auto set = [&record](ePlayerInstruction i, int32_t v) { record.byrgPersonalInstruction[static_cast<size_t>(i)] = v; };
  struct Styled {
    int32_t crossTo, crossFrom, counter, direction;
  };
  static constexpr std::array<Styled, 4> kAttack = {{{4, 3, 2, 5}, {3, 3, 2, 3}, {2, 1, 1, 4}, {4, 2, 1, 5}}};
  if (attackStyle >= 1 && attackStyle <= 4) {
    // Styles count from 1 and rows from 0. Style 3 takes the third row: CrossTo 2, CrossFrom 1,
    // CounterAttack 1, AttackDirection 4.
    const Styled& s = kAttack[static_cast<size_t>(attackStyle - 1)];
    set(ePlayerInstruction::CrossTo, s.crossTo);
    set(ePlayerInstruction::CrossFrom, s.crossFrom);
    set(ePlayerInstruction::CounterAttack, s.counter);
    set(ePlayerInstruction::AttackDirection, s.direction);
  }
  if (defenseStyle == 2) set(ePlayerInstruction::DefenseType, 1);
  if (defenseStyle == 1 || defenseStyle == 3 || defenseStyle == 4) set(ePlayerInstruction::DefenseType, 2);
}

// The row picks the set of roles, and the column changes some of them for the two wings. Example:
// slot 10 has cell {4, 3}, so cornerDef is 3 and the values become 2, 0, 6, 3, 2, 2.
void KVTLiveTeam::MakePersonalSetPiece(std::span<int32_t, 6> values, int32_t column, int32_t row) {
  const bool wing = column == 0 || column == 4;
  const int32_t cornerDef = column == 4 ? 3 : column == 0 ? 2 : 0;
  // FreeKickAtk, FreeKickDef, CornerKickAtk, CornerKickDef, ThrowInKickAtk, ThrowInKickDef
  std::array<int32_t, 6> v{};
  switch (row) {
    case 0: v = {1, 1, wing ? 1 : 2, 1, wing ? 0 : 1, wing ? 2 : 1}; break;
    case 1: v = {1, 2, wing ? 6 : 5, 1, wing ? 0 : 1, wing ? 2 : 0}; break;
    case 2: v = {1, 2, wing ? 6 : 5, 0, wing ? 0 : 1, wing ? 2 : 0}; break;
    case 3: v = {2, 0, 6, cornerDef, 2, 2}; break;
    case 4: v = {0, 0, 0, cornerDef, 2, 2}; break;
    default: break;  // the goalkeeper's row: all 0
  }
  std::copy(v.begin(), v.end(), values.begin());
}

void KVTLiveTeam::MakeTeam(const std::array<const PlayerList*, 2>& players, const std::array<const CClubInfo*, 2>& clubs,
                           eKVTMatchType eMode, int32_t opponentLevel) {
  for (int t = 0; t < 2; ++t) {
    STRUCT_TEAM& team = m_pkTeamData[static_cast<size_t>(t)];
    const CClubInfo& club = ClubAt(clubs, t);
    const PlayerList* list = players[static_cast<size_t>(t)];
    if (!list || list->size() < kTeamSize)
      engine::Log::Warning("Live team: side " + std::to_string(t) + " has " + std::to_string(list ? list->size() : 0) +
                           " cards instead of 18; the missing ones are empty");
    team.kClub.iClubID = club.GetInt(C::ID);
    KVTLiveEngine::CopyText(team.kClub.szClubName, club.GetText(C::Name));
    // A friendly uses a fixed 45 points in place of the club's own. The result is one condition
    // value that all 18 players of the side share.
    const int32_t conditionPoints = eMode == eKVTMatchType::Friendly ? 45 : club.GetInt(C::ConditionPoint);
    const int32_t condition = KVTGlobal::CalcConditionPenalty(conditionPoints);

    // The club record names its role holders by card ID, but the set-piece record wants license
    // IDs. The squad loop below translates them; a role whose holder is not in the squad stays 0.
    std::array<int32_t, 9> roleID{};
    std::array<int32_t, 9> roleLicense{};
    for (size_t r = 0; r < kRoleColumns.size(); ++r) roleID[r] = club.GetInt(kRoleColumns[r]);
    for (int k = 0; k < kTeamSize; ++k) {
      const CPlayer& card = CardAt(list, k);
      KVT_PLAYER& p = team.krgPlayerList[static_cast<size_t>(k)];
      KVTLiveEngine::CopyText(p.szPlayerName,
                              KVTGlobal::GetRealPlayerCardName(card.GetText(P::Name), card.GetInt(P::License)));
      p.iLicenseID = card.GetInt(P::License);
      p.iHeight = card.GetInt(P::Height);
      p.iCondition = condition;
      p.iFormation = card.GetInt(P::Formation);
      float rate = 1.0f;
      // The slot in iFormation must be set before this call. The rate is dropped here, and
      // MakeStat calls TransPosition again to get it.
      p.iPosition = static_cast<int32_t>(TransPosition(card.GetInt(P::Position), p.iFormation, rate));
      for (size_t r = 0; r < roleID.size(); ++r)
        if (roleID[r] == card.GetInt(P::ID)) roleLicense[r] = p.iLicenseID;
    }

    KVT_TACTICS& tactics = team.kTactics;
    // Both styles must be stored before the second player loop, which passes them to
    // MakePersonalTactics.
    tactics.iAttackStyle = club.GetInt(C::TeamInstructionAttack);
    tactics.iDefenseStyle = club.GetInt(C::TeamInstructionDefense);
    STRUCT_SET_PIECE& sp = tactics.kSetPiece;
    std::fill(std::begin(sp.irgTeamSetpiece), std::end(sp.irgTeamSetpiece), 0);
    sp.iCaptain = roleLicense[Captain];
    sp.iTargeter = roleLicense[Striker];
    sp.iPlayMaker = roleLicense[PlayMaker];
    sp.iThrowerLeft = roleLicense[ThrowerLeft];
    sp.iThrowerRight = roleLicense[ThrowerRight];
    sp.iFreeKickerLeft = roleLicense[FreeKickerLeft];
    sp.iFreeKickerRight = roleLicense[FreeKickerRight];
    sp.iCornerKickerLeft = roleLicense[CornerKickerLeft];
    sp.iCornerKickerRight = roleLicense[CornerKickerRight];

    for (int k = 0; k < kTeamSize; ++k) {
      const CPlayer& card = CardAt(list, k);
      STRUCT_PLAYER_INSTRUCTION& ins = tactics.krgPlayer[static_cast<size_t>(k)];
      const Cell cell = CellOf(card.GetInt(P::Formation));
      ins.kPosition.byX = cell.x;
      ins.kPosition.byY = cell.y;
      ins.kOverlap.byX = cell.x;
      // The overlap cell lies one row further forward in the same column, and row 0 has none ahead
      // of it. Cell {1, 4} gives {1, 3}, while {1, 0} stays as it is.
      ins.kOverlap.byY = cell.y == 0 ? 0 : cell.y - 1;
      MakePersonalTactics(tactics.iAttackStyle, tactics.iDefenseStyle, card, ins);
      MakePersonalSetPiece(std::span<int32_t, 6>(ins.byrgPersonalSetPiece), cell.x, cell.y);
    }
  }
  // Runs after both sides are filled, since it reads the license, slot, condition and captain
  // stored above.
  MakeStat(players, clubs, eMode, opponentLevel);
}

// Rebuilds all abilities from the cards in phase 1, so a repeated call does not pile bonus or
// condition onto earlier results. The phases cannot be merged into one loop over the teams: phase
// 3 needs the highest values and totals of both sides, which are complete only when phase 2 has
// ended.
void KVTLiveTeam::MakeStat(const std::array<const PlayerList*, 2>& players, const std::array<const CClubInfo*, 2>& /*clubs*/,
                           eKVTMatchType eMode, int32_t opponentLevel) {
  // Phase 1: the card abilities with penalty rate, training camps, skills and equipment.
  for (int t = 0; t < 2; ++t) {
    STRUCT_TEAM& team = m_pkTeamData[static_cast<size_t>(t)];
    const PlayerList* list = players[static_cast<size_t>(t)];
    const int32_t captainLicense = team.kTactics.kSetPiece.iCaptain;
    // Stays 0 if no license matches; it is used below only when the captain's license is not 0.
    int captain = 0;
    for (int k = 0; k < kTeamSize; ++k)
      if (team.krgPlayerList[static_cast<size_t>(k)].iLicenseID == captainLicense) captain = k;
    std::array<int32_t, kTeamSize> teamwork{};
    for (int k = 0; k < kTeamSize; ++k) {
      const CPlayer& card = CardAt(list, k);
      KVT_PLAYER& p = team.krgPlayerList[static_cast<size_t>(k)];
      const int cardType = card.GetInt(P::CardType);
      float rate = 1.0f;
      p.iPosition = static_cast<int32_t>(TransPosition(card.GetInt(P::Position), p.iFormation, rate));
      static constexpr std::array<P, 8> kAbilityColumns = {P::Attack,   P::Defense,   P::Dribble,  P::Pass,
                                                           P::Strength, P::Technique, P::Teamwork, P::Goalkeeper};
      // One sum for each entry of kAbilityColumns. The penalty rate lowers only the card's own
      // values and the result is cut to a whole number, so 75 at a rate of 0.5 gives 37. What
      // camps, skills and equipment add afterwards counts in full.
      std::array<int32_t, 8> sum{};
      for (size_t i = 0; i < sum.size(); ++i)
        sum[i] = static_cast<int32_t>(card.GetFloat(kAbilityColumns[i]) * rate);
      auto add = [&sum](const KVTGlobal::Ability& v) {
        for (size_t i = 0; i < sum.size(); ++i) sum[i] += static_cast<int32_t>(v[i]);
      };
      static constexpr std::array<std::array<P, 4>, 3> kCamps = {{
          {P::TrainingCamp1, P::TrainingCampAd1, P::TrainingCampPn1, P::TrainingCampSocket1},
          {P::TrainingCamp2, P::TrainingCampAd2, P::TrainingCampPn2, P::TrainingCampSocket2},
          {P::TrainingCamp3, P::TrainingCampAd3, P::TrainingCampPn3, P::TrainingCampSocket3},
      }};
      for (const auto& c : kCamps) {
        KVTGlobal::Ability v{};
        KVTGlobal::CalcTrainingAbility(v, card.GetInt(c[0]), card.GetInt(c[1]), card.GetInt(c[2]), card.GetInt(c[3]),
                                       cardType);
        add(v);
      }
      static constexpr std::array<std::array<P, 3>, 3> kSkills = {{
          {P::Skill1, P::SkillLevel1, P::SkillSocket1},
          {P::Skill2, P::SkillLevel2, P::SkillSocket2},
          {P::Skill3, P::SkillLevel3, P::SkillSocket3},
      }};
      for (const auto& s : kSkills) {
        KVTGlobal::Ability v{};
        KVTGlobal::CalcSkillAbility(v, card.GetInt(s[0]), card.GetInt(s[1]), card.GetInt(s[2]), cardType);
        add(v);
      }
      static constexpr std::array<std::array<P, 5>, 3> kEquips = {{
          {P::Equip1Type, P::Equip1PosType, P::Equip1Grade, P::Equip1Level, P::Equip1Socket},
          {P::Equip2Type, P::Equip2PosType, P::Equip2Grade, P::Equip2Level, P::Equip2Socket},
          {P::Equip3Type, P::Equip3PosType, P::Equip3Grade, P::Equip3Level, P::Equip3Socket},
      }};
      // CalcItemAbility also takes the equipment index (0 to 2) and the position code, so
      // iPosition must be set before this loop.
      for (size_t n = 0; n < kEquips.size(); ++n) {
        const auto& e = kEquips[n];
        KVTGlobal::Ability v{};
        KVTGlobal::CalcItemAbility(v, card.GetInt(e[0]), static_cast<int>(n), card.GetInt(e[1]), card.GetInt(e[2]),
                                   card.GetInt(e[3]), card.GetInt(e[4]), cardType, p.iPosition);
        add(v);
      }
      for (size_t a = 0; a < kAbilitySource.size(); ++a) p.aiAbility[a] = sum[static_cast<size_t>(kAbilitySource[a])];
      teamwork[static_cast<size_t>(k)] = sum[kTeamworkSum];
    }
    // Replaces two abilities of all 18 players, the captain included, with the captain's teamwork
    // sum. It waits until the player loop has ended because the captain may stand anywhere in the
    // list. Without a captain the players keep their own teamwork there.
    if (captainLicense != 0) {
      for (KVT_PLAYER& p : team.krgPlayerList) {
        p.aiAbility[Ability(eAbilType::Att_Determination)] = teamwork[static_cast<size_t>(captain)];
        p.aiAbility[Ability(eAbilType::Def_Positiveness)] = teamwork[static_cast<size_t>(captain)];
      }
    }
  }

  // Phase 2: the starters' bonus and condition; the highest values and the starters' totals.
  constexpr int kAbilities = 30;
  std::array<int32_t, kAbilities> highest;
  // Starts at the lowest integer rather than 0, so the highest value is right even if all the
  // starters' values are negative.
  highest.fill(std::numeric_limits<int32_t>::min());
  int32_t highestOverall = std::numeric_limits<int32_t>::min();
  std::array<int64_t, 2> total{};
  for (int t = 0; t < 2; ++t) {
    // Only side 0 can get the bonus, and only in Arcade at an opponent level of 1 or less.
    const int32_t bonus = (t == 0 && eMode == eKVTMatchType::Arcade && opponentLevel <= 1) ? 20 : 0;
    // Substitutes take no part here: they get neither bonus nor condition and do not count towards
    // the highest values or totals, yet phase 3 scales them all the same.
    for (int k = 0; k < kStarters; ++k) {
      KVT_PLAYER& p = m_pkTeamData[static_cast<size_t>(t)].krgPlayerList[static_cast<size_t>(k)];
      for (int a = 0; a < kAbilities; ++a) {
        // The bonus comes first, so the condition acts on it too. With ability 75, bonus 20 and
        // iCondition -10, b is 95, the change is -950 / 100 = -9 and the result is 86.
        int32_t b = p.aiAbility[a] + bonus;
        b = b + b * p.iCondition / 100;  // integer division truncates toward zero
        p.aiAbility[a] = b;
        highest[static_cast<size_t>(a)] = std::max(highest[static_cast<size_t>(a)], b);
        highestOverall = std::max(highestOverall, b);
        total[static_cast<size_t>(t)] += b;
      }
    }
  }

  // The ratios, exact: the clamps 0.3 and 2.2 are 3/10 and 22/10.
  auto ratioOf = [&total](int t) -> Ratio {
    const int64_t own = total[static_cast<size_t>(t)], other = total[static_cast<size_t>(1 - t)];
    // Tested first, because a zero total must not become a denominator. If both totals are 0 the
    // ratio does not matter, since allZero then sets every ability to 0.
    if (other == 0) return {22, 10};
    if (own == 0) return {3, 10};
    // Flipping both signs keeps the value and makes den positive, which the two comparisons below
    // depend on.
    const Ratio r = other > 0 ? Ratio{own, other} : Ratio{-own, -other};
    // Cross-multiplied form of num / den < 0.3. Totals of 2000 and 10000 give 20000 < 30000 and so
    // 3/10; 12000 and 10000 pass both tests and stay 1.2.
    if (r.num * 10 < 3 * r.den) return {3, 10};
    if (r.num * 10 > 22 * r.den) return {22, 10};
    return r;
  };
  const bool allZero = highestOverall == 0 || (total[0] == 0 && total[1] == 0);

  // Phase 3: every player scaled against the starters' highest values and the team's ratio.
  for (int t = 0; t < 2; ++t) {
    const Ratio ratio = ratioOf(t);
    for (KVT_PLAYER& p : m_pkTeamData[static_cast<size_t>(t)].krgPlayerList) {
      for (int a = 0; a < kAbilities; ++a) {
        const int64_t v = p.aiAbility[a];
        const int64_t h = highest[static_cast<size_t>(a)];
        int32_t value = 0;
        if (allZero) {
          value = 0;
        } else if (h == 0) {
          // There is no best value to divide by. The starters' highest is 0 here, so only a
          // substitute can have a positive value and reach 100.
          value = v > 0 ? 100 : 0;
        } else {
          // (100 / H) x (H / h) x v x ratio = 100 v ratio / h, clamped to 1 .. 100, truncated
          int64_t num = 100 * v * ratio.num;
          // Example: v 60, h 80 and a ratio of 12000 / 10000 give num 72000000 and den 800000, so
          // the ability becomes 90. With v 80 it would be 120 and is held at 100.
          int64_t den = h * ratio.den;
          // h is negative when all starters are below 0 in this ability; the sign moves to num so
          // that the comparisons with den still hold.
          if (den < 0) num = -num, den = -den;
          // Both limits are tested before the division, so the cast only sees values from 1 to 99.
          // In this branch even a negative or zero ability ends as 1.
          value = num >= 100 * den ? 100 : num < den ? 1 : static_cast<int32_t>(num / den);
        }
        p.aiAbility[a] = value;
      }
    }
  }
}
