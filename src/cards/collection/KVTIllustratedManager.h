#pragma once
// KVTIllustratedManager: the collection book's long-lived state: the owned card of each base
// player and grade row (D to S), the rows still unregistered, and whether any owned card can be
// registered now. The progress is fetched once per run, one position at a time, and kept
// current by the client afterwards.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "data/KVTSingleton.h"
#include "server/receivers/KVTIllustratedManagerReceiver.h"

class KVTIllustratedManager : public KVTSingleton<KVTIllustratedManager>, public KVTIllustratedManagerReceiver {
 public:
  static constexpr const char* kTypeName = "KVTIllustratedManager";
  static constexpr int kRows = 5;
  // Seconds the first fetch waits for one position's progress before it gives up.
  static constexpr float kFetchWait = 15.0f;

  using Owned = std::array<int, kRows>;     // player id per row, 0 = none
  using Progress = std::array<bool, kRows>; // true = not yet registered

  // The owned cards of one base player: each row's card (kept alive by m_cards), whose ID is
  // read at the first look-up (OwnedOf) after the list was set.
  struct OwnedCards {
    std::array<const CPlayer*, kRows> cards{};
    mutable Owned owned{};
    mutable bool read = false;
  };

  std::optional<engine::OrderedMap<int, OwnedCards>> m_mapHasPlayers;
  std::vector<std::shared_ptr<CPlayer>> m_cards;  // the cards of the list the map was built from
  std::optional<engine::OrderedMap<int, Progress>> m_mapRegisterProgress;
  bool m_bRequestPos = false;
  bool m_bEnable = false;
  bool m_bFetching = false;  // the first fetch is running

  void OnCreate() override;
  void OnDestroy() override;

  void OnSetList(const CPlayerList& list);
  engine::Routine CheckCurrentEnable();
  // The check of the current book, for the callers outside this folder (hosted by the caller);
  // without a book it ends at once. Its answer: CanRegister.
  static engine::Routine CheckCurrent();
  static bool CanRegister();
  void OnSetCollectionInfo(const CCollectionList& list) override;
  void ChangeProgress(int licenseBaseID, int grade);

  // Row r of a mask is registered when mask AND (512 >> r) is not 0.
  static Progress Unregistered(int mask);
  // Rows of base player b with an owned card and an unregistered flag.
  int Registrable(int b) const;
  const Owned* OwnedOf(int b) const;
  const Progress* ProgressOf(int b) const;

 private:
  void Count();
};
