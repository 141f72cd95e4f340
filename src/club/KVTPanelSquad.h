#pragma once
// KVTPanelSquad: the squad editor (screen Squad). A sorted, filtered card list beside a pitch
// of 33 slots on which the 18 cards of the edited squad preset stand; the user selects cards
// and drops or swaps them, and every move goes into the edited preset at once. The tactics view
// (mode 1) edits the two team styles, the set-piece view (mode 2) the nine role holders, both
// on temporary copies accepted into the preset. Saving sends the preset's squad to the server.
#include <array>
#include <string>
#include <vector>

#include "club/KVTCardDropTarget.h"
#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/DropDownList.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTCtrlCard;
class KVTCtrlField;
class KVTCtrlFieldItem;

class KVTPanelSquad : public KVTPanel, public KVTCardDropTarget {
 public:
  static constexpr int kPitchSlots = 33;
  static constexpr int kRoles = 9;

  // ---- scene parts ----
  engine::Ref<KVTCtrlList> m_ctrlView;  // the card list; its radio group also takes the pitch cards
  engine::Ref<KVTCtrlField> m_ctrlField;
  engine::Ref<KVTCtrlField> m_ctrlSetPiecesSrcField;   // the starting eleven (set-piece view)
  engine::Ref<KVTCtrlField> m_ctrlSetPiecesDestField;  // the nine role slots
  engine::Ref<engine::SceneObject> m_btnMain;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSave;
  std::vector<engine::Ref<engine::ui::ToggleSwitch>> m_toogleAttack, m_toogleDefense;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  // The selected source card and the destination card of a swap, shared with the in-match
  // squad popup; only the source card can be dragged.
  static inline engine::Ref<KVTCtrlCard> m_srcPlayer;
  static inline engine::Ref<KVTCtrlCard> m_destPlayer;
  std::array<engine::Ref<engine::ui::DropDownList>, 2> m_popupList;  // 0 position filter, 1 order
  std::vector<engine::Ref<engine::SceneObject>> m_trmTacticsArrowsOffen, m_trmTacticsArrowsDefen;
  engine::Ref<engine::SceneObject> m_objCardZero;  // shown when the list shows no card
  engine::Ref<KVTCtrl> m_ctrlPopupDetail;
  KVTRowTemplate m_simpleCard;  // the small role cards
  engine::Ref<KVTCtrlFieldItem> m_ctrlTrash;
  std::vector<std::array<int, 2>> m_tempTactics;     // by preset: attack, defence being edited
  std::vector<std::array<int, kRoles>> m_tempRoleID;  // by preset: role holders being edited
  engine::Ref<engine::SceneObject> m_btnSquad;
  engine::Ref<engine::ui::TextLabel> m_lblCurSet;
  engine::Ref<engine::SceneObject> m_trmAutoSquadNotics;
  engine::Ref<engine::SceneObject> m_trmListSrcPos, m_trmListDestPos, m_trmFieldSrcPos, m_trmFieldDestPos;

  // ---- state ----
  int m_curMode = 0;  // 0 lineup, 1 tactics view, 2 set-piece view
  bool m_bActiveAutoSquad = false;
  int tutorialStep = 0;
  bool bSellCard = false;
  int targetCount = 0;
  // How long the automatic squad waits for its rebuild before it closes its notice anyway.
  static constexpr float kAutoSquadWait = 5.0f;

  KVTPanelSquad();

  // ---- screen steps ----
  void OnCreate() override;
  void EnableControl(bool enable) override;
  void OnUpdateCard() override;
  void OnUpdatePanel() override;
  bool OnBackAction() override { return !OnClickEditComplete(0); }

  // ---- lineup ----
  void OnSetSort();
  void OnClickCard();
  void OnClickField();
  void OnClickDetailView();
  void OnClickAutoSquad();
  void OnClickSquadSelect(int);
  void OnSellCurrentPlayer();
  void OnPopupOK(int handle);
  void OnPopupCancel(int handle);
  bool IsSwapEnable();
  int GetRollPos(int playerID, bool isTemp) const;
  int CheckAlreadyExistsInLineup(int license) const;
  void ChangeRollPos(KVTCtrlCard* src, KVTCtrlCard* dest);
  static void SetPlayer(engine::Ref<KVTCtrlCard>& selection, engine::SceneObject* obj);
  static void ClearPlayer(engine::Ref<KVTCtrlCard>& selection);

  // ---- strategy, set pieces, saving ----
  void OnClickTactics();
  void OnClickSetPieces();
  void OnClickStrategyAttack(int idx);
  void OnClickStrategyDefense(int idx);
  bool OnClickEditComplete(int type);  // 1 accept, 0 cancel; true only when no view was open
  void OnClickEditCompleteButton(int type) { OnClickEditComplete(type); }
  void OnClickSaveSquadAll();
  void OnUpdateSquad();  // after the preset popup changed the edited preset
  // After a deletion left the edited preset's content in place under a new number: the styles
  // and roles being edited and the preset label follow it; the lineup is not marked changed.
  void OnRenumberSquad();
  void UpdateButtonControls();
  void UpdateRollPosition();
  bool IsExistCaptain() const;

  // ---- the card manager's drop routing ----
  eKVTPanel DropPanel() const override { return eKVTPanel::Squad; }
  bool IsSetPiecesDrop() const override { return m_curMode == 2; }
  int GetCurMode() const override { return m_curMode; }
  KVTCheckbox* GetCardGroup() override;
  KVTCheckbox* GetSlotGroup() override;
  void OnSwapCard() override;
  void OnMoveField() override;
  void OnMoveSetPiecesField() override;
  void OnClickSwap() override;

  // ---- reads for the tests and the benchmark ----
  KVTCtrlCard* GetPitchCard(int slot) const;  // the card standing in that pitch slot
  KVTCtrlCard* GetListCard(int playerID) const;

  // The screen's objects under its root.
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  engine::Routine StartAutoSquad();
  void FocusEnable();
  void FocusClear();
  bool IsListCard(const KVTCtrlCard* card) const;
  bool IsPitchCard(const KVTCtrlCard* card) const;
  void ClearSelections();
  void MakeTemp();
  std::array<int, 2>* TempTactics();
  std::array<int, kRoles>* TempRoles();
  // Style element 0 (attack) or 1 (defence) := idx: its toggle on and its arrow shown.
  void ChooseStrategy(size_t element, std::vector<engine::Ref<engine::ui::ToggleSwitch>>& toggles,
                      std::vector<engine::Ref<engine::SceneObject>>& arrows, int idx);
  void ShowDetail(bool shown);
  void PlayViewTweens(bool open, const char* groundScale);
  KVTCtrlCard* MakeCard(eDisplayCardType type, engine::SceneObject* parent, int index, KVTCtrl* checkRoot);
  KVTCtrlCard* MakeRoleCard(int index, int role);
  void ArrangeList(bool keep);
  void ArrangeFields(bool keep);
  void ShowCardZero();
  void WritePresetSlot(const KVTCtrlCard* card);

  // The replacement a confirmation popup asks about, by player id: the answer finds the
  // cards again, so a rebuild of the cards meanwhile never leaves it a destroyed card.
  int m_replaceSrcID = 0;
  int m_replaceDestID = 0;
};
