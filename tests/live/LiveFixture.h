#pragma once
// Cards and clubs for the live-match tests, written as the server writes them (columns as text).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "live/KVTLiveTeam.h"
#include "server/records/KVTReplyRecords.h"

namespace kvt::test {

inline std::shared_ptr<CPlayer> MakeCard(int id, int license, int position, int slot, const std::array<float, 8>& abil,
                                         std::u16string tactics = u"332522345233121321") {
  auto card = std::make_shared<CPlayer>();
  card->SetInt(eKVTMSGPlayer::ID, id);
  card->SetInt(eKVTMSGPlayer::License, license);
  card->SetInt(eKVTMSGPlayer::CardType, 1);
  card->SetInt(eKVTMSGPlayer::Position, position);
  card->SetInt(eKVTMSGPlayer::Formation, slot);
  card->SetText(eKVTMSGPlayer::PrivateTactics, std::move(tactics));
  card->SetText(eKVTMSGPlayer::Name, u"Card " + std::u16string(1, static_cast<char16_t>(u'A' + id % 26)));
  const eKVTMSGPlayer cols[8] = {eKVTMSGPlayer::Attack,   eKVTMSGPlayer::Defense,   eKVTMSGPlayer::Dribble,
                                 eKVTMSGPlayer::Pass,     eKVTMSGPlayer::Strength,  eKVTMSGPlayer::Technique,
                                 eKVTMSGPlayer::Teamwork, eKVTMSGPlayer::Goalkeeper};
  for (int i = 0; i < 8; ++i) card->SetFloat(cols[i], abil[static_cast<size_t>(i)]);
  return card;
}

inline std::array<float, 8> All(float v) { return {v, v, v, v, v, v, v, v}; }

// 18 goalkeeper cards (penalty rate 1 in every slot) in slots 0 to 10 and 26 to 32, with ids
// first + k and licences 10000 + first + k.
inline KVTLiveTeam::PlayerList Side(int first, const std::array<float, 8>& abil) {
  KVTLiveTeam::PlayerList list;
  for (int k = 0; k < 18; ++k) list.push_back(MakeCard(first + k, 10000 + first + k, 0, k < 11 ? k : 15 + k, abil));
  return list;
}

inline CClubInfo Club(int id, const std::u16string& name, int conditionPoint) {
  CClubInfo club;
  club.SetInt(eKVTMSGClubInfo::ID, id);
  club.SetText(eKVTMSGClubInfo::Name, name);
  club.SetInt(eKVTMSGClubInfo::ConditionPoint, conditionPoint);
  return club;
}

}  // namespace kvt::test
