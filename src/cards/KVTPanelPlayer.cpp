/*
 * Drives the player card screen: a sorted card list beside the dialog that belongs to the current
 * mode. A tap arrives in OnClickCard, which in Base mode makes the card the target and fills the
 * detail popup, and in a growth mode hands it to the open dialog through RouteGrowthTap. SetMode
 * switches the dialogs and the sort filter, and OnUpdateCard rebuilds or refreshes the rows and
 * hides those the mode cannot use. Rebuilding discards the rows, so the target is found again
 * through m_targetID; code that changes the target must keep that ID and m_targetCard in step.
 */
#include "cards/KVTPanelPlayer.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <utility>

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/growth/KVTCtrlPopupAddup.h"
#include "cards/growth/KVTCtrlPopupCombine.h"
#include "cards/growth/KVTCtrlPopupEnhance.h"
#include "cards/growth/KVTCtrlPopupExchange.h"
#include "cards/growth/KVTCtrlPopupExpAdd.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;
using eMode = KVTPanelPlayer::eMode;

// Formation slots are compared by order as well as by equality, so their sequence matters: a value
// above 1000 selects experience cards and jokers together, while 999 or lower covers both the
// squad and the training camp.
constexpr int kLastSquadSlot = 998;
constexpr int kTrainingCamp = 999;
constexpr int kReserve = 1000;
constexpr int kExpCard = 1001;
constexpr int kJoker = 1002;
constexpr int kLockedMessage = 69;       // client message: the card is locked
constexpr int kPlayerAddupBuff = 4;      // buff kinds announced on entering a mode
constexpr int kPlayerCombineBuff = 5;
constexpr float kBuffNoticeDelay = 0.5f;
constexpr float kScrollTime = 0.15f;

// Null while the data manager does not exist; the String helpers then yield empty text instead of
// failing.
const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }

std::u16string String(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetString(category, key) : std::u16string{};
}
std::u16string String(std::u16string_view category, int number) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetString(category, number) : std::u16string{};
}
void ToastMessage(std::u16string_view key) { KVTToast::Show(String(u"clientMsg", key)); }
void ToastMessage(int number) { KVTToast::ShowClientMessage(number); }

// A colour as six upper-case hexadecimal digits of its 8-bit red, green and blue.
std::u16string Hex(engine::Color c) {
  // Clamping first keeps the result within 0 to 255, so the two digit lookups stay in range.
  // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, written as "80".
  auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  static const char* digits = "0123456789ABCDEF";
  std::u16string out;
  for (int v : {channel(c.r), channel(c.g), channel(c.b)}) {
    out += static_cast<char16_t>(digits[v >> 4]);
    out += static_cast<char16_t>(digits[v & 15]);
  }
  return out;
}

// Translates a club list index into the player ID by which rows are looked up. Without a club or a
// card at that index the result is 0.
int PlayerIDAt(int cardIdx) {
  const KVTClubManager* club = KVTClubManager::inst();
  const std::shared_ptr<CPlayer> card = club ? club->GetPlayerbyIndex(cardIdx) : nullptr;
  return card ? card->GetInt(eKVTMSGPlayer::ID) : 0;
}

// Whether a local squad preset holds the player in a formation slot of 998 or lower.
bool InPresetLineup(int playerID) {
  const KVTDataManager* dm = Data();
  // Without loaded presets no card counts as lined up, so m_bSubLineup stays false for the rows
  // built from this answer.
  if (!dm || !dm->m_lisSquadList) return false;
  for (const auto& [preset, squad] : *dm->m_lisSquadList) {
    (void)preset;
    // The camp at 999 and the reserve at 1000 do not count: a player in slot 998 of some preset is
    // a match, one in slot 999 is not.
    for (const auto& [id, slot] : squad.m_mPlayer)
      if (id == playerID && slot <= kLastSquadSlot) return true;
  }
  return false;
}

void SetShown(SceneObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (T* t = c.Get()) t->sceneObject()->SetActive(shown);
}
void Enable(const engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled) {
  if (engine::ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}

int Slot(eKVTFormation f) { return static_cast<int>(f); }

}  // namespace

// The strings are the message names by which the methods are reached. Rows built in OnUpdateCard
// carry "OnClickCard" as their function name, so renaming it here alone would cut off their taps.
KVTPanelPlayer::KVTPanelPlayer() {
  Handle("OnClickCard", &KVTPanelPlayer::OnClickCard);
  Handle("SetMode", &KVTPanelPlayer::SetMode);
  Handle("OnClickExit", &KVTPanelPlayer::OnClickExitButton);
  Handle("OnSellCurrentPlayer", &KVTPanelPlayer::OnSellCurrentPlayer);
}

// Card and ID change together. A null control, or one without a positive ID, clears both, which
// makes the next Base rebuild fall back to the first visible row.
void KVTPanelPlayer::SetTargetCard(KVTCtrlCard* card) {
  if (card && card->GetID() > 0) {
    m_targetCard = KVTTargetCard::From(*card);
    m_targetID = card->GetID();
  } else {
    m_targetCard.reset();
    m_targetID = 0;
  }
}

void KVTPanelPlayer::SetTargetCard(const KVTTargetCard& card) {
  m_targetCard = card;
  m_targetID = card.id;
}

// ---------------------------------------------------------------------------------------------
// Screen steps

void KVTPanelPlayer::OnCreate() {
  KVTPanel::OnCreate();
  SetShown(m_objCardZero.Get(), false);
  m_listSortPosName.clear();
  m_listSortTypeName.clear();
  if (!m_btnSort1)
    if (engine::ui::DropDownList* list = m_popupList[0].Get())
      m_btnSort1 = list->sceneObject()->GetComponent<engine::ui::ImageSwapButton>();
  if (!m_ctrlPopupDetail)
    if (KVTCtrlManager* controls = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr)
      m_ctrlPopupDetail = controls->GetCtrl<KVTCtrlPopupDetail>(eCtrl::PopupDetail);
}

// Resets the screen each time it is enabled and does nothing on disabling. The target is cleared
// before SetMode, so Base starts without a previous card, and UpdateControls(true) then leaves all
// four growth buttons disabled until a card is selected.
void KVTPanelPlayer::EnableControl(bool enable) {
  if (!enable) return;
  // Repeats the lookup from OnCreate for the case that the control could not be found at that
  // time.
  if (!m_ctrlPopupDetail)
    if (KVTCtrlManager* controls = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr)
      m_ctrlPopupDetail = controls->GetCtrl<KVTCtrlPopupDetail>(eCtrl::PopupDetail);
  OnSetSort();
  SetTargetCard(static_cast<KVTCtrlCard*>(nullptr));
  SetMode(static_cast<int>(eMode::Base));
  UpdateControls(true);
}

void KVTPanelPlayer::OnSetSort() {
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  // Looks up a colour in the given table and returns its hex text; without a card manager it is
  // white, "FFFFFF".
  auto color = [cards](const std::vector<engine::Color> KVTCardManager::*table, int idx) {
    return Hex(cards ? KVTCardManager::ColorAt(cards->*table, idx) : engine::Color::White());
  };
  if (engine::ui::DropDownList* filter = m_popupList[0].Get()) {
    filter->Clear();
    filter->AddItem(String(u"label", u"total"));
    const std::pair<int, const char16_t*> positions[] = {{3, u"ST"}, {2, u"MF"}, {1, u"DF"}, {0, u"GK"}};
    for (const auto& [pos, name] : positions)
      filter->AddItem(text::Format(u"[{0}]{1}[-]", color(&KVTCardManager::m_PositionColor, pos), name));
    // The state entries pass the text first and the colour second, hence {1} inside the brackets.
    // A red colour would give "[FF0000]" in front of the name, and "[-]" ends the colour.
    filter->AddItem(text::Format(u"[{1}]{0}[-]", String(u"panel", 4), color(&KVTCardManager::m_StateColor, 2)));
    filter->AddItem(text::Format(u"[{1}]{0}[-]", String(u"player", u"state2"), color(&KVTCardManager::m_StateColor, 0)));
    filter->AddItem(text::Format(u"[{1}]{0}[-]", String(u"item", u"expcard"), color(&KVTCardManager::m_StateColor, 6)));
    filter->AddItem(text::Format(u"[{1}]{0}[-]", String(u"item", u"jokercard"), color(&KVTCardManager::m_StateColor, 7)));
    // Keeps the finished texts, colour codes included, in the order in which they were added. The
    // first entry, the total, becomes the starting value.
    m_listSortPosName = filter->items;
    filter->SetValue(filter->items.front(), false);
  }
  if (engine::ui::DropDownList* order = m_popupList[1].Get()) {
    order->Clear();
    const std::u16string grade = Hex(cards ? cards->m_GradeExpColor : engine::Color::White());
    const std::u16string level = Hex(cards ? cards->m_LevelExpColor : engine::Color::White());
    order->AddItem(text::Format(u"[{1}]{0} ▲[-]", String(u"label", u"grade"), grade));
    order->AddItem(text::Format(u"[{1}]{0} ▼[-]", String(u"label", u"grade"), grade));
    order->AddItem(text::Format(u"[{1}]{0} ▲[-]", String(u"label", u"level"), level));
    order->AddItem(text::Format(u"[{1}]{0} ▼[-]", String(u"label", u"level"), level));
    m_listSortTypeName = order->items;
    order->SetValue(order->items.front(), false);
  }
  KVTCardManager::InitialSort();
}

// Derives every visibility from m_curMode, so the mode has to be assigned before this call. Each
// dialog belongs to a single mode, and the base buttons show together with the detail popup.
void KVTPanelPlayer::ShowDialogs() {
  SetShown(m_ctrlPopupDetail, m_curMode == eMode::Base);
  SetShown(m_ctrlPopupAddup, m_curMode == eMode::Addup);
  SetShown(m_ctrlPopupEnhance, m_curMode == eMode::Enhance);
  SetShown(m_ctrlPopupCombine, m_curMode == eMode::Combine);
  SetShown(m_ctrlPopupExchange, m_curMode == eMode::Exchange);
  SetShown(m_ctrlPopupExpAdd, m_curMode == eMode::ExpAdd);
  SetShown(m_trmBaseButtons.Get(), m_curMode == eMode::Base);
}

// Switches the card control the target was taken from. Does nothing without a target or when that
// control no longer exists.
void KVTPanelPlayer::ShowTargetCard(bool shown) {
  if (!m_targetCard) return;
  if (KVTCtrlCard* card = m_targetCard->card.Get()) card->sceneObject()->SetActive(shown);
}

void KVTPanelPlayer::SetMode(int mode) {
  // Values outside 1 to 5 select Base, so a mode arriving as a plain number cannot produce an
  // unknown enum value.
  const eMode next = mode >= 1 && mode <= 5 ? static_cast<eMode>(mode) : eMode::Base;
  // Checked before m_curMode is touched: a locked target leaves the screen in its present mode,
  // with only a message shown.
  if ((next == eMode::Combine || next == eMode::Exchange) && m_targetCard && m_targetCard->IsLock()) {
    ToastMessage(kLockedMessage);
    return;
  }
  // A growth step needs a card to grow.
  if (next != eMode::Base && !m_targetCard) {
    m_curMode = eMode::Base;
    ShowDialogs();
    return;
  }
  m_curMode = next;
  ShowDialogs();
  if (m_curMode != eMode::Base) {
    // Safe to dereference, because a growth mode without a target has already returned above. The
    // index is passed on since the dialogs address cards by their place in the club list.
    const int idx = m_targetCard->GetIndex();
    switch (m_curMode) {
      case eMode::Addup: KVTCardManager::SetSort1(eCardSortPos::ExceptEXP); break;
      case eMode::ExpAdd: KVTCardManager::SetSort1(eCardSortPos::ExceptJoker); break;
      default: KVTCardManager::SetSort1(eCardSortPos::ExceptSquad); break;
    }
    // Only these three dialogs receive the target here. The two feeding dialogs, Addup and ExpAdd,
    // get it through SetData when OnUpdateCard runs.
    if (m_curMode == eMode::Enhance && m_ctrlPopupEnhance) m_ctrlPopupEnhance->SetTargetCard(idx);
    if (m_curMode == eMode::Combine && m_ctrlPopupCombine) m_ctrlPopupCombine->SetTargetCard(idx);
    if (m_curMode == eMode::Exchange && m_ctrlPopupExchange) m_ctrlPopupExchange->SetTargetCard(idx);
    // Zero means that the mode has no buff to announce.
    const int buff = m_curMode == eMode::Addup ? kPlayerAddupBuff : m_curMode == eMode::Combine ? kPlayerCombineBuff : 0;
    if (buff) kvt::shell::ShowEventBuffIfActive(buff, kBuffNoticeDelay);
    // In a growth mode the mode itself decides which cards are listed, so the position filter is
    // locked and shows a fixed grey caption. The Base branch restores its first entry and unlocks
    // it.
    if (engine::ui::DropDownList* filter = m_popupList[0].Get()) {
      filter->SetValue(text::Format(u"[{1}]{0}[-]", String(u"player", u"state2"), u"888888"), false);
      filter->SetEnabled(false);
    }
    if (engine::ui::ImageSwapButton* sort = m_btnSort1.Get()) sort->SetIsEnabled(false);
    ShowTargetCard(false);
    ArrangeList(true);
  } else {
    ShowTargetCard(true);
    ArrangeList(true);
    KVTCardManager::SetSort1(eCardSortPos::All);
    if (engine::ui::DropDownList* filter = m_popupList[0].Get()) {
      if (!filter->items.empty()) filter->SetValue(filter->items.front(), false);
      filter->SetEnabled(true);
    }
    if (engine::ui::ImageSwapButton* sort = m_btnSort1.Get()) sort->SetIsEnabled(true);
  }
}

// Decides which growth buttons the target allows. With bInit set, or without a target, all four
// are disabled; m_srcPlayer is cleared only when bInit is false.
void KVTPanelPlayer::UpdateControls(bool bInit) {
  bool addup = false, combine = false, enhance = false, transfer = false;
  if (!bInit && m_targetCard) {
    const KVTTargetCard& t = *m_targetCard;
    const int f = Slot(t.GetFixedFormation());
    // Above 1000 only a joker may combine, and an experience card gets nothing. Otherwise slot 5
    // allows add-up but not combining, the camp at 999 allows neither, and the reserve at 1000
    // allows both, before the checks below narrow this further.
    if (f > kReserve) {
      combine = f == kJoker;
    } else {
      addup = f != kTrainingCamp;
      combine = f == kReserve;
      enhance = t.GetGrade() != t.GetReinforce();
      transfer = !t.IsMaxLevel();
    }
    // Holds the grade within 0 to 6 before it is used as an index into the two limit tables.
    const int g = std::clamp(t.GetGrade(), 0, 6);
    // Runs after the slot rules and overrides them: a hero can neither be fed nor combined, and
    // its enhancement depends on the limit for its grade. For other cards a zero experience entry
    // for the grade rules out add-up.
    if (t.IsHero()) {
      addup = false;
      combine = false;
      enhance = t.GetReinforce() < KVTGlobal::m_iLimitHeroReinforce[static_cast<size_t>(g)];
    } else if (KVTGlobal::m_gradeExp[static_cast<size_t>(g)] == 0) {
      addup = false;
    }
    // Comes last so that membership in a squad preset withdraws combining whatever the earlier
    // rules allowed.
    if (const KVTCtrlCard* card = t.card.Get(); card && card->m_bSubLineup) combine = false;
  }
  Enable(m_btnAddup, addup);
  Enable(m_btnCombine, combine);
  Enable(m_btnEnhance, enhance);
  Enable(m_btnTransferExp, transfer);
  if (!bInit) m_srcPlayer.Reset();
}

void KVTPanelPlayer::OnUpdateCard() {
  KVTCtrlList* list = m_ctrlView.Get();
  KVTCardManager* manager = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  if (!list || !manager) return;
  // A copy, so changes to the shared sorted list while rows are being filled cannot invalidate the
  // loops below.
  const std::vector<int> sorted = KVTCardManager::m_listSorted;

  // When only card properties changed, the existing rows are refilled in place and the selection
  // survives. Running OnClickCard again in Base mode also renews the target and the detail popup
  // with the new values.
  if (KVTCardManager::bChangedJustProperty) {
    for (int idx : sorted)
      if (KVTCtrlCard* card = GetListCard(PlayerIDAt(idx))) card->SetPlayerData(eDisplayCardType::List, idx, sceneObject(), list);
    KVTCheckbox* group = GetCardGroup();
    if (group && group->kSelected())
      OnClickCard();
    else
      SetDefaultSelect();
    ArrangeList(true);
    ShowCardZero();
    return;
  }

  list->DeleteAllItem();
  list->BeginAdd();
  for (int idx : sorted) {
    SceneObject* row = list->Adding(manager->m_pfCardList);
    KVTCtrlCard* card = row ? row->GetComponent<KVTCtrlCard>() : nullptr;
    if (!card) continue;
    if (auto* msg = row->GetComponent<Kavetor::KVTButtonMessage>()) msg->functionName = "OnClickCard";
    // The flag is stored on the row's card control, where UpdateControls and RouteGrowthTap read
    // it later, so every rebuilt row has to receive it again.
    card->m_bSubLineup = InPresetLineup(PlayerIDAt(idx));
    card->SetPlayerData(eDisplayCardType::List, idx, sceneObject(), list);
    row->SetActive(true);
  }
  list->EndAdd();

  // The old rows are gone at this point, so the target is looked up by ID among the new ones.
  KVTCtrlCard* target = m_targetID != 0 ? GetListCard(m_targetID) : nullptr;
  if (m_curMode == eMode::Base) {
    // No remembered ID selects the first visible row, as does a target whose row is hidden. A
    // visible target is bound to its new row and selected again, and an ID without a row leaves
    // the selection alone.
    if (m_targetID == 0) {
      SetDefaultSelect();
    } else if (target && target->sceneObject()->IsActive()) {
      SetTargetCard(target);
      if (KVTCheckbox* group = GetCardGroup()) group->kSelected(target->sceneObject());
      if (auto* option = target->sceneObject()->GetComponent<KVTCheckboxOption>()) option->OnActivateCheckMark();
      OnClickCard();
    } else if (target) {
      SetDefaultSelect();
    }
  } else {
    // The target's own row is hidden so that it cannot be chosen as material for itself. It is
    // also bound again, because the previous control belonged to the discarded list.
    if (target) {
      target->sceneObject()->SetActive(false);
      SetTargetCard(target);
    }
    const int idx = m_targetCard ? m_targetCard->GetIndex() : -1;
    // Visits the card rows but leaves out children named "remove", so the mode filters below do
    // not act on them.
    auto each = [list](auto&& fn) {
      for (int i = 0; i < list->GetChildCount(); ++i)
        if (SceneObject* row = list->GetChild(i); row && row->name() != "remove")
          if (KVTCtrlCard* card = row->GetComponent<KVTCtrlCard>()) fn(*card);
    };
    // The rebuild has just made every row active, so cards already placed in the dialog's slots
    // must be hidden again or they could be offered twice.
    auto hideFed = [this](const KVTGrowthSlots& slots) {
      for (int id : slots.Ids())
        if (KVTCtrlCard* card = GetListCard(id)) card->sceneObject()->SetActive(false);
    };
    if (m_curMode == eMode::ExpAdd) {
      if (KVTCtrlPopupExpAdd* dialog = m_ctrlPopupExpAdd.Get()) {
        dialog->SetData(idx);
        hideFed(dialog->m_slots);
      }
      each([](KVTCtrlCard& card) {
        if (Slot(card.GetFixedFormation()) != kExpCard) card.sceneObject()->SetActive(false);
      });
    } else if (m_curMode == eMode::Addup) {
      if (KVTCtrlPopupAddup* dialog = m_ctrlPopupAddup.Get()) {
        dialog->SetData(idx);
        hideFed(dialog->m_slots);
      }
      // Add-up offers reserve cards and jokers that are not heroes: slots 1000 and 1002 stay
      // visible, while 999 and 1001 are hidden.
      each([](KVTCtrlCard& card) {
        const int f = Slot(card.GetFixedFormation());
        if (card.IsHero() || (f != kReserve && f != kJoker)) card.sceneObject()->SetActive(false);
      });
    } else {
      const KVTTargetCard* t = GetTargetCard();
      each([this, t](KVTCtrlCard& card) {
        const int f = Slot(card.GetFixedFormation());
        bool keep = false;
        // Experience cards and the target itself are out from the start. Enhance keeps cards with
        // the target's licence and jokers of its grade; Combine keeps cards of its grade.
        if (f != kExpCard && t && card.GetID() != t->GetID()) {
          if (m_curMode == eMode::Enhance)
            keep = (f == kJoker && card.GetGrade() == t->GetGrade()) || card.GetLicense() == t->GetLicense();
          else if (m_curMode == eMode::Combine)
            keep = card.GetGrade() == t->GetGrade();
        }
        // A joker must match the grade even if its licence matches: for a grade 3 target a grade 3
        // joker stays and a grade 4 joker is hidden. Heroes are removed whatever matched before.
        if (f == kJoker && m_curMode == eMode::Enhance && t && card.GetGrade() != t->GetGrade()) keep = false;
        if (!keep || card.IsHero()) card.sceneObject()->SetActive(false);
      });
    }
  }
  const KVTCtrlCard* shownTarget = m_targetCard ? m_targetCard->ShownCard() : nullptr;
  Kavetor::KVTGridController::ArrangeAndPositioningGrid(list, shownTarget ? shownTarget->sceneObject() : nullptr, kScrollTime);
  ShowCardZero();
}

// The empty-list notice depends on visible rows, not on existing ones, so it has to be updated
// after the mode filters have hidden theirs.
void KVTPanelPlayer::ShowCardZero() {
  const KVTCtrlList* list = m_ctrlView.Get();
  SetShown(m_objCardZero.Get(), !list || list->GetVisibleChildCount() == 0);
}

void KVTPanelPlayer::OnUpdatePanel() {
  m_bInit = false;
  const KVTClubManager* club = KVTClubManager::inst();
  // Shows owned cards against the club's limit, such as "42/60"; without a club the old text
  // stays.
  if (engine::ui::TextLabel* count = m_lblCount.Get(); count && club)
    count->text = text::Format(u"{0}/{1}", club->m_cMyPlayerList.cPlayer.size(), club->GetClubPlayerCardMaxCount());
}

// ---------------------------------------------------------------------------------------------
// Taps

void KVTPanelPlayer::OnClickCard() {
  // Takes the card from the checkbox group's selection, not from an argument. Code that calls this
  // directly must therefore set the selection first, as SetDefaultSelect does.
  KVTCheckbox* group = GetCardGroup();
  SceneObject* selected = group ? group->kSelected() : nullptr;
  KVTCtrlCard* card = selected ? selected->GetComponent<KVTCtrlCard>() : nullptr;
  m_srcPlayer = card;
  if (!card) return;
  if (m_curMode == eMode::Base) {
    SetTargetCard(card);
    // Experience cards and jokers have no detail view, so the popup is hidden for them. Any other
    // card fills it as kind 0, the form that is part of the screen.
    if (Slot(card->GetFormation()) > kReserve) {
      SetShown(m_ctrlPopupDetail, false);
    } else if (KVTCtrlPopupDetail* detail = m_ctrlPopupDetail.Get()) {
      detail->SetDetailData(card, 0);
    }
    UpdateControls(false);
    return;
  }
  // Taps are ignored until the pair dialog reports that it is ready; a missing dialog counts as
  // not ready.
  if (m_curMode == eMode::Enhance && !(m_ctrlPopupEnhance && m_ctrlPopupEnhance->m_bReady)) return;
  if (m_curMode == eMode::Combine && !(m_ctrlPopupCombine && m_ctrlPopupCombine->m_bReady)) return;
  const int f = Slot(card->GetFormation());
  // Cards in the squad or the camp cannot be used up: slots 998 and 999 are refused with a
  // message, 1000 and above go on to the dialog.
  if (f <= kTrainingCamp) {
    ToastMessage(u"onlyReserve");
    return;
  }
  RouteGrowthTap(card);
  m_srcPlayer.Reset();
}

void KVTPanelPlayer::RouteGrowthTap(KVTCtrlCard* card) {
  const KVTTargetCard* t = GetTargetCard();
  KVTCtrlList* list = m_ctrlView.Get();
  // The parent tells the two sources of a tap apart: a row under the grid root is a list card,
  // while a card elsewhere may sit in a slot of the dialog.
  const bool inList = list && card->sceneObject()->parent() == list->GetGridRoot();
  switch (m_curMode) {
    case eMode::Addup:
    case eMode::ExpAdd: {
      if (card->IsLock()) {
        ToastMessage(kLockedMessage);
        return;
      }
      KVTCtrlPopupFeed* dialog = m_curMode == eMode::Addup ? static_cast<KVTCtrlPopupFeed*>(m_ctrlPopupAddup.Get())
                                                           : static_cast<KVTCtrlPopupFeed*>(m_ctrlPopupExpAdd.Get());
      if (!dialog) return;
      // A tap in the list feeds the card to the dialog and a tap on a filled slot takes it back.
      // The lock check above applies to both directions.
      if (inList) {
        if (m_curMode == eMode::Addup && card->m_bSubLineup) return;
        dialog->AddCard(card, this);
      } else if (dialog->m_slots.IsSlotCard(card)) {
        dialog->DeleteCard(card, this);
      }
      return;
    }
    case eMode::Enhance:
    case eMode::Combine: {
      const bool enhance = m_curMode == eMode::Enhance;
      // Enhance requires the same licence or a joker, Combine the same grade. Without a target no
      // card is turned away here.
      const bool fits = !t || (enhance ? card->GetLicense() == t->GetLicense() || Slot(card->GetFixedFormation()) == kJoker
                                       : card->GetGrade() == t->GetGrade());
      if (!fits) {
        ToastMessage(u"impossible");
        return;
      }
      if (card->IsLock()) {
        ToastMessage(kLockedMessage);
        return;
      }
      if (card->m_bSubLineup) return;
      KVTCtrlPopupCardPair* dialog = enhance ? static_cast<KVTCtrlPopupCardPair*>(m_ctrlPopupEnhance.Get())
                                             : static_cast<KVTCtrlPopupCardPair*>(m_ctrlPopupCombine.Get());
      if (!dialog) return;
      card->sceneObject()->SetActive(false);
      // The previous source has to be read before SetSourceCard replaces it, since its row must
      // become visible again once it is no longer chosen.
      if (const int shown = dialog->SourceID())
        if (KVTCtrlCard* before = GetListCard(shown)) before->sceneObject()->SetActive(true);
      dialog->SetSourceCard(card);
      ArrangeList(true);
      return;
    }
    case eMode::Exchange: {
      KVTCtrlPopupExchange* dialog = m_ctrlPopupExchange.Get();
      // As soon as the dialog counts one lock, the card on show can no longer be swapped by
      // tapping another.
      if (dialog && dialog->lockCount >= 1) {
        ToastMessage(63);
        return;
      }
      if (card->IsLock()) {
        ToastMessage(kLockedMessage);
        return;
      }
      if (!dialog) return;
      card->sceneObject()->SetActive(false);
      // Puts the row of the card shown until now back into the list, and therefore has to run
      // before SetTargetCard replaces that card.
      if (const KVTCtrlCard* shown = dialog->m_fpCardDetail.Get(); shown && shown->GetID() > 0)
        if (KVTCtrlCard* before = GetListCard(shown->GetID())) before->sceneObject()->SetActive(true);
      dialog->SetTargetCard(card->GetIndex());
      ArrangeList(true);
      return;
    }
    default: return;
  }
}

void KVTPanelPlayer::SetDefaultSelect() {
  KVTCtrlList* list = m_ctrlView.Get();
  KVTCheckbox* group = GetCardGroup();
  // Rows of the list being destroyed still stand among the children until the frame ends.
  SceneObject* first = list && list->GetVisibleChildCount() > 0 ? list->GetVisibleChild(0) : nullptr;
  // Selects the first visible row as a tap would: the group selection comes first because
  // OnClickCard reads it. With no visible row the popup is hidden and both selection and target
  // are cleared.
  if (first && group) {
    group->kSelected(first);
    if (auto* option = first->GetComponent<KVTCheckboxOption>()) option->OnActivateCheckMark();
    OnClickCard();
    return;
  }
  SetShown(m_ctrlPopupDetail, false);
  if (group) {
    group->ClearSelected();
    group->kSelected(nullptr);
  }
  SetTargetCard(static_cast<KVTCtrlCard*>(nullptr));
}

void KVTPanelPlayer::OnSellCurrentPlayer() {
  if (!m_targetCard) return;
  if (m_targetCard->IsLock()) {
    ToastMessage(kLockedMessage);
    return;
  }
  const int soldID = m_targetCard->GetID();
  // Cleared first, so that a rebuild falls back to the first visible row unless a neighbour is
  // found below.
  m_targetID = 0;
  if (const KVTCtrlList* list = m_ctrlView.Get()) {
    const KVTCtrlCard* card = m_targetCard->card.Get();
    for (int i = 0; i < list->GetChildCount(); ++i) {
      SceneObject* row = list->GetChild(i);
      if (!row || !card || row != card->sceneObject()) continue;
      // The row before the sold one becomes the next target, its name being read as a player ID.
      // Selling child 5 remembers the ID of child 4; for child 0 or 1, or a name that does not
      // start with a number, the ID stays 0.
      if (i >= 2)
        if (SceneObject* before = list->GetChild(i - 1)) {
          const std::string& name = before->name();
          int id = 0;
          if (std::from_chars(name.data(), name.data() + name.size(), id).ec == std::errc{}) m_targetID = id;
        }
      break;
    }
  }
  KVTWebServer::inst()->RequestWebServerSellPlayerCard(soldID);
}

// Returns true when it has stepped from a growth mode back to Base, and false in Base, where there
// is no step to undo. Cards fed to the open dialog are released before the mode changes.
bool KVTPanelPlayer::OnClickExit() {
  switch (m_curMode) {
    case eMode::Addup:
      if (m_ctrlPopupAddup) m_ctrlPopupAddup->ClearCard();
      break;
    case eMode::ExpAdd:
      if (m_ctrlPopupExpAdd) m_ctrlPopupExpAdd->ClearCard();
      break;
    case eMode::Exchange:
      // Takes over the card the dialog shows at the end, so that Base continues with it and not
      // with the card the exchange began with.
      if (m_ctrlPopupExchange) SetTargetCard(m_ctrlPopupExchange->m_fpCardDetail.Get());
      break;
    case eMode::Enhance:
    case eMode::Combine: break;
    default: return false;
  }
  SetMode(static_cast<int>(eMode::Base));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Reads

KVTCtrlCard* KVTPanelPlayer::GetListCard(int playerID) const {
  // Null when the list, the row or its card component is missing, so callers test the result
  // before using it. The key is the player ID, not the club index.
  const KVTCtrlList* list = m_ctrlView.Get();
  SceneObject* row = list ? list->GetListItem(playerID) : nullptr;
  return row ? row->GetComponent<KVTCtrlCard>() : nullptr;
}

KVTCheckbox* KVTPanelPlayer::GetCardGroup() const {
  // The checkbox group sits on the grid root, the parent of the rows, and holds the one selection
  // they share.
  const KVTCtrlList* list = m_ctrlView.Get();
  SceneObject* root = list ? list->GetGridRoot() : nullptr;
  return root ? root->GetComponent<KVTCheckbox>() : nullptr;
}

void KVTPanelPlayer::ArrangeList(bool keep) {
  if (KVTCtrlList* list = m_ctrlView.Get())
    if (engine::ui::CellGrid* grid = list->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, !keep);
}
