#pragma once
// KVTCtrlPopupLiveSquad: the squad popup of the live screen, which opens and closes it (it shows
// and hides its own object). On the 33-slot pitch the user moves
// players, makes at most three substitutions per match and picks the team's attack and defence
// styles; set-piece roles follow the players through substitutions. Apply carries out the
// substitutions on the player models and the engine-slot map and sends both teams' tactics to
// the engine again; Save also stores the lineup as the club's squad. A private-tactics change
// in the detail popup re-sends the tactics at once.
//
// Cards are named by their club player-list position here; the current slot of each is its
// entry of the card manager's formation list. A card that took part in a substitution, coming
// on or going off, takes part in no further one.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

struct sTempTactics {
  int32_t m_iStrategyAttack = 0;
  int32_t m_iStrategyDefense = 0;
  int32_t m_iChangeCount = 3;
  std::vector<int> m_listFMT;
  std::vector<int32_t> m_listChagnedID;
  std::map<int32_t, int32_t> m_mSwapIndex;  // incoming id -> outgoing id, not applied yet
  std::array<int32_t, 9> m_RoleID{};

  void Initialize() { *this = sTempTactics{}; }
  void CopyTo(const sTempTactics& temp, bool bUseFMT);
  bool IsChanged(int32_t id) const;
};

class KVTCtrlPopupLiveSquad : public KVTCtrl {
 public:
  static constexpr int kBench = 26;   // slots from here are the bench
  static constexpr int kNoSlot = 998;  // slots above this are off the squad

  engine::Ref<engine::ui::TextLabel> m_lblChangeCount;
  std::array<bool, 5> m_toogleAttack{}, m_toogleDefense{};
  bool m_bCopyTempSquad = false;
  sTempTactics m_kSrcTactics, m_kDestTactics;
  bool bChangePersonalTactics = false;
  int m_iSrc = -1, m_iDest = -1;  // the selected cards: club player-list positions

  KVTCtrlPopupLiveSquad();
  void OnCreate() override;
  void SetPopup();
  void OnClickExit();
  void OnClickStrategyAttack(int idx);
  void OnClickStrategyDefense(int idx);
  void OnClickCard(int index);
  void OnClickField();
  void OnSwapCard(int index);  // a card dropped on the card at `index`
  void OnMoveField(int slot);  // a card dropped on the empty `slot`
  void OnUpdatePersonalTactics();
  void ChangePersonalTactics();
  void OnClickApply();
  void OnClickSave();

  bool IsSwapEnable();
  eKVTRollPos GetRollPos(int32_t playerID) const;

  // The slot of the card at `index`; above kNoSlot when it has none.
  static int SlotOf(int index);
  static int32_t IdOf(int index);
  static bool IsKeeper(int index);

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void ShowCount();
  void Exchange(int a, int b);
};
