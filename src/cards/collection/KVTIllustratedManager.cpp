/*
 * Joins two tables keyed by base number, the owned cards from OnSetList and the unregistered rows
 * from OnSetCollectionInfo, to answer whether the collection book has anything to register.
 * CheckCurrentEnable drives it: it requests the progress on first use, waits for the replies,
 * which arrive through the receiver, and ends in Count, whose result CanRegister returns. Setting
 * a list or changing a row does not recount, so a check must run before CanRegister reflects it.
 */
#include "cards/collection/KVTIllustratedManager.h"

#include <iterator>

#include "engine/Log.h"
#include "server/KVTWebServer.h"

void KVTIllustratedManager::OnCreate() { Attach(this); }
void KVTIllustratedManager::OnDestroy() { Detach(this); }

void KVTIllustratedManager::OnSetList(const CPlayerList& list) {
  if (!m_mapHasPlayers) m_mapHasPlayers.emplace();
  m_mapHasPlayers->Clear();
  m_cards = list.cPlayer;
  m_mapHasPlayers->Reserve(list.cPlayer.size());
  for (const auto& p : list.cPlayer) {
    if (!p) continue;
    const int license = p->GetInt(eKVTMSGPlayer::License);
    // The last four digits are the base number and the rest is the row plus one: 30123 gives b 123
    // and r 2. A license below 10000 gives r -1 and is skipped; a second card for the same base
    // and row replaces the first.
    const int b = license % 10000;
    const int r = license / 10000 - 1;
    if (r < 0 || r >= kRows) continue;
    m_mapHasPlayers->FindOrAdd(b).cards[static_cast<size_t>(r)] = p.get();
  }
}

KVTIllustratedManager::Progress KVTIllustratedManager::Unregistered(int mask) {
  Progress out{};
  // A mask of 768 is 512 + 256, so rows 0 and 1 come out false and rows 2 to 4 true.
  for (int r = 0; r < kRows; ++r) out[static_cast<size_t>(r)] = (mask & (512 >> r)) == 0;
  return out;
}

void KVTIllustratedManager::OnSetCollectionInfo(const CCollectionList& list) {
  if (!m_mapRegisterProgress) m_mapRegisterProgress.emplace();
  for (const auto& c : list.cCollection)
    m_mapRegisterProgress->Set(c.GetInt(eKVTMSGCollection::PlayerLicenseBaseID),
                               Unregistered(c.GetInt(eKVTMSGCollection::PlayerRegisterProgress)));
  m_bRequestPos = true;
}

engine::Routine KVTIllustratedManager::CheckCurrentEnable() {
  // Tested again after each wait, because the manager can be destroyed while the routine is
  // suspended.
  engine::Ref<KVTIllustratedManager> self = this;
  // A check started during the first fetch waits for it.
  while (self && self->m_bFetching) co_await engine::WaitFrame{};
  if (!self) co_return;
  if (!m_mapRegisterProgress) {
    m_bFetching = true;
    m_mapRegisterProgress.emplace();
    for (int position : {3, 2, 1, 0}) {
      // Cleared before the request so that only a reply still to come can end the wait below.
      m_bRequestPos = false;
      KVTWebServer::inst()->RequestWebServerCollectionInfo(position);
      const double until = world().time().time + kFetchWait;
      while (self && !self->m_bRequestPos && self->world().time().time < until) co_await engine::WaitFrame{};
      if (!self) co_return;
      if (!m_bRequestPos) {
        // A refused or lost reply: nothing counts now, the next check fetches again.
        engine::Log::Warning("collection: no progress for a position; fetched again at the next check");
        // Dropping the map also discards positions already received; an absent map is what makes
        // the next check fetch all four again.
        m_mapRegisterProgress.reset();
        m_bEnable = false;
        m_bFetching = false;
        co_return;
      }
    }
    m_bFetching = false;
  }
  Count();
}

namespace {
engine::Routine Ended() { co_return; }
}  // namespace

engine::Routine KVTIllustratedManager::CheckCurrent() {
  KVTIllustratedManager* book = inst();
  return book ? book->CheckCurrentEnable() : Ended();
}

bool KVTIllustratedManager::CanRegister() { return HasInstance() && inst()->m_bEnable; }

const KVTIllustratedManager::Owned* KVTIllustratedManager::OwnedOf(int b) const {
  const OwnedCards* cards = m_mapHasPlayers ? m_mapHasPlayers->Find(b) : nullptr;
  if (!cards) return nullptr;
  if (!cards->read) {
    for (size_t r = 0; r < cards->cards.size(); ++r)
      cards->owned[r] = cards->cards[r] ? cards->cards[r]->GetInt(eKVTMSGPlayer::ID) : 0;
    cards->read = true;
  }
  return &cards->owned;
}
const KVTIllustratedManager::Progress* KVTIllustratedManager::ProgressOf(int b) const {
  return m_mapRegisterProgress ? m_mapRegisterProgress->Find(b) : nullptr;
}

int KVTIllustratedManager::Registrable(int b) const {
  const Owned* owned = OwnedOf(b);
  const Progress* progress = ProgressOf(b);
  if (!owned || !progress) return 0;
  int n = 0;
  for (int r = 0; r < kRows; ++r) n += (*owned)[static_cast<size_t>(r)] != 0 && (*progress)[static_cast<size_t>(r)];
  return n;
}

void KVTIllustratedManager::Count() {
  m_bEnable = false;
  if (!m_mapRegisterProgress) return;
  for (const auto& [b, progress] : *m_mapRegisterProgress)
    if (Registrable(b) > 0) {
      m_bEnable = true;
      return;
    }
}

void KVTIllustratedManager::ChangeProgress(int licenseBaseID, int grade) {
  if (grade < 0 || grade >= kRows || !m_mapRegisterProgress) return;
  if (Progress* p = m_mapRegisterProgress->Find(licenseBaseID)) (*p)[static_cast<size_t>(grade)] = false;
}
