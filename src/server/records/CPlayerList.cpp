#include "server/records/CPlayerList.h"

#include <algorithm>
#include <unordered_map>

CPlayerList::CPlayerList(const nlohmann::json& reply) {
  const int32_t count = CMessageBase::CountRows(reply, CPlayer::kKey);
  std::vector<std::shared_ptr<CPlayer>> cards;
  cards.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) cards.push_back(std::make_shared<CPlayer>(reply, i));
  cPlayer = std::move(cards);
  nCount = count;
  SetDirty();
}

void CPlayerList::AddPlayerList(const CPlayerList& other, int32_t n) {
  n = std::clamp(n, 0, static_cast<int32_t>(other.cPlayer.size()));
  // Copy the handles first: `other` may be this list.
  std::vector<std::shared_ptr<CPlayer>> added(other.cPlayer.begin(), other.cPlayer.begin() + n);
  cPlayer.insert(cPlayer.end(), added.begin(), added.end());
  nCount = static_cast<int32_t>(cPlayer.size());
  SetDirty();
}

void CPlayerList::UpdatePlayerList(const CPlayerList& other) {
  // The last card of each ID in the other list, as a scan that keeps going after a match finds.
  std::unordered_map<int32_t, std::shared_ptr<CPlayer>> latest;
  latest.reserve(other.cPlayer.size());
  for (const auto& card : other.cPlayer) {
    if (card) latest[card->GetID()] = card;
  }
  if (!latest.empty()) {
    for (auto& held : cPlayer) {
      if (!held) continue;
      const auto it = latest.find(held->GetID());
      if (it != latest.end()) held = it->second;
    }
  }
  SetDirty();
}

std::shared_ptr<CPlayer> CPlayerList::GetPlayer(int32_t id) const {
  for (const auto& card : cPlayer) {
    if (card && card->GetID() == id) return card;
  }
  return nullptr;
}
