/*
 * Gates a match start in steps that the calling screen chains: CheckMacroAndStart holds the start
 * while a macro check is pending, OpenConfirm asks with the costs, and CheckPoints compares the
 * club's points with the minimums after the user accepts. The costs come from one table indexed by
 * eStartMode, so its rows must keep the order of the enum. The class keeps nothing between the
 * calls; the answers come back to the receiver under the popup handles.
 */
#include "modes/KVTMatchStartFlow.h"

#include <array>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "modes/KVTCtrlPopupCheckMacro.h"
#include "shell/KVTCtrlManager.h"

namespace {

// By eStartMode.
constexpr std::array<KVTMatchStartFlow::sCost, static_cast<size_t>(eStartMode::Num)> kCosts = {{
    {5, 5, 5},     // Arcade: tab + 5 (Event 5); condition above 4
    {10, 10, 10},  // AMatch
    {10, 10, 10},  // World
    {10, 10, 10},  // Talvo
    {7, 10, 10},   // Infinity: condition above 9
}};

std::u16string PopupMessage(std::u16string_view key) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetPopupMessage(key) : std::u16string{};
}

}  // namespace

// A mode outside the table, Num included, gets the Arcade row instead of a read past the end. A
// negative value becomes a huge size_t and lands there too.
const KVTMatchStartFlow::sCost& KVTMatchStartFlow::Cost(eStartMode mode) {
  const auto i = static_cast<size_t>(mode);
  return kCosts[i < kCosts.size() ? i : 0];
}

void KVTMatchStartFlow::OpenConfirm(engine::SceneObject* receiver, int matchPointCost, int conditionCost) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(kHandleStart, receiver, ePopupType::Confirm,
                          engine::text::Format(PopupMessage(u"startMatch"), matchPointCost, conditionCost));
}

bool KVTMatchStartFlow::CheckPoints(engine::SceneObject* receiver, int matchPointMin, int conditionMin) {
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  if (!club || !controls) return false;
  // Match points are tested first, so a club short of both sees this popup alone. Equality passes:
  // with a minimum of 10, 10 points start and 9 do not.
  if (club->GetClubMatchPoint() < matchPointMin) {
    controls->ActivePopup(kHandleShortMP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughMP"));
    return false;
  }
  if (club->GetClubConditionPoint() < conditionMin) {
    controls->ActivePopup(kHandleShortCP, receiver, ePopupType::Confirm, PopupMessage(u"notEnoughCP"));
    return false;
  }
  return true;
}

engine::Routine KVTMatchStartFlow::CheckMacroAndStart(std::function<void()> openConfirm) {
  KVTDataManager* data = KVTDataManager::inst();
  if (data && data->CheckingMacro()) {
    if (KVTCtrlManager* controls = KVTCtrlManager::inst())
      if (auto* pad = controls->GetCtrl<KVTCtrlPopupCheckMacro>(eCtrl::PopupCheckMacro)) pad->SetPopup();
    // The condition is a named local, so it lives in the coroutine frame for the whole wait. The
    // start goes on once the static flag is cleared.
    auto checking = [] { return KVTDataManager::m_bMacroChecking; };
    co_await engine::WaitWhile{checking};
  }
  if (openConfirm) openConfirm();
}
