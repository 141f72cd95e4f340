#pragma once
// KVTCtrlPopupLiveSquad: the squad popup of the live screen, which opens and closes it (it shows
// and hides its own object). On the 33-slot pitch the user selects, drags and drops slot cards
// (the card manager routes drops here while the live screen is current): players move, at most
// three substitutions per match are made, set-piece roles follow the players through
// substitutions, and the team's attack and defence styles are picked. Apply carries out the
// substitutions on the player models and the engine-slot map and sends both teams' tactics to
// the engine again; Save also stores the lineup as the club's squad. A private-tactics change
// in the detail popup re-sends the tactics at once.
//
// The selection is the squad editor's (KVTPanelSquad::m_srcPlayer / m_destPlayer); a card's
// slot is its entry of the card manager's formation list. A card that took part in a
// substitution, coming on or going off, takes part in no further one; only the one that went
// off shows the changed mark.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "club/KVTCardDropTarget.h"
#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;
class KVTCtrlField;

struct sTempTactics {
  int32_t m_iStrategyAttack = 0;
  int32_t m_iStrategyDefense = 0;
  int32_t m_iChangeCount = 3;
  std::vector<int> m_listFMT;
  std::vector<int32_t> m_listChagnedID;  // substituted off in this match
  std::vector<int32_t> m_listIncomingID;  // brought on in this match
  std::map<int32_t, int32_t> m_mSwapIndex;  // incoming id -> outgoing id, not applied yet
  std::array<int32_t, 9> m_RoleID{};

  void Initialize() { *this = sTempTactics{}; }
  void CopyTo(const sTempTactics& temp, bool bUseFMT);
  bool IsChanged(int32_t id) const;  // off or on in a substitution of this match
};

class KVTCtrlPopupLiveSquad : public KVTCtrl, public KVTCardDropTarget {
 public:
  static constexpr int kSlots = 33;
  static constexpr int kBench = 26;    // slots from here are the bench
  static constexpr int kNoSlot = 998;  // slots above this are off the squad

  engine::Ref<KVTCtrlField> m_ctrlField;
  engine::Ref<engine::ui::TextLabel> m_lblChangeCount;
  std::array<bool, 5> m_toogleAttack{}, m_toogleDefense{};
  std::vector<engine::Ref<engine::SceneObject>> m_btnApplys;  // Apply and Save
  bool m_bCopyTempSquad = false;
  sTempTactics m_kSrcTactics, m_kDestTactics;
  bool bChangePersonalTactics = false;

  // Shows a card in the player detail popup's live-match form (its private tactics page); set
  // by the cards subsystem.
  static inline std::function<void(const KVTCtrlCard*)> m_showDetail;

  KVTCtrlPopupLiveSquad();
  void OnCreate() override;
  void Tick() override;
  void SetPopup();
  void OnClickExit();
  void OnClickStrategyAttack(int idx);
  void OnClickStrategyDefense(int idx);
  void OnClickCard();  // the pitch's radio group holds the clicked card
  void OnClickField();
  void OnClickDetailView();
  void OnUpdatePersonalTactics();
  void ChangePersonalTactics();
  void OnClickApply();
  void OnClickSave();

  bool IsSwapEnable();
  eKVTRollPos GetRollPos(int32_t playerID) const;
  void UpdateRollPosition();
  void FocusClear();
  void FocusEnable();

  // ---- the card manager's drop routing ----
  eKVTPanel DropPanel() const override { return eKVTPanel::Live; }
  KVTCheckbox* GetCardGroup() override;
  KVTCheckbox* GetSlotGroup() override { return GetCardGroup(); }
  bool NeedsCardSelection() const override { return false; }
  void OnSwapCard() override;
  void OnMoveField() override;

  KVTCtrlCard* GetPitchCard(int slot) const;
  bool IsPitchCard(const KVTCtrlCard* card) const;

  // The slot of the card at that club player-list position; above kNoSlot when it has none.
  static int SlotOf(int index);
  static int32_t IdOf(int index);
  static bool IsKeeper(int index);

  // The popup's objects under `root`: the pitch "ctrlField" (slot items "0".."32"),
  // "lblChangeCount", the buttons "btnApply" and "btnSave".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void ShowCount();
  void Exchange(KVTCtrlCard* src, KVTCtrlCard* dest);
  void FillPitch();
};
