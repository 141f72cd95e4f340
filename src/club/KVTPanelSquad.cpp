/*
 * Runs the squad screen: a card list, a pitch whose slots hold cards, and sub views for tactics
 * and set-piece roles. m_srcPlayer and m_destPlayer carry the selection between taps, and
 * m_curMode tells the pitch (0), tactics (1) and set pieces (2) apart. Lineup changes go through
 * the card manager's formation data, while sub views edit temporary copies that
 * OnClickEditComplete writes back or discards. OnUpdateCard refreshes or rebuilds the cards, and
 * OnClickSaveSquadAll sends the lineup, tactics and roles to the server.
 */
#include "club/KVTPanelSquad.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "club/KVTCardDetailView.h"
#include "club/KVTCardManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "club/KVTCtrlPopupSquadList.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/NamedTween.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTTutorialManager.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;

// Slots up to 25 count as starting places, with 0 reserved for the goalkeeper, and the bench
// begins at 26. A card above 998 is outside the squad and appears in the list alone.
constexpr int kLastStarterSlot = 25;
constexpr int kFirstBenchSlot = 26;
constexpr int kLastSquadSlot = 998;
constexpr int kTrainingCamp = 999;
// Saving demands exactly this many cards on the pitch field, starters and bench together.
constexpr int kSquadSize = 18;
constexpr int kDetailPanelKind = 1;  // the detail popup as the squad screen opens it
constexpr int kMainRoles = 3;  // captain, striker, playmaker follow a swap

KVTDataManager* Data() { return KVTDataManager::inst(); }

std::u16string ClientMessage(std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetClientMessage(key) : std::u16string{};
}

void ToastImpossible() { KVTToast::Show(ClientMessage(u"impossible")); }

bool IsGK(const KVTCtrlCard* card) { return card && card->GetPosition() == eKVTPosition::GK; }
// The card must not be null; unlike IsGK, there is no check here.
int SlotOf(const KVTCtrlCard* card) { return static_cast<int>(card->GetFormation()); }

// Turns a card index into a player ID. A missing card gives 0, which GetRollPos treats as no
// player.
int PlayerIDAt(int cardIdx) {
  const KVTClubManager* club = KVTClubManager::inst();
  const std::shared_ptr<CPlayer> card = club ? club->GetPlayerbyIndex(cardIdx) : nullptr;
  return card ? card->GetInt(eKVTMSGPlayer::ID) : 0;
}

// A colour as six upper-case hexadecimal digits of its 8-bit red, green and blue.
std::u16string Hex(engine::Color c) {
  // Clamps before scaling, so the result stays within 0 to 255, and adds 0.5 to round. A value of
  // 0.5 becomes 128, written as the digits 8 and 0.
  auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  static const char* digits = "0123456789ABCDEF";
  std::u16string out;
  for (int v : {channel(c.r), channel(c.g), channel(c.b)}) {
    out += static_cast<char16_t>(digits[v >> 4]);
    out += static_cast<char16_t>(digits[v & 15]);
  }
  return out;
}

void PlayTween(SceneObject* obj, const char* name) {
  if (obj) engine::ui::NamedTween::PlayEvent(obj, name);
}

void SetShown(SceneObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// Takes a card off its anchor and destroys it now (a destroy asked from inside the card's own
// callback waits for the end of the frame, so it is hidden and detached first).
void DestroyCard(KVTCtrlCard* card) {
  if (!card) return;
  SceneObject* obj = card->sceneObject();
  obj->SetActive(false);
  obj->SetParent(nullptr);
  obj->world().DestroyAtOnce(obj);
}

// Redirects the card's message to the handler the constructor registers under this name. Cards are
// made by the manager or a template, so each place that makes one for this screen calls this.
void AimAtScreen(KVTCtrlCard* card) {
  if (auto* msg = card->sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) msg->functionName = "OnClickCard";
}

}  // namespace

KVTPanelSquad::KVTPanelSquad() {
  // Messages find their handler by this text, so a renamed entry needs the same change at its
  // sender, such as AimAtScreen for "OnClickCard".
  Handle("OnClickCard", &KVTPanelSquad::OnClickCard);
  Handle("OnClickField", &KVTPanelSquad::OnClickField);
  Handle("OnClickDetailView", &KVTPanelSquad::OnClickDetailView);
  Handle("OnClickAutoSquad", &KVTPanelSquad::OnClickAutoSquad);
  Handle("OnClickSquadSelect", &KVTPanelSquad::OnClickSquadSelect);
  Handle("OnSellCurrentPlayer", &KVTPanelSquad::OnSellCurrentPlayer);
  Handle("OnPopupOK", &KVTPanelSquad::OnPopupOK);
  Handle("OnPopupCancel", &KVTPanelSquad::OnPopupCancel);
  Handle("OnClickTactics", &KVTPanelSquad::OnClickTactics);
  Handle("OnClickSetPieces", &KVTPanelSquad::OnClickSetPieces);
  Handle("OnClickStrategyAttack", &KVTPanelSquad::OnClickStrategyAttack);
  Handle("OnClickStrategyDefense", &KVTPanelSquad::OnClickStrategyDefense);
  Handle("OnClickEditComplete", &KVTPanelSquad::OnClickEditCompleteButton);
  Handle("OnClickSaveSquadAll", &KVTPanelSquad::OnClickSaveSquadAll);
}

// ---------------------------------------------------------------------------------------------
// Screen steps

void KVTPanelSquad::OnCreate() {
  KVTPanel::OnCreate();
  SetShown(sceneObject()->FindChild("PlayerList"), true);
  SetShown(sceneObject()->FindChild("subTactics"), false);
  SetShown(sceneObject()->FindChild("subSetPieces"), false);
  SetShown(m_trmAutoSquadNotics.Get(), false);
  SetShown(m_btnMain.Get(), true);
  // The trash place stays hidden until OnClickCard sees a role card chosen in the set-piece view.
  if (KVTCtrlFieldItem* trash = m_ctrlTrash.Get()) trash->sceneObject()->SetActive(false);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) m_ctrlPopupDetail = controls->GetCtrl(eCtrl::PopupDetail);
  SetShown(m_objCardZero.Get(), false);
  // A template that was already set is kept; the manager's slot card is the fallback.
  if (KVTCardManager* manager = KVTCardManager::inst(); manager && !m_simpleCard) m_simpleCard = manager->m_pfCardSlot;
}

void KVTPanelSquad::EnableControl(bool enable) {
  if (!enable) return;
  // Each opening starts from the saved preset, so a preset chosen but not saved is dropped. This
  // must come before MakeTemp, which fills the temporary entry at the index of the edited preset.
  KVTGlobal::m_squadCurEdit = KVTGlobal::m_squadSaved;
  KVTCardManager::MakeFMTFromSquad();
  // Presets count from 0 inside and from 1 on screen: index 0 shows as 1.
  if (engine::ui::TextLabel* label = m_lblCurSet.Get()) label->text = text::Format(u"{0}", KVTGlobal::m_squadCurEdit + 1);
  // The preset list stays out of the way during the basic tour.
  const KVTTutorialManager* tutorial = KVTTutorialManager::inst();
  SetShown(m_btnSquad.Get(), !(tutorial && tutorial->IsProgress(eTutorialStage::Basic)));
  MakeTemp();
  OnSetSort();
  ClearSelections();
  UpdateButtonControls();
  // Type 0 closes any sub view and reloads the temporary tactics and roles from the data manager
  // without writing anything back.
  OnClickEditComplete(0);
  // The ground is put at its right-hand position directly, before the tween of the same direction
  // plays.
  if (SceneObject* ground = sceneObject()->Find("Ground")) {
    if (SceneObject* right = sceneObject()->Find("TweenPosRight"))
      ground->transform().localPosition = right->transform().localPosition;
    PlayTween(ground, "moveRight");
  }
  m_curMode = 0;
}

void KVTPanelSquad::OnSetSort() {
  const KVTDataManager* dm = Data();
  const KVTCardManager* cards = KVTCardManager::inst();
  auto label = [dm](std::u16string_view key) { return dm ? dm->GetString(u"label", key) : std::u16string{}; };
  if (engine::ui::DropDownList* filter = m_popupList[0].Get()) {
    filter->Clear();
    filter->AddItem(label(u"total"));
    const std::pair<eKVTPosition, const char16_t*> positions[] = {
        {eKVTPosition::ST, u"ST"}, {eKVTPosition::MF, u"MF"}, {eKVTPosition::DF, u"DF"}, {eKVTPosition::GK, u"GK"}};
    // The label carries its colour as markup: pure red for ST gives "[FF0000]ST[-]". Without a
    // card manager the colour is white, "[FFFFFF]ST[-]".
    for (const auto& [pos, name] : positions) {
      const engine::Color c = cards ? KVTCardManager::ColorAt(cards->m_PositionColor, static_cast<int>(pos))
                                    : engine::Color::White();
      filter->AddItem(text::Format(u"[{0}]{1}[-]", Hex(c), name));
    }
    filter->SetValue(filter->items.front(), false);
  }
  if (engine::ui::DropDownList* order = m_popupList[1].Get()) {
    order->Clear();
    const std::u16string grade = Hex(cards ? cards->m_GradeExpColor : engine::Color::White());
    const std::u16string level = Hex(cards ? cards->m_LevelExpColor : engine::Color::White());
    // The arguments are label first and colour second, while the text needs the colour first,
    // hence {1} before {0}.
    order->AddItem(text::Format(u"[{1}]{0} ▲[-]", label(u"grade"), grade));
    order->AddItem(text::Format(u"[{1}]{0} ▼[-]", label(u"grade"), grade));
    order->AddItem(text::Format(u"[{1}]{0} ▲[-]", label(u"level"), level));
    order->AddItem(text::Format(u"[{1}]{0} ▼[-]", label(u"level"), level));
    order->SetValue(order->items.front(), false);
  }
  KVTCardManager::InitialSort();
}

KVTCtrlCard* KVTPanelSquad::MakeCard(eDisplayCardType type, SceneObject* parent, int index, KVTCtrl* checkRoot) {
  KVTCardManager* manager = KVTCardManager::inst();
  KVTCtrlCard* card = manager ? manager->MakeCard(type, parent) : nullptr;
  if (!card) return nullptr;
  AimAtScreen(card);
  card->SetPlayerData(type, index, sceneObject(), checkRoot);
  return card;
}

void KVTPanelSquad::OnUpdateCard() {
  KVTCtrlList* list = m_ctrlView.Get();
  KVTCtrlField* field = m_ctrlField.Get();
  KVTCardManager* manager = KVTCardManager::inst();
  if (!list || !field || !manager) return;
  // A copy, so the loops below keep a steady order even if the manager's list is changed while the
  // cards are filled.
  const std::vector<int> sorted = KVTCardManager::m_listSorted;

  // Two ways to update: when just card properties changed, the existing objects are refilled in
  // place and selection and scroll position survive. Otherwise the list and pitch are emptied and
  // built again from the sorted order.
  if (KVTCardManager::bChangedJustProperty) {
    for (int idx : sorted)
      if (KVTCtrlCard* card = GetListCard(PlayerIDAt(idx))) card->SetPlayerData(eDisplayCardType::List, idx, sceneObject(), list);
    // List rows were refilled above, so the source card needs its own refresh only if it stands on
    // the pitch. Its role is set before the data is filled in.
    if (KVTCtrlCard* src = m_srcPlayer.Get(); src && IsPitchCard(src)) {
      src->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(src->GetID(), false)));
      src->SetPlayerData(eDisplayCardType::Slot, src->GetIndex(), sceneObject(), list);
    }
    ArrangeList(true);
    ArrangeFields(true);
    // An open detail popup is filled again, from the card the check group holds as selected if
    // there is one, so it shows the new values.
    if (m_ctrlPopupDetail && m_ctrlPopupDetail->IsShown()) {
      if (KVTCheckbox* group = GetCardGroup())
        if (SceneObject* selected = group->kSelected()) m_srcPlayer = selected->GetComponent<KVTCtrlCard>();
      OnClickDetailView();
    }
  } else {
    list->DeleteAllItem();
    field->DeleteAllItem();
    FocusClear();
    list->BeginAdd();
    for (int idx : sorted) {
      SceneObject* row = list->Adding(manager->m_pfCardList);
      KVTCtrlCard* card = row ? row->GetComponent<KVTCtrlCard>() : nullptr;
      if (!card) continue;
      AimAtScreen(card);
      card->SetPlayerData(eDisplayCardType::List, idx, sceneObject(), list);
      row->SetActive(true);
      // Cards above slot 998 are done here: a visible row and no pitch card.
      const int slot = KVTCardManager::GetCardFormation(idx);
      if (slot > kLastSquadSlot) continue;
      if (slot >= kPitchSlots || slot < 0) {
        Debug::LogError("PanelSquad: card " + std::to_string(card->GetID()) + " stands in slot " +
                        std::to_string(slot) + ", which the pitch does not have; it stays in the list");
        continue;
      }
      // A card on the pitch has two objects: this hidden row and a slot card. The row is kept
      // because OnPopupOK shows it again when the card is replaced.
      row->SetActive(false);
      KVTCtrlCard* slotCard = manager->MakeCard(eDisplayCardType::Slot, field->GetGridRoot());
      if (!slotCard) continue;
      AimAtScreen(slotCard);
      field->Attach(slotCard->sceneObject(), slot);
      slotCard->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(card->GetID(), false)));
      slotCard->SetPlayerData(eDisplayCardType::Slot, idx, sceneObject(), list);
      // The formation list is indexed by card index, not by slot, and may be shorter than the
      // index, so the bound is checked.
      if (static_cast<size_t>(idx) < KVTCardManager::m_listFMT.size()) KVTCardManager::m_listFMT[static_cast<size_t>(idx)] = slot;
    }
    list->EndAdd();
    if (engine::ui::CellGrid* grid = list->m_grid.Get()) {
      // After a sale the list goes back near the sold card instead of to the top. With targetCount
      // 12 and 48 visible rows the position passed is 0.25; the minimum of 1 prevents a division
      // by zero when the list is empty.
      if (bSellCard) {
        const int visible = std::max(1, list->GetVisibleChildCount());
        Kavetor::KVTGridController::ArrangeGrid(grid, 0.0f, static_cast<float>(targetCount) / static_cast<float>(visible), 0.15f);
        bSellCard = false;
      } else {
        Kavetor::KVTGridController::ArrangeGrid(grid, true);
      }
    }
    // StartAutoSquad waits for this flag to fall; clearing it tells the routine that the new cards
    // stand on the pitch.
    m_bActiveAutoSquad = false;
    ArrangeFields(false);
    ShowDetail(false);
  }
  ShowCardZero();
}

void KVTPanelSquad::OnUpdatePanel() {
  m_bInit = false;
  const KVTClubManager* club = KVTClubManager::inst();
  if (engine::ui::TextLabel* count = m_lblCount.Get(); count && club)
    count->text = text::Format(u"{0}/{1}", club->m_cMyPlayerList.cPlayer.size(), club->GetClubPlayerCardMaxCount());
}

void KVTPanelSquad::ShowCardZero() {
  const KVTCtrlList* list = m_ctrlView.Get();
  // The placeholder shows when there is no list or no visible row, which includes a list whose
  // rows are all hidden because their cards are on the pitch.
  SetShown(m_objCardZero.Get(), !list || list->GetVisibleChildCount() == 0);
}

void KVTPanelSquad::ArrangeList(bool keep) {
  // The grid controller's flag asks for a layout from the top, the opposite of keep, so it is
  // negated.
  if (KVTCtrlList* list = m_ctrlView.Get())
    if (engine::ui::CellGrid* grid = list->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, !keep);
}

void KVTPanelSquad::ArrangeFields(bool keep) {
  for (KVTCtrlField* field : {m_ctrlField.Get(), m_ctrlSetPiecesSrcField.Get(), m_ctrlSetPiecesDestField.Get()})
    if (field)
      if (engine::ui::CellGrid* grid = field->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, !keep);
}

// ---------------------------------------------------------------------------------------------
// Selection

void KVTPanelSquad::SetPlayer(engine::Ref<KVTCtrlCard>& selection, SceneObject* obj) {
  // The old card loses its focus mark even when obj carries no card; the selection is then left
  // empty.
  ClearPlayer(selection);
  KVTCtrlCard* card = obj ? obj->GetComponent<KVTCtrlCard>() : nullptr;
  if (!card) return;
  selection = card;
  card->Focus(true);
}

void KVTPanelSquad::ClearPlayer(engine::Ref<KVTCtrlCard>& selection) {
  if (KVTCtrlCard* card = selection.Get()) card->Focus(false);
  selection.Reset();
}

void KVTPanelSquad::ClearSelections() {
  ClearPlayer(m_srcPlayer);
  ClearPlayer(m_destPlayer);
}

KVTCheckbox* KVTPanelSquad::GetCardGroup() {
  KVTCtrlList* list = m_ctrlView.Get();
  SceneObject* root = list ? list->GetGridRoot() : nullptr;
  return root ? root->GetComponent<KVTCheckbox>() : nullptr;
}

KVTCheckbox* KVTPanelSquad::GetSlotGroup() {
  // In the set-piece view the places to choose are the roles, so the group comes from the role
  // field.
  KVTCtrlField* field = m_curMode == 2 ? m_ctrlSetPiecesDestField.Get() : m_ctrlField.Get();
  SceneObject* root = field ? field->GetGridRoot() : nullptr;
  return root ? root->GetComponent<KVTCheckbox>() : nullptr;
}

bool KVTPanelSquad::IsListCard(const KVTCtrlCard* card) const {
  const KVTCtrlList* list = m_ctrlView.Get();
  // Rows sit directly under the grid root, so comparing the parent is enough. Pitch cards hang
  // deeper, inside a slot item, which is why IsPitchCard searches the whole chain of parents.
  return card && list && card->sceneObject()->parent() == list->GetGridRoot();
}

bool KVTPanelSquad::IsPitchCard(const KVTCtrlCard* card) const {
  const KVTCtrlField* field = m_ctrlField.Get();
  return card && field && card->sceneObject()->IsChildOf(field->sceneObject());
}

KVTCtrlCard* KVTPanelSquad::GetPitchCard(int slot) const {
  const KVTCtrlField* field = m_ctrlField.Get();
  const KVTCtrlFieldItem* item = field ? field->GetFieldItem(slot) : nullptr;
  return item ? item->GetCard() : nullptr;
}

KVTCtrlCard* KVTPanelSquad::GetListCard(int playerID) const {
  const KVTCtrlList* list = m_ctrlView.Get();
  // The list is asked by player ID, not by card index; callers holding an index convert it with
  // PlayerIDAt first.
  SceneObject* row = list ? list->GetListItem(playerID) : nullptr;
  return row ? row->GetComponent<KVTCtrlCard>() : nullptr;
}

void KVTPanelSquad::OnClickCard() {
  KVTCheckbox* group = GetCardGroup();
  SceneObject* selected = group ? group->kSelected() : nullptr;
  KVTCtrlCard* card = selected ? selected->GetComponent<KVTCtrlCard>() : nullptr;
  // A repeated message for the card already chosen is ignored, which keeps a chosen destination
  // and the focus marks.
  if (!card || card == m_srcPlayer.Get()) return;
  SetPlayer(m_srcPlayer, selected);
  ClearPlayer(m_destPlayer);
  FocusEnable();
  if (m_ctrlPopupDetail && m_ctrlPopupDetail->IsShown()) OnClickDetailView();
  if (m_curMode == 2)
    if (KVTCtrlFieldItem* trash = m_ctrlTrash.Get()) {
      // Only a card standing in a role can be thrown away, so a card from the source field or the
      // list hides the trash.
      const KVTCtrlField* roles = m_ctrlSetPiecesDestField.Get();
      trash->sceneObject()->SetActive(roles && card->sceneObject()->IsChildOf(roles->sceneObject()));
    }
}

void KVTPanelSquad::OnClickField() {
  FocusClear();
  ClearPlayer(m_srcPlayer);
}

void KVTPanelSquad::FocusClear() {
  if (KVTCtrlField* field = m_ctrlField.Get())
    for (int n = 0; n < kPitchSlots; ++n)
      if (KVTCtrlFieldItem* item = field->GetFieldItem(n)) item->SetEnable(false, false);
  if (m_curMode == 2)
    if (KVTCtrlFieldItem* trash = m_ctrlTrash.Get()) trash->sceneObject()->SetActive(false);
}

// Marks the places where the source card could go. It works from the current selection, so callers
// set or clear m_srcPlayer and m_destPlayer before calling it.
void KVTPanelSquad::FocusEnable() {
  FocusClear();
  KVTCtrlCard* src = m_srcPlayer.Get();
  KVTCtrlField* field = m_ctrlField.Get();
  if (!src || !field) return;
  const bool fromList = IsListCard(src);
  // Two cards of the same player must not stand in one lineup. If the list card's namesake is on
  // the pitch, that one slot is marked and the general rules below are skipped.
  if (!m_destPlayer && fromList) {
    const int same = CheckAlreadyExistsInLineup(src->GetLicense());
    if (same >= 0) {
      // The list card can only replace its namesake.
      if (KVTCtrlFieldItem* item = field->GetFieldItem(same)) item->SetEnable(true, true);
      return;
    }
  }
  const int b = SlotOf(src);
  const bool gk = IsGK(src);
  for (int n = 0; n < kPitchSlots; ++n) {
    KVTCtrlFieldItem* item = field->GetFieldItem(n);
    if (!item) continue;
    // A goalkeeper may go to slot 0 or the bench, anyone else to every slot but 0. A goalkeeper in
    // 0 thus gets the slots from 26 up, and a field player in 7 gets all from 1 except 7.
    const bool target = n != b && ((!gk && n > 0) || (gk && (n == 0 || n >= kFirstBenchSlot)));
    if (!target) {
      item->SetEnable(false, false);
      if (n == b) item->SetAvailable(src, fromList);
      continue;
    }
    // An empty place is offered as available. An occupied one is enabled, but if the source stands
    // in slot 0 the other card must be a goalkeeper, since the swap would put it in goal.
    const KVTCtrlCard* card = item->GetCard();
    if (!card)
      item->SetAvailable(src, fromList);
    else if (b != 0)
      item->SetEnable(true, fromList);
    else
      item->SetEnable(IsGK(card), fromList);
  }
}

// ---------------------------------------------------------------------------------------------
// Placement

int KVTPanelSquad::GetRollPos(int playerID, bool isTemp) const {
  // Unfilled roles also hold 0, so without this check a card with no ID would match the first
  // empty role.
  if (playerID == 0) return static_cast<int>(eKVTRollPos::None);
  const KVTDataManager* dm = Data();
  // A negative preset index is raised to 0 before the cast, as -1 would turn into a huge unsigned
  // number.
  const size_t edit = static_cast<size_t>(std::max(0, KVTGlobal::m_squadCurEdit));
  // The first match wins: a player holding roles 0 and 2 is shown with role 0. isTemp chooses
  // between the unsaved set-piece copy and the data manager's roles.
  for (int r = 0; r < kRoles; ++r) {
    int holder = 0;
    if (isTemp)
      holder = edit < m_tempRoleID.size() ? m_tempRoleID[edit][static_cast<size_t>(r)] : 0;
    else if (dm)
      holder = dm->GetSquadRolls(r);
    if (holder == playerID) return r;
  }
  return static_cast<int>(eKVTRollPos::None);
}

int KVTPanelSquad::CheckAlreadyExistsInLineup(int license) const {
  // Cards whose licenses agree in the last four digits count as the same player: 1230045 and
  // 990045 both leave 45. The result is the first such slot, or -1.
  for (int n = 0; n < kPitchSlots; ++n)
    if (const KVTCtrlCard* card = GetPitchCard(n); card && card->GetLicense() % 10000 == license % 10000) return n;
  return -1;
}

bool KVTPanelSquad::IsSwapEnable() {
  const KVTCtrlCard* src = m_srcPlayer.Get();
  const KVTCtrlCard* dest = m_destPlayer.Get();
  // A missing card passes without a notice; OnSwapCard makes sure it has both before it asks.
  if (!src || !dest) return true;
  const bool srcGK = IsGK(src);
  const bool destGK = IsGK(dest);
  const int s = SlotOf(src);
  const int d = SlotOf(dest);
  bool allowed = true;
  // From the list, a goalkeeper may take the place of a field player on the bench, so 27 is
  // allowed and 9 refused. A field player may replace a goalkeeper anywhere but in slot 0, and two
  // cards of the same kind pass.
  if (IsListCard(src)) {
    if (srcGK && !destGK)
      allowed = d > kLastStarterSlot;  // a goalkeeper replaces only a bench field player
    else if (!srcGK && destGK)
      allowed = d != 0;
  } else if (IsPitchCard(src)) {
    // On the pitch, two bench cards or two of a kind may trade. Mixed pairs must not leave a field
    // player in goal or bring a goalkeeper into the field: a goalkeeper in 0 and a field player in
    // 27 are refused, and so are a field player in 9 and a goalkeeper in 27.
    if (s > kLastStarterSlot && d > kLastStarterSlot)
      allowed = true;
    else if (srcGK == destGK)
      allowed = true;
    else if (srcGK)
      allowed = s != 0 && d == 0;
    else
      allowed = d != 0 && s > kLastStarterSlot;
  }
  if (!allowed) ToastImpossible();
  return allowed;
}

void KVTPanelSquad::ChangeRollPos(KVTCtrlCard* src, KVTCtrlCard* dest) {
  KVTDataManager* dm = Data();
  if (!dm || !src || !dest) return;
  // Slots are read from the cards as they stand, so this has to run before the cards are moved or
  // destroyed.
  const int s = SlotOf(src);
  const int d = SlotOf(dest);
  const int srcID = src->GetID();
  const int destID = dest->GetID();
  // The source comes from outside the squad and takes over the main roles of the card it replaces.
  // Marks are not redrawn here, because the destination card is about to be destroyed; OnPopupOK
  // redraws them later.
  if (s >= kTrainingCamp) {
    for (int r = 0; r < kMainRoles; ++r)
      if (dm->GetSquadRolls(r) == destID) dm->SetSquadRolls(r, srcID);
    return;
  }
  // Both remain in the starting lineup, so each player keeps the roles held.
  if (s <= kLastStarterSlot && d <= kLastStarterSlot) return;
  // With a bench card involved, the main roles change hands. If captain 501 in slot 9 trades with
  // 502 in slot 27, role 0 goes to 502. Each role is read once, so a role just handed over is not
  // handed back.
  for (int r = 0; r < kMainRoles; ++r) {
    const int holder = dm->GetSquadRolls(r);
    if (holder == srcID)
      dm->SetSquadRolls(r, destID);
    else if (holder == destID)
      dm->SetSquadRolls(r, srcID);
  }
  UpdateRollPosition();
}

void KVTPanelSquad::WritePresetSlot(const KVTCtrlCard* card) {
  // The slot is taken from the card itself, so callers move the card first and then record it.
  if (card) KVTCardManager::SetCardFormation(card->GetIndex(), SlotOf(card));
}

void KVTPanelSquad::OnSwapCard() {
  KVTCheckbox* group = GetCardGroup();
  SceneObject* selected = group ? group->kSelected() : nullptr;
  KVTCtrlCard* hit = selected ? selected->GetComponent<KVTCtrlCard>() : nullptr;
  // Decides what the picked card means. With no source it becomes the source; the source picked
  // again drops the destination; another list card becomes the new source. Anything else is the
  // destination.
  if (!m_srcPlayer) {
    SetPlayer(m_srcPlayer, selected);
    ClearPlayer(m_destPlayer);
  } else if (hit == m_srcPlayer.Get()) {
    m_destPlayer.Reset();
  } else if (hit && IsListCard(hit)) {
    SetPlayer(m_srcPlayer, selected);
    ClearPlayer(m_destPlayer);
  } else {
    SetPlayer(m_destPlayer, selected);
  }
  FocusEnable();

  KVTCtrlCard* src = m_srcPlayer.Get();
  KVTCtrlCard* dest = m_destPlayer.Get();
  if (!src || !dest) return;  // a source was chosen; the next drop or swap button names the destination
  if (IsSwapEnable()) {
    if (IsPitchCard(src)) {
      // Roles first, because ChangeRollPos judges by the slots held before the swap. The two slots
      // are recorded after it, when each card stands in its new place.
      ChangeRollPos(src, dest);
      src->SwapParent(dest);
      if (auto* option = src->sceneObject()->GetComponent<KVTCheckboxOption>()) option->TurnCheckMark(false);
      if (group) group->ClearSelected();
      WritePresetSlot(src);
      WritePresetSlot(dest);
    } else {
      // A list card replacing a pitch card asks first; the answer finds both cards by id.
      m_replaceSrcID = src->GetID();
      m_replaceDestID = dest->GetID();
      const KVTDataManager* dm = Data();
      const std::u16string message = dm ? dm->GetPopupMessage(u"replace") : std::u16string{};
      KVTCtrlManager::inst()->ActivePopup(0, sceneObject(), ePopupType::Confirm,
                                          text::Format(message, src->GetName(), dest->GetName()));
      // Leaves both selections in place while the question is open; OnPopupOK or OnPopupCancel
      // clears them.
      return;
    }
  }
  ClearSelections();
  FocusClear();
  UpdateButtonControls();
}

void KVTPanelSquad::OnPopupOK(int handle) {
  // Handle 0 is the one OnSwapCard opened its question with; answers to other popups are not
  // handled here.
  if (handle != 0) return;
  KVTCtrlCard* src = GetListCard(m_replaceSrcID);
  KVTCtrlCard* dest = nullptr;
  for (int n = 0; n < kPitchSlots && !dest; ++n)
    if (KVTCtrlCard* card = GetPitchCard(n); card && card->GetID() == m_replaceDestID) dest = card;
  // The ids are used up by this answer, so a later one cannot repeat the replacement.
  m_replaceSrcID = m_replaceDestID = 0;
  KVTCtrlField* field = m_ctrlField.Get();
  KVTCardManager* manager = KVTCardManager::inst();
  if (!src || !dest || !field || !manager || !IsListCard(src) || SlotOf(src) <= kLastSquadSlot) {
    // The cards were rebuilt while the question was open and the lineup changed under it.
    Debug::Log("PanelSquad: the replacement no longer matches the cards shown; nothing is replaced");
    ClearSelections();
    FocusClear();
    UpdateButtonControls();
    return;
  }
  // Needs both cards alive and in their old slots, so it comes before the destination card is
  // destroyed.
  ChangeRollPos(src, dest);
  src->sceneObject()->SetActive(false);
  // Anchor, ID and index are taken now because the card object is gone after DestroyCard. The
  // selection lets go of it first for the same reason.
  SceneObject* anchor = dest->sceneObject()->parent();
  const int destID = dest->GetID();
  const int destIdx = dest->GetIndex();
  const int srcIdx = src->GetIndex();
  if (m_destPlayer.Get() == dest) m_destPlayer.Reset();
  DestroyCard(dest);

  // The list row itself does not move: a new slot card is made for the same index and hung on the
  // anchor the old card left.
  if (KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::Slot, field->GetGridRoot())) {
    AimAtScreen(card);
    card->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(src->GetID(), false)));
    card->SetPlayerData(eDisplayCardType::Slot, srcIdx, sceneObject(), m_ctrlView.Get());
    card->SetParent(anchor);
  }
  // The replaced player is back outside the lineup, so the row hidden during the rebuild becomes
  // visible again.
  if (KVTCtrlCard* back = GetListCard(destID)) back->sceneObject()->SetActive(true);
  ArrangeList(true);

  // Both slots are read before either is written; otherwise the second write would use a value
  // already replaced. With the source at 999 and the destination at 9, the source ends at 9 and
  // the destination at 999.
  const int srcSlot = KVTCardManager::GetCardFormation(srcIdx);
  const int destSlot = KVTCardManager::GetCardFormation(destIdx);
  KVTCardManager::SwapFMT(srcIdx, destIdx);
  KVTCardManager::SetCardFormation(srcIdx, destSlot);
  KVTCardManager::SetCardFormation(destIdx, srcSlot);
  UpdateRollPosition();
  ClearSelections();
  FocusClear();
  UpdateButtonControls();
}

void KVTPanelSquad::OnPopupCancel(int handle) {
  if (handle != 0) return;
  m_replaceSrcID = m_replaceDestID = 0;
  ClearSelections();
}

void KVTPanelSquad::OnClickSwap() {
  KVTCtrlCard* src = m_srcPlayer.Get();
  // Works from a list card only; with a pitch card as source the call does nothing.
  if (!src || !IsListCard(src)) return;
  if (SlotOf(src) == kTrainingCamp) {
    KVTToast::Show(ClientMessage(u"onlyReserve"));
    return;
  }
  KVTCheckbox* group = GetCardGroup();
  SceneObject* selected = group ? group->kSelected() : nullptr;
  // The check group must have moved on to another card, which then serves as the pick in
  // OnSwapCard.
  if (selected && selected->GetComponent<KVTCtrlCard>() != src) OnSwapCard();
}

// Moves a starter to an empty starting place without a swap. Goalkeepers are refused with a
// notice, and a bench card merely loses its selection.
void KVTPanelSquad::OnMoveField() {
  FocusClear();
  KVTCtrlCard* src = m_srcPlayer.Get();
  KVTCtrlField* field = m_ctrlField.Get();
  if (!src || !field || !IsPitchCard(src)) return;
  if (IsGK(src)) {
    ToastImpossible();
  } else if (SlotOf(src) <= kLastStarterSlot) {
    KVTCheckbox* slots = GetSlotGroup();
    const int slot = slots ? slots->iSelected() : -1;
    KVTCtrlFieldItem* item = field->GetFieldItem(slot);
    // An occupied place is left alone here; trading two cards is the work of OnSwapCard. No
    // selected place gives index -1.
    if (item && !item->GetCard()) {
      field->Attach(src->sceneObject(), slot);
      ArrangeFields(true);
      ArrangeList(true);
      // The formation list gets the new slot directly, while WritePresetSlot reads it from the
      // card, which is why the card is attached first.
      KVTCardManager::ChagneFMT(src->GetIndex(), slot);
      WritePresetSlot(src);
    }
  }
  ClearSelections();
  UpdateButtonControls();
}

// ---------------------------------------------------------------------------------------------
// Automatic squad, detail view, sale

void KVTPanelSquad::OnClickAutoSquad() {
  ShowDetail(false);
  StartRoutine(StartAutoSquad(), "StartAutoSquad");
}

// Runs over several frames: shows the notice, asks for the new lineup after one second, waits
// until OnUpdateCard has rebuilt the cards, then hands the roles out again.
engine::Routine KVTPanelSquad::StartAutoSquad() {
  float elapsed = 0;
  SetShown(m_trmAutoSquadNotics.Get(), true);
  m_bActiveAutoSquad = true;
  std::vector<eKVTRollPos> roles;
  bool done = false;
  while (m_bActiveAutoSquad) {
    elapsed += world().time().deltaTime;
    if (!done && elapsed >= 1.0f) {
      done = true;
      // Roles are noted before the lineup changes. Cards without a role are noted too, so that the
      // position in the list matches the order of occupied slots.
      for (int n = 0; n < kPitchSlots; ++n)
        if (const KVTCtrlCard* card = GetPitchCard(n)) roles.push_back(card->GetRollPosition());
      // The new lineup needs the full rebuild of the cards, not the in-place refresh.
      KVTCardManager::bChangedJustProperty = false;
      KVTCardManager::AutoSquad();
    } else if (done && elapsed >= 1.0f + kAutoSquadWait) {
      Debug::Log("PanelSquad: the automatic squad saw no rebuild of the cards; its notice closes");
      m_bActiveAutoSquad = false;
      break;
    }
    // Gives the frame back; OnUpdateCard needs to run in between to clear the flag this loop
    // tests.
    co_await engine::WaitFrame{};
  }
  // Roles stay with the places in slot order.
  KVTDataManager* dm = Data();
  // Counts cards, not slots. If slots 0, 5 and 9 were filled before and 0, 6 and 9 are now, the
  // card in 6 gets the role of the one that stood in 5.
  size_t k = 0;
  for (int n = 0; n < kPitchSlots; ++n) {
    KVTCtrlCard* card = GetPitchCard(n);
    if (!card) continue;
    if (k < roles.size() && roles[k] != eKVTRollPos::None && dm) dm->SetSquadRolls(static_cast<int>(roles[k]), card->GetID());
    ++k;
  }
  UpdateRollPosition();
  UpdateButtonControls();
  SetShown(m_trmAutoSquadNotics.Get(), false);
  KVTToast::Show(ClientMessage(u"complete"));
}

void KVTPanelSquad::ShowDetail(bool shown) {
  if (KVTCtrl* detail = m_ctrlPopupDetail.Get()) detail->sceneObject()->SetActive(shown);
}

void KVTPanelSquad::OnClickDetailView() {
  const KVTCtrlCard* source = m_srcPlayer.Get();
  if (!source) return;
  // A control that is a detail view is given the card to show; any other control is simply
  // activated.
  if (auto* view = dynamic_cast<KVTCardDetailView*>(m_ctrlPopupDetail.Get()))
    view->SetDetailData(source, kDetailPanelKind);
  else
    ShowDetail(true);
}

void KVTPanelSquad::OnSellCurrentPlayer() {
  if (!m_ctrlPopupDetail || !m_ctrlPopupDetail->IsShown()) return;
  const KVTCtrlCard* shown = m_srcPlayer.Get();
  if (!shown) return;
  const int id = shown->GetID();
  // Remembers the row's position for the scroll after the sale. It stays 0, the top, if no row
  // bears the player's ID as its name.
  targetCount = 0;
  if (const KVTCtrlList* list = m_ctrlView.Get()) {
    const int visible = list->GetVisibleChildCount();
    for (int i = 0; i < visible && i < list->GetChildCount(); ++i)
      if (SceneObject* row = list->GetChild(i); row && row->name() == std::to_string(id)) {
        targetCount = i;
        break;
      }
  }
  // Raised before the request, so it is already set when the next full rebuild reads targetCount;
  // that rebuild lowers it again.
  bSellCard = true;
  KVTWebServer::inst()->RequestWebServerSellPlayerCard(id);
}

void KVTPanelSquad::OnClickSquadSelect(int) {
  if (auto* popup = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupSquadList>(eCtrl::PopupSquadList)) popup->SetDataSquadList();
}

// ---------------------------------------------------------------------------------------------
// Strategy, set pieces, saving

void KVTPanelSquad::MakeTemp() {
  // At least one entry is made, so preset 0 has a place even when the preset count is 0.
  const size_t presets = static_cast<size_t>(std::max(1, KVTGlobal::m_squadAllCnt));
  m_tempTactics.assign(presets, {0, 0});
  m_tempRoleID.assign(presets, {});
  const KVTDataManager* dm = Data();
  // Asked for after the resize above. Just the edited preset is filled from the data manager; the
  // other entries stay 0.
  std::array<int, 2>* tactics = TempTactics();
  std::array<int, kRoles>* roles = TempRoles();
  if (!dm || !tactics || !roles) return;
  for (int i = 0; i < 2; ++i) (*tactics)[static_cast<size_t>(i)] = dm->GetSquadTactics(i);
  for (int r = 0; r < kRoles; ++r) (*roles)[static_cast<size_t>(r)] = dm->GetSquadRolls(r);
}

std::array<int, 2>* KVTPanelSquad::TempTactics() {
  // Gives null for an index without an entry. The pointer leads into the vector, so it must not be
  // kept across MakeTemp, which reassigns the entries.
  const int edit = KVTGlobal::m_squadCurEdit;
  return edit >= 0 && static_cast<size_t>(edit) < m_tempTactics.size() ? &m_tempTactics[static_cast<size_t>(edit)] : nullptr;
}

std::array<int, KVTPanelSquad::kRoles>* KVTPanelSquad::TempRoles() {
  const int edit = KVTGlobal::m_squadCurEdit;
  return edit >= 0 && static_cast<size_t>(edit) < m_tempRoleID.size() ? &m_tempRoleID[static_cast<size_t>(edit)] : nullptr;
}

bool KVTPanelSquad::IsExistCaptain() const {
  const int edit = KVTGlobal::m_squadCurEdit;
  // Role 0 is the captain, and 0 as a player ID means the role is unfilled.
  return edit >= 0 && static_cast<size_t>(edit) < m_tempRoleID.size() && m_tempRoleID[static_cast<size_t>(edit)][0] != 0;
}

void KVTPanelSquad::UpdateButtonControls() {
  if (engine::ui::ImageSwapButton* save = m_btnSave.Get()) save->SetIsEnabled(KVTCardManager::m_bChangedLineup);
  // The first change of the lineup moves the tutorial on once; the step becomes 1, and
  // OnClickSaveSquadAll takes it to 2.
  if (tutorialStep == 0 && KVTCardManager::m_bChangedLineup) {
    if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->AddStep();
    tutorialStep = 1;
  }
}

void KVTPanelSquad::UpdateRollPosition() {
  // Tactics mode has no field of cards to mark. Mode 0 marks the pitch from the data manager's
  // roles, mode 2 the set-piece source field from the temporary ones.
  if (m_curMode == 1) return;
  KVTCtrlField* field = m_curMode == 0 ? m_ctrlField.Get() : m_ctrlSetPiecesSrcField.Get();
  if (!field) return;
  const bool isTemp = m_curMode != 0;
  SceneObject* root = field->GetGridRoot();
  const int slots = root ? static_cast<int>(root->ChildCount()) : 0;
  for (int n = 0; n < slots; ++n) {
    const KVTCtrlFieldItem* item = field->GetFieldItem(n);
    KVTCtrlCard* card = item ? item->GetCard() : nullptr;
    if (!card) continue;
    card->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(card->GetID(), isTemp)));
    // Filled again after the role is set, so the card shows it.
    card->CopyPlayerData(eDisplayCardType::Slot, card->GetIndex());
  }
}

void KVTPanelSquad::PlayViewTweens(bool open, const char* groundScale) {
  ShowDetail(false);
  // The main buttons belong to the pitch view, so they are hidden while a sub view is open and
  // return when it closes.
  SetShown(m_btnMain.Get(), !open);
  if (SceneObject* ground = sceneObject()->Find("Ground")) {
    PlayTween(ground, open ? "moveCenter" : "moveRight");
    PlayTween(ground, groundScale);
  }
  const char* slide = open ? "srcTo" : "destTo";
  if (KVTCtrlField* field = m_ctrlField.Get()) PlayTween(field->sceneObject(), slide);
  if (KVTCtrlList* list = m_ctrlView.Get()) PlayTween(list->sceneObject()->parent(), slide);
}

void KVTPanelSquad::OnClickTactics() {
  PlayViewTweens(true, "scaleDown");
  SetShown(sceneObject()->FindChild("subTactics"), true);
  SetShown(sceneObject()->FindChild("subSetPieces"), false);
  if (const std::array<int, 2>* tactics = TempTactics()) {
    // Works on a copy, because the two calls below write into the same temporary entry.
    const std::array<int, 2> shown = *tactics;
    OnClickStrategyAttack(shown[0]);
    OnClickStrategyDefense(shown[1]);
  }
  m_curMode = 1;
}

void KVTPanelSquad::ChooseStrategy(size_t element, std::vector<engine::Ref<engine::ui::ToggleSwitch>>& toggles,
                                   std::vector<engine::Ref<SceneObject>>& arrows, int idx) {
  std::array<int, 2>* tactics = TempTactics();
  if (!tactics) return;
  // Only a different choice marks the lineup as changed, so opening the tactics view with its
  // stored values does not enable saving.
  if (idx != (*tactics)[element]) KVTCardManager::m_bChangedLineup = true;
  (*tactics)[element] = idx;
  // The arrows set the length of the loop, and the toggle list may be shorter. The chosen index
  // turns its arrow and toggle on and the rest off.
  for (size_t i = 0; i < arrows.size(); ++i) {
    const bool on = static_cast<int>(i) == idx;
    if (i < toggles.size())
      if (engine::ui::ToggleSwitch* toggle = toggles[i].Get()) toggle->Set(on, false);
    SetShown(arrows[i].Get(), on);
  }
  UpdateButtonControls();
}

void KVTPanelSquad::OnClickStrategyAttack(int idx) { ChooseStrategy(0, m_toogleAttack, m_trmTacticsArrowsOffen, idx); }

void KVTPanelSquad::OnClickStrategyDefense(int idx) { ChooseStrategy(1, m_toogleDefense, m_trmTacticsArrowsDefen, idx); }

// Puts a copy of a player's card on a role place. Without that place or a card template it gives
// null and makes nothing.
KVTCtrlCard* KVTPanelSquad::MakeRoleCard(int index, int role) {
  KVTCtrlField* roles = m_ctrlSetPiecesDestField.Get();
  const KVTCtrlFieldItem* item = roles ? roles->GetFieldItem(role) : nullptr;
  if (!item || !m_simpleCard) return nullptr;
  SceneObject* obj = m_simpleCard(roles->GetGridRoot());
  KVTCtrlCard* card = obj ? obj->GetComponent<KVTCtrlCard>() : nullptr;
  if (!card) return nullptr;
  AimAtScreen(card);
  card->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(PlayerIDAt(index), true)));
  card->SetPlayerData(eDisplayCardType::Slot, index, sceneObject(), m_ctrlView.Get());
  card->SetParent(item->m_trmCardPos.Get());
  return card;
}

void KVTPanelSquad::OnClickSetPieces() {
  const KVTDataManager* dm = Data();
  std::array<int, kRoles>* temp = TempRoles();
  // Swaps on the pitch write roles straight to the data manager, so the temporary copy is
  // refreshed before it is edited.
  if (temp && dm)
    for (int r = 0; r < kRoles; ++r) (*temp)[static_cast<size_t>(r)] = dm->GetSquadRolls(r);
  PlayViewTweens(true, "scaleUp");
  SetShown(sceneObject()->FindChild("subTactics"), false);
  SetShown(sceneObject()->FindChild("subSetPieces"), true);
  KVTCtrlField* src = m_ctrlSetPiecesSrcField.Get();
  KVTCtrlField* roles = m_ctrlSetPiecesDestField.Get();
  KVTCardManager* manager = KVTCardManager::inst();
  if (src) src->DeleteAllItem();
  if (roles) roles->DeleteAllItem();
  if (src && manager) {
    for (int idx : KVTCardManager::m_listSorted) {
      const int id = PlayerIDAt(idx);
      const int slot = KVTCardManager::GetCardFormation(idx);
      // The view offers starters, slots 0 to 25; a role holder outside them gets no role card.
      if (slot < 0 || slot > kLastStarterSlot) continue;
      if (KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::Slot, src->GetGridRoot())) {
        AimAtScreen(card);
        src->Attach(card->sceneObject(), slot);
        card->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(id, true)));
        card->SetPlayerData(eDisplayCardType::Slot, idx, sceneObject(), m_ctrlView.Get());
      }
      // One player may hold several roles and then gets a card on each. The test for 0 keeps a
      // missing card from matching unfilled roles.
      if (temp)
        for (int r = 0; r < kRoles; ++r)
          if ((*temp)[static_cast<size_t>(r)] == id && id != 0) MakeRoleCard(idx, r);
    }
  }
  ArrangeFields(false);
  m_curMode = 2;
}

void KVTPanelSquad::OnMoveSetPiecesField() {
  KVTCtrlField* srcField = m_ctrlSetPiecesSrcField.Get();
  KVTCtrlField* roles = m_ctrlSetPiecesDestField.Get();
  if (!srcField || !roles) return;
  KVTCheckbox* roleGroup = roles->GetGridRoot() ? roles->GetGridRoot()->GetComponent<KVTCheckbox>() : nullptr;
  SceneObject* target = roleGroup ? roleGroup->kSelected() : nullptr;
  FocusClear();
  KVTCtrlCard* src = m_srcPlayer.Get();
  // An item sits two levels below its field, under the grid root, so the grandparent is compared.
  auto inside = [](SceneObject* obj, const KVTCtrlField* field) {
    return obj && obj->parent() && obj->parent()->parent() == field->sceneObject();
  };
  const bool srcIsRoleCard = src && src->sceneObject()->IsChildOf(roles->sceneObject());
  if (!src || !target || inside(target, srcField)) {
    const KVTCtrlFieldItem* trash = m_ctrlTrash.Get();
    // Dropped on the trash, which is recognised by its object name, a role card is removed and its
    // role becomes empty. With no target, or another one in the source field, nothing is moved.
    if (srcIsRoleCard && target && trash && target->name() == trash->sceneObject()->name()) {
      m_srcPlayer.Reset();
      DestroyCard(src);
      KVTCardManager::m_bChangedLineup = true;
    }
    if (roleGroup) roleGroup->kSelected(nullptr);
  } else {
    // Taken before the standing card is destroyed, as that may be the source itself.
    const int idx = src->GetIndex();
    if (KVTCtrlFieldItem* item = target->GetComponent<KVTCtrlFieldItem>()) {
      if (KVTCtrlCard* standing = item->GetCard()) {
        if (standing == src) m_srcPlayer.Reset();
        DestroyCard(standing);
      }
      // A new card is made for the role and the source field's card stays where it is, so the same
      // player can be dropped on further roles.
      if (inside(target, roles)) {
        KVTCtrlCard* card = m_simpleCard ? m_simpleCard(roles->GetGridRoot())->GetComponent<KVTCtrlCard>() : nullptr;
        if (card) {
          AimAtScreen(card);
          card->SetRollPosition(static_cast<eKVTRollPos>(GetRollPos(PlayerIDAt(idx), true)));
          card->SetPlayerData(eDisplayCardType::Slot, idx, sceneObject(), m_ctrlView.Get());
          card->SetParent(item->m_trmCardPos.Get());
        }
      }
    }
  }
  // The roles are read back from the cards now standing on the places, and an empty place gives 0.
  // This comes after all moves and before the marks are redrawn from the same data.
  if (std::array<int, kRoles>* temp = TempRoles())
    for (int r = 0; r < kRoles; ++r) {
      const KVTCtrlFieldItem* item = roles->GetFieldItem(r);
      const KVTCtrlCard* card = item ? item->GetCard() : nullptr;
      (*temp)[static_cast<size_t>(r)] = card ? card->GetID() : 0;
    }
  UpdateRollPosition();
  ClearSelections();
  if (roleGroup) roleGroup->kSelected(nullptr);
  if (KVTCheckbox* cards = GetCardGroup()) cards->kSelected(nullptr);
  ArrangeFields(true);
  KVTCardManager::m_bChangedLineup = true;
  if (KVTCtrlFieldItem* trash = m_ctrlTrash.Get()) trash->sceneObject()->SetActive(false);
  UpdateButtonControls();
}

bool KVTPanelSquad::OnClickEditComplete(int type) {
  PlayViewTweens(false, "scaleDown");
  SetShown(sceneObject()->FindChild("subTactics"), false);
  SetShown(sceneObject()->FindChild("subSetPieces"), false);
  UpdateButtonControls();
  bool result = false;
  KVTDataManager* dm = Data();
  // A type other than 0 writes the temporary tactics and roles to the data manager; 0 goes the
  // other way and discards the edit.
  if (type != 0) {
    const std::array<int, 2>* tactics = TempTactics();
    const std::array<int, kRoles>* roles = TempRoles();
    if (dm && tactics && roles) {
      for (int i = 0; i < 2; ++i) dm->SetSquadTactics(i, (*tactics)[static_cast<size_t>(i)]);
      for (int r = 0; r < kRoles; ++r) dm->SetSquadRolls(r, (*roles)[static_cast<size_t>(r)]);
      // The values are already stored at this point; an unfilled role 0, 1 or 2 brings a notice
      // but does not undo them.
      if (dm->GetSquadRolls(0) == 0 || dm->GetSquadRolls(1) == 0 || dm->GetSquadRolls(2) == 0)
        KVTToast::Show(text::Format(u"({0})", dm->GetClientMessage(52)));
    }
  } else {
    std::array<int, 2>* tactics = TempTactics();
    std::array<int, kRoles>* roles = TempRoles();
    if (dm && tactics && roles) {
      for (int i = 0; i < 2; ++i) (*tactics)[static_cast<size_t>(i)] = dm->GetSquadTactics(i);
      for (int r = 0; r < kRoles; ++r) (*roles)[static_cast<size_t>(r)] = dm->GetSquadRolls(r);
    }
    // True if no sub view was open, so this has to be read before the mode is reset below.
    result = m_curMode == 0;
  }
  m_curMode = 0;
  // Follows the reset to mode 0, so the marks go to the pitch cards and come from the data
  // manager's roles.
  UpdateRollPosition();
  return result;
}

void KVTPanelSquad::OnClickSaveSquadAll() {
  std::vector<int32_t> ids;
  std::vector<int32_t> slots;
  for (int n = 0; n < kPitchSlots; ++n) {
    const KVTCtrlCard* card = GetPitchCard(n);
    if (!card) continue;
    const std::string& name = card->sceneObject()->name();
    int32_t id = 0;
    // The player ID is the name of the card object. A name that does not begin with a number
    // leaves the ID at 0.
    std::from_chars(name.data(), name.data() + name.size(), id);
    ids.push_back(id);
    slots.push_back(n);
  }
  // Both lists grow together, so one size stands for both: 17 cards are refused, as are 19.
  if (ids.size() != kSquadSize) {
    // Nothing is sent; the edit, its unsaved mark and the save button stay.
    KVTToast::Show(u"Error : Invalid Squad...");
    return;
  }
  KVTDataManager* dm = Data();
  KVTToast::Show(ClientMessage(u"save"));
  if (KVTWebServer* server = KVTWebServer::inst()) {
    // The mission is reported only when role 0, the captain, is filled.
    if (dm && dm->GetSquadRolls(0) != 0) server->RequestWebServerMissionTutorialClear(5002);
    std::vector<int32_t> roles;
    for (int r = 0; r < kRoles; ++r) roles.push_back(dm ? dm->GetSquadRolls(r) : 0);
    server->RequestWebServerSaveSquad(ids, slots, dm ? dm->GetSquadTactics(0) : 0, dm ? dm->GetSquadTactics(1) : 0, roles);
  }
  // The lineup on screen is already the saved one, so the next OnUpdateCard refills the cards in
  // place instead of rebuilding them.
  KVTCardManager::bChangedJustProperty = true;
  KVTCardManager::m_bChangedLineup = false;
  UpdateButtonControls();
  ShowDetail(false);
  if (tutorialStep == 1) {
    if (KVTTutorialManager* tutorial = KVTTutorialManager::inst()) tutorial->AddStep();
    tutorialStep = 2;
  }
  // From here on EnableControl reopens the screen with this preset.
  KVTGlobal::m_squadSaved = KVTGlobal::m_squadCurEdit;
  if (dm) dm->SaveSquad();
}

void KVTPanelSquad::OnRenumberSquad() {
  // Preset count and index may both differ now, so the temporary entries are sized and filled
  // anew. The cards are left alone.
  MakeTemp();
  if (engine::ui::TextLabel* label = m_lblCurSet.Get()) label->text = text::Format(u"{0}", KVTGlobal::m_squadCurEdit + 1);
}

void KVTPanelSquad::OnUpdateSquad() {
  MakeTemp();
  KVTCardManager::MakeFMTFromSquad();
  // Sorting returns to all positions, and the filter below is set to the matching "total" entry so
  // that list and label agree.
  KVTCardManager::SetSort1(eCardSortPos::All);
  if (engine::ui::DropDownList* filter = m_popupList[0].Get()) {
    const KVTDataManager* dm = Data();
    filter->SetValue(dm ? dm->GetString(u"label", u"total") : std::u16string{}, false);
  }
  if (engine::ui::TextLabel* label = m_lblCurSet.Get()) label->text = text::Format(u"{0}", KVTGlobal::m_squadCurEdit + 1);
  // Choosing another preset counts as a change in itself: m_squadSaved moves only when the squad
  // is saved, so the save button has to open.
  KVTCardManager::m_bChangedLineup = true;
  UpdateButtonControls();
}
