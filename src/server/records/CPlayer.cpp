/*
 * Fills an existing card in place in two layers: the text "0" goes in first as a baseline, then
 * the values of the source replace it column by column. The order matters, because a baseline
 * written last would erase the data. PrivateTactics is outside both layers, so a reused card keeps
 * whatever it held there.
 */
#include "server/records/CPlayer.h"

#include <array>
#include <utility>

#include "data/KVTDataManager.h"
#include "data/sDataRecords.h"

namespace {

using P = eKVTMSGPlayer;
using R = eKVTMSGRecordPlayer;

// Card column <- ranking-row column, for the columns a ranking row carries.
constexpr std::array<std::pair<P, R>, 17> kFromRankingRow{{
    {P::ID, R::ID},
    {P::ClubID, R::ClubID},
    {P::ClubName, R::ClubName},
    {P::License, R::License},
    {P::CardType, R::CardType},
    {P::Grade, R::Grade},
    {P::Name, R::Name},
    {P::Level, R::Level},
    {P::Enhance, R::Enhance},
    {P::Formation, R::Formation},
    {P::Position, R::Position},
    {P::TalvoLeagueSeasonMatch, R::TalvoLeagueSeasonMatch},
    {P::TalvoLeagueSeasonGoal, R::TalvoLeagueSeasonGoal},
    {P::TalvoLeagueSeasonAssist, R::TalvoLeagueSeasonAssist},
    {P::WorldRankingSeasonMatch, R::WorldRankingSeasonMatch},
    {P::WorldRankingSeasonGoal, R::WorldRankingSeasonGoal},
    {P::WorldRankingSeasonAssist, R::WorldRankingSeasonAssist},
}};

constexpr int32_t kReserveFormation = 1000;

}  // namespace

void CPlayer::SetRecordPlayer(const CRecordPlayer& record) {
  // Must come before the loop, which indexes all kColumnCount columns while param may be shorter
  // after SetData.
  EnsureColumns();
  for (int32_t c = 0; c < kColumnCount; ++c) {
    if (c != Index(P::PrivateTactics)) SetText(c, u"0");
  }
  for (const auto& [card, row] : kFromRankingRow) {
    // A column unset in the ranking row becomes unset here too, replacing the baseline "0", so
    // IsSet still tells a missing value from a zero.
    param[static_cast<size_t>(Index(card))] = record.IsSet(row) ? Column(record.GetText(row)) : Column();
  }
}

void CPlayer::SetPlayerData(int32_t nClubID, const std::u16string& szClubName, const std::u16string& szName,
                            int32_t nLicense, int32_t nGrade) {
  const sDataPlayer row = KVTDataManager::inst()->GetPlayer(nLicense);
  // An iID of 0 marks a missing row; returning before EnsureColumns leaves even the column count
  // alone.
  if (row.iID == 0) return;

  EnsureColumns();
  for (int32_t c = 0; c < kColumnCount; ++c) {
    if (c != Index(P::PrivateTactics)) SetText(c, u"0");
  }
  SetInt(P::ID, kClientCardID);
  SetInt(P::ClubID, nClubID);
  SetText(P::ClubName, szClubName);
  SetInt(P::License, row.iID);
  SetInt(P::CardType, row.iType);
  SetInt(P::Grade, nGrade);
  SetText(P::Name, szName);
  SetInt(P::Retire, row.iRetire);
  SetInt(P::Nation, row.iNation);
  SetInt(P::Level, 1);
  // Ten levels per grade, so grade 5 gives 50; widening first keeps the product from overflowing
  // 32 bits.
  SetInt(P::MaxLevel, int64_t{nGrade} * 10);
  SetInt(P::Formation, kReserveFormation);
  SetInt(P::No, row.iNo);
  SetInt(P::Height, row.iHeight);
  SetInt(P::Weight, row.iWeight);
  SetInt(P::Age, row.iAge);
  SetInt(P::Position, row.iPosition);
  SetInt(P::Race, row.iRace);
  SetInt(P::Attack, row.iAttack);
  SetInt(P::Defense, row.iDefense);
  SetInt(P::Dribble, row.iDribble);
  SetInt(P::Pass, row.iPass);
  SetInt(P::Strength, row.iStr);
  SetInt(P::Technique, row.iTech);
  SetInt(P::Teamwork, row.iTeam);
  SetInt(P::Goalkeeper, row.iGoalKeeper);
}
