// Script mode: the game state follows keyframes; the players stand on their formation cells.
#include <algorithm>
#include <cmath>

#include "Match.h"
#include "Pitch.h"

namespace talvoquorn {
namespace {

// Plays a list of keyframes back as a match. The constructor puts the frames in time order and
// fixes where the players stand; Advance adds up the time and hands each frame that has come due
// to Apply, which writes the game state, the goals and the events. The Fill methods copy that out.
// Players and ball do not move, and time has no effect between keyframes.
class ScriptedMatch final : public Instance {
 public:
  ScriptedMatch(const TeamData (&teams)[2], std::vector<TalvoquornKeyframe> frames) : m_frames(std::move(frames)) {
    // Advance walks the frames once from front to back, so they must ascend in time. The stable
    // sort keeps frames of equal time in the order given, and the last of them decides the state
    // that stays.
    std::stable_sort(m_frames.begin(), m_frames.end(),
                     [](const TalvoquornKeyframe& a, const TalvoquornKeyframe& b) { return a.fTime < b.fTime; });
    for (int t = 0; t < 2; ++t) {
      for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
        Spot& spot = m_spots[static_cast<size_t>(t * KVT_TEAM_PLAYERS + k)];
        if (k >= kStarters) {
          spot = BenchSpot(t * KVT_TEAM_PLAYERS + k);
          continue;
        }
        const STRUCT_POSITION cell = teams[t].tactics.krgPlayer[k].kPosition;
        // Cells outside the grid are clamped by the Pitch helpers. Row 0, column 2 of team 0 gives
        // depth 62 * 0.8 = 49.6, so x = -2.9 and z = 0.
        spot = KickOffSpot(t, /*secondHalf=*/false, cell.byX, cell.byY);
      }
    }
    m_state.ePlayMode = static_cast<int32_t>(ePlayState::BeforeKickOff);
    m_state.eLastPlayMode = static_cast<int32_t>(ePlayState::BeforeKickOff);
    m_state.eFoulType = static_cast<int32_t>(eNotiFoulKind::NONE);
    m_state.iBallPlayer = -1;
    m_state.mainPlayerIndex = -1;
    m_state.assistPlayerIndex = -1;
    m_state.iPossetion[0] = m_state.iPossetion[1] = 50;
    // Apply counts changes of state, so the starting state has to be counted here.
    ++m_visits[static_cast<size_t>(ePlayState::BeforeKickOff)];
  }

  void Advance(double seconds) override {
    // One long step may apply several frames: each change of state is counted as a visit, but a
    // reader sees the last. The tolerance of 1e-6 keeps rounding in the summed time from delaying
    // a frame. A frame at time 0 waits for the first Advance.
    m_time += seconds;
    while (m_next < m_frames.size() && m_frames[m_next].fTime <= m_time + 1e-6) Apply(m_frames[m_next++]);
  }

  void FillState(sGameState& state) const override { state = m_state; }

  void FillBall(sBallData& ball) const override { ball.kQuternion[3] = 1.0f; }

  void FillPlayer(int index, sPlayerData& player) const override {
    const Spot& spot = m_spots[static_cast<size_t>(index)];
    player.kPos[0] = spot.x;
    player.kPos[2] = spot.z;
    player.kTargetPos[0] = spot.x;
    player.kTargetPos[2] = spot.z;
    // Facing the other team's goal.
    const float yaw = index < KVT_TEAM_PLAYERS ? 1.5707964f : -1.5707964f;
    // A turn about the vertical axis takes half the angle: 90 degrees gives about 0.707 in both
    // components.
    player.kQuternion[1] = std::sin(yaw * 0.5f);
    player.kQuternion[3] = std::cos(yaw * 0.5f);
    player.iTeam = index / KVT_TEAM_PLAYERS;
    player.eAnimMove = static_cast<int32_t>(index % KVT_TEAM_PLAYERS == 0 ? eAnimMoveType::GK_IDLE : eAnimMoveType::IDLE);
    player.eAnimState = static_cast<int32_t>(eAnimStateType::NOTTING);
    player.eAiStrategy = static_cast<int32_t>(eAIStrategy::PosStay);
    // Starters get 6 plus their goals, so two goals give 8.0; substitutes get 0.
    player.playerPoint = index % KVT_TEAM_PLAYERS < kStarters ? 6.0f + static_cast<float>(m_goals[static_cast<size_t>(index)]) : 0.0f;
  }

  void ChangeTactics(int, const KVT_TACTICS&) override {}

 private:
  void Apply(const TalvoquornKeyframe& frame) {
    const int32_t mode = frame.ePlayMode;
    const bool isHalfTime = mode == static_cast<int32_t>(ePlayState::HalfTime) || mode == static_cast<int32_t>(ePlayState::HalfTimeScene);
    // The second half starts with the first frame after half time that is not itself a half-time
    // state, so both half-time states still report the first half.
    if (isHalfTime) m_halfTimeSeen = true;
    else if (m_halfTimeSeen) m_state.bSecondHalf = 1;
    if (mode == static_cast<int32_t>(ePlayState::GameOver)) m_state.bGameOver = 1;
    // A frame that repeats the current state adds no visit and leaves eLastPlayMode alone, but
    // still updates the clock below.
    if (mode != m_state.ePlayMode) {
      m_state.eLastPlayMode = m_state.ePlayMode;
      if (mode >= 0 && mode < kStates) ++m_visits[static_cast<size_t>(mode)];
    }
    m_state.ePlayMode = mode;
    m_state.iMin = frame.iMin;
    m_state.iSec = frame.iSec;
    m_state.eFoulType = frame.eFoulType;
    // Runs for a repeated Goal frame too, so two Goal frames in a row count as two goals. Without
    // a valid scorer the state changes but no goal is booked.
    if (mode == static_cast<int32_t>(ePlayState::Goal) && frame.iScorer >= 0 && frame.iScorer < KVT_MATCH_PLAYERS) {
      const int team = frame.iScorer / KVT_TEAM_PLAYERS;
      // The state's arrays hold team 1 at index 0 and team 0 at index 1.
      const int side = team == 0 ? 1 : 0;
      ++m_state.iScore[side];
      ++m_state.iShootCount[side];
      ++m_state.iShootOnTarget[side];
      ++m_goals[static_cast<size_t>(frame.iScorer)];
      m_state.mainPlayerIndex = frame.iScorer;
      m_state.assistPlayerIndex = frame.iAssist >= 0 && frame.iAssist < KVT_MATCH_PLAYERS ? frame.iAssist : -1;
      m_state.iBallPlayer = frame.iScorer;
      m_events.push_back(TalvoquornEvent{static_cast<int32_t>(eTalvoquornEvent::Goal), team, frame.iScorer,
                                         m_state.assistPlayerIndex, 0, frame.iMin, frame.iSec});
    }
  }

  std::vector<TalvoquornKeyframe> m_frames;
  // Index of the first frame not yet applied; it only moves forward.
  size_t m_next = 0;
  double m_time = 0.0;
  bool m_halfTimeSeen = false;
  sGameState m_state{};
  std::array<Spot, KVT_MATCH_PLAYERS> m_spots{};
  std::array<int, KVT_MATCH_PLAYERS> m_goals{};
};

}  // namespace

std::unique_ptr<Instance> MakeScript(const TeamData (&teams)[2], std::vector<TalvoquornKeyframe> frames) {
  return std::make_unique<ScriptedMatch>(teams, std::move(frames));
}

}  // namespace talvoquorn
