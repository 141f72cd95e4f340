#include "cards/KVTCtrlPopupDetail.h"

#include <algorithm>
#include <cmath>

#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlAbiltySlider.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/Debug.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTListCompanions.h"
#include "shell/KVTPanelManager.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;

constexpr int kTrainingCamp = 999;
constexpr int kReserve = 1000;
constexpr int kOpenedMission = 5009;
constexpr int kRenamedMission = 5010;
constexpr int kSkillMission = 5011;
constexpr int kUnsavedLineupMessage = 80;
constexpr int kStorageFull = 171000001;

const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetString(category, key) : std::u16string{};
}
std::u16string ClientMessage(std::u16string_view key) { return String(u"clientMsg", key); }
void SetShown(const engine::Ref<SceneObject>& obj, bool shown) {
  if (SceneObject* o = obj.Get()) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
bool CurrentIsCardScreen() {
  const KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
  return pm && pm->GetCurPanel() == eKVTPanel::Player;
}
KVTWebServer* Server() { return KVTWebServer::inst(); }
std::u16string String(std::u16string_view category, int number) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetString(category, number) : std::u16string{};
}
int Slot(const KVTCtrlCard* card) { return card ? static_cast<int>(card->GetFixedFormation()) : kReserve; }

// A column of the slot at that offset from the first slot's column.
int Col(const CPlayer& record, eKVTMSGPlayer first, int offset) {
  return record.GetInt(static_cast<int32_t>(first) + offset);
}

// The row widget on the object "Item" of that child of a slot field.
template <class Row>
Row* SlotRow(const KVTCtrlField* field, int slot) {
  SceneObject* child = field ? field->GetChild(slot) : nullptr;
  SceneObject* item = child ? child->FindChild("Item") : nullptr;
  return item ? item->GetComponent<Row>() : nullptr;
}

// Socket pips of a slot: shown only on an empty slot whose socket is open.
void ShowPips(KVTCtrlProgressIcon* pips, bool empty, int socket, int grade) {
  if (!pips) return;
  pips->sceneObject()->SetActive(false);
  if (!empty || socket == -1) return;
  pips->sceneObject()->SetActive(true);
  pips->SetProgress(KVTGlobal::m_socketEnchanceMAX[static_cast<size_t>(std::clamp(grade, 0, 6))], socket);
}

}  // namespace

KVTCtrlPopupDetail::KVTCtrlPopupDetail() {
  Handle("OnClickExit", &KVTCtrlPopupDetail::OnClickExit);
  Handle("OnClickNameChange", &KVTCtrlPopupDetail::OnClickNameChange);
  Handle("OnClickLock", &KVTCtrlPopupDetail::OnClickLock);
  Handle("OnClickSell", &KVTCtrlPopupDetail::OnClickSell);
  Handle("OnClickTrainingCancel", &KVTCtrlPopupDetail::OnClickTrainingCancel);
  Handle("OnClickTrainingComplete", &KVTCtrlPopupDetail::OnClickTrainingComplete);
  Handle("OnPopupOK", &KVTCtrlPopupDetail::OnPopupOK);
  Handle("OnClickEquipDetach", &KVTCtrlPopupDetail::OnClickEquipDetach);
  Handle("OnClickCard", &KVTCtrlPopupDetail::OnClickCard);
  Handle("OnClickTrade", &KVTCtrlPopupDetail::OnClickTrade);
  Handle("OnClickSkillField", &KVTCtrlPopupDetail::OnClickSkillField);
  Handle("OnClickSkillItem", &KVTCtrlPopupDetail::OnClickSkillItem);
  Handle("OnClickEquipField", &KVTCtrlPopupDetail::OnClickEquipField);
  Handle("OnClickEquipItem", &KVTCtrlPopupDetail::OnClickEquipItem);
  Handle("OnClickTrainingField", &KVTCtrlPopupDetail::OnClickTrainingField);
  Handle("OnClickTrainingItem", &KVTCtrlPopupDetail::OnClickTrainingItem);
}

int KVTCtrlPopupDetail::PlayerID() const {
  const KVTCtrlCard* card = m_fpCardDetail.Get();
  return card ? card->GetID() : -1;
}

void KVTCtrlPopupDetail::SetDetailData(const KVTCtrlCard* card, int panelKind) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!card || card->GetID() < 0 || !club) return;
  const int idx = card->GetIndex();
  const auto& players = club->m_cMyPlayerList.cPlayer;
  if (idx < 0 || static_cast<size_t>(idx) >= players.size() || !players[static_cast<size_t>(idx)]) return;
  const CPlayer& record = *players[static_cast<size_t>(idx)];
  const bool subLineup = card->m_bSubLineup;

  // Leave the tactics page as the last opening left it, show the popup, hide the history.
  sceneObject()->Send("OnClickPrivateTacticsClose", {}, false);
  m_panelKind = panelKind;
  sceneObject()->SetActive(true);
  SetShown(m_objHistory, false);

  // The popup's own card, its buttons aimed at the popup.
  KVTCtrlCard* detail = EnsureDetailCard(m_fpCardDetail, sceneObject(), "Card");
  if (detail) {
    detail->CopyPlayerData(eDisplayCardType::Detail, idx);
    detail->SetButtonTarget(sceneObject());
  }

  // History: season / total.
  using P = eKVTMSGPlayer;
  static constexpr std::array<std::array<P, 2>, 6> kHistory = {{
      {P::TalvoLeagueSeasonGoal, P::TalvoLeagueTotalGoal},
      {P::TalvoLeagueSeasonAssist, P::TalvoLeagueTotalAssist},
      {P::TalvoLeagueSeasonMatch, P::TalvoLeagueTotalMatch},
      {P::WorldRankingSeasonGoal, P::WorldRankingTotalGoal},
      {P::WorldRankingSeasonAssist, P::WorldRankingTotalAssist},
      {P::WorldRankingSeasonMatch, P::WorldRankingTotalMatch},
  }};
  if (m_objHistory)
    for (size_t i = 0; i < kHistory.size(); ++i)
      SetText(m_lblHistory[i], text::Format(u"{0}/{1}", record.GetInt(kHistory[i][0]), record.GetInt(kHistory[i][1])));

  // The page by kind.
  const bool isGK = detail && detail->GetPosition() == eKVTPosition::GK;
  m_IsLivePanel = panelKind == 2;
  SetShown(m_ctrlDetail, !m_IsLivePanel);
  SetShown(m_ctrlTactics, m_IsLivePanel);
  sceneObject()->transform().localPosition = m_pos[m_IsLivePanel ? 1 : 0];
  if (SceneObject* collider = sceneObject()->FindChild("collider")) collider->SetActive(m_IsLivePanel);
  if (m_IsLivePanel) {
    if (!isGK)
      sceneObject()->Send("OnClickPrivateTacticsOpen", {}, false);
    else
      OnClickExit();
    SetShown(m_btnApply, true);
    m_bIsUpdating = false;
    return;
  }
  SetShown(m_btnApply, false);

  // Name and position.
  const int license = record.GetInt(P::License);
  if (engine::ui::TextField* name = m_inpName.Get())
    name->SetValue(KVTGlobal::GetRealPlayerCardName(record.GetText(P::Name), license));
  if (detail && detail->m_lblPosition) SetText(m_lblPosition, detail->m_lblPosition->text);

  // Lock.
  m_iLock = record.GetInt(P::Locking) != 0 ? 1 : 0;
  m_iInterLock = subLineup ? 1 : 0;
  for (int i = 0; i < 2; ++i) SetShown(m_btnLock[static_cast<size_t>(i)], i == m_iLock);

  // Grade.
  const int grade = std::clamp(record.GetInt(P::Grade), 0, 6);
  const int gradeExp = record.GetInt(P::GradeExp);
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  SetText(m_lblGrade, KVTGlobal::m_szGradeName[static_cast<size_t>(grade)]);
  if (engine::ui::TextLabel* l = m_lblGrade.Get(); l && cards) l->color = KVTCardManager::ColorAt(cards->m_GradeColor, grade);
  const int need = KVTGlobal::m_gradeExp[static_cast<size_t>(grade)];
  SetText(m_lblGradeExp, need == 0 ? std::u16string(u"MAX") : text::Format(u"{0}/{1}", gradeExp, need));
  if (engine::ui::ProgressBar* bar = m_ctrlSliderGrade.Get())
    bar->SetValue(need == 0 ? 1.0f : static_cast<float>(gradeExp) / (static_cast<float>(need) + 0.0001f));

  // Level.
  const int cardType = record.GetInt(P::CardType);
  const int level = record.GetInt(P::Level);
  const int maxLevel = record.GetInt(P::MaxLevel);
  const int levelExp = record.GetInt(P::LevelExp);
  const int next = Data() ? Data()->GetPlayerLevel(level + 1, cardType) : 0;
  SetText(m_lblLevel, text::Format(u"{0}/{1}", level, maxLevel));
  SetText(m_lblLevelExp, level == maxLevel ? std::u16string(u"MAX") : text::Format(u"{0}/{1}", levelExp, next));
  if (engine::ui::ProgressBar* bar = m_ctrlSliderLevel.Get())
    bar->SetValue(next == 0 ? 1.0f : (static_cast<float>(levelExp) + 0.0001f) / static_cast<float>(next));

  // Profile from the player table.
  const sDataPlayer profile = Data() ? Data()->GetPlayer(license) : sDataPlayer{};
  SetText(m_lblNation, Data() ? Data()->GetString(u"nation", profile.iNation) : std::u16string{});
  SetText(m_lblHeight, text::Format(u"{0} cm", profile.iHeight));
  SetText(m_lblWeight, text::Format(u"{0} kg", profile.iWeight));
  SetText(m_lblNo, text::Format(u"No.{0}", profile.iNo));
  SetText(m_lblAge, text::Format(u"{0}", profile.iAge));

  // The slots and the bonus vector they add up to.
  KVTGlobal::Ability bonus{};
  for (int t = 0; t < kSlots; ++t) {
    const int camp = Col(record, P::TrainingCamp1, 4 * t);
    const int ad = Col(record, P::TrainingCampAd1, 4 * t);
    const int pn = Col(record, P::TrainingCampPn1, 4 * t);
    const int socket = Col(record, P::TrainingCampSocket1, 4 * t);
    if (auto* row = SlotRow<KVTCtrlFieldItemTraining>(m_ctrlFieldTraining.Get(), t)) row->SetData(camp, ad, pn, socket, cardType, grade);
    ShowPips(m_ctrlTrainingSokectIcon[static_cast<size_t>(t)].Get(), camp == 0, socket, grade);
    KVTGlobal::CalcTrainingAbility(bonus, camp, ad, pn, socket, cardType);
  }
  for (int s = 0; s < kSlots; ++s) {
    const int skill = Col(record, P::Skill1, 3 * s);
    const int skillLevel = Col(record, P::SkillLevel1, 3 * s);
    const int socket = Col(record, P::SkillSocket1, 3 * s);
    if (auto* row = SlotRow<KVTCtrlFieldItemSkill>(m_ctrlFieldSkill.Get(), s)) row->SetData(skill, skillLevel, socket, cardType, grade);
    KVTGlobal::CalcSkillAbility(bonus, skill, skillLevel, socket, cardType);
  }
  const int position = detail ? static_cast<int>(detail->GetPosition()) : record.GetInt(P::Position);
  for (int w = 0; w < kSlots; ++w) {
    const int type = Col(record, P::Equip1Type, 6 * w);
    const int posType = Col(record, P::Equip1PosType, 6 * w);
    const int itemGrade = Col(record, P::Equip1Grade, 6 * w);
    const int itemLevel = Col(record, P::Equip1Level, 6 * w);
    const int socket = Col(record, P::Equip1Socket, 6 * w);
    const auto slot = static_cast<size_t>(w);
    if (KVTCtrlFieldItemEquip* row = m_ctrlItemIcon[slot].Get()) row->SetData(type, w, posType, itemGrade, itemLevel, socket, grade);
    ShowPips(m_ctrlItemSokectIcon[slot].Get(), itemGrade < 1, socket, grade);
    SetText(m_lblItemSlotName[slot], itemGrade >= 1 ? std::u16string{}
                                                    : text::Format(u"[929292]{0}[-]", String(u"item", w)));
    KVTGlobal::CalcItemAbility(bonus, type, w, posType, itemGrade, itemLevel, socket, cardType, position);
  }

  // The gauges; defense for field players, goalkeeping for goalkeepers.
  std::array<float, kAbilities> base{};
  for (int k = 0; k < kAbilities; ++k) base[static_cast<size_t>(k)] = record.GetFloat(static_cast<int32_t>(P::Attack) + k);
  const int maximum = AbilityMaximum(base, bonus);
  for (size_t k = 0; k < base.size(); ++k) {
    KVTCtrlAbiltySlider* gauge = m_ctrlSliderAbility[k].Get();
    if (!gauge) continue;
    gauge->SetValue(static_cast<int>(base[k]), static_cast<int>(bonus[k]), maximum, true);
    SetText(gauge->m_lblContent1, text::Format(u"{0:F1}", base[k]));
    SetText(gauge->m_lblContent2, BonusText(bonus[k]));
    if (engine::ui::TextLabel* third = gauge->m_lblContent3.Get()) {
      third->sceneObject()->SetActive(bonus[k] != 0);
      if (auto* sprite = third->sceneObject()->GetComponent<engine::ui::SheetImage>())
        sprite->color = bonus[k] >= 0 ? engine::Color{0.7f, 0.0f, 0.0f, 1.0f} : engine::Color{0.0f, 0.58f, 1.0f, 1.0f};
    }
  }
  const auto showRow = [this](size_t k, bool shown) {
    if (KVTCtrlAbiltySlider* gauge = m_ctrlSliderAbility[k].Get())
      if (SceneObject* row = gauge->sceneObject()->parent()) row->SetActive(shown);
  };
  showRow(static_cast<size_t>(KVTGlobal::eAbility::Defense), !isGK);
  showRow(static_cast<size_t>(KVTGlobal::eAbility::GoalKeeper), isGK);

  // Training.
  const int slot = Slot(detail);
  if (engine::ui::TextLabel* state = m_lblTrainingState.Get()) {
    state->sceneObject()->SetActive(slot != kTrainingCamp);
    state->text = String(u"player", slot == kReserve ? u"trainingstate0" : u"trainingstate1");
  }
  SetShown(m_btnTrainingCancel, slot == kTrainingCamp);
  SetShown(m_btnTrainingComplete, false);

  // Trade, tactics, exit.
  if (engine::ui::ImageSwapButton* trade = m_btnTrade.Get()) {
    trade->sceneObject()->SetActive(panelKind == 0);
    trade->SetIsEnabled(slot == kReserve && m_iLock == 0 && m_iInterLock == 0);
  }
  if (engine::ui::ImageSwapButton* tactics = m_btnTactics.Get()) tactics->SetIsEnabled(detail && !isGK);
  SetShown(m_btnExit, !CurrentIsCardScreen());

  // The countdown of a card in a camp; the opening releases the refreshes waiting for it.
  StopRoutine("CalcTraining");
  if (slot == kTrainingCamp) StartRoutine(CalcTraining(), "CalcTraining");
  Server()->RequestWebServerMissionTutorialClear(kOpenedMission);
  m_bIsUpdating = false;
}

std::u16string KVTCtrlPopupDetail::BonusText(float bonus) {
  if (bonus == 0) return {};
  return text::Format(u"{0}{1:F1}[-]", bonus > 0 ? u"+" : u"", bonus);
}

int KVTCtrlPopupDetail::AbilityMaximum(const std::array<float, kAbilities>& base, const std::array<float, kAbilities>& bonus) {
  int largest = 0;
  for (size_t k = 0; k < base.size(); ++k) largest = std::max(largest, static_cast<int>(base[k] + bonus[k]));
  return largest + 15;
}

void KVTCtrlPopupDetail::OnClickCard() {
  if (SceneObject* history = m_objHistory.Get()) history->SetActive(!history->IsActive());
}

void KVTCtrlPopupDetail::OnClickExit() {
  if (CurrentIsCardScreen()) return;
  sceneObject()->SetActive(false);
}

void KVTCtrlPopupDetail::OnClickNameChange() {
  const engine::ui::TextField* input = m_inpName.Get();
  const int id = PlayerID();
  if (!input || id < 0) return;
  const std::u16string name = input->value();
  if (!KVTGlobal::IsValidString(name, true, true)) return;
  Server()->RequestWebServerChangePlayerName(id, Fa::faConvert(name));
  Server()->RequestWebServerMissionTutorialClear(kRenamedMission);
  KVTCardManager::bChangedJustProperty = true;
}

void KVTCtrlPopupDetail::OnClickLock() {
  const int id = PlayerID();
  if (id < 0) return;
  Server()->RequestWebServerLockPlayerCard(id, 1 - m_iLock);
  KVTCardManager::bChangedJustProperty = true;
  m_iLock = 1 - m_iLock;
}

void KVTCtrlPopupDetail::OnClickSell() {
  const KVTCtrlCard* card = m_fpCardDetail.Get();
  if (!card || Slot(card) != kReserve || m_iLock != 0 || m_iInterLock != 0) return;
  const int grade = std::clamp(card->GetGrade(), 0, 6);
  const KVTDataManager* dm = Data();
  const std::u16string message = dm ? dm->GetPopupMessage(u"sellPlayer") : std::u16string{};
  KVTCtrlManager::inst()->ActivePopup(kSellHandle, sceneObject(), ePopupType::Confirm,
                                      text::Format(message, KVTGlobal::m_playerSellSP[static_cast<size_t>(grade)]));
}

void KVTCtrlPopupDetail::OnClickTrainingCancel() {
  const KVTDataManager* dm = Data();
  KVTCtrlManager::inst()->ActivePopup(kTrainingCancelHandle, sceneObject(), ePopupType::Confirm,
                                      dm ? dm->GetPopupMessage(u"cancelTraining") : std::u16string{});
}

void KVTCtrlPopupDetail::OnClickTrainingComplete() {
  if (PlayerID() < 0) return;
  Server()->RequestWebServerTrainingCampComplete(PlayerID());
  KVTCardManager::bChangedJustProperty = true;
}

void KVTCtrlPopupDetail::OnPopupOK(int handle) {
  const int id = PlayerID();
  if (id < 0) return;
  if (handle == kTrainingCancelHandle) {
    Server()->RequestWebServerTrainingCampCancel(id);
    KVTToast::Show(ClientMessage(u"cancel"));
  } else if (handle == kSellHandle) {
    KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
    KVTPanelPlayer* screen = pm && pm->GetCurPanel() == eKVTPanel::Player ? pm->GetPanel<KVTPanelPlayer>(eKVTPanel::Player) : nullptr;
    if (screen)
      screen->OnSellCurrentPlayer();
    else
      Server()->RequestWebServerSellPlayerCard(id);
  }
}

void KVTCtrlPopupDetail::OnClickEquipDetach(int idx) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (PlayerID() < 0 || !club) return;
  if (club->GetClubCabinetCount() >= club->GetClubCabinetMaxCount()) {
    const KVTDataManager* dm = Data();
    KVTToast::Show(dm ? dm->GetServerErrorMessage(static_cast<eKVTServerErrorMessage>(kStorageFull)) : std::u16string{});
    return;
  }
  Server()->RequestWebServerDetachEquipment(PlayerID(), idx);
}

namespace {

// Opens the slot dialog of that control for the shown card; a missing control does nothing.
void OpenSlotDialog(eCtrl slot, const KVTDetailSlotDialog::Opening& opening) {
  KVTCtrlManager* controls = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr;
  if (auto* dialog = dynamic_cast<KVTDetailSlotDialog*>(controls ? controls->GetCtrl(slot) : nullptr))
    dialog->OpenFromDetail(opening);
}

bool IsShownCtrl(eCtrl slot) {
  KVTCtrlManager* controls = KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr;
  const KVTCtrl* ctrl = controls ? controls->GetCtrl(slot) : nullptr;
  return ctrl && ctrl->IsShown();
}

}  // namespace

KVTDetailSlotDialog::Opening KVTCtrlPopupDetail::SlotOpening(int index) const {
  const KVTCtrlCard* card = m_fpCardDetail.Get();
  return {sceneObject(), PlayerID(), index, Slot(card), card};
}

void KVTCtrlPopupDetail::OnClickTrade() { OpenSlotDialog(eCtrl::PopupTrade, SlotOpening(0)); }

void KVTCtrlPopupDetail::OnClickSkillField(int idx) { Debug::Log(text::Format(u"OnClickSkillField {0}", idx)); }

void KVTCtrlPopupDetail::OnClickSkillItem(int idx) {
  OpenSlotDialog(eCtrl::PopupSkillDesc, SlotOpening(idx));
  m_iSelectedSocketIndex = idx;
}

void KVTCtrlPopupDetail::OnClickEquipField(int idx) {
  OpenSlotDialog(eCtrl::PopupCabinet, SlotOpening(idx));
}

void KVTCtrlPopupDetail::OnClickEquipItem(int idx) {
  OpenSlotDialog(eCtrl::PopupItemDesc, SlotOpening(idx));
  m_iSelectedSocketIndex = idx;
}

void KVTCtrlPopupDetail::OnClickTrainingField(int idx) {
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  if (cards && cards->m_bChangedLineup) {
    KVTToast::Show(String(u"clientMsg", kUnsavedLineupMessage));
    return;
  }
  const int slot = Slot(m_fpCardDetail.Get());
  if (slot <= kTrainingCamp) {
    KVTToast::Show(ClientMessage(u"onlyReserve"));
    return;
  }
  OpenSlotDialog(eCtrl::PopupTraining, SlotOpening(idx));
}

void KVTCtrlPopupDetail::OnClickTrainingItem(int type) {
  OpenSlotDialog(eCtrl::PopupTrainingDesc, SlotOpening(type));
  m_iSelectedSocketIndex = type;
}

std::u16string KVTCtrlPopupDetail::CountdownText(int seconds) {
  const int remain = std::max(0, seconds);
  const int hours = remain / 3600;
  const int rest = remain % 3600;
  return text::Format(u"<{0}:{1:D2}:{2:D2}>", hours, rest / 60, rest % 60);
}

engine::Routine KVTCtrlPopupDetail::CalcTraining() {
  for (;;) {
    KVTCtrlCard* card = m_fpCardDetail.Get();
    if (!card || Slot(card) != kTrainingCamp || card->m_fTrainingRemainTime <= 0) co_return;
    const float now = static_cast<float>(world().time().time);
    const int remain = static_cast<int>(std::max(0.0f, card->m_fTrainingRemainTime - now));
    if (remain <= 0) {
      card->m_fTrainingRemainTime = 0;
      SetShown(m_btnTrainingCancel, false);
      if (engine::ui::TextLabel* state = m_lblTrainingState.Get()) state->sceneObject()->SetActive(true);
      SetShown(m_btnTrainingComplete, true);
      co_return;
    }
    if (SceneObject* cancel = m_btnTrainingCancel.Get())
      if (SceneObject* title = cancel->FindChild("lblTitle"))
        if (auto* label = title->GetComponent<engine::ui::TextLabel>())
          label->text = String(u"label", u"e158_1") + u"\n" + CountdownText(remain);
    if (engine::ui::TextLabel* state = m_lblTrainingState.Get()) state->sceneObject()->SetActive(false);
    SetShown(m_btnTrainingComplete, false);
    co_await engine::WaitFrame{};
  }
}

engine::Routine KVTCtrlPopupDetail::OnUpdatePopupData(eKVTMessage eType, int32_t iParam) {
  engine::Ref<KVTCtrlPopupDetail> self = this;
  m_bIsUpdating = true;
  KVTCardManager::bChangedJustProperty = true;
  while (self && self->m_bIsUpdating) co_await engine::WaitFrame{};
  if (!self) co_return;
  auto toast = [](const std::u16string& t) { KVTToast::Show(t); };
  auto sound = [](Kavetor::eKVTAudioClip clip) {
    if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->PlayAudioClip(clip, 1.0f, 1.0f);
  };
  using Kavetor::eKVTAudioClip;
  switch (eType) {
    case eKVTMessage::ChangePlayerSkill:
      sound(eKVTAudioClip::Success);
      toast(ClientMessage(u"complete"));
      Server()->RequestWebServerMissionTutorialClear(kSkillMission);
      break;
    case eKVTMessage::SocketExpansion:
      sound(eKVTAudioClip::Success);
      toast(ClientMessage(u"complete"));
      break;
    case eKVTMessage::SocketEnhance:
      sound(iParam != 0 ? eKVTAudioClip::Fail : eKVTAudioClip::Success);
      toast(String(u"label", iParam != 0 ? u"socketEnchanceFailed" : u"socketEnchanceSuccess"));
      break;
    case eKVTMessage::SocketRemove: toast(text::Format(ClientMessage(u"delete"), String(u"label", u"socket"))); break;
    default: break;
  }
  // The slot dialog that is shown opens again with the new values.
  if (IsShownCtrl(eCtrl::PopupSkillDesc))
    self->OnClickSkillItem(self->m_iSelectedSocketIndex);
  else if (IsShownCtrl(eCtrl::PopupItemDesc))
    self->OnClickEquipItem(self->m_iSelectedSocketIndex);
  else if (IsShownCtrl(eCtrl::PopupTrainingDesc))
    self->OnClickTrainingItem(self->m_iSelectedSocketIndex);
}

void KVTCtrlPopupDetail::OnSuccessTrainingCampComplete(int32_t iResult) {
  Server()->RequestWebServerTrainingCampList();
  KVTCardManager::bChangedJustProperty = true;
  if (iResult == 0) KVTToast::Show(ClientMessage(u"complete"));
}

void KVTCtrlPopupDetail::OnSuccessTrainingCampCancel(int32_t) {
  Server()->RequestWebServerTrainingCampList();
  KVTCardManager::bChangedJustProperty = true;
}

namespace {

SceneObject* Node(SceneObject* parent, const std::string& name) { return parent->world().CreateObject(name, parent); }
SceneObject* Button(SceneObject* parent, SceneObject* target, const std::string& name, const std::string& message) {
  SceneObject* o = Node(parent, name);
  o->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o;
}
engine::ui::TextLabel* Label(SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<engine::ui::TextLabel>();
}

// A tap that sends the slot operation with the slot index.
void SlotTap(SceneObject* o, SceneObject* target, const std::string& message, int idx) {
  o->AddComponent<engine::ui::HitBox>()->size = {80, 80, 0};
  auto* msg = o->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = target;
  msg->functionName = message;
  msg->parameter = idx;
  msg->m_fCooldown = 0;
}

KVTCtrlProgressIcon* Pips(SceneObject* parent, const std::string& name) {
  SceneObject* o = Node(parent, name);
  auto* pips = o->AddComponent<KVTCtrlProgressIcon>();
  for (int i = 0; i < 5; ++i) {
    pips->m_sprProgressBack.push_back(Node(o, "back" + std::to_string(i))->AddComponent<engine::ui::SheetImage>());
    pips->m_sprProgress.push_back(Node(o, "fill" + std::to_string(i))->AddComponent<engine::ui::SheetImage>());
  }
  return pips;
}

// A slot field of three children "0".."2", each tapped as ...Field and holding its row
// widget on "Item", tapped as ...Item.
template <class Row>
KVTCtrlField* SlotField(SceneObject* page, SceneObject* popup, const std::string& name, const std::string& kind,
                        std::array<Row*, 3>& rows) {
  SceneObject* o = Node(page, name);
  auto* field = o->AddComponent<KVTCtrlField>();
  SceneObject* grid = Node(o, "Grid");
  field->m_grid = grid->AddComponent<engine::ui::CellGrid>();
  for (int i = 0; i < 3; ++i) {
    SceneObject* child = Node(grid, std::to_string(i));
    SlotTap(child, popup, "OnClick" + kind + "Field", i);
    SceneObject* item = Node(child, "Item");
    SlotTap(item, popup, "OnClick" + kind + "Item", i);
    rows[static_cast<size_t>(i)] = item->AddComponent<Row>();
  }
  return field;
}

KVTCtrlAbiltySlider* Gauge(SceneObject* parent, int k) {
  SceneObject* row = Node(parent, "Ability" + std::to_string(k));
  SceneObject* o = Node(row, "Gauge");
  auto* gauge = o->AddComponent<KVTCtrlAbiltySlider>();
  gauge->m_sliderBase = Node(o, "sliderBase")->AddComponent<engine::ui::ProgressBar>();
  gauge->m_sliderChange = Node(o, "sliderChange")->AddComponent<engine::ui::ProgressBar>();
  gauge->m_lblContent1 = Label(o, "lblContent1");
  gauge->m_lblContent2 = Label(o, "lblContent2");
  SceneObject* third = Node(o, "lblContent3");
  third->AddComponent<engine::ui::SheetImage>();
  gauge->m_lblContent3 = third->AddComponent<engine::ui::TextLabel>();
  return gauge;
}

}  // namespace

KVTCtrl* KVTCtrlPopupDetail::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupDetail>();
  SceneObject* page = Node(root, "Detail");
  popup->m_ctrlDetail = page;
  popup->m_ctrlTactics = Node(root, "Tactics");
  Node(root, "Card");
  Node(root, "collider")->SetActive(false);
  SceneObject* nameObj = Node(page, "inpName");
  nameObj->AddComponent<engine::ui::TextLabel>();
  popup->m_inpName = nameObj->AddComponent<engine::ui::TextField>();
  Button(page, root, "btnNameChange", "OnClickNameChange");
  popup->m_btnLock[0] = Button(page, root, "btnLock", "OnClickLock");
  popup->m_btnLock[1] = Button(page, root, "btnUnlock", "OnClickLock");
  Button(page, root, "btnSell", "OnClickSell");
  popup->m_btnTrade = Button(page, root, "btnTrade", "OnClickTrade")->AddComponent<engine::ui::ImageSwapButton>();
  popup->m_btnTactics = Button(page, root, "btnTactics", "OnClickPrivateTacticsOpen")->AddComponent<engine::ui::ImageSwapButton>();
  SceneObject* cancel = Button(page, root, "btnTrainingCancel", "OnClickTrainingCancel");
  Label(cancel, "lblTitle");
  popup->m_btnTrainingCancel = cancel;
  popup->m_btnTrainingComplete = Button(page, root, "btnTrainingComplete", "OnClickTrainingComplete");
  popup->m_lblTrainingState = Label(page, "lblTrainingState");
  popup->m_lblGrade = Label(page, "lblGrade");
  popup->m_lblGradeExp = Label(page, "lblGradeExp");
  popup->m_lblCardType = Label(page, "lblCardType");
  popup->m_lblLevel = Label(page, "lblLevel");
  popup->m_lblLevelExp = Label(page, "lblLevelExp");
  popup->m_lblPosition = Label(page, "lblPosition");
  popup->m_lblNation = Label(page, "lblNation");
  popup->m_lblNo = Label(page, "lblNo");
  popup->m_lblHeight = Label(page, "lblHeight");
  popup->m_lblWeight = Label(page, "lblWeight");
  popup->m_lblAge = Label(page, "lblAge");
  popup->m_ctrlSliderGrade = Node(page, "sliderGrade")->AddComponent<engine::ui::ProgressBar>();
  popup->m_ctrlSliderLevel = Node(page, "sliderLevel")->AddComponent<engine::ui::ProgressBar>();

  SceneObject* abilities = Node(page, "Abilities");
  for (int k = 0; k < kAbilities; ++k) popup->m_ctrlSliderAbility[static_cast<size_t>(k)] = Gauge(abilities, k);

  std::array<KVTCtrlFieldItemEquip*, 3> equip{};
  std::array<KVTCtrlFieldItemSkill*, 3> skill{};
  std::array<KVTCtrlFieldItemTraining*, 3> training{};
  popup->m_ctrlFieldEquip = SlotField(page, root, "FieldEquip", "Equip", equip);
  popup->m_ctrlFieldSkill = SlotField(page, root, "FieldSkill", "Skill", skill);
  popup->m_ctrlFieldTraining = SlotField(page, root, "FieldTraining", "Training", training);
  for (size_t i = 0; i < 3; ++i) {
    popup->m_ctrlItemIcon[i] = equip[i];
    SceneObject* equipSlot = popup->m_ctrlFieldEquip->GetChild(static_cast<int>(i));
    popup->m_lblItemSlotName[i] = Label(equipSlot, "lblSlotName");
    popup->m_ctrlItemSokectIcon[i] = Pips(equipSlot, "Socket");
    popup->m_ctrlTrainingSokectIcon[i] = Pips(popup->m_ctrlFieldTraining->GetChild(static_cast<int>(i)), "Socket");
  }

  SceneObject* history = Node(root, "History");
  popup->m_objHistory = history;
  for (size_t i = 0; i < popup->m_lblHistory.size(); ++i) popup->m_lblHistory[i] = Label(history, "lblHistory" + std::to_string(i));
  history->SetActive(false);

  popup->m_btnExit = Button(root, root, "btnExit", "OnClickExit");
  popup->m_btnApply = Node(root, "btnApply");
  popup->m_pos = {root->transform().localPosition, engine::Vector3{}};
  root->SetActive(false);
  return popup;
}
