/*
 * Shows the two teams side by side before a match and counts down to its start. OnUpdateCard fills
 * the whole screen and then launches the AutoStart routine. Either that countdown or the start
 * button leads to OnClickStart, which enables live mode and switches to the Live panel after a
 * short wait in StartLive. In the paired members index 0 is the user's side and 1 the opponent.
 * The kit choice is written to the static KVTLiveManager::m_iUniformSets, so it outlives this
 * screen.
 */
#include "live/KVTPanelLivePrevious.h"

#include <algorithm>
#include <cmath>

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlUniform.h"
#include "club/KVTUniformManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "live/KVTCtrlStatisticSlider.h"
#include "live/KVTLiveFields.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "shell/KVTPanelManager.h"

namespace text = engine::text;
using kvt::club::SetLabel;
using P = eKVTMSGPlayer;
using AS = eKVTMSGMatchAddStats;

namespace {

constexpr int kPitchSlots = 26;  // Formation below this: on the pitch
constexpr int kCardPositions = 18;
// Used for both sides in a friendly, so neither gains from its real condition.
constexpr int kFriendlyCondition = 45;

void Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}

void ShowLabel(const engine::Ref<engine::ui::TextLabel>& label, bool shown) {
  if (engine::ui::TextLabel* l = label.Get()) l->sceneObject()->SetActive(shown);
}

using Sums = std::array<float, KVTPanelLivePrevious::kAbilities>;

// Rows first to last (exclusive) of the added-stats list, as far as it goes.
Sums AddStats(const CMatchAddStatsList& list, size_t first, size_t last) {
  Sums sums{};
  const auto& rows = list.cMatchAddStats;
  // The range is cut to the rows present, so a short list adds up what it has and an empty one
  // gives zeros. The abilities are read as consecutive values from Attack on, so their enumerators
  // must stay adjacent and in the order of the sliders.
  for (size_t r = first; r < std::min(last, rows.size()); ++r)
    for (int a = 0; a < KVTPanelLivePrevious::kAbilities; ++a)
      sums[static_cast<size_t>(a)] += rows[r].GetFloat(static_cast<int32_t>(AS::Attack) + a);
  return sums;
}

Sums PlayerStats(const KVTLiveTeam::PlayerList& list) {
  Sums sums{};
  // Looks at the first 11 entries only; an empty one adds nothing and isn't replaced by the
  // twelfth.
  for (size_t r = 0; r < std::min<size_t>(11, list.size()); ++r) {
    if (!list[r]) continue;
    for (int a = 0; a < KVTPanelLivePrevious::kAbilities; ++a)
      sums[static_cast<size_t>(a)] += list[r]->GetFloat(static_cast<int32_t>(P::Attack) + a);
  }
  return sums;
}

}  // namespace

KVTPanelLivePrevious::KVTPanelLivePrevious() {
  Handle("OnClickStart", &KVTPanelLivePrevious::OnClickStart);
  Handle("OnClickAutoStop", &KVTPanelLivePrevious::OnClickAutoStop);
  Handle("OnClickUniformChange", &KVTPanelLivePrevious::OnClickUniformChange);
}

std::u16string KVTPanelLivePrevious::ConditionText(int modifier) {
  // Only the plus sign has to be added, as a negative number brings its own: 5 gives "+5%", 0
  // gives "0%" and -5 gives "-5%".
  return text::Format(modifier < 1 ? u"{0}%" : u"+{0}%", modifier);
}

void KVTPanelLivePrevious::OnUpdateCard() {
  // Allows a new start each time the screen is filled; OnClickStart would otherwise ignore all
  // calls after the first match.
  m_bStarted = false;
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  SetLabel(m_lblTeame[0], club ? club->GetClubName() : std::u16string{});
  SetLabel(m_lblTeame[1], opp.szName);
  Show(m_trmNoramlType, true);

  // Cards: the pitch first, then the bench, each in list order.
  std::vector<std::shared_ptr<CPlayer>> mine;
  if (club) club->GetSquadPlayerList(mine);
  // Stands in when there is no club, so the role lookup below has a valid object for either side.
  static const CClubInfo kNoClub;
  const CClubInfo* clubs[2] = {club ? &club->m_cMyClubInfo : &kNoClub, &opp.cClubInfo};
  const std::vector<std::shared_ptr<CPlayer>>* lists[2] = {&mine, &opp.listPlayer};
  // Old cards go first, or a refill would add to those of the last opponent.
  for (size_t side = 0; side < 2; ++side)
    if (KVTCtrlField* field = m_ctrlField[side].Get()) field->DeleteAllItem();
  for (size_t side = 0; side < 2; ++side) {
    KVTCtrlField* field = m_ctrlField[side].Get();
    if (!field) continue;
    int n = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& card : *lists[side]) {
        // The first pass keeps pitch cards and the second the rest: formation 3 is taken in pass
        // 0, formation 30 is skipped there and taken in pass 1.
        if (!card || (card->GetInt(P::Formation) < kPitchSlots) != (pass == 0)) continue;
        const eKVTRollPos role = KVTClubManager::GetPlayerRollPos(*clubs[side], card->GetInt(P::ID));
        // The slot number moves on only when a card was added, so a refused card leaves no gap.
        if (kvt::live::AddSlotCard(*field, n, role, *card)) ++n;
      }
  }

  const bool amatch = opp.eMatchType == eKVTMatchType::AMatch;
  if (KVTCtrlEmblem* emblem = m_ctrlEmblem[0].Get(); emblem && club) emblem->SetEmblem(club->GetTeamEmblem());
  if (KVTCtrlEmblem* emblem = m_ctrlEmblem[1].Get()) {
    // An AMatch opponent's emblem is looked up by its club number as text; other opponents carry
    // an emblem value in their club info.
    if (amatch)
      emblem->SetEmblemOther(eEmblemPart::BG, std::to_string(opp.iClubID), true);
    else
      emblem->SetEmblem(opp.cClubInfo.GetInt(eKVTMSGClubInfo::TeamEmblem));
  }
  Show(m_trmNoramlType, !amatch);
  Show(m_trmAMatchType, amatch);

  SetUniformSelected();

  const bool friendly = opp.eMatchType == eKVTMatchType::Friendly;
  const int myCondition = friendly ? kFriendlyCondition : (club ? club->GetClubConditionPoint() : 0);
  const int theirCondition = friendly ? kFriendlyCondition : opp.iCondition;
  const int myModifier = KVTGlobal::CalcConditionPenalty(myCondition);
  const int theirModifier = KVTGlobal::CalcConditionPenalty(theirCondition);
  SetLabel(m_lblCondition[0], ConditionText(myModifier));
  SetLabel(m_lblCondition[1], ConditionText(theirModifier));

  // One list holds both sides: rows 0 to 10 are summed for the user, rows 18 to 28 for the
  // opponent, the end being exclusive.
  const Sums home = AddStats(opp.cAddStatsList, 0, 11);
  // For these opponents the totals come from the values on their player cards instead of the
  // added-stats list.
  const bool clientMade = opp.eMatchType == eKVTMatchType::Arcade || amatch ||
                          (opp.eMatchType == eKVTMatchType::Infinity && opp.isAI);
  const Sums away = clientMade ? PlayerStats(opp.listPlayer) : AddStats(opp.cAddStatsList, 18, 29);
  for (size_t a = 0; a < static_cast<size_t>(kAbilities); ++a) {
    const float h = home[a], w = away[a];
    // The last two values are the change caused by condition alone. A total of 800 with a modifier
    // of -10 gives 800 * 0.9 - 800 = -80.
    if (KVTCtrlStatisticSlider* bar = m_ctrlStatistic[a].Get())
      bar->SetStatistic(h, w, h * (static_cast<float>(myModifier) / 100.0f + 1.0f) - h,
                        w * (static_cast<float>(theirModifier) / 100.0f + 1.0f) - w);
  }

  if (amatch) {
    const KVTDataManager* dm = KVTDataManager::inst();
    SetLabel(m_lblCoach, dm ? dm->GetString(u"coach", opp.iClubID) : std::u16string{});
    const int fmt = dm ? dm->GetAMatch_Coach(opp.iClubID).iFMT : 0;
    const auto& names = KVTLiveManager::m_szFmtName;
    // A formation number outside the table falls back to the last name, which requires the table
    // to have at least one entry.
    SetLabel(m_lblFormation, fmt >= 0 && static_cast<size_t>(fmt) < names.size() ? names[static_cast<size_t>(fmt)]
                                                                                 : names.back());
  }
  StartRoutine(AutoStart(), "AutoStart");
}

engine::Routine KVTPanelLivePrevious::AutoStart() {
  ShowLabel(m_lblTimer, true);
  float time = 0;
  // No countdown number equals 0 at the start, so the first one shown also gets the enlarged pop
  // below.
  int preRemain = 0;
  const KVTLiveManager* live = KVTLiveManager::inst();
  // The wait is shorter when automatic play is enabled.
  const int waitTime = live && live->IsAutoEnable() ? 3 : 8;
  const KVTDataManager* dm = KVTDataManager::inst();
  const std::u16string form = dm ? dm->GetString(u"label", u"autoStart") : std::u16string{u"{0}"};
  while (true) {
    // Tested before the time is advanced, so the start comes one frame after the label has been
    // hidden. OnClickStart stops this very routine, hence the immediate return.
    if (time >= static_cast<float>(waitTime)) {
      OnClickStart();
      co_return;
    }
    const float dt = world().time().deltaTime;
    time += dt;
    const int whole = static_cast<int>(time);
    // Counts whole seconds down: with a wait of 8, the label reads 8 during the first second and 1
    // during the last.
    const int remain = waitTime - whole;
    m_iRemain = remain;
    if (engine::ui::TextLabel* l = m_lblTimer.Get()) {
      if (whole == waitTime) {
        l->sceneObject()->SetActive(false);
      } else {
        l->text = text::Format(form, remain);
      }
      auto& scale = l->sceneObject()->transform().localScale;
      if (remain == preRemain) {
        // A new number appears at 1.5 times its size and shrinks by 3 per second, so it is back to
        // normal after about a sixth of a second.
        const float s = std::max(1.0f, scale.x - 3.0f * dt);
        scale = {s, s, s};
      } else {
        preRemain = remain;
        scale = {1.5f, 1.5f, 1.5f};
      }
    }
    co_await engine::WaitFrame{};
  }
}

void KVTPanelLivePrevious::OnClickStart() {
  if (m_bStarted) return;  // the match is started once
  m_bStarted = true;
  // Ends the countdown when the button came first, so that it doesn't run on while StartLive
  // waits.
  StopRoutine("AutoStart");
  if (KVTLiveManager* live = KVTLiveManager::inst()) live->SetEnableLive(true);
  ShowLabel(m_lblTimer, false);
  StartRoutine(StartLive(), "StartLive");
}

engine::Routine KVTPanelLivePrevious::StartLive() {
  float time = 0;
  while (time < 0.1f) {
    // Waiting before adding means at least one frame passes, however long it is; frames of 0.04
    // seconds take three rounds.
    co_await engine::WaitFrame{};
    time += world().time().deltaTime;
  }
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(eKVTPanel::Live);
}

// Only the countdown ends here. The screen stays open and the match then waits for the start
// button.
void KVTPanelLivePrevious::OnClickAutoStop() {
  ShowLabel(m_lblTimer, false);
  StopRoutine("AutoStart");
}

void KVTPanelLivePrevious::OnClickUniformChange() {
  // Changing kits cancels the automatic start, leaving the user time to look at the result.
  OnClickAutoStop();
  if (m_lblLeft && m_lblRight) std::swap(m_lblLeft->text, m_lblRight->text);
  // Flips between 0 and 1; the label texts are swapped along with it so they keep naming the right
  // side.
  curUniform = 1 - curUniform;
  SetUniformSelected();
}

void KVTPanelLivePrevious::SetUniformSelected() {
  const KVTClubManager* club = KVTClubManager::inst();
  const int mine = club ? club->GetTeamUniform() : 0;
  const int theirs = KVTLiveTeam::Opponent().cClubInfo.GetInt(eKVTMSGClubInfo::TeamUniform);
  auto& sets = KVTLiveManager::m_iUniformSets;
  // Order of the sets: own kit, opponent's kit, own keeper, opponent's keeper. The opponent gets
  // whichever of the two outfield kinds the user didn't pick, and the keeper sets don't change
  // with the choice.
  sets[0] = KVTUniformManager::GetUniformSet(static_cast<eUniformSets>(curUniform), mine);
  sets[1] = KVTUniformManager::GetUniformSet(static_cast<eUniformSets>(1 - curUniform), theirs);
  sets[2] = KVTUniformManager::GetUniformSet(eUniformSets::GK, mine);
  sets[3] = KVTUniformManager::GetUniformSet(eUniformSets::GK, theirs);
  for (size_t i = 0; i < 2; ++i) {
    if (KVTCtrlUniform* kit = m_ctrlUniform[i].Get()) kit->SetUniform(sets[i]);
    // The keeper kits lie two places after the outfield kit of the same side.
    if (KVTCtrlUniform* kit = m_ctrlUniformGK[i].Get()) kit->SetUniform(sets[i + 2]);
  }
}

// Creates the screen and its parts in code under the given root, the user's labels at x -300 and
// the opponent's at 300.
KVTPanel* KVTPanelLivePrevious::Build(engine::SceneObject* root) {
  using kvt::club::MakeButton;
  using kvt::club::MakeLabel;
  engine::World& world = root->world();
  auto* screen = root->AddComponent<KVTPanelLivePrevious>();
  for (int s = 0; s < 2; ++s) {
    const float x = s == 0 ? -300.0f : 300.0f;
    const auto i = static_cast<size_t>(s);
    const std::string n = std::to_string(s);
    screen->m_ctrlEmblem[i] = KVTCtrlEmblem::Build(root, "ctrlEmblem" + n, 96);
    screen->m_ctrlUniform[i] = KVTCtrlUniform::Build(root, "ctrlUniform" + n);
    screen->m_ctrlUniformGK[i] = KVTCtrlUniform::Build(root, "ctrlUniformGK" + n);
    screen->m_ctrlField[i] = kvt::live::BuildCardField(root, "ctrlField" + n, kCardPositions);
    screen->m_lblTeame[static_cast<size_t>(s)] = MakeLabel(root, "lblTeame" + std::to_string(s), x, 250);
    screen->m_lblCondition[static_cast<size_t>(s)] = MakeLabel(root, "lblCondition" + std::to_string(s), x, 210);
  }
  for (int a = 0; a < kAbilities; ++a) {
    engine::SceneObject* bar = world.CreateObject("ctrlStatistic" + std::to_string(a), root);
    // The bars are stacked downwards in steps of 40: 150, 110, 70 and so on.
    bar->transform().localPosition = {0, 150.0f - 40.0f * static_cast<float>(a), 0};
    screen->m_ctrlStatistic[static_cast<size_t>(a)] = KVTCtrlStatisticSlider::Build(bar);
  }
  screen->m_trmNoramlType = world.CreateObject("NormalType", root);
  screen->m_trmAMatchType = world.CreateObject("AMatchType", root);
  // Coach and formation hang under the AMatch object, so hiding that object for other match types
  // hides them as well.
  screen->m_lblCoach = MakeLabel(screen->m_trmAMatchType.Get(), "lblCoach", 300, 170);
  screen->m_lblFormation = MakeLabel(screen->m_trmAMatchType.Get(), "lblFormation", 300, 140);
  screen->m_lblTimer = MakeLabel(root, "lblTimer", 0, 0);
  // The handler names must match the strings registered in the constructor, because the buttons
  // find their methods by name.
  MakeButton(root, root, "btnStart", "OnClickStart", 0, -250);
  MakeButton(root, root, "btnAutoStop", "OnClickAutoStop", 200, -250);
  screen->m_btnUniformChange = MakeButton(root, root, "btnUniformChange", "OnClickUniformChange", -200, -250);
  screen->m_lblLeft = MakeLabel(screen->m_btnUniformChange.Get(), "lblLeft", -40, 0);
  screen->m_lblRight = MakeLabel(screen->m_btnUniformChange.Get(), "lblRight", 40, 0);
  screen->m_lblLeft->text = u"HOME";
  screen->m_lblRight->text = u"AWAY";
  return screen;
}
