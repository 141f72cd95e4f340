#include "club/KVTCardManager.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <utility>
#include <numeric>
#include <unordered_map>

#include "club/KVTCardDropTarget.h"
#include "club/KVTCardOrder.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlFieldItem.h"
#include "club/KVTPanelSquad.h"
#include "engine/ui/TouchRay.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "shell/KVTPanelManager.h"

namespace {

// Slot values of the formation column.
constexpr int kLastBenchSlot = 32;
constexpr int kTrainingCamp = 999;
constexpr int kReserve = 1000;
constexpr int kExpCard = 1001;
constexpr int kJokerCard = 1002;
constexpr int kFirstBenchSlot = 26;

eKVTPanel CurrentPanel() {
  return KVTPanelManager::HasInstance() ? KVTPanelManager::inst()->m_eCurPanel : eKVTPanel::Login;
}

void ReserveUpdateCard() {
  if (KVTPanelManager::HasInstance()) KVTPanelManager::inst()->ReserveUpdateCard();
}

int BasePlayer(const CPlayer& card) { return card.GetInt(eKVTMSGPlayer::License) % 10000; }

KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }

// Whether a squad preset file has been read in this run: the edited preset then holds the slots.
bool PresetsRead() {
  const KVTDataManager* dm = Data();
  return dm && !dm->bFirstLoad;
}

}  // namespace

const CPlayerList& KVTCardManager::Players() {
  static const CPlayerList empty;
  return KVTClubManager::HasInstance() ? KVTClubManager::inst()->m_cMyPlayerList : empty;
}

namespace {

// The id of the card at that position of the held list; 0 when there is none.
int PlayerIDAt(const CPlayerList& list, int cardIdx) {
  if (cardIdx < 0 || static_cast<std::size_t>(cardIdx) >= list.cPlayer.size() || !list.cPlayer[cardIdx]) return 0;
  return list.cPlayer[cardIdx]->GetInt(eKVTMSGPlayer::ID);
}

}  // namespace

int KVTCardManager::GetCardFormation(int cardIdx) {
  if (PresetsRead()) {
    const int id = PlayerIDAt(Players(), cardIdx);
    return id ? Data()->GetSquadFormation(id) : kReserve;
  }
  return cardIdx >= 0 && static_cast<std::size_t>(cardIdx) < m_listFMT.size() ? m_listFMT[cardIdx] : kReserve;
}

void KVTCardManager::SetCardFormation(int cardIdx, int fmt) {
  if (cardIdx >= 0 && static_cast<std::size_t>(cardIdx) < m_listFMT.size()) m_listFMT[cardIdx] = fmt;
  if (KVTDataManager* dm = Data())
    if (const int id = PlayerIDAt(Players(), cardIdx)) dm->SetSquadFormation(id, fmt);
}

void KVTCardManager::MakeFMTFromSquad() {
  const KVTDataManager* dm = Data();
  if (!dm || !dm->m_lisSquadList || !dm->m_lisSquadList->ContainsKey(KVTGlobal::m_squadCurEdit)) return;
  const CPlayerList& list = Players();
  m_listFMT.resize(list.cPlayer.size(), kReserve);
  for (std::size_t i = 0; i < list.cPlayer.size(); ++i)
    if (const int id = PlayerIDAt(list, static_cast<int>(i))) m_listFMT[i] = dm->GetSquadFormation(id);
}

void KVTCardManager::Step(float fNow) {
  if (!KVTClubManager::HasInstance()) return;
  CPlayerList& list = KVTClubManager::inst()->m_cMyPlayerList;
  if (!list.GetDirty()) return;
  const bool live = CurrentPanel() == eKVTPanel::Live;
  if (!live) MakeFMTList();
  if (KVTDataManager* dm = Data()) dm->ReadSquad();
  if (!live && PresetsRead()) MakeFMTFromSquad();
  if (m_bChangedJustProperty)
    ReserveUpdateCard();
  else
    ChangeSort();
  m_fLastUpdateTime = fNow;
}

void KVTCardManager::Tick() { Step(static_cast<float>(world().time().time)); }

void KVTCardManager::MakeFMTList() {
  const CPlayerList& list = Players();
  m_listFMT.clear();
  m_listFMT.reserve(list.cPlayer.size());
  for (const auto& card : list.cPlayer) m_listFMT.push_back(card->GetInt(eKVTMSGPlayer::Formation));
}

void KVTCardManager::ChangeSort(bool /*bJustSort*/) {
  m_listSorted.clear();
  SortCard(m_sortPos, m_sortType);
  ReserveUpdateCard();
}

void KVTCardManager::SortCard(eCardSortPos ePos, eCardSortType eType) {
  const int type = static_cast<int>(eType);
  if (type < 0 || type > 3) return;
  const auto& cards = Players().cPlayer;
  const int n = static_cast<int>(cards.size());
  const bool byGrade = eType == eCardSortType::GradeHigh || eType == eCardSortType::GradeLow;
  const bool ascending = eType == eCardSortType::GradeLow || eType == eCardSortType::LevelLow;

  // The cards the filter keeps, each with its keys read once: the grade or level first (the
  // chosen direction), then the base order: forwards first, then midfielders, defenders,
  // goalkeepers, each group by name; equal keys keep the list's order.
  const bool squadScreen = CurrentPanel() == eKVTPanel::Squad;
  struct Kept {
    int64_t value;  // negated for a descending order
    int group;
    const std::u16string* name;
    int idx;
  };
  std::vector<Kept> kept;
  kept.reserve(static_cast<size_t>(n));
  for (int idx = 0; idx < n; ++idx) {
    const int fmt = GetCardFormation(idx);
    const CPlayer& card = *cards[idx];
    const int position = card.GetInt(eKVTMSGPlayer::Position);
    if (!IsValid(ePos, position, fmt, squadScreen)) continue;
    const int64_t value = card.GetInt(byGrade ? eKVTMSGPlayer::Grade : eKVTMSGPlayer::Level);
    kept.push_back({ascending ? value : -value, 3 - position, &card.GetText(eKVTMSGPlayer::Name), idx});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    if (a.value != b.value) return a.value < b.value;
    if (a.group != b.group) return a.group < b.group;
    return kvt_card::CompareNames(*a.name, *b.name) < 0;
  });
  m_listSorted.reserve(m_listSorted.size() + kept.size());
  for (const Kept& k : kept) m_listSorted.push_back(k.idx);
}

void KVTCardManager::InitialSort() {
  m_bChangedJustProperty = false;
  m_sortPos = eCardSortPos::All;
  m_sortType = eCardSortType::GradeHigh;
  ChangeSort();
}

// A new filter or order rebuilds the lists: a just-property flag left raised by a save the
// server refused must not turn it into an in-place refresh.
void KVTCardManager::SetSort1(eCardSortPos ePos) {
  m_bChangedJustProperty = false;
  m_sortPos = ePos;
  ChangeSort();
}

void KVTCardManager::SetSort2(eCardSortType eType) {
  m_bChangedJustProperty = false;
  m_sortType = eType;
  ChangeSort();
}

bool KVTCardManager::IsValid(eCardSortPos wantedPos, int playerPos, int playerFmt) {
  return IsValid(wantedPos, playerPos, playerFmt, CurrentPanel() == eKVTPanel::Squad);
}

bool KVTCardManager::IsValid(eCardSortPos wantedPos, int playerPos, int playerFmt, bool bSquadScreen) {
  if (wantedPos != eCardSortPos::All && bSquadScreen && playerFmt <= kLastBenchSlot) return true;
  const int want = static_cast<int>(wantedPos);
  switch (wantedPos) {
    case eCardSortPos::All: return playerFmt <= kReserve;
    case eCardSortPos::ST:
    case eCardSortPos::MF:
    case eCardSortPos::DF:
    case eCardSortPos::GK: return playerFmt <= kReserve && 4 - playerPos == want;
    case eCardSortPos::Squad: return playerFmt < kTrainingCamp;
    case eCardSortPos::Reserve: return playerFmt == kTrainingCamp || playerFmt == kReserve;
    case eCardSortPos::OnlyEXP: return playerFmt == kExpCard;
    case eCardSortPos::OnlyJoker: return playerFmt == kJokerCard;
    case eCardSortPos::ExceptSquad: return playerFmt >= kTrainingCamp && playerFmt <= kJokerCard;
    case eCardSortPos::ExceptEXP: return playerFmt != kExpCard;
    case eCardSortPos::ExceptJoker: return playerFmt != kJokerCard;
  }
  return true;
}

void KVTCardManager::AutoSquad() {
  const int n = static_cast<int>(Players().cPlayer.size());
  std::vector<int> lineup, reserve;
  for (int i = 0; i < n; ++i) {
    const int fmt = GetCardFormation(i);
    if (fmt < kTrainingCamp) lineup.push_back(i);
    else if (fmt == kReserve) reserve.push_back(i);
  }
  CalcAutoSquad(lineup, reserve);

  lineup.clear();
  reserve.clear();
  for (int i = 0; i < n; ++i) {
    const int fmt = GetCardFormation(i);
    if (fmt < kFirstBenchSlot) lineup.push_back(i);
    else if (fmt < kTrainingCamp) reserve.push_back(i);
  }
  CalcAutoSquad(lineup, reserve);

  m_bChangedLineup = true;
  ReserveUpdateCard();
}

void KVTCardManager::CalcAutoSquad(std::vector<int>& lineup, std::vector<int>& reserve) {
  const auto& cards = Players().cPlayer;
  const int n = static_cast<int>(cards.size());
  auto valid = [n](int i) { return i >= 0 && i < n; };
  std::erase_if(lineup, [&](int i) { return !valid(i); });
  std::erase_if(reserve, [&](int i) { return !valid(i); });

  // The fields the exchange reads, once per listed card; base players numbered densely.
  struct Card {
    int pos, grade, level, base;
  };
  std::vector<Card> info(static_cast<std::size_t>(n));
  std::unordered_map<int, int> baseIds;
  auto read = [&](int i) {
    const CPlayer& card = *cards[i];
    const auto id = baseIds.try_emplace(BasePlayer(card), static_cast<int>(baseIds.size())).first->second;
    info[i] = {card.GetInt(eKVTMSGPlayer::Position), card.GetInt(eKVTMSGPlayer::Grade),
               card.GetInt(eKVTMSGPlayer::Level), id};
  };
  for (int i : lineup) read(i);
  for (int i : reserve) read(i);
  // How many lineup cards stand for each base player.
  std::vector<int> inLineup(baseIds.size(), 0);
  for (int i : lineup) ++inLineup[info[i].base];

  // Whether reserve card c may replace lineup card l: same position, higher grade (or equal
  // grade and higher level), and c's base player either l's own or on no lineup card.
  auto canReplace = [&](int l, int c) {
    const Card& cl = info[l];
    const Card& cc = info[c];
    if (cc.pos != cl.pos) return false;
    if (!(cc.grade > cl.grade || (cc.grade == cl.grade && cc.level > cl.level))) return false;
    return cc.base == cl.base || inLineup[cc.base] == 0;
  };

  // Grade and level of the reserve cards by position: a lineup card at or above the best of its
  // position needs no scan.
  std::map<int, std::multiset<std::pair<int, int>>> bestInReserve;
  auto key = [&](int i) { return std::pair{info[i].grade, info[i].level}; };
  for (int r : reserve) bestInReserve[info[r].pos].insert(key(r));

  // The reserve cards of each base player, in no particular order.
  std::vector<std::vector<int>> reserveOfBase(baseIds.size());
  for (int r : reserve) reserveOfBase[info[r].base].push_back(r);

  // The exchange always takes the first lineup card (in list order) that has a candidate, and
  // its first candidate. A lineup card found without candidates is marked and skipped until an
  // exchange could give it one: the outgoing card joining the reserve, or its base player
  // leaving the lineup and so unblocking reserve cards of that base.
  std::vector<char> settled(lineup.size(), 0);
  for (;;) {
    std::size_t li = 0, ci = 0;
    bool found = false;
    for (; li < lineup.size() && !found; ++li) {
      if (settled[li]) continue;
      const Card& cl = info[lineup[li]];
      const auto& best = bestInReserve[cl.pos];
      const bool anyHigher = !best.empty() && *best.rbegin() > std::pair{cl.grade, cl.level};
      for (ci = 0; anyHigher && ci < reserve.size(); ++ci)
        if (canReplace(lineup[li], reserve[ci])) {
          found = true;
          break;
        }
      if (!found) settled[li] = 1;
    }
    if (!found) break;
    --li;

    const int l = lineup[li], c = reserve[ci];
    const int slotL = GetCardFormation(l), slotC = GetCardFormation(c);
    SwapFMT(l, c);
    SetCardFormation(l, slotC);
    SetCardFormation(c, slotL);
    lineup.erase(lineup.begin() + static_cast<std::ptrdiff_t>(li));
    settled.erase(settled.begin() + static_cast<std::ptrdiff_t>(li));
    reserve.erase(reserve.begin() + static_cast<std::ptrdiff_t>(ci));
    lineup.push_back(c);
    settled.push_back(0);
    reserve.push_back(l);
    auto& samePos = bestInReserve[info[c].pos];
    samePos.erase(samePos.find(key(c)));
    samePos.insert(key(l));
    const int bL = info[l].base;
    --inLineup[bL];
    ++inLineup[info[c].base];

    // The reserve cards this exchange may have made candidates for a settled lineup card.
    auto& leaving = reserveOfBase[info[c].base];
    leaving.erase(std::find(leaving.begin(), leaving.end(), c));
    reserveOfBase[bL].push_back(l);
    const int outgoing[] = {l};
    const std::span<const int> opened =
        inLineup[bL] == 0 ? std::span<const int>(reserveOfBase[bL]) : std::span<const int>(outgoing);
    for (std::size_t j = 0; j < lineup.size(); ++j) {
      if (!settled[j]) continue;
      for (int r : opened)
        if (canReplace(lineup[j], r)) {
          settled[j] = 0;
          break;
        }
    }
  }
}

void KVTCardManager::SwapFMT(int srcIdx, int destIdx) {
  const int n = static_cast<int>(m_listFMT.size());
  if (srcIdx >= 0 && srcIdx < n && destIdx >= 0 && destIdx < n) std::swap(m_listFMT[srcIdx], m_listFMT[destIdx]);
  m_bChangedLineup = true;
}

void KVTCardManager::ChagneFMT(int srcIdx, int fmt) {
  if (srcIdx >= 0 && static_cast<std::size_t>(srcIdx) < m_listFMT.size()) m_listFMT[srcIdx] = fmt;
  m_bChangedLineup = true;
}

KVTCardManager::KVTCardManager() { kvt::club::SetDefaultCardLooks(*this); }

engine::Color KVTCardManager::ColorAt(const std::vector<engine::Color>& table, int index) {
  if (table.empty()) return engine::Color::White();
  if (index < 0) index = 0;
  if (static_cast<std::size_t>(index) >= table.size()) index = static_cast<int>(table.size()) - 1;
  return table[static_cast<std::size_t>(index)];
}

KVTCtrlCard* KVTCardManager::MakeCard(eDisplayCardType type, engine::SceneObject* parent) const {
  const KVTRowTemplate* pf = type == eDisplayCardType::List   ? &m_pfCardList
                             : type == eDisplayCardType::Slot ? &m_pfCardSlot
                                                              : &m_pfCardDetail;
  if (!*pf) return nullptr;
  engine::SceneObject* obj = (*pf)(parent);
  return obj ? obj->GetComponent<KVTCtrlCard>() : nullptr;
}

void KVTCardManager::PickCard(KVTCtrlCard* selected) {
  if (!selected || KVTPanelSquad::m_srcPlayer.Get() != selected) return;
  m_Selected = selected;
  originPos = selected->transform().localPosition;
  m_originParent = selected->sceneObject()->parent();
  m_dragState = 0;
}

void KVTCardManager::DragCard(engine::Vector2 delta) {
  KVTCtrlCard* card = m_Selected.Get();
  if (!card) return;
  engine::Transform& t = card->transform();
  t.localPosition = {t.localPosition.x + delta.x, t.localPosition.y + delta.y, originPos.z};
  m_dragState = 1;
}

KVTCardDropTarget* KVTCardManager::FindDropTarget(eKVTPanel panel) {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  for (engine::Component* c : world->FindAllOfType<engine::Component>())
    if (auto* target = dynamic_cast<KVTCardDropTarget*>(c); target && c->IsShown() && target->DropPanel() == panel)
      return target;
  return nullptr;
}

namespace {

// Selects the option on obj (or the nearest above it) in the group; false without one.
bool SelectIn(KVTCheckbox* group, engine::SceneObject* obj) {
  if (!group || !obj) return false;
  KVTCheckboxOption* option = obj->GetComponentAbove<KVTCheckboxOption>();
  if (!option) return false;
  group->OnChecked(option->m_iID, option);
  return true;
}

}  // namespace

void KVTCardManager::DropCard() {
  engine::Ref<KVTCtrlCard> dragged = m_Selected;
  const bool moved = m_dragState != 0;
  m_dragState = 0;
  m_Selected.Reset();
  KVTCtrlCard* card = dragged.Get();
  if (!card) return;
  card->transform().localPosition = originPos;  // the drop acts only through the target's handler
  if (!moved) return;                           // a tap drops nothing

  engine::SceneObject* hit = engine::ui::TouchRay::FirstHitUnderTouch();
  if (!hit || hit == card->sceneObject()) return;
  KVTCardDropTarget* target = FindDropTarget(CurrentPanel());
  if (!target) return;
  KVTCtrlCard* hitCard = hit->GetComponentAbove<KVTCtrlCard>();
  if (hitCard == card) return;  // a part of the dragged card itself
  KVTCtrlFieldItem* hitSlot = hit->GetComponentAbove<KVTCtrlFieldItem>();

  if (target->IsSetPiecesDrop()) {
    if (hitSlot) SelectIn(target->GetSlotGroup(), hitSlot->sceneObject());
    target->OnMoveSetPiecesField();
    return;
  }
  if (hitCard) {
    KVTCheckbox* cards = target->GetCardGroup();
    if (!cards || (target->NeedsCardSelection() && !cards->kSelected())) return;
    if (SelectIn(cards, hitCard->sceneObject())) target->OnSwapCard();
    return;
  }
  if (hitSlot && SelectIn(target->GetSlotGroup(), hitSlot->sceneObject())) target->OnMoveField();
}
