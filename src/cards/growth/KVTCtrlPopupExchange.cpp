/*
 * Runs the exchange dialog as a view of state held by the server. Clicks only check the balance,
 * adjust buttons and send a request; OnReciveExchange then rebuilds slots, locks, price and
 * countdown from the reply. Tick drives two timers, the wait for a spin's reply and the refresh
 * countdown, and both end by asking for the state again. The target card supplies the grade that
 * decides candidates and prices, so it must be bound before a reply is handled. Confirming clears
 * the slots, announces the card and asks the parent to exit.
 */
#include "cards/growth/KVTCtrlPopupExchange.h"

#include <algorithm>
#include <cmath>

#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupExchangeConfirm.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTCardManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTGridExtention.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;

constexpr int kShortageGP = 101;
constexpr int kShortageSP = 102;
constexpr int kConfirmHandle = 0;
constexpr int kReserve = 1000;
constexpr const char16_t* kDefaultTactics = u"332522345233121321";

const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetString(category, key) : std::u16string{};
}
std::u16string PopupMessage(std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetPopupMessage(key) : std::u16string{};
}
KVTCtrlManager* Controls() { return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr; }
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
void Enable(const engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled) {
  if (engine::ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}
void Show(const engine::Ref<engine::ui::ImageSwapButton>& button, bool shown) {
  if (engine::ui::ImageSwapButton* b = button.Get()) b->sceneObject()->SetActive(shown);
}
// Detaches the card before destroying it, so its slot is already empty when a replacement is made
// in the same call. Null is accepted, which lets callers pass an empty slot's card straight in.
void DestroyCard(KVTCtrlCard* card) {
  if (!card) return;
  SceneObject* obj = card->sceneObject();
  obj->SetActive(false);
  obj->SetParent(nullptr);
  obj->world().DestroyAtOnce(obj);
}

}  // namespace

// These names must match the strings given to the buttons in BuildParts. OnExchange has no button
// there, since it is the step after the spin confirmation. Cancel gets an empty handler because
// there is nothing to undo.
KVTCtrlPopupExchange::KVTCtrlPopupExchange() {
  Handle("OnClickExchange", &KVTCtrlPopupExchange::OnClickExchange);
  Handle("OnExchange", &KVTCtrlPopupExchange::OnExchange);
  Handle("OnClickShuffle", &KVTCtrlPopupExchange::OnClickShuffle);
  Handle("OnClickApply", &KVTCtrlPopupExchange::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupExchange::OnPopupOK);
  SetHandler("OnPopupCancel", [](const engine::CallArg&) {});
}

// Grades start at 1 and table rows at 0: grade 3 with 2 locks reads row 2, column 2. Callers can
// treat 0 as "no price", which is how OnReciveExchange decides whether spinning is possible at
// all.
int KVTCtrlPopupExchange::Price(int grade, int locks) {
  const int row = grade - 1;
  if (row < 0 || row >= static_cast<int>(KVTGlobal::m_exchangeGP.size())) return 0;
  const auto& prices = KVTGlobal::m_exchangeGP[static_cast<size_t>(row)];
  if (locks < 0 || locks >= static_cast<int>(prices.size())) return 0;
  return prices[static_cast<size_t>(locks)];
}

CPlayer KVTCtrlPopupExchange::Candidate(int slot, int baseID, int grade) {
  // The grade sits above the four digits of the base id: base 123 at grade 4 gives 40123.
  // OnClickShuffle takes the same number apart again with % 10000.
  const int license = baseID + 10000 * grade;
  const KVTDataManager* dm = Data();
  const sDataPlayer row = dm ? dm->GetPlayer(license) : sDataPlayer{};
  CPlayer p;
  using C = eKVTMSGPlayer;
  auto set = [&p](C c, int64_t v) { p.SetInt(c, v); };
  // Zeroing all the fields first means those not set below read 0. The ID set next is just the
  // slot number, 0 to 7, so it must not be used as a club player's id.
  for (int c = 0; c < static_cast<int>(C::Num); ++c) p.SetInt(static_cast<C>(c), 0);
  set(C::ID, slot);
  set(C::License, license);
  set(C::CardType, row.iType);
  set(C::Grade, grade);
  // The name is looked up by base id, not by license, so a player keeps one name across grades.
  p.SetText(C::Name, dm ? dm->GetString(u"player", baseID) : std::u16string{});
  set(C::Level, 1);
  set(C::Formation, kReserve);
  p.SetText(C::PrivateTactics, kDefaultTactics);
  set(C::Nation, row.iNation);
  set(C::Height, row.iHeight);
  set(C::Weight, row.iWeight);
  set(C::Position, row.iPosition);
  set(C::Attack, row.iAttack);
  set(C::Defense, row.iDefense);
  set(C::Dribble, row.iDribble);
  set(C::Pass, row.iPass);
  set(C::Strength, row.iStr);
  set(C::Technique, row.iTech);
  set(C::Teamwork, row.iTeam);
  set(C::Goalkeeper, row.iGoalKeeper);
  return p;
}

int KVTCtrlPopupExchange::TargetGrade() const {
  const KVTCtrlCard* card = m_fpCardDetail.Get();
  return card ? card->GetGrade() : 0;
}

// Arms the check for a pending card. The first state reply afterwards uses it up, so later
// replies, such as a countdown refresh, do not replace the target or repeat the message.
void KVTCtrlPopupExchange::OnShow() {
  KVTCtrl::OnShow();
  m_bEnable = true;
}

void KVTCtrlPopupExchange::Tick() {
  KVTCtrl::Tick();
  // A refused or lost spin leaves the buttons disabled: the server's state brings them back.
  if (m_fSpinWait > 0) {
    // Clamping makes the timer land on exactly 0, so the request goes out once; on the next frame
    // the check above skips it.
    m_fSpinWait = std::max(0.0f, m_fSpinWait - world().time().deltaTime);
    if (m_fSpinWait == 0) KVTWebServer::inst()->RequestWebServerExchangeInfo();
  }
  // Zero means no countdown is running. The request at the end is sent once, and the reply starts
  // the next countdown.
  if (coolTime == 0) return;
  coolTime = std::max(0.0f, coolTime - world().time().deltaTime);
  // Fractions are dropped: 125.7 seconds becomes 125 and shows as 02 minutes 05 seconds.
  const int whole = static_cast<int>(coolTime);
  SetText(m_lblCoolTime, text::Format(u"{0:D2}{1} {2:D2}{3}", whole / 60, String(u"time", u"min"), whole % 60,
                                      String(u"time", u"sec")));
  if (coolTime == 0) KVTWebServer::inst()->RequestWebServerExchangeInfo();
}

// Covers both spin buttons and the confirm button; the shuffle button is left as it is.
void KVTCtrlPopupExchange::SetButtons(bool spin, bool confirm) {
  for (auto& b : m_btnExchange) Enable(b, spin);
  Enable(m_btnConfirm, confirm);
}

void KVTCtrlPopupExchange::MakeScreenTarget() { KVTPanelPlayer::SetTargetCard(m_fpCardDetail.Get()); }

// The card is bound before the state is requested, because the reply reads its grade for
// candidates and prices. The spin and confirm buttons stay off until that reply sets them, so a
// click cannot act on the previous target's locks.
void KVTCtrlPopupExchange::SetTargetCard(int targetIdx) {
  if (KVTCtrlCard* card = EnsureDetailCard(m_fpCardDetail, sceneObject(), "Target"))
    card->CopyPlayerData(eDisplayCardType::Detail, targetIdx);
  SetButtons(false, false);
  sceneObject()->SetActive(true);
  KVTWebServer::inst()->RequestWebServerExchangeInfo();
}

// Binds the target from a full player record instead of a list index. Unlike SetTargetCard it
// requests nothing and leaves the buttons alone, so OnReciveExchange can call it in the middle of
// handling a reply.
void KVTCtrlPopupExchange::SetVirtualTargetCard(const CPlayer& player) {
  if (KVTCtrlCard* card = EnsureDetailCard(m_fpCardDetail, sceneObject(), "Target"))
    card->SetPlayerData(eDisplayCardType::Detail, player);
  kvt::shell::CheckNewPlayerBuff();
}

// Slots count from 0 in the code and from 1 in the scene: slot 0 is "Slot1", slot 7 is "Slot8".
SceneObject* KVTCtrlPopupExchange::SlotItem(int slot) const {
  const KVTCtrlField* field = m_ctrlField.Get();
  return field ? field->GetListItem("Slot" + std::to_string(slot + 1)) : nullptr;
}

// The two marks exclude each other in use: enable for the slot just landed on, disable for the
// other locked ones, and both false for an open slot.
void KVTCtrlPopupExchange::SetCover(int slot, bool enable, bool disable) {
  SceneObject* item = SlotItem(slot);
  SceneObject* cover = item ? item->FindChild("Cover") : nullptr;
  if (!cover) return;
  if (SceneObject* s = cover->FindChild("sprEnable")) s->SetActive(enable);
  if (SceneObject* s = cover->FindChild("sprDisable")) s->SetActive(disable);
}

void KVTCtrlPopupExchange::ClearSlots() {
  for (int k = 0; k < kSlots; ++k) {
    SetCover(k, false, false);
    SceneObject* item = SlotItem(k);
    if (auto* fi = item ? item->GetComponent<KVTCtrlFieldItem>() : nullptr) DestroyCard(fi->GetCard());
  }
}

// Rebuilds the whole dialog from one reply. The order matters: the locks are read first, then a
// pending card may replace the target, and only then are the grade, slots, price and buttons
// worked out.
void KVTCtrlPopupExchange::OnReciveExchange(const CExchangeInfo& info) {
  using C = eKVTMSGExchangeInfo;
  m_fSpinWait = 0;
  lockCount = 0;
  for (int k = 0; k < kSlots; ++k) {
    // The reply interleaves candidate and lock, so slot 3 reads fields 6 and 7.
    playerIdx[static_cast<size_t>(k)] = info.GetInt(static_cast<C>(2 * k));
    // Any value other than 1 counts as open, which keeps lockCount equal to the number of ones in
    // playerLock, from 0 to 8.
    playerLock[static_cast<size_t>(k)] = info.GetInt(static_cast<C>(2 * k + 1)) == 1 ? 1 : 0;
    lockCount += playerLock[static_cast<size_t>(k)];
  }
  // The selection is 1-based with 0 for none: 3 becomes slot 2, while 0 or 9 falls outside the
  // range and becomes -1.
  const int select = info.GetInt(C::Select) - 1;
  selectedIndex = select >= 0 && select < kSlots ? select : -1;
  exchangePlayerID = info.GetInt(C::ExchangePlayerID);

  if (exchangePlayerID != 0 && m_bEnable) {
    const KVTClubManager* club = KVTClubManager::inst();
    // A pending card that is not in the club list leaves the target as it is.
    if (club && club->GetPlayerIndexbyPlayerID(exchangePlayerID) >= 0) {
      if (const auto record = club->GetPlayerbyPlayerID(exchangePlayerID)) SetVirtualTargetCard(*record);
      MakeScreenTarget();
      KVTToast::ShowClientMessage(kPendingMessage);
    }
    m_bEnable = false;
  }

  // Read after the pending card may have replaced the target; an earlier read could show
  // candidates and prices of the wrong grade.
  const int grade = TargetGrade();
  KVTCtrlField* field = m_ctrlField.Get();
  KVTCardManager* manager = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  SceneObject* gridRoot = field ? field->GetGridRoot() : nullptr;
  // Limits the loop to the items the grid really has. Without a field the count is 0, and the
  // labels and buttons are still updated.
  const int slots = gridRoot ? std::min(kSlots, static_cast<int>(gridRoot->children().size())) : 0;
  for (int k = 0; k < slots; ++k) {
    SceneObject* item = SlotItem(k);
    if (!item) continue;
    SetCover(k, false, false);
    auto* fieldItem = item->GetComponent<KVTCtrlFieldItem>();
    // The old card goes first; otherwise each reply would add another card to the same slot.
    if (fieldItem) DestroyCard(fieldItem->GetCard());
    if (manager && fieldItem && fieldItem->m_trmCardPos) {
      if (KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::Slot, fieldItem->m_trmCardPos.Get())) {
        card->sceneObject()->SetActive(true);
        card->SetPlayerData(eDisplayCardType::Slot, Candidate(k, playerIdx[static_cast<size_t>(k)], grade));
        card->SetRollPosition(eKVTRollPos::None);
        engine::Transform& t = card->sceneObject()->transform();
        t.localPosition = {};
        t.localScale = engine::Vector3::One();
      }
    }
    // Back to normal size first, so that the slot enlarged by an earlier reply shrinks once
    // another is selected.
    item->transform().localScale = engine::Vector3::One();
    // The selected slot is highlighted only if it is also locked; an open slot keeps its plain
    // look.
    if (playerLock[static_cast<size_t>(k)] == 1) {
      if (k == selectedIndex) {
        SetCover(k, true, false);
        item->transform().localScale = {kSelectedScale, kSelectedScale, kSelectedScale};
      } else {
        SetCover(k, false, true);
      }
    }
  }
  if (field)
    if (engine::ui::CellGrid* grid = field->m_grid.Get()) Kavetor::KVTGridController::Reposition(grid);

  coolTime = static_cast<float>(info.GetInt(C::RefreshTime));
  // A refresh time of 0 would read as "no countdown" in Tick, and the state would not be asked for
  // again. One second makes it ask almost at once.
  if (coolTime <= 0) coolTime = 1;

  const std::u16string price = text::Format(u"{0:n0}", lockCount <= 7 ? Price(grade, lockCount) : 0);
  for (auto& l : m_lblPrice) SetText(l, price);

  // A target without a price row (grade 0) keeps the spins disabled.
  const bool priced = Price(grade, 0) > 0;
  // Confirming needs at least one locked slot, that is, a card already won by a spin.
  Enable(m_btnConfirm, lockCount > 0);
  // Both spin buttons are built at the same position, so exactly one may be visible: the
  // first-spin button with no locks, the other from one lock on.
  Show(m_btnExchange[0], lockCount == 0);
  Show(m_btnExchange[1], lockCount > 0);
  // With all 8 slots locked there is nothing left to land on.
  for (auto& b : m_btnExchange) Enable(b, lockCount < kSlots && priced);
  // Candidates can be shuffled only while no slot is locked.
  Enable(m_btnShuffle, lockCount == 0);
  m_bEnable = false;
}

// Only opens the confirmation; the balance check and the request follow in OnExchange. The popup
// receives the grade counted from 0, like the rows in Price.
void KVTCtrlPopupExchange::OnClickExchange() {
  KVTCtrlManager* cm = Controls();
  auto* confirm = cm ? cm->GetCtrl<KVTCtrlPopupExchangeConfirm>(eCtrl::PopupExchangeConfirm) : nullptr;
  if (confirm) confirm->SetPopup(sceneObject(), TargetGrade() - 1, lockCount);
}

void KVTCtrlPopupExchange::OnExchange() {
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTCtrlCard* target = m_fpCardDetail.Get();
  if (!club || !target) return;
  // The price is worked out from the current lock count, and a balance equal to it is enough.
  if (club->GetGP() < Price(TargetGrade(), lockCount)) {
    if (KVTCtrlManager* cm = Controls()) cm->ActivePopup(kShortageGP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughGP"));
    return;
  }
  Enable(m_btnConfirm, true);
  // The spin buttons stay off until the reply, so one click cannot pay for two spins. The
  // previously selected slot drops to the ordinary locked mark meanwhile.
  for (auto& b : m_btnExchange) Enable(b, false);
  if (selectedIndex >= 0) SetCover(selectedIndex, false, true);
  KVTWebServer::inst()->RequestWebServerExchange(target->GetID());
  // Starts the wait that Tick counts down; OnReciveExchange sets it back to 0 when the reply
  // arrives.
  m_fSpinWait = kSpinWait;
  MakeScreenTarget();
}

void KVTCtrlPopupExchange::OnClickShuffle() {
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTCtrlCard* target = m_fpCardDetail.Get();
  if (!club || !target) return;
  if (club->GetSP() >= kShuffleSP) {
    // The server gets the base id without the grade: license 40123 is sent as 123.
    KVTWebServer::inst()->RequestWebServerExchangePlayerShuffle(target->GetLicense() % 10000);
  } else if (KVTCtrlManager* cm = Controls()) {
    cm->ActivePopup(kShortageSP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
  }
}

void KVTCtrlPopupExchange::OnClickApply() {
  if (KVTCtrlManager* cm = Controls())
    cm->ActivePopup(kConfirmHandle, sceneObject(), ePopupType::Confirm,
                    text::Format(u"{0}\n{1}", PopupMessage(u"exchangeOK"), PopupMessage(u"continue")));
}

void KVTCtrlPopupExchange::OnPopupOK(int handle) {
  // Only this dialog's own confirmation counts; the shortage popups use other handles and must not
  // complete an exchange.
  if (handle != kConfirmHandle) return;
  SetButtons(false, false);
  lockCount = 0;
  ClearSlots();
  const KVTCtrlCard* target = m_fpCardDetail.Get();
  // With no target card the grade is 0; the clamp keeps the index within 0 to 6 for the name
  // lookup.
  const int grade = std::clamp(TargetGrade(), 0, 6);
  const std::u16string gradeName = text::Format(u"[ff3c00]{0}[-]", KVTGlobal::m_szGradeName[static_cast<size_t>(grade)]);
  const std::u16string name = text::Format(u"[e4ff00]{0}[-]", target ? target->GetName() : std::u16string{});
  const KVTDataManager* dm = Data();
  KVTToast::Show(text::Format(dm ? dm->GetClientMessage(u"scout") : std::u16string{}, gradeName, name));
  MakeScreenTarget();
  KVTWebServer::inst()->RequestWebServerExchangeConfirmation();
  // Leaving comes last, once the message is shown and the confirmation has been requested.
  if (SceneObject* parent = sceneObject()->parent()) parent->Send("OnClickExit", {}, false);
}

// ---------------------------------------------------------------- scene

namespace {

SceneObject* Node(SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}
// Builds a button whose click sends the named message to the target object, so the message has to
// be one the constructor registered.
engine::ui::ImageSwapButton* Button(SceneObject* parent, SceneObject* target, const std::string& name,
                                    const std::string& message, engine::Vector3 pos) {
  SceneObject* o = Node(parent, name, pos);
  o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o->AddComponent<engine::ui::ImageSwapButton>();
}
engine::ui::TextLabel* Label(SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  return Node(parent, name, pos)->AddComponent<engine::ui::TextLabel>();
}

}  // namespace

// Lays out the eight slots as two rows of four, then the labels and buttons, and stores them in
// the dialog's references.
void KVTCtrlPopupExchange::BuildParts(KVTCtrlPopupExchange* dialog) {
  SceneObject* o = dialog->sceneObject();
  SceneObject* root = Node(o, "SlotField", {0, -150, 0});
  auto* field = root->AddComponent<KVTCtrlField>();
  SceneObject* gridObj = Node(root, "Grid");
  auto* grid = gridObj->AddComponent<engine::ui::CellGrid>();
  grid->arrangement = engine::ui::CellGrid::Arrangement::Horizontal;
  grid->cellsPerLine = 4;
  grid->cellWidth = 124;
  grid->cellHeight = 154;
  gridObj->AddComponent<KVTGridExtention>();
  field->m_grid = grid;
  for (int n = 1; n <= kSlots; ++n) {
    SceneObject* item = field->AddItem(kvt::club::BuildFieldItem);
    if (!item) continue;
    // SlotItem finds the slots by this name, so both must change together.
    item->SetName("Slot" + std::to_string(n));
    SceneObject* cover = Node(item, "Cover");
    // The marks start hidden and are switched on by SetCover, which looks them up by these names.
    Node(cover, "sprEnable")->SetActive(false);
    Node(cover, "sprDisable")->SetActive(false);
  }
  dialog->m_ctrlField = field;
  dialog->m_lblCoolTime = Label(o, "lblCoolTime", {0, 120, 0});
  dialog->m_btnExchange[0] = Button(o, o, "btnExchange", "OnClickExchange", {-150, -420, 0});
  dialog->m_btnExchange[1] = Button(o, o, "btnExchangeAgain", "OnClickExchange", {-150, -420, 0});
  // Each price label hangs under its own button, so it is shown and hidden together with it.
  dialog->m_lblPrice[0] = Label(dialog->m_btnExchange[0]->sceneObject(), "lblPrice");
  dialog->m_lblPrice[1] = Label(dialog->m_btnExchange[1]->sceneObject(), "lblPrice");
  dialog->m_btnConfirm = Button(o, o, "btnConfirm", "OnClickApply", {0, -420, 0});
  dialog->m_btnShuffle = Button(o, o, "btnShuffle", "OnClickShuffle", {150, -420, 0});
}
