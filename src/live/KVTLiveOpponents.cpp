// The computer-made opponents: the arcade and infinity teams drawn from the Player table, and
// the national teams of the national-team tables. Each card is a CPlayer whose columns are
// written as text, like the cards the server sends.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_set>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"

namespace {

using P = eKVTMSGPlayer;
constexpr int kTeam = KVTLiveEngine::kTeamPlayers;
constexpr int kStarters = 11;
constexpr int32_t kGradeUnit = 10000;
const std::u16string kPrivateTactics = u"332522345233121321";

std::u16string PlayerName(KVTDataManager* dm, int32_t key) { return dm ? dm->GetString(u"player", key) : std::u16string(); }

// The eight ability columns from base values and growth.
void SetAbilities(CPlayer& card, const std::array<double, 8>& values) {
  static constexpr std::array<P, 8> kColumns = {P::Attack,   P::Defense,   P::Dribble,  P::Pass,
                                                P::Strength, P::Technique, P::Teamwork, P::Goalkeeper};
  for (size_t i = 0; i < kColumns.size(); ++i) {
    const double v = values[i];
    if (v == std::floor(v)) card.SetInt(kColumns[i], static_cast<int64_t>(v));
    else card.SetFloat(kColumns[i], static_cast<float>(v));
  }
}

enum class RandomKind { Arcade, Infinity };

// Which Player row each lineup entry gets. The search first draws candidates at random (ids
// grade x 10000 + 0 .. C - 1, C = rows / 5) as many times as there are candidates, four times
// over; then takes the first fitting candidate in order; then, when the grade has no fitting
// candidate, the first fitting row of the table of that grade, then of any grade; then any unused
// row of the position's grade. A base player is used once per team. Rows whose card type has no
// growth factors are refused where the growth is read.
bool DrawTeam(RandomKind kind, int32_t level, std::vector<std::shared_ptr<CPlayer>>& listPlayer) {
  KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return false;
  const auto& table = dm->m_mapPlayer;
  const int32_t grade = std::min(level / 10 + 1, 5);
  const int32_t candidates = static_cast<int32_t>(table.Count()) / 5;
  if (table.Count() == 0) {
    engine::Log::Error("Live opponents: the Player table is empty; no team is made");
    return false;
  }
  const bool readsGrowth = kind == RandomKind::Infinity || level >= 50;
  const int formation = engine::Random::Range(0, KVTLiveManager::kFormations);
  std::unordered_set<int32_t> used;  // base players
  std::vector<std::shared_ptr<CPlayer>> made;

  for (int k = 0; k < kTeam; ++k) {
    const int32_t wanted = KVTLiveManager::m_aiPostion[static_cast<size_t>(formation)][static_cast<size_t>(k)];
    auto fits = [&](const sDataPlayer& row, bool samePosition) {
      if (row.iID == 0 || used.count(row.iID % kGradeUnit)) return false;
      if (samePosition && row.iPosition != wanted) return false;
      if (readsGrowth && kind == RandomKind::Arcade && (row.iType < 1 || row.iType > 2)) return false;
      return true;
    };
    const sDataPlayer* chosen = nullptr;
    for (int tries = 0; !chosen && candidates > 0 && tries < 4 * candidates; ++tries) {
      const sDataPlayer* row = table.Find(grade * kGradeUnit + engine::Random::Range(0, candidates));
      if (row && fits(*row, true)) chosen = row;
    }
    for (int32_t b = 0; !chosen && b < candidates; ++b) {
      const sDataPlayer* row = table.Find(grade * kGradeUnit + b);
      if (row && fits(*row, true)) chosen = row;
    }
    if (!chosen) {
      for (const auto& [id, row] : table)
        if (!chosen && id / kGradeUnit == grade && fits(row, true)) chosen = &row;
      for (const auto& [id, row] : table)
        if (!chosen && fits(row, true)) chosen = &row;
      for (const auto& [id, row] : table)
        if (!chosen && fits(row, false)) chosen = &row;
      if (chosen)
        engine::Log::Warning("Live opponents: grade " + std::to_string(grade) + " has no free row for lineup entry " +
                             std::to_string(k) + "; row " + std::to_string(chosen->iID) + " is used");
    }
    if (!chosen) {
      engine::Log::Error("Live opponents: the Player table has too few rows for a team; no team is made");
      return false;
    }
    const sDataPlayer& row = *chosen;
    used.insert(row.iID % kGradeUnit);

    auto card = std::make_shared<CPlayer>();
    const int32_t cardType = kind == RandomKind::Arcade ? row.iType : (level <= 100 ? 1 : 2);
    card->SetInt(P::ID, k);
    card->SetInt(P::License, row.iID);
    card->SetInt(P::CardType, cardType);
    card->SetInt(P::Grade, grade);
    card->SetText(P::Name, PlayerName(dm, row.iID % kGradeUnit));
    card->SetInt(P::Nation, row.iNation);
    card->SetInt(P::Level, level);
    card->SetInt(P::Formation, KVTLiveManager::m_aiFormation[static_cast<size_t>(formation)][static_cast<size_t>(k)]);
    card->SetText(P::PrivateTactics, kPrivateTactics);
    card->SetInt(P::Height, row.iHeight);
    card->SetInt(P::Weight, row.iWeight);
    card->SetInt(P::Position, row.iPosition);
    const std::array<int32_t, 8> base = {row.iAttack, row.iDefense, row.iDribble, row.iPass,
                                         row.iStr,    row.iTech,    row.iTeam,    row.iGoalKeeper};
    std::array<double, 8> values{};
    KVTGlobal::Ability growth{};
    if (readsGrowth) KVTGlobal::GetPlayerLevelupStats(growth, cardType, row.iPosition, level);
    for (size_t i = 0; i < values.size(); ++i)
      values[i] = readsGrowth ? static_cast<double>(base[i]) + static_cast<double>(growth[i]) : base[i];
    if (readsGrowth) {
      if (row.iDefense <= 0) values[1] = 0;
      if (row.iGoalKeeper <= 0) values[7] = 0;
    }
    SetAbilities(*card, values);
    made.push_back(std::move(card));
  }
  listPlayer.insert(listPlayer.end(), made.begin(), made.end());
  return true;
}

}  // namespace

void KVTLiveManager::CreateRandomTeam(int32_t level, std::vector<std::shared_ptr<CPlayer>>& listPlayer) {
  DrawTeam(RandomKind::Arcade, level, listPlayer);
}

void KVTLiveManager::CreateRandomTeam_Infinity(int32_t level, std::vector<std::shared_ptr<CPlayer>>& listPlayer) {
  DrawTeam(RandomKind::Infinity, level, listPlayer);
}

// The bench is made from the coach's players 0 to 6 with ids 11 to 17 and the bench slots 26 to
// 32, so that no id appears twice in the lineup.
void KVTLiveManager::CreateAMatchTeam(const CClubInfo& cClubInfo, std::vector<std::shared_ptr<CPlayer>>& listPlayer) {
  KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return;
  const int32_t nation = cClubInfo.GetInt(eKVTMSGClubInfo::ID);
  const int32_t stageLevel = cClubInfo.GetInt(eKVTMSGClubInfo::Level);
  const sDataAMatch_Coach coach = dm->GetAMatch_Coach(nation);
  if (coach.iNation == 0 || coach.iPlayer.size() < static_cast<size_t>(kStarters)) {
    engine::Log::Error("Live opponents: nation " + std::to_string(nation) + " has no national-team coach; no team is made");
    return;
  }
  const int fmt = std::clamp(coach.iFMT, 0, kFormations - 1);
  if (fmt != coach.iFMT)
    engine::Log::Warning("Live opponents: coach formation " + std::to_string(coach.iFMT) + " is not a formation; " +
                         std::to_string(fmt) + " is used");
  const bool event = KVTLiveTeam::Opponent().isAMatchEvent;
  const int32_t growthLevel =
      static_cast<int32_t>(std::max(1.0, static_cast<double>(stageLevel) * (event ? 3.2 : 0.8)));
  const double clubBase = KVTClubManager::HasInstance() ? KVTClubManager::inst()->GetClubLevel() * 0.5 : 0.0;

  auto makeCard = [&](int k, int source) {
    const sDataAMatch_Player player = dm->GetAMatch_Player(coach.iPlayer[static_cast<size_t>(source)]);
    auto card = std::make_shared<CPlayer>();
    card->SetInt(P::ID, k);
    card->SetText(P::Name, PlayerName(dm, player.iSID));
    card->SetInt(P::License, player.iSID);
    card->SetInt(P::CardType, 1);
    card->SetInt(P::Level, stageLevel);
    const int32_t slot = k < kStarters ? m_aiFormation[static_cast<size_t>(fmt)][static_cast<size_t>(k)] : 26 + (k - kStarters);
    card->SetInt(P::Formation, slot);
    card->SetText(P::PrivateTactics, kPrivateTactics);
    card->SetInt(P::Position, player.iPosition);
    card->SetInt(P::Grade, coach.iGrade);
    card->SetInt(P::Enhance, 0);
    card->SetInt(P::Nation, nation);
    card->SetInt(P::Height, player.iHeight);
    card->SetInt(P::Weight, player.iWeight);
    const std::array<int32_t, 8> base = {player.iAttack, player.iDefense, player.iDribble, player.iPass,
                                         player.iStr,    player.iTech,    player.iTeam,    player.iGoalKeeper};
    std::array<double, 8> values{};
    if (k < kStarters) {
      KVTGlobal::Ability g{};
      KVTGlobal::GetPlayerLevelupStats(g, 1, player.iPosition, growthLevel);
      for (size_t i = 0; i < 7; ++i) values[i] = (event ? clubBase : base[i]) + static_cast<double>(g[i]);
      values[7] = player.iPosition == 0 ? (event ? clubBase : base[7]) + static_cast<double>(g[7]) : 0.0;
    } else {
      for (size_t i = 0; i < values.size(); ++i) values[i] = base[i];
    }
    SetAbilities(*card, values);
    listPlayer.push_back(std::move(card));
  };
  for (int k = 0; k < kStarters; ++k) makeCard(k, k);
  for (int k = kStarters; k < kTeam; ++k) makeCard(k, k - kStarters);
}
