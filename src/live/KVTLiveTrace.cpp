/*
 * Turns match state into single text lines and passes them to KVTShellTrace::Write. Frame, Goal
 * and Statistics return at once when no hook is set, so an untraced match formats nothing. The one
 * value kept between calls is s_lastMinute, which the live screen clears through Reset when it is
 * shown.
 */
#include "live/KVTLiveTrace.h"

#include <cstdio>

#include "engine/text/Text.h"
#include "live/KVTLivePlayer.h"
#include "shell/KVTShellTrace.h"

namespace {

// Indexed by the number in ePlayMode, so the order has to follow that numbering; an entry put in
// the middle would shift the later names.
constexpr const char* kStateNames[] = {
    "BeforeKickOff", "PlayIng", "Goal", "GameOver", "HalfTime", "Celemony", "HalfTimeScene", "FreeKick_Short",
    "FreeKick", "FreeKick_Long", "IndirectFreeKick_Short", "IndirectFreeKick", "IndirectFreeKick_Long",
    "ThrowIn_Short", "ThrowIn", "ThrowIn_Long", "Corners_Short", "Corners", "Corners_Long", "ShortGoalKick",
    "GoalKick", "LongGoalKick", "GK_Catch_Short", "GK_Catch", "GK_Catch_Long", "ShortPenaltyKick", "PenaltyKick",
    "LongPenaltyKick", "Whistle", "Card_Yellow", "Card_Red", "Card_Red_By_Yellow", "Injury", "Offside",
    "ChangePlayer"};

// Clock and score, the user's side first.
std::string Head(const sGameState& s) {
  char buf[64];
  // Index 1 is the user's side: iScore {0, 2} at 5:07 gives "live 05:07 2-0".
  std::snprintf(buf, sizeof buf, "live %02d:%02d %d-%d", s.iMin, s.iSec, s.iScore[1], s.iScore[0]);
  return buf;
}

}  // namespace

const char* KVTLiveTrace::StateName(int32_t state) {
  if (state < 0 || state >= static_cast<int32_t>(std::size(kStateNames))) return "Unknown";
  return kStateNames[state];
}

void KVTLiveTrace::Frame(const sGameState& state, bool stateBegan) {
  if (!KVTShellTrace::hook) return;
  // The -1 left by Reset differs from minute 0, so the first frame prints a clock line too.
  if (state.iMin != s_lastMinute) {
    s_lastMinute = state.iMin;
    KVTShellTrace::Write(Head(state));
  }
  if (stateBegan) KVTShellTrace::Write(Head(state) + " " + StateName(state.ePlayMode));
}

void KVTLiveTrace::Goal(const sGameState& state, const KVTLivePlayer* scorer, const KVTLivePlayer* assister) {
  if (!KVTShellTrace::hook) return;
  std::string line = Head(state) + " goal " + std::to_string(state.iMin) + "' ";
  line += scorer ? engine::text::ToUtf8(scorer->m_szName) : std::string("?");
  // Teams are numbered the other way round from the score pairs: m_iTeam 1 is the opponent,
  // iScore[1] the user's goals.
  line += scorer && scorer->m_iTeam == 1 ? " (opponent)" : "";
  if (assister) line += ", assist " + engine::text::ToUtf8(assister->m_szName);
  KVTShellTrace::Write(line);
}

void KVTLiveTrace::Statistics(const char* when, const sGameState& s) {
  if (!KVTShellTrace::hook) return;
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "live %s: score %d-%d, shots %d-%d, on target %d-%d, fouls %d-%d, pass rate %d%%-%d%%, possession %d%%-%d%%",
                when, s.iScore[1], s.iScore[0], s.iShootCount[1], s.iShootCount[0], s.iShootOnTarget[1],
                s.iShootOnTarget[0], s.iFoulCount[1], s.iFoulCount[0], s.iPassRate[1], s.iPassRate[0],
                s.iPossetion[1] + 1, s.iPossetion[0]);
  KVTShellTrace::Write(buf);
}
