/*
 * Lets the user change tactics, positions and players during a match. m_kDestTactics is the
 * working copy and m_kSrcTactics the state last applied, but the lineup itself is edited directly
 * in the shared KVTCardManager::m_listFMT, so leaving without applying has to put it back. The
 * selected and the target card are held in KVTPanelSquad's static references, which the click,
 * swap and move methods fill and clear. OnClickApply carries the substitutions into the player
 * models, has ChangePersonalTactics pass the tactics to the live match, and makes the working copy
 * the new applied state. OnClickSave does the same and also sends the squad to the server.
 */
#include "live/KVTCtrlPopupLiveSquad.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "club/KVTPanelSquad.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/UI.h"
#include "live/KVTLiveFields.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"

namespace text = engine::text;
using P = eKVTMSGPlayer;

namespace {

// Looks the text up by key and shows it. Without either manager the message is dropped silently;
// the version below does the same by number.
void Toast(const std::u16string& key) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(key));
}
void Toast(int number) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActiveMessage(dm->GetClientMessage(number));
}

// The index is a place in the club's player list, not a slot or a player id. A bad index and an
// empty entry both give null.
const CPlayer* CardAt(int index) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club || index < 0) return nullptr;
  const auto& list = club->m_cMyPlayerList.cPlayer;
  return static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

// A missing card gets a number one above kNoSlot, which the range checks in this code reject as no
// place at all.
int Slot(const KVTCtrlCard* card) { return card ? static_cast<int>(card->GetFormation()) : KVTCtrlPopupLiveSquad::kNoSlot + 1; }
bool Keeper(const KVTCtrlCard* card) { return card && card->GetPosition() == eKVTPosition::GK; }

// Tick asks this in each frame, so the manager is fetched only when an instance exists.
bool DetailShown() {
  const KVTCtrlManager* cm = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr;
  return cm && cm->IsShown(eCtrl::PopupDetail);
}

}  // namespace

void sTempTactics::CopyTo(const sTempTactics& temp, bool bUseFMT) {
  // The target is emptied first, so temp must be a different object.
  Initialize();
  m_iStrategyAttack = temp.m_iStrategyAttack;
  m_iStrategyDefense = temp.m_iStrategyDefense;
  m_iChangeCount = temp.m_iChangeCount;
  // Moves and swaps change the shared lineup and not the copy in temp. Applying therefore passes
  // true to take the lineup as it now stands, while opening passes false to start from the stored
  // one.
  m_listFMT = bUseFMT ? KVTCardManager::m_listFMT : temp.m_listFMT;
  // The ids of substituted players carry over to later openings, which keeps them barred from a
  // second change. m_mSwapIndex is not copied, as its pairs belong to a single apply.
  m_listChagnedID = temp.m_listChagnedID;
  m_listIncomingID = temp.m_listIncomingID;
  m_RoleID = temp.m_RoleID;
}

// True for a player who has gone off as well as for one who has come on; either may take part in
// one substitution only.
bool sTempTactics::IsChanged(int32_t id) const {
  return std::find(m_listChagnedID.begin(), m_listChagnedID.end(), id) != m_listChagnedID.end() ||
         std::find(m_listIncomingID.begin(), m_listIncomingID.end(), id) != m_listIncomingID.end();
}

// Turns a player index into his slot in the shared lineup. An index outside it gives a value above
// kNoSlot, which callers skip.
int KVTCtrlPopupLiveSquad::SlotOf(int index) {
  const auto& fmt = KVTCardManager::m_listFMT;
  return index >= 0 && static_cast<size_t>(index) < fmt.size() ? fmt[static_cast<size_t>(index)] : kNoSlot + 1;
}
int32_t KVTCtrlPopupLiveSquad::IdOf(int index) {
  const CPlayer* card = CardAt(index);
  return card ? card->GetInt(P::ID) : 0;
}
// Position 0 marks a goalkeeper. An index without a card is not one.
bool KVTCtrlPopupLiveSquad::IsKeeper(int index) {
  const CPlayer* card = CardAt(index);
  return card && card->GetInt(P::Position) == 0;
}

KVTCtrlPopupLiveSquad::KVTCtrlPopupLiveSquad() {
  // The live screen's squad button opens and closes the popup by name.
  Handle("SetPopup", &KVTCtrlPopupLiveSquad::SetPopup);
  Handle("OnClickExit", &KVTCtrlPopupLiveSquad::OnClickExit);
  Handle("OnClickCard", &KVTCtrlPopupLiveSquad::OnClickCard);
  Handle("OnClickField", &KVTCtrlPopupLiveSquad::OnClickField);
  Handle("OnClickDetailView", &KVTCtrlPopupLiveSquad::OnClickDetailView);
  Handle("OnClickApply", &KVTCtrlPopupLiveSquad::OnClickApply);
  Handle("OnClickSave", &KVTCtrlPopupLiveSquad::OnClickSave);
  Handle("OnUpdatePersonalTactics", &KVTCtrlPopupLiveSquad::OnUpdatePersonalTactics);
}

void KVTCtrlPopupLiveSquad::OnCreate() {
  m_kSrcTactics.Initialize();
  m_kDestTactics.Initialize();
}

void KVTCtrlPopupLiveSquad::Tick() {
  KVTCtrl::Tick();
  // Checked in each frame, so the apply and save buttons give way while the detail popup is open
  // and return once it closes.
  const bool detail = DetailShown();
  for (auto& button : m_btnApplys)
    if (engine::SceneObject* b = button.Get()) b->SetActive(!detail);
}

// The cards are children of the grid root, and the checkbox group there knows which one was tapped
// last.
KVTCheckbox* KVTCtrlPopupLiveSquad::GetCardGroup() {
  KVTCtrlField* field = m_ctrlField.Get();
  engine::SceneObject* root = field ? field->GetGridRoot() : nullptr;
  return root ? root->GetComponent<KVTCheckbox>() : nullptr;
}

KVTCtrlCard* KVTCtrlPopupLiveSquad::GetPitchCard(int slot) const {
  const KVTCtrlField* field = m_ctrlField.Get();
  return field ? kvt::live::CardOn(*field, slot) : nullptr;
}

bool KVTCtrlPopupLiveSquad::IsPitchCard(const KVTCtrlCard* card) const {
  const KVTCtrlField* field = m_ctrlField.Get();
  // The field holds the bench as well, so a substitute's card also counts here.
  return card && field && card->sceneObject()->IsChildOf(field->sceneObject());
}

void KVTCtrlPopupLiveSquad::SetPopup() {
  sceneObject()->SetActive(true);
  // The match's tactics, roles and lineup are read when no copy has been taken yet. Later openings
  // start from what was last applied, including the substitutions used up so far.
  if (!m_bCopyTempSquad) {
    m_kSrcTactics.Initialize();
    const KVT_TACTICS& mine = KVTLiveTeam::m_pkTeamData[0].kTactics;
    m_kSrcTactics.m_iStrategyAttack = mine.iAttackStyle;
    m_kSrcTactics.m_iStrategyDefense = mine.iDefenseStyle;
    if (const KVTLiveManager* live = KVTLiveManager::inst()) m_kSrcTactics.m_RoleID = live->m_cLiveInfo.m_MyRoleID;
    m_kSrcTactics.m_listFMT = KVTCardManager::m_listFMT;
    m_bCopyTempSquad = true;
  }
  m_kDestTactics.Initialize();
  m_kDestTactics.CopyTo(m_kSrcTactics, false);
  // Called rather than assigned, so that the toggles follow the copied value.
  OnClickStrategyAttack(m_kDestTactics.m_iStrategyAttack);
  OnClickStrategyDefense(m_kDestTactics.m_iStrategyDefense);
  // The references are shared with the squad panel and may still point to cards from elsewhere.
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_srcPlayer);
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_destPlayer);
  FillPitch();
  // FillPitch marks the cards with the club's roles. This replaces them with the roles of the
  // working copy, which substitutions may have changed, and it needs the cards to be in place.
  UpdateRollPosition();
  ShowCount();
}

void KVTCtrlPopupLiveSquad::FillPitch() {
  KVTCtrlField* field = m_ctrlField.Get();
  KVTCardManager* manager = KVTCardManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!field || !manager || !club) return;
  field->DeleteAllItem();
  for (int index : KVTCardManager::m_listSorted) {
    const int slot = SlotOf(index);
    // Players outside the squad have no slot to stand on and get no card.
    if (slot > kNoSlot || slot < 0 || slot >= kSlots) continue;
    KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::Slot, field->GetGridRoot());
    if (!card) continue;
    field->Attach(card->sceneObject(), slot);
    // The card's tap is redirected to this popup's own handler.
    if (auto* msg = card->sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) msg->functionName = "OnClickCard";
    card->SetRollPosition(club->GetPlayerRollPosByIndex(index));
    card->SetPlayerData(eDisplayCardType::Slot, index, sceneObject(), field);
    // Marks players who have already gone off; those who came on get no mark from this list.
    card->SetChanged(std::ranges::count(m_kDestTactics.m_listChagnedID, card->GetID()) > 0);
  }
  if (engine::ui::CellGrid* grid = field->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupLiveSquad::ShowCount() {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (m_lblChangeCount)
    m_lblChangeCount->text = text::Format(dm ? dm->GetString(u"live", u"swapCount") : std::u16string{u"{0}"},
                                          m_kDestTactics.m_iChangeCount);
}

void KVTCtrlPopupLiveSquad::OnClickExit() {
  // Undoes moves and swaps that were not applied. After an apply the stored lineup equals the
  // current one, so this changes nothing.
  if (m_bCopyTempSquad) KVTCardManager::m_listFMT = m_kSrcTactics.m_listFMT;
  FocusClear();
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_srcPlayer);
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_destPlayer);
  KVTCardManager::m_bChangedLineup = false;
  sceneObject()->SetActive(false);
}

void KVTCtrlPopupLiveSquad::OnClickStrategyAttack(int idx) {
  m_kDestTactics.m_iStrategyAttack = idx;
  // Exactly one toggle is on for 0 to 4; any other value turns all five off. The defence method
  // works in the same way.
  for (int k = 0; k < 5; ++k) m_toogleAttack[static_cast<size_t>(k)] = k == idx;
}

void KVTCtrlPopupLiveSquad::OnClickStrategyDefense(int idx) {
  m_kDestTactics.m_iStrategyDefense = idx;
  for (int k = 0; k < 5; ++k) m_toogleDefense[static_cast<size_t>(k)] = k == idx;
}

// The place in the role list is the role itself. A player holding several roles is reported with
// the first of them.
eKVTRollPos KVTCtrlPopupLiveSquad::GetRollPos(int32_t playerID) const {
  for (size_t r = 0; r < m_kDestTactics.m_RoleID.size(); ++r)
    if (m_kDestTactics.m_RoleID[r] == playerID) return static_cast<eKVTRollPos>(r);
  return eKVTRollPos::None;
}

void KVTCtrlPopupLiveSquad::UpdateRollPosition() {
  KVTCtrlField* field = m_ctrlField.Get();
  if (!field) return;
  for (int slot = 0; slot < kSlots; ++slot)
    if (KVTCtrlCard* card = GetPitchCard(slot)) {
      // The role is set before the card's data is set again, in the same order as in FillPitch.
      card->SetRollPosition(GetRollPos(card->GetID()));
      card->SetPlayerData(eDisplayCardType::Slot, card->GetIndex(), sceneObject(), field);
    }
}

// ---------------------------------------------------------------- focus and clicks

void KVTCtrlPopupLiveSquad::FocusClear() {
  if (KVTCtrlField* field = m_ctrlField.Get())
    for (int slot = 0; slot < kSlots; ++slot)
      if (KVTCtrlFieldItem* item = field->GetFieldItem(slot)) item->SetEnable(false, false);
}

// Lights up the slots that the selected card may go to. It starts from a cleared field, so without
// a selection nothing stays lit.
void KVTCtrlPopupLiveSquad::FocusEnable() {
  FocusClear();
  KVTCtrlCard* src = KVTPanelSquad::m_srcPlayer.Get();
  KVTCtrlField* field = m_ctrlField.Get();
  if (!src || !field) return;
  const int f = Slot(src);
  const bool gk = Keeper(src);
  for (int s = 0; s < kSlots; ++s) {
    KVTCtrlFieldItem* item = field->GetFieldItem(s);
    if (!item) continue;
    // A goalkeeper may go to slot 0 or the bench, anyone else to slots from 1 up, and nobody to
    // his own slot. So for the goalkeeper in slot 0 just the bench is left.
    const bool candidate = s != f && (gk ? (s == 0 || s >= kBench) : s >= 1);
    if (!candidate) {
      item->SetEnable(false, false);
      if (s == f) item->SetAvailable(src, false);
      continue;
    }
    // An empty slot is offered as a free place. An occupied one is enabled unless the selected
    // card stands in slot 0, where only another goalkeeper may take over.
    const KVTCtrlCard* card = item->GetCard();
    if (!card)
      item->SetAvailable(src, false);
    else
      item->SetEnable(f != 0 || Keeper(card), false);
  }
}

void KVTCtrlPopupLiveSquad::OnClickCard() {
  KVTCheckbox* group = GetCardGroup();
  engine::SceneObject* selected = group ? group->kSelected() : nullptr;
  KVTCtrlCard* card = selected ? selected->GetComponent<KVTCtrlCard>() : nullptr;
  // A second tap on the selected card changes nothing, so the current target and highlights are
  // kept.
  if (!card || card == KVTPanelSquad::m_srcPlayer.Get()) return;
  KVTPanelSquad::SetPlayer(KVTPanelSquad::m_srcPlayer, selected);
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_destPlayer);
  FocusEnable();
  // An open detail popup follows the selection to the new card.
  if (DetailShown()) OnClickDetailView();
}

void KVTCtrlPopupLiveSquad::OnClickField() {
  FocusClear();
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_srcPlayer);
}

void KVTCtrlPopupLiveSquad::OnClickDetailView() {
  KVTCtrlCard* src = KVTPanelSquad::m_srcPlayer.Get();
  if (src && m_showDetail) m_showDetail(src);
}

// ---------------------------------------------------------------- swaps and moves

bool KVTCtrlPopupLiveSquad::IsSwapEnable() {
  const KVTCtrlCard* src = KVTPanelSquad::m_srcPlayer.Get();
  const KVTCtrlCard* dest = KVTPanelSquad::m_destPlayer.Get();
  // A card from outside the field is not judged here; OnSwapCard makes its own check before it
  // changes anything.
  if (!IsPitchCard(src)) return true;
  const int a = Slot(src), b = Slot(dest);
  bool ok = false;
  // Two substitutes always pass. Two goalkeepers pass as well, as do two outfield players. A
  // goalkeeper in slot 0 cannot be exchanged for an outfield player, whichever of them was tapped
  // first, nor can a pitch player be exchanged for a goalkeeper on the bench.
  if (a >= kBench && b >= kBench)
    ok = true;
  else if (Keeper(src))
    ok = Keeper(dest) || (a != 0 && b == 0);
  else
    ok = !Keeper(dest) || (b != 0 && a >= kBench);
  if (!ok) Toast(u"impossible");
  return ok;
}

void KVTCtrlPopupLiveSquad::OnSwapCard() {
  KVTCheckbox* group = GetCardGroup();
  engine::SceneObject* selected = group ? group->kSelected() : nullptr;
  KVTCtrlCard* hit = selected ? selected->GetComponent<KVTCtrlCard>() : nullptr;
  // The first card chosen becomes the source and a different one the target. Choosing the source
  // again leaves no target, so no exchange follows.
  if (!KVTPanelSquad::m_srcPlayer) {
    KVTPanelSquad::SetPlayer(KVTPanelSquad::m_srcPlayer, selected);
    KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_destPlayer);
  } else if (hit == KVTPanelSquad::m_srcPlayer.Get()) {
    KVTPanelSquad::m_destPlayer.Reset();
  } else {
    KVTPanelSquad::SetPlayer(KVTPanelSquad::m_destPlayer, selected);
  }
  FocusEnable();
  KVTCtrlCard* src = KVTPanelSquad::m_srcPlayer.Get();
  KVTCtrlCard* dest = KVTPanelSquad::m_destPlayer.Get();
  if (!src) return;
  if (dest && IsSwapEnable() && IsPitchCard(src)) {
    const int a = Slot(src), b = Slot(dest);
    // Two players on the pitch just trade places, which costs no substitution.
    if (a < kBench && b < kBench) {
      Exchange(src, dest);
    } else if (m_kDestTactics.m_iChangeCount <= 0) {
      Toast(u"impossible");
    } else if (a >= kBench && b >= kBench) {
      // two substitutes: nothing
    } else if (!m_kDestTactics.IsChanged(src->GetID()) && !m_kDestTactics.IsChanged(dest->GetID())) {
      // The cards may have been tapped in either order, so the one on the bench is taken as the
      // player coming on.
      KVTCtrlCard* incoming = a >= kBench ? src : dest;
      KVTCtrlCard* outgoing = a >= kBench ? dest : src;
      --m_kDestTactics.m_iChangeCount;
      ShowCount();
      // Keyed by the player coming on, with the player going off as the value. OnClickApply reads
      // the pairs that way round.
      m_kDestTactics.m_mSwapIndex[incoming->GetID()] = outgoing->GetID();
      outgoing->SetChanged(true);
      m_kDestTactics.m_listChagnedID.push_back(outgoing->GetID());
      m_kDestTactics.m_listIncomingID.push_back(incoming->GetID());
      Exchange(src, dest);
    }
  }
  // The selection ends here whether or not anything was exchanged.
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_srcPlayer);
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_destPlayer);
  FocusClear();
}

void KVTCtrlPopupLiveSquad::Exchange(KVTCtrlCard* src, KVTCtrlCard* dest) {
  // When the bench is involved, the roles change hands: with s = 7 and d = 12, a role list of 7,
  // 7, 9 becomes 12, 12, 9. Two pitch players keep their own roles.
  if (Slot(src) >= kBench || Slot(dest) >= kBench) {
    const int32_t s = src->GetID(), d = dest->GetID();
    for (int32_t& holder : m_kDestTactics.m_RoleID) {
      // The second test must be an else: otherwise a role just given from s to d would be handed
      // straight back.
      if (holder == s)
        holder = d;
      else if (holder == d)
        holder = s;
    }
    UpdateRollPosition();
  }
  src->SwapParent(dest);
  // The tick and the group's selection are cleared too, so that the exchanged card does not still
  // count as chosen.
  if (auto* option = src->sceneObject()->GetComponent<KVTCheckboxOption>()) option->TurnCheckMark(false);
  if (KVTCheckbox* group = GetCardGroup()) group->ClearSelected();
}

void KVTCtrlPopupLiveSquad::OnMoveField() {
  FocusClear();
  KVTCtrlCard* src = KVTPanelSquad::m_srcPlayer.Get();
  KVTCtrlField* field = m_ctrlField.Get();
  if (!src || !field || !IsPitchCard(src)) return;
  // A goalkeeper may be exchanged but not moved to a free slot.
  if (Keeper(src)) {
    Toast(u"impossible");
  } else if (Slot(src) < kBench) {
    // A pitch player moves to an empty pitch slot; the bench changes only by substitutions.
    KVTCheckbox* slots = GetSlotGroup();
    const int slot = slots ? slots->iSelected() : -1;
    KVTCtrlFieldItem* item = slot < kBench ? field->GetFieldItem(slot) : nullptr;
    // Only an empty slot is taken; a place with a card on it needs an exchange instead.
    if (item && !item->GetCard()) {
      src->SetParent(item->m_trmCardPos.Get());
      if (engine::ui::CellGrid* grid = field->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, false);
      // Records the new slot under the player's index. Without this SlotOf would still give the
      // old place when the tactics are sent.
      KVTCardManager::ChagneFMT(src->GetIndex(), slot);
    }
  }
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_srcPlayer);
  KVTPanelSquad::ClearPlayer(KVTPanelSquad::m_destPlayer);
}

// ---------------------------------------------------------------- apply, re-send, save

void KVTCtrlPopupLiveSquad::OnClickApply() {
  // A reference into the match's team data, so the two styles take effect there directly and
  // ChangePersonalTactics finds them.
  KVT_TACTICS& mine = KVTLiveTeam::m_pkTeamData[0].kTactics;
  mine.iAttackStyle = m_kDestTactics.m_iStrategyAttack;
  mine.iDefenseStyle = m_kDestTactics.m_iStrategyDefense;
  if (KVTLiveManager* live = KVTLiveManager::inst()) {
    auto& info = live->m_cLiveInfo;
    for (const auto& [incoming, outgoing] : m_kDestTactics.m_mSwapIndex) {
      int in = -1, out = -1;
      // Both players are looked up among the first kTeamSize models by player id; -1 means not
      // found.
      for (int k = 0; k < KVTLiveTeam::kTeamSize && static_cast<size_t>(k) < info.allPlayerModel.size(); ++k) {
        const KVTLivePlayer* model = info.allPlayerModel[static_cast<size_t>(k)].Get();
        if (!model) continue;
        if (model->m_iPlayerID == incoming) in = k;
        if (model->m_iPlayerID == outgoing) out = k;
      }
      // Both positions must also fit the index list that is swapped below. A pair that fails is
      // skipped and the other substitutions still go through.
      if (in < 0 || out < 0 || static_cast<size_t>(std::max(in, out)) >= info.allPlayerIndex.size()) {
        engine::Log::Warning("Live squad: a substituted player has no model; the substitution is not shown");
        continue;
      }
      KVTLivePlayer* inModel = info.allPlayerModel[static_cast<size_t>(in)].Get();
      KVTLivePlayer* outModel = info.allPlayerModel[static_cast<size_t>(out)].Get();
      // The number in the model and the entry in allPlayerIndex have to change together. If the
      // list held 12 for the player coming on and 3 for the one going off, it ends with 3 and 12,
      // and ChangePersonalTactics then writes the new player's instructions to entry 3.
      std::swap(inModel->m_iIndex, outModel->m_iIndex);
      if (engine::SceneObject* nc = inModel->m_kRootNC.Get()) nc->SetActive(true);
      if (engine::SceneObject* nc = outModel->m_kRootNC.Get()) nc->SetActive(false);
      // The player going off no longer needs his cameras, so both are switched off where present.
      for (engine::Camera* cam : {outModel->m_camFornt.Get(), outModel->m_camBack.Get()})
        if (cam) cam->sceneObject()->SetActive(false);
      std::swap(info.allPlayerIndex[static_cast<size_t>(in)], info.allPlayerIndex[static_cast<size_t>(out)]);
    }
  }
  // Has to follow the swaps above, because it finds each player's engine entry through
  // allPlayerIndex.
  ChangePersonalTactics();
  // Must come before OnClickExit, which puts back the lineup held in m_kSrcTactics and would
  // otherwise undo what was just applied.
  m_kSrcTactics.CopyTo(m_kDestTactics, true);
  if (KVTCtrlManager* cm = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr)
    if (KVTCtrl* detail = cm->GetCtrl(eCtrl::PopupDetail)) detail->sceneObject()->Send("OnClickExit", {}, false);
  Toast(82);
  OnClickExit();
}

void KVTCtrlPopupLiveSquad::ChangePersonalTactics() {
  KVTLiveManager* live = KVTLiveManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!live || !club) return;
  auto& info = live->m_cLiveInfo;
  KVTLiveTeam::STRUCT_TEAM& team = KVTLiveTeam::m_pkTeamData[0];
  // The match names its role holders by licence and not by player id. A role whose holder is not
  // in the squad keeps 0.
  std::array<int32_t, 9> licence{};
  for (size_t i = 0; i < info.listMyPlayer.size() && i < team.krgPlayerList.size(); ++i) {
    if (!info.listMyPlayer[i]) continue;
    // The search does not stop at a match, since one player may hold several roles.
    for (size_t r = 0; r < 9; ++r)
      if (m_kDestTactics.m_RoleID[r] == info.listMyPlayer[i]->GetInt(P::ID)) licence[r] = team.krgPlayerList[i].iLicenseID;
  }
  STRUCT_SET_PIECE& sp = team.kTactics.kSetPiece;
  // The index is the role number that GetRollPos also uses, so this order must stay in line with
  // the role list.
  sp.iCaptain = licence[0];
  sp.iTargeter = licence[1];
  sp.iPlayMaker = licence[2];
  sp.iThrowerLeft = licence[3];
  sp.iThrowerRight = licence[4];
  sp.iFreeKickerLeft = licence[5];
  sp.iFreeKickerRight = licence[6];
  sp.iCornerKickerLeft = licence[7];
  sp.iCornerKickerRight = licence[8];
  const auto& clubList = club->m_cMyPlayerList.cPlayer;
  for (size_t j = 0; j < info.listMyPlayer.size(); ++j) {
    // Compares the list entries themselves, so a card is found when both lists share the same
    // object. Its distance from the start is the player index that SlotOf expects.
    const auto it = std::find(clubList.begin(), clubList.end(), info.listMyPlayer[j]);
    if (it == clubList.end()) continue;
    const int slot = SlotOf(static_cast<int>(it - clubList.begin()));
    if (slot > kNoSlot || slot < 0) continue;
    const KVTLiveTeam::Cell cell = KVTLiveTeam::CellOf(slot);
    // The engine entry and not the squad position j: after a substitution the two differ. Entries
    // outside the team are skipped.
    const int32_t e = j < info.allPlayerIndex.size() ? info.allPlayerIndex[j] : -1;
    if (e < 0 || e >= KVTLiveTeam::kTeamSize) continue;
    STRUCT_PLAYER_INSTRUCTION& ins = team.kTactics.krgPlayer[static_cast<size_t>(e)];
    ins.kPosition = {cell.x, cell.y};
    // The overlap cell has the same x and a y one lower, but not below 0: y = 3 gives 2, and y = 0
    // stays 0.
    ins.kOverlap = {cell.x, cell.y == 0 ? 0 : cell.y - 1};
    team.krgPlayerList[static_cast<size_t>(e)].iFormation = slot;
    // Uses the team's styles, so they must have been set before this method runs.
    KVTLiveTeam::MakePersonalTactics(team.kTactics.iAttackStyle, team.kTactics.iDefenseStyle, *info.listMyPlayer[j],
                                     ins);
    KVTLiveTeam::MakePersonalSetPiece(std::span<int32_t, 6>(ins.byrgPersonalSetPiece), cell.x, cell.y);
  }
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  // The figures of both sides are worked out again from the two squads before the tactics are
  // handed over.
  KVTLiveTeam::MakeStat({&info.listMyPlayer, &opp.listPlayer}, {&club->m_cMyClubInfo, &opp.cClubInfo}, opp.eMatchType,
                        opp.iLevel);
  live->SetTataicsData(0, team.kTactics);
  live->SetTataicsData(1, KVTLiveTeam::m_pkTeamData[1].kTactics);
  // This message belongs to a re-send by OnUpdatePersonalTactics. The flag is lowered afterwards,
  // so a later apply shows just its own message.
  if (bChangePersonalTactics) {
    Toast(81);
    bChangePersonalTactics = false;
  }
}

void KVTCtrlPopupLiveSquad::OnUpdatePersonalTactics() {
  // Raised first, because ChangePersonalTactics reads it at its end to decide on the message.
  bChangePersonalTactics = true;
  ChangePersonalTactics();
}

void KVTCtrlPopupLiveSquad::OnClickSave() {
  // The lineup as it stands on the pitch, in slot order; a card is named by its player id.
  std::vector<int32_t> ids, slots;
  bool named = true;
  for (int slot = 0; slot < kSlots && ids.size() < 18; ++slot) {
    const KVTCtrlCard* card = GetPitchCard(slot);
    if (!card) continue;
    const std::string& name = card->sceneObject()->name();
    int32_t id = 0;
    // The whole name must be a number: "1234" is accepted, while "12a" stops early and an empty
    // name fails at once.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (ec != std::errc{} || end != name.data() + name.size()) {
      engine::Log::Warning("Live squad: the card \"" + name + "\" is named by no player id; the squad is not saved");
      // The loop goes on after a bad name, so each such card in its way is logged, but the squad
      // will not be sent.
      named = false;
      continue;
    }
    ids.push_back(id);
    slots.push_back(slot);
  }
  // The change is applied to the match in either case; a failed check below stops just the saving.
  // The ids and slots have been collected by now, and applying leaves m_kDestTactics as it was for
  // the request.
  OnClickApply();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  // Exactly 18 named cards make a squad. With 17 cards on the field the error message is shown
  // instead.
  if (named && ids.size() == 18) {
    Toast(u"save");
    if (KVTWebServer* ws = KVTWebServer::inst())
      ws->RequestWebServerSaveSquad(ids, slots, m_kDestTactics.m_iStrategyAttack, m_kDestTactics.m_iStrategyDefense,
                                    std::vector<int32_t>(m_kDestTactics.m_RoleID.begin(), m_kDestTactics.m_RoleID.end()));
  } else if (cm) {
    cm->ActiveMessage(u"Error : Invalid Squad...");
  }
  KVTCardManager::bChangedJustProperty = true;
}

KVTCtrl* KVTCtrlPopupLiveSquad::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupLiveSquad>();
  KVTCtrlField* field = kvt::live::BuildCardField(root, "ctrlField", kSlots);
  popup->m_ctrlField = field;
  // A tap on the pitch outside its cards drops the selection.
  engine::SceneObject* pitch = field->sceneObject();
  pitch->AddComponent<engine::ui::HitBox>()->size = {640, 1100, 0};
  // Sends a tap on the given object to the popup on the root, which then drops the selection.
  auto relay = [root](engine::SceneObject* obj) {
    auto* r = obj->AddComponent<engine::ui::ClickRelay>();
    r->target = root;
    r->functionName = "OnClickField";
  };
  relay(pitch);
  // The slots are objects of their own, so each needs its own relay besides the one on the pitch.
  for (int n = 0; n < kSlots; ++n)
    if (KVTCtrlFieldItem* item = field->GetFieldItem(n)) relay(item->sceneObject());
  popup->m_lblChangeCount = kvt::club::MakeLabel(root, "lblChangeCount", 0, 250);
  // Both buttons go into this list so that Tick can hide them together.
  popup->m_btnApplys.push_back(kvt::club::MakeButton(root, root, "btnApply", "OnClickApply", -150, -250));
  popup->m_btnApplys.push_back(kvt::club::MakeButton(root, root, "btnSave", "OnClickSave", 150, -250));
  return popup;
}
