// The simulated match: 22 players on a pitch, the ball, the referee and the clock.
//
// Off the ball every player heads for his formation cell, shifted with the ball and with the
// team's phase (attacking or defending) and shaped by his personal instructions. On the ball
// the carrier runs with it and decides, on a timer set by his decision making and the team's
// attack style, to shoot, cross, play a through ball, dribble or pass. Outcomes are drawn when
// the ball is played, from the abilities of the players involved; the ball then travels to where
// the outcome puts it. Nearby defenders try tackles, which win the ball, fail or are fouls.
// Every stoppage passes through its play states (whistle, card, injury, the restart's setup)
// before the restart is taken.
#include <algorithm>
#include <cmath>
#include <deque>
#include <initializer_list>

#include "Match.h"
#include "Pitch.h"

namespace talvoquorn {
namespace {

using A = eAbilType;
using I = ePlayerInstruction;
using PS = ePlayState;

constexpr float kPi = 3.14159265f;

inline float Dist(float x, float z) { return std::sqrt(x * x + z * z); }

// xoshiro256** seeded through splitmix64: the same seed gives the same numbers everywhere.
class Rng {
 public:
  // The mixing maps different inputs to different outputs, so the four words differ and at most
  // one is zero. The generator needs that: from an all-zero state it would return zeros for good.
  explicit Rng(uint64_t seed) {
    for (uint64_t& word : m_s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
  uint64_t Next() {
    const uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
    const uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 45);
    return result;
  }
  // [0, 1)
  float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  // Uses up one draw even when p is 0 or 1. Adding, removing or reordering a call shifts the later
  // draws, so the same seed then gives another match. Uniform stays below 1, so p = 0 fails and p
  // = 1 succeeds.
  bool Chance(float p) { return Uniform() < p; }
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  // Returns 0 without a draw when n is 0 or less, which also avoids a division by zero.
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

 private:
  // k must lie between 1 and 63, since a shift by 64 bits is undefined.
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t m_s[4];
};

enum class Restart { KickOff, FreeKick, IndirectFreeKick, Penalty, ThrowIn, Corner, GoalKick, KeeperBall };
enum class Kick { Short, Long, Through, Cross, Shot, Header, FreeKickShot, PenaltyShot, Clear };
// Picked when the ball is played and carried in the Flight; Resolve applies it once the ball
// lands.
enum class Outcome { Complete, Intercepted, OutThrowIn, OutGoalKick, Offside, Goal, Saved, Wide, Blocked, KeeperClaim, HeaderWon, Cleared };

// The state of one squad member. index is team * KVT_TEAM_PLAYERS + k, and k is his slot in both
// the upload and the tactics.
struct Player {
  int index = 0;
  int team = 0;
  int k = 0;
  bool onPitch = false;
  bool keeper = false;
  float x = 0.0f, z = 0.0f;
  float vx = 0.0f, vz = 0.0f;
  float tx = 0.0f, tz = 0.0f;
  float yaw = 0.0f;
  // Starts between 0.9 and 1.1 and drains to no less than 0.55. What lies above 1 is a reserve:
  // abilities and speed cap it at 1, so it delays tiring without making him better.
  float energy = 1.0f;
  float tackleCooldown = 0.0f;
  int yellow = 0;
  float rating = 6.0f;
  // Counts while animTimer is above 0; after that FillPlayer reports NOTTING.
  int animState = static_cast<int>(eAnimStateType::NOTTING);
  float animParam = 0.0f;
  float animTimer = 0.0f;
  int strategy = static_cast<int>(eAIStrategy::PosStay);
  // Points into m_teams of the same Simulation. Copying or moving a Simulation would leave the
  // pointers on the old object.
  const KVT_PLAYER* data = nullptr;
};

// A kick planned in full at the moment it is played: start, end, time and result. PlayStep runs
// elapsed up to duration, MoveBall draws the path between the two points, and Resolve acts on the
// outcome.
struct Flight {
  bool active = false;
  Kick kick = Kick::Short;
  Outcome outcome = Outcome::Complete;
  int team = 0;        // the team that played the ball
  int from = -1;       // who played it
  int to = -1;         // who ends up with it (receiver, interceptor, keeper, blocker)
  float sx = 0.0f, sz = 0.0f;
  float ex = 0.0f, ez = 0.0f;
  float duration = 1.0f;
  float elapsed = 0.0f;
  float peak = 0.0f;
};

// A play state waiting in the queue of a stoppage, with the engine seconds it lasts.
struct Pending {
  PS mode;
  float seconds;
};

// Advance cuts time into fixed steps. In open play a step runs PlayStep: the carrier is tackled or
// decides, Launch sends the ball off and Resolve applies the result when it lands. A foul, a goal
// or a ball out of play fills m_queue with play states, which EndDeadState works through until
// TakeRestart puts the ball back into play. Players and ball move after that in either case. The
// Fill methods copy out the result.
class Simulation final : public Instance {
 public:
  Simulation(const TeamData (&teams)[2], const Config& config, uint64_t seed)
      : m_config(config), m_rng(seed) {
    for (int t = 0; t < 2; ++t) {
      m_teams[t] = teams[t];
      m_tactics[t] = teams[t].tactics;
      int keeper = -1;
      // The first starter whose iFormation is 0 keeps goal; with none, slot 0 does. That way
      // m_keeper holds a usable index even for a team without players.
      for (int k = 0; k < kStarters && k < teams[t].playerCount; ++k)
        if (keeper < 0 && teams[t].players[static_cast<size_t>(k)].iFormation == 0) keeper = k;
      if (keeper < 0) keeper = 0;
      for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
        Player& p = m_players[static_cast<size_t>(t * KVT_TEAM_PLAYERS + k)];
        p.index = t * KVT_TEAM_PLAYERS + k;
        p.team = t;
        p.k = k;
        p.data = &m_teams[t].players[static_cast<size_t>(k)];
        // Needs both a starting slot and an uploaded player, so a team of nine plays with nine.
        p.onPitch = k < kStarters && k < teams[t].playerCount;
        p.keeper = p.onPitch && k == keeper;
        // Condition: a fresher side lasts longer.
        p.energy = 1.0f + 0.005f * static_cast<float>(std::clamp(p.data->iCondition, -20, 20));
        // Cell looks up the tactics through p.team and p.k, so both and m_tactics must be set
        // before this line.
        const Spot spot = p.onPitch ? KickOffSpot(t, false, Cell(p).byX, Cell(p).byY) : BenchSpot(p.index);
        p.x = p.tx = spot.x;
        p.z = p.tz = spot.z;
        p.yaw = Direction(t, false) > 0 ? kPi * 0.5f : -kPi * 0.5f;
        // A rating of 0 marks someone who did not play; FinishMatch leaves him out by it.
        if (!p.onPitch) p.rating = 0.0f;
      }
      m_keeper[t] = t * KVT_TEAM_PLAYERS + keeper;
    }
    m_state.mainPlayerIndex = -1;
    m_state.assistPlayerIndex = -1;
    m_state.eFoulType = static_cast<int32_t>(eNotiFoulKind::NONE);
    m_mode = PS::BeforeKickOff;
    m_lastMode = PS::BeforeKickOff;
    ++m_visits[static_cast<size_t>(PS::BeforeKickOff)];
    // No state is queued behind this one, so when its 2 seconds are over EndDeadState goes
    // straight to the kick-off.
    m_modeTime = 2.0f;
    m_restart = Restart::KickOff;
    m_restartTeam = 0;
    // Lets the state be read before the first Advance.
    UpdateState();
  }

  // Time that does not fill a step waits in m_pending. With a step of 0.024, a call with 0.1 s
  // runs four steps and leaves 0.004 s for the next call, so the result does not hang on how the
  // caller slices the time, apart from rounding.
  void Advance(double seconds) override {
    m_pending += seconds;
    const double step = m_config.stepLength;
    // The small tolerance runs a step that rounding left a hair short. m_pending can then end just
    // below zero, which is why it is set back to 0 after the loop.
    while (m_pending >= step - 1e-7) {
      if (m_mode == PS::GameOver) {
        // Drops the rest of the time, as no step runs once the match is over.
        m_pending = 0.0;
        break;
      }
      m_pending -= step;
      Step(static_cast<float>(step));
    }
    if (m_pending < 0.0) m_pending = 0.0;
    UpdateState();
  }

  void FillState(sGameState& state) const override { state = m_state; }

  void FillBall(sBallData& ball) const override {
    ball.kPos[0] = m_ballX;
    ball.kPos[1] = m_ballY;
    ball.kPos[2] = m_ballZ;
    ball.kVal[0] = m_ballSpinX;
    ball.kVal[2] = m_ballSpinZ;
    ball.fRot = m_ballRot;
    // m_ballRot is in degrees and a quaternion takes half the angle, hence 360 and not 180. A turn
    // of 90 degrees gives about 0.707 in both components.
    const float half = m_ballRot * kPi / 360.0f;
    ball.kQuternion[0] = std::sin(half);
    ball.kQuternion[3] = std::cos(half);
  }

  void FillPlayer(int index, sPlayerData& out) const override {
    const Player& p = m_players[static_cast<size_t>(index)];
    out.kPos[0] = p.x;
    out.kPos[2] = p.z;
    out.kVal[0] = p.vx;
    out.kVal[2] = p.vz;
    out.kQuternion[1] = std::sin(p.yaw * 0.5f);
    out.kQuternion[3] = std::cos(p.yaw * 0.5f);
    out.kTargetPos[0] = p.tx;
    out.kTargetPos[2] = p.tz;
    out.iTeam = p.team;
    out.eAnimMove = MoveKind(p);
    out.fAnimMoveParam1 = Dist(p.vx, p.vz);
    out.fAnimMoveParam2 = p.energy;
    // The last animation stays in animState after it ends, so the timer decides whether it is
    // reported.
    out.eAnimState = p.animTimer > 0.0f ? p.animState : static_cast<int>(eAnimStateType::NOTTING);
    out.fAnimStateParam1 = p.animTimer > 0.0f ? p.animParam : 0.0f;
    out.fAnimStateParam2 = p.animTimer;
    out.iAnimParamEx = p.yellow;
    out.eAiStrategy = p.strategy;
    out.playerPoint = p.rating;
  }

  void ChangeTactics(int team, const KVT_TACTICS& tactics) override {
    if (m_mode == PS::GameOver) return;
    // In force from the next step on, since cells, instructions and styles are read from
    // m_tactics. The flag merely adds a ChangePlayer state to the next stoppage or goal.
    m_tactics[team] = tactics;
    m_changePending = true;
  }

 private:
  // Abilities and instructions.
  float Ab(const Player& p, A a) const {
    // Scales 0..100 to 0..1 and takes off up to a fifth for tiredness: an ability of 80 at energy
    // 0.75 gives 0.8 * 0.95 = 0.76.
    const float value = static_cast<float>(std::clamp(p.data->aiAbility[static_cast<int>(a)], 0, 100)) * 0.01f;
    return value * (0.8f + 0.2f * std::min(p.energy, 1.0f));
  }
  int In(const Player& p, I i) const {
    // Held to 0..9. Formulas that subtract 5 take 5 as neutral.
    return std::clamp(m_tactics[p.team].krgPlayer[p.k].byrgPersonalInstruction[static_cast<int>(i)], 0, 9);
  }
  STRUCT_POSITION Cell(const Player& p) const {
    // Column 0..4 and row 0..5, where row 0 is furthest forward and row 5 is in front of the own
    // goal.
    STRUCT_POSITION cell = m_tactics[p.team].krgPlayer[p.k].kPosition;
    cell.byX = std::clamp(cell.byX, 0, 4);
    cell.byY = std::clamp(cell.byY, 0, 5);
    return cell;
  }
  int AttackStyle(int team) const { return m_tactics[team].iAttackStyle; }
  int DefenseStyle(int team) const { return m_tactics[team].iDefenseStyle; }
  // Index of a team in the two-element arrays of sGameState: team 0 is at 1 and team 1 at 0. The
  // counters of this class are indexed by team instead, and UpdateState translates.
  static int Side(int team) { return team == 0 ? 1 : 0; }
  float DepthOf(const Player& p) const { return Depth(p.team, m_secondHalf, p.x); }
  // Measured to the middle of the other goal: at depth 94 and z = 0 it is 11 m.
  float GoalDistance(const Player& p) const {
    return Dist(2.0f * kHalfLength - DepthOf(p), p.z);
  }
  Player& P(int index) { return m_players[static_cast<size_t>(index)]; }
  const Player& P(int index) const { return m_players[static_cast<size_t>(index)]; }

  // The player holding a set-piece role by licence, when he is on the pitch.
  int RoleHolder(int team, int licence) const {
    // Licence 0 stands for a role nobody holds; without this test it would match players whose
    // licence is 0.
    if (licence == 0) return -1;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      const Player& p = P(team * KVT_TEAM_PLAYERS + k);
      if (p.onPitch && p.data->iLicenseID == licence) return p.index;
    }
    return -1;
  }

  // Returns -1 when nobody qualifies. At equal distance the lower slot wins.
  int Nearest(int team, float x, float z, bool outfieldOnly, int except = -1) const {
    int best = -1;
    float bestDistance = 1e9f;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      const Player& p = P(team * KVT_TEAM_PLAYERS + k);
      if (!p.onPitch || p.index == except || (outfieldOnly && p.keeper)) continue;
      const float d = Dist(p.x - x, p.z - z);
      if (d < bestDistance) {
        bestDistance = d;
        best = p.index;
      }
    }
    return best;
  }

  float DistanceTo(int index, float x, float z) const {
    // Nobody counts as very far away, so the result of Nearest can be passed in and compared
    // without a check.
    if (index < 0) return 1e9f;
    return Dist(P(index).x - x, P(index).z - z);
  }

  // Play states.
  void Enter(PS mode, float seconds) {
    // Entering the current state again just sets its time: no visit is counted and m_lastMode
    // keeps the state before. A goal's closing BeforeKickOff and similar entries do count, as the
    // state differs.
    if (mode != m_mode) {
      m_lastMode = m_mode;
      m_mode = mode;
      ++m_visits[static_cast<size_t>(mode)];
    }
    m_modeTime = seconds;
  }

  // Stops play and lines up what follows: the given states, then ChangePlayer if tactics were
  // changed, then the setup state of the restart. The first is entered at once. Whatever an
  // earlier stoppage had queued is dropped.
  void Stoppage(std::initializer_list<Pending> states, Restart restart, int team, float x, float z) {
    m_queue.clear();
    for (const Pending& pending : states) m_queue.push_back(pending);
    if (m_changePending) {
      m_queue.push_back(Pending{PS::ChangePlayer, 1.5f});
      m_changePending = false;
    }
    m_restart = restart;
    m_restartTeam = team;
    // A ball that went out lands up to 1 m beyond the line; the clamp brings the restart back onto
    // it.
    m_restartX = std::clamp(x, -kHalfLength, kHalfLength);
    m_restartZ = std::clamp(z, -kHalfWidth, kHalfWidth);
    // With no carrier and no flight, MoveBall lays the ball on the restart spot for the whole
    // stoppage.
    m_carrier = -1;
    m_flight.active = false;
    // SetupState and Taker read the restart's kind, team and place, so this must come after the
    // assignments above. SetupState also draws m_variant.
    m_queue.push_back(Pending{SetupState(), SetupSeconds()});
    m_setupTaker = Taker();
    NextQueued();
  }

  void NextQueued() {
    // Needs a queue that is not empty. Stoppage has just added the setup state, and EndDeadState
    // checks first.
    const Pending next = m_queue.front();
    m_queue.pop_front();
    Enter(next.mode, next.seconds);
  }

  // The restart's own play state, with its variant chosen now.
  PS SetupState() {
    const int team = m_restartTeam;
    const float depth = Depth(team, m_secondHalf, m_restartX);
    const float goalDistance = Dist(2.0f * kHalfLength - depth, m_restartZ);
    switch (m_restart) {
      case Restart::KickOff:
        return PS::BeforeKickOff;
      case Restart::FreeKick:
        // Within 30 m of goal, six in ten are shots (variant 2). The distance is tested first, so
        // a free kick further out uses no draw. Otherwise one beyond depth 68 is crossed (1) and
        // the rest are passed (0).
        if (goalDistance < 30.0f && m_rng.Chance(0.6f)) { m_variant = 2; return PS::FreeKick_Long; }
        if (depth > 68.0f) { m_variant = 1; return PS::FreeKick; }
        m_variant = 0;
        return PS::FreeKick_Short;
      case Restart::IndirectFreeKick:
        // Read from left to right: within 30 m of the own goal line half go long; past depth 68
        // the variant is 1; elsewhere 1 comes up in four of ten and 0 in the rest, which includes
        // the other half of the deep ones.
        m_variant = depth < 30.0f && m_rng.Chance(0.5f) ? 2 : depth > 68.0f || m_rng.Chance(0.4f) ? 1 : 0;
        return m_variant == 2 ? PS::IndirectFreeKick_Long : m_variant == 1 ? PS::IndirectFreeKick : PS::IndirectFreeKick_Short;
      case Restart::Penalty:
        // For a penalty the variant picks the play state and the kick animation; Shoot does not
        // use it for the odds.
        m_variant = m_rng.Below(3);
        return m_variant == 0 ? PS::ShortPenaltyKick : m_variant == 1 ? PS::PenaltyKick : PS::LongPenaltyKick;
      case Restart::ThrowIn:
        m_variant = depth > 78.0f && m_rng.Chance(0.35f) ? 2 : m_rng.Chance(0.5f) ? 0 : 1;
        return m_variant == 2 ? PS::ThrowIn_Long : m_variant == 1 ? PS::ThrowIn : PS::ThrowIn_Short;
      case Restart::Corner: {
        const int taker = CornerTaker(team);
        const int passType = taker >= 0 ? In(P(taker), I::PassType) : 5;
        const float r = m_rng.Uniform();
        // A PassType of 5 gives 0.06 + 0.02 * 4 = 14% short, 51% up to the bound of 0.65, and 35%
        // long. A PassType of 9 lowers the short share to 6%.
        m_variant = r < 0.06f + 0.02f * static_cast<float>(9 - passType) ? 0 : r < 0.65f ? 1 : 2;
        return m_variant == 0 ? PS::Corners_Short : m_variant == 1 ? PS::Corners : PS::Corners_Long;
      }
      case Restart::GoalKick: {
        const Player& keeper = P(m_keeper[team]);
        // With a PassType of 5 the long share is 0.5, then 0.35 for the middle variant and 0.15
        // short. Attack style 2 shifts 0.2 from long to short.
        const float longChance = 0.25f + 0.05f * static_cast<float>(In(keeper, I::PassType)) - (AttackStyle(team) == 2 ? 0.2f : 0.0f);
        const float r = m_rng.Uniform();
        m_variant = r < longChance ? 2 : r < longChance + 0.35f ? 1 : 0;
        return m_variant == 0 ? PS::ShortGoalKick : m_variant == 1 ? PS::GoalKick : PS::LongGoalKick;
      }
      case Restart::KeeperBall: {
        const float r = m_rng.Uniform();
        m_variant = r < 0.4f ? 0 : r < 0.7f ? 1 : 2;
        return m_variant == 0 ? PS::GK_Catch_Short : m_variant == 1 ? PS::GK_Catch : PS::GK_Catch_Long;
      }
    }
    return PS::FreeKick;
  }

  float SetupSeconds() const {
    switch (m_restart) {
      case Restart::KickOff: return 1.5f;
      case Restart::Penalty: return 2.5f;
      case Restart::Corner: return 2.0f;
      case Restart::FreeKick: return 1.8f;
      case Restart::ThrowIn: return 1.2f;
      default: return 1.4f;
    }
  }

  int CornerTaker(int team) const {
    // Left as the attacking team sees it: negative z when it plays towards +x, positive z when it
    // plays towards -x. The product with Direction covers both halves.
    const bool left = m_restartZ * Direction(team, m_secondHalf) < 0.0f;
    const STRUCT_SET_PIECE& sp = m_tactics[team].kSetPiece;
    return RoleHolder(team, left ? sp.iCornerKickerLeft : sp.iCornerKickerRight);
  }

  // Chooses who takes the restart: the holder of the matching role if he is on the pitch, then the
  // fallbacks of that kind of restart, then the nearest outfield player. The result is -1 when
  // there is no such player.
  int Taker() const {
    const int team = m_restartTeam;
    const STRUCT_SET_PIECE& sp = m_tactics[team].kSetPiece;
    const bool left = m_restartZ * Direction(team, m_secondHalf) < 0.0f;
    int taker = -1;
    switch (m_restart) {
      case Restart::KickOff: {
        float best = 1e9f;
        for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
          const Player& p = P(team * KVT_TEAM_PLAYERS + k);
          if (!p.onPitch || p.keeper) continue;
          // The lowest score takes the kick-off. A row weighs 10 and a column at most 2, so the
          // row decides and the column breaks ties: row 0, column 2 scores 0, row 1, column 0
          // scores 12.
          const float score = static_cast<float>(Cell(p).byY) * 10.0f + std::fabs(static_cast<float>(Cell(p).byX) - 2.0f);
          if (score < best) { best = score; taker = p.index; }
        }
        break;
      }
      case Restart::FreeKick:
      case Restart::IndirectFreeKick:
        taker = RoleHolder(team, left ? sp.iFreeKickerLeft : sp.iFreeKickerRight);
        if (taker < 0 && m_restart == Restart::IndirectFreeKick) taker = RoleHolder(team, sp.iPlayMaker);
        break;
      case Restart::Penalty:
        taker = RoleHolder(team, sp.iFreeKickerRight);
        if (taker < 0) taker = RoleHolder(team, sp.iFreeKickerLeft);
        if (taker < 0) taker = RoleHolder(team, sp.iCaptain);
        if (taker < 0) taker = BestAt(team, A::Att_Finish);
        break;
      case Restart::ThrowIn:
        taker = RoleHolder(team, left ? sp.iThrowerLeft : sp.iThrowerRight);
        break;
      case Restart::Corner:
        taker = CornerTaker(team);
        break;
      case Restart::GoalKick:
      case Restart::KeeperBall:
        taker = m_keeper[team];
        break;
    }
    // Also covers a goalkeeper who is no longer on the pitch.
    if (taker < 0 || !P(taker).onPitch) taker = Nearest(team, m_restartX, m_restartZ, true);
    return taker;
  }

  int BestAt(int team, A ability) const {
    int best = -1;
    // Below the smallest ability, so someone with 0 can still be picked.
    float bestValue = -1.0f;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      const Player& p = P(team * KVT_TEAM_PLAYERS + k);
      if (!p.onPitch || p.keeper) continue;
      if (Ab(p, ability) > bestValue) { bestValue = Ab(p, ability); best = p.index; }
    }
    return best;
  }

  // The restart is taken: the taker plays the ball as the variant says.
  void TakeRestart() {
    const int team = m_restartTeam;
    // The man who walked to the ball during the setup takes it. After a goal or at the start of a
    // half none was named, and he is chosen now.
    const int taker = m_setupTaker >= 0 && P(m_setupTaker).onPitch && P(m_setupTaker).team == team ? m_setupTaker : Taker();
    // Play is opened before the taker is checked: if there is none, PlayStep treats the ball as
    // loose and gives it to the nearest player.
    Enter(PS::PlayIng, 0.0f);
    if (taker < 0) return;
    Player& p = P(taker);
    // Puts the taker on the spot even if he has not got there, since Launch starts the ball from
    // his position.
    p.x = m_restartX;
    p.z = m_restartZ;
    m_carrier = taker;
    m_possession = team;
    m_ballX = p.x;
    m_ballZ = p.z;
    m_ballY = 0.0f;
    switch (m_restart) {
      case Restart::KickOff:
        p.x = 0.0f;
        p.z = 0.0f;
        // Set ahead of PassTo, which leaves a running kick or throw animation alone and so keeps
        // this one.
        SetAnim(p, eAnimStateType::KICK, static_cast<float>(eAnimKick::KICKOFF1));
        PassTo(p, PickReceiver(p, /*forward=*/false), Kick::Short);
        break;
      case Restart::FreeKick:
        // Follows the variant drawn in SetupState: 2 shoots, 1 crosses, 0 passes. The two places
        // must agree.
        if (m_variant == 2) Shoot(p, Kick::FreeKickShot);
        else if (m_variant == 1) CrossFrom(p);
        else PassTo(p, PickReceiver(p, true), Kick::Short);
        break;
      case Restart::IndirectFreeKick:
        PassTo(p, PickReceiver(p, m_variant != 0), m_variant == 2 ? Kick::Long : Kick::Short);
        break;
      case Restart::Penalty:
        // The spot 11 m from the goal line, depth 94.
        p.x = XOfDepth(team, m_secondHalf, 2.0f * kHalfLength - 11.0f);
        p.z = 0.0f;
        Shoot(p, Kick::PenaltyShot);
        break;
      case Restart::ThrowIn:
        SetAnim(p, eAnimStateType::THROW, 0.0f);
        if (m_variant == 2) CrossFrom(p);
        else PassTo(p, PickReceiver(p, m_variant == 1), Kick::Short);
        break;
      case Restart::Corner:
        if (m_variant == 0) PassTo(p, PickReceiver(p, false), Kick::Short);
        else CrossFrom(p);
        break;
      case Restart::GoalKick:
      case Restart::KeeperBall:
        // A goal kick is taken 5.5 m out and 6 m to the side, a ball from the keeper's hands 11 m
        // out in the middle. Variants 1 and 2 are both played long; they differ in the play state
        // shown before.
        p.x = XOfDepth(team, m_secondHalf, m_restart == Restart::GoalKick ? 5.5f : 11.0f);
        p.z = m_restart == Restart::GoalKick ? 6.0f : 0.0f;
        if (m_variant == 0) PassTo(p, PickReceiver(p, false), Kick::Short);
        else if (m_variant == 1) PassTo(p, PickReceiver(p, true), Kick::Long);
        else PassTo(p, PickReceiver(p, true), Kick::Long);
        break;
    }
  }

  void SetAnim(Player& p, eAnimStateType state, float param, float seconds = 0.5f) {
    p.animState = static_cast<int>(state);
    p.animParam = param;
    p.animTimer = seconds;
  }

  // One step of the match.
  void Step(float dt) {
    if (m_mode == PS::GameOver) return;
    // The half's clock stands still at half time and before a kick-off but runs on through other
    // stoppages. m_matchTime runs throughout and is what assists are timed by.
    const bool clockRuns = m_mode != PS::HalfTime && m_mode != PS::HalfTimeScene && m_mode != PS::BeforeKickOff;
    if (clockRuns) m_halfClock += dt;
    m_matchTime += dt;
    for (Player& p : m_players) {
      if (p.animTimer > 0.0f) p.animTimer -= dt;
      if (p.tackleCooldown > 0.0f) p.tackleCooldown -= dt;
      if (p.onPitch) {
        // Running tires: stamina decides how fast.
        // A side in poor condition tires faster.
        const float condition = static_cast<float>(std::clamp(p.data->iCondition, -20, 20));
        // Energy lost per match minute. At stamina 0.7, a speed of 5 m/s and condition 0 it is
        // 0.0018 * 0.7 * 1.6 = 0.002, or about 0.18 over 90 minutes. A condition of 20 multiplies
        // it by 0.6, one of -20 by 1.4.
        const float drain = 0.0018f * (1.4f - Ab(p, A::Phy_Stamina)) * (1.0f + Dist(p.vx, p.vz) * 0.12f) * (1.0f - 0.02f * condition);
        // Turns dt into match minutes, so a match with short halves tires the players about as
        // much as one with long halves. With 240 s per half, one engine second is 11.25 match
        // seconds.
        p.energy = std::max(0.55f, p.energy - drain * dt * (90.0f * 60.0f / (2.0f * m_config.halfLength)) / 60.0f);
      }
    }
    if (m_mode == PS::PlayIng) {
      PlayStep(dt);
    } else {
      m_modeTime -= dt;
      if (m_modeTime <= 0.0f) EndDeadState();
    }
    // Play is settled first, then the players move, then the ball, so that a carried ball follows
    // the carrier's new position and not his last one.
    MovePlayers(dt);
    MoveBall(dt);
  }

  // Asked when the ball is under control or a stoppage ends, not while a kick is in the air, so a
  // half runs a little over its length.
  bool HalfOver() const { return m_halfClock >= m_config.halfLength; }

  // Decides what follows when a state's time is up: a queued state first, then the steps of half
  // time, then the end of the half, and last the restart. A restart whose setup ends after full
  // time is therefore not taken.
  void EndDeadState() {
    if (!m_queue.empty()) {
      NextQueued();
      return;
    }
    switch (m_mode) {
      case PS::HalfTime:
        Enter(PS::HalfTimeScene, 4.0f);
        return;
      case PS::HalfTimeScene:
        // Must precede PlaceForKickOff, because the side a team defends is worked out from this
        // flag.
        m_secondHalf = true;
        m_halfClock = 0.0f;
        PlaceForKickOff();
        m_restart = Restart::KickOff;
        // Team 0 kicks off the match, so team 1 starts the second half.
        m_restartTeam = 1;
        m_restartX = m_restartZ = 0.0f;
        // Cleared so that TakeRestart picks a taker for this kick-off and does not reuse the one
        // from the last stoppage.
        m_setupTaker = -1;
        Enter(PS::BeforeKickOff, 2.0f);
        return;
      default:
        break;
    }
    if (HalfOver()) {
      EndHalf();
      return;
    }
    TakeRestart();
  }

  void EndHalf() {
    // Carrier, flight and queued states go, so that nothing from this half runs on into the break.
    m_carrier = -1;
    m_flight.active = false;
    m_queue.clear();
    if (!m_secondHalf) {
      Enter(PS::HalfTime, 2.5f);
      return;
    }
    FinishMatch();
  }

  void FinishMatch() {
    Enter(PS::GameOver, 0.0f);
    m_state.bGameOver = 1;
    const int goals[2] = {m_score[0], m_score[1]};
    for (Player& p : m_players) {
      // Leaves out substitutes, whose rating is 0. Someone sent off still has a rating and is
      // included.
      if (!p.data || (!p.onPitch && p.rating == 0.0f)) continue;
      const int own = goals[p.team];
      const int against = goals[1 - p.team];
      if (own > against) p.rating += 0.4f;
      else if (own < against) p.rating -= 0.3f;
      const int row = Cell(p).byY;
      // For a side that conceded nothing, the goalkeeper and those in rows 4 and 5 gain half a
      // point.
      if (against == 0 && (p.keeper || row >= 4)) p.rating += 0.5f;
      // Kept between 3 and 10 and rounded to one decimal: 7.26 becomes 7.3.
      p.rating = std::round(std::clamp(p.rating, 3.0f, 10.0f) * 10.0f) / 10.0f;
    }
  }

  void PlaceForKickOff() {
    for (Player& p : m_players) {
      if (!p.onPitch) continue;
      const Spot spot = KickOffSpot(p.team, m_secondHalf, Cell(p).byX, Cell(p).byY);
      p.x = p.tx = spot.x;
      p.z = p.tz = spot.z;
      // Without this they would start the half still carrying their old speed.
      p.vx = p.vz = 0.0f;
    }
    m_ballX = m_ballZ = m_ballY = 0.0f;
  }

  void PlayStep(float dt) {
    // Time while a kick is in the air counts for the side that played it, as m_possession changes
    // when someone gets the ball.
    if (m_possession >= 0) m_possessionTime[m_possession] += dt;
    // While the ball travels nobody tackles or decides. Resolve may stop play or start the next
    // kick, so this step ends here.
    if (m_flight.active) {
      m_flight.elapsed += dt;
      if (m_flight.elapsed >= m_flight.duration) Resolve();
      return;
    }
    if (HalfOver()) {
      EndHalf();
      return;
    }
    if (m_carrier < 0) {
      // A loose ball goes to the nearest player.
      const int a = Nearest(0, m_ballX, m_ballZ, false);
      const int b = Nearest(1, m_ballX, m_ballZ, false);
      // Equal distance favours team 0. A side with nobody on the pitch counts as 1e9 away, and if
      // both are empty the ball stays loose.
      m_carrier = DistanceTo(a, m_ballX, m_ballZ) <= DistanceTo(b, m_ballX, m_ballZ) ? a : b;
      if (m_carrier < 0) return;
      Receive(P(m_carrier), 0.6f);
      return;
    }
    Player& c = P(m_carrier);
    m_possession = c.team;
    m_decision -= dt;
    // True means that the ball changed hands or play stopped. c is then no longer the carrier and
    // must not go on to Decide.
    if (!c.keeper && TryTackle(c, dt)) return;
    if (m_decision <= 0.0f) Decide(c);
  }

  void Receive(Player& p, float delayScale) {
    m_carrier = p.index;
    // When the ball changes sides, the last passer is forgotten so that he earns no assist for a
    // later goal. m_counter is worked out here and holds until the ball is won again through this
    // method.
    if (m_possession != p.team) {
      m_possession = p.team;
      m_regainTime = 0.0f;
      m_lastPasser = -1;
      m_counter = AttackStyle(p.team) == 4 || In(p, I::CounterAttack) >= 7;
    }
    SetAnim(p, eAnimStateType::TRAPPING, 0.0f, 0.3f);
    const float tempo = AttackStyle(p.team) == 2 ? -0.08f : AttackStyle(p.team) == 3 ? -0.1f : 0.0f;
    const float zone = Depth(p.team, m_secondHalf, p.x) < 60.0f ? 0.7f : 1.0f;
    // Seconds until he acts. With a decision ability of 0.7, a neutral style, no counter and depth
    // 70 it is 0.3 + 0.18 = 0.48, spread to 0.34..0.62 by the random factor. Short of depth 60 it
    // shrinks to 0.7 of that.
    m_decision = (0.3f + 0.6f * (1.0f - Ab(p, A::Att_Decision)) + tempo - (m_counter ? 0.15f : 0.0f)) *
                 m_rng.Range(0.7f, 1.3f) * delayScale * zone;
    m_dribbling = false;
  }

  // A defender close to the carrier may tackle.
  bool TryTackle(Player& c, float dt) {
    const int defending = 1 - c.team;
    // Only the nearest outfield opponent may try. While his cooldown runs nobody else steps in,
    // which gives the carrier up to two seconds of peace.
    const int d = Nearest(defending, c.x, c.z, true);
    if (d < 0) return false;
    Player& def = P(d);
    if (def.tackleCooldown > 0.0f || DistanceTo(d, c.x, c.z) > 2.2f) return false;
    // A rate per second turned into the chance for one step, so the step length hardly changes how
    // often it happens. With Tackle at 5 the rate is 0.51, or 1.2% for a step of 0.024 s.
    // Collisions are not given in the last 16.5 m, though the draw is made there too.
    if (m_rng.Chance(1.0f - std::exp(-(0.36f + 0.03f * static_cast<float>(In(def, I::Tackle))) * dt)) && DepthOf(c) < 2.0f * kHalfLength - kBoxDepth) {
      def.tackleCooldown = 2.0f;
      Foul(def, c, eNotiFoulKind::COLLISION);
      return true;
    }
    // Attempts per second. With Tackle at 5, a positiveness of 0.6 and a neutral style it is 0.4 +
    // 0.25 + 0.3 = 0.95, about 2.3% for a step of 0.024 s.
    const float eager = 0.4f + 0.05f * static_cast<float>(In(def, I::Tackle)) + 0.5f * Ab(def, A::Def_Positiveness) +
                        (DefenseStyle(defending) == 1 ? 0.25f : DefenseStyle(defending) == 2 ? -0.1f : 0.0f);
    if (!m_rng.Chance(1.0f - std::exp(-eager * dt))) return false;
    // Set before the result is known, so a failed attempt costs him the same pause as a won one.
    def.tackleCooldown = 2.0f;
    const float carrierDepth = DepthOf(c);
    const bool inBox = carrierDepth > 2.0f * kHalfLength - kBoxDepth && std::fabs(c.z) < kBoxHalfWidth;
    ++m_tacklesAll[defending];
    SetAnim(def, eAnimStateType::TACKLE, 0.0f, 0.6f);
    // With Tackle at 5 and an ability of 0.6 the chance is 0.42. The factor for the box is applied
    // after the clamp, which gives 0.168 there.
    const float foulChance = (inBox ? 0.4f : 1.0f) * std::clamp(0.42f + 0.025f * static_cast<float>(In(def, I::Tackle) - 5) +
                                            0.35f * (0.6f - Ab(def, A::Def_Tackle)) + (DefenseStyle(defending) == 1 ? 0.04f : 0.0f),
                                        0.05f, 0.6f);
    // Even abilities give 0.62. It is drawn only if the tackle was no foul, so the share of
    // tackles won is lower than this number.
    const float winChance = std::clamp(0.62f + 0.9f * (Ab(def, A::Def_Tackle) - 0.5f * (Ab(c, A::Att_Dribble) + Ab(c, A::Phy_Balance))), 0.12f, 0.88f);
    const float r = m_rng.Uniform();
    if (r < foulChance) {
      Foul(def, c, eNotiFoulKind::TACKLE);
      return true;
    }
    if (m_rng.Chance(winChance)) {
      ++m_tacklesWon[defending];
      def.rating += 0.12f;
      c.rating -= 0.04f;
      // Within 5 m of the touch line, four in ten won tackles knock the ball out. The carrier's
      // side throws in, yet the tackle still counts as won.
      if (std::fabs(c.z) > kHalfWidth - 5.0f && m_rng.Chance(0.4f)) {
        Stoppage({}, Restart::ThrowIn, c.team, c.x, c.z > 0 ? kHalfWidth : -kHalfWidth);
        return true;
      }
      Receive(def, 0.8f);
      return true;
    }
    c.rating += 0.05f;
    // Beating his man makes the carrier act within 0.3 s. The false result lets him decide in this
    // very step if his time is up.
    m_decision = std::min(m_decision, 0.3f);
    return false;
  }

  // Books the foul, draws card and injury, then stops play with the states that fit. It ends in
  // Stoppage, so the caller must leave the current play at once.
  void Foul(Player& fouler, Player& victim, eNotiFoulKind kind) {
    ++m_fouls[fouler.team];
    fouler.rating -= 0.1f;
    m_state.eFoulType = static_cast<int32_t>(kind);
    m_events.push_back(Event(eTalvoquornEvent::Foul, fouler.index, victim.index, static_cast<int>(kind)));
    const float victimDepth = Depth(victim.team, m_secondHalf, victim.x);
    const bool inBox = victimDepth > 2.0f * kHalfLength - kBoxDepth && std::fabs(victim.z) < kBoxHalfWidth;
    // With Tackle at 5 and a concentration of 0.6 the chance is 0.2, and 0.28 in the box or beyond
    // depth 80.
    const float yellowChance = std::clamp(0.2f + 0.02f * static_cast<float>(In(fouler, I::Tackle) - 5) +
                                              0.15f * (0.6f - Ab(fouler, A::Def_Concentration)) + (inBox || victimDepth > 80.0f ? 0.08f : 0.0f),
                                          0.03f, 0.5f);
    // PS::Max stands for no card.
    PS card = PS::Max;
    // A straight red is drawn first, at 0.2%. Otherwise a booking is drawn, at a quarter of the
    // usual chance for someone already booked.
    if (m_rng.Chance(0.002f)) {
      card = PS::Card_Red;
    } else if (m_rng.Chance(fouler.yellow > 0 ? 0.25f * yellowChance : yellowChance)) {
      ++m_yellow[fouler.team];
      m_events.push_back(Event(eTalvoquornEvent::YellowCard, fouler.index, -1, 0));
      // Counts up before comparing, so the second booking sends him off.
      card = ++fouler.yellow >= 2 ? PS::Card_Red_By_Yellow : PS::Card_Yellow;
    }
    if (card == PS::Card_Red || card == PS::Card_Red_By_Yellow) {
      m_events.push_back(Event(eTalvoquornEvent::RedCard, fouler.index, card == PS::Card_Red_By_Yellow ? 1 : 0, 0));
      SendOff(fouler);
    }
    const bool injury = m_rng.Chance(0.03f);
    if (injury) {
      // The injured man plays on with less energy; he is not replaced.
      victim.energy = std::max(0.55f, victim.energy - 0.15f);
      m_events.push_back(Event(eTalvoquornEvent::Injury, victim.index, -1, 0));
    }
    const int awarded = victim.team;
    if (inBox) {
      ++m_penalties[awarded];
    } else {
      ++m_freeKicks[awarded];
    }
    const Restart restart = inBox ? Restart::Penalty : Restart::FreeKick;
    // A foul in the box leads to the penalty spot, any other to where the victim stands.
    const float x = inBox ? XOfDepth(awarded, m_secondHalf, 2.0f * kHalfLength - 11.0f) : victim.x;
    const float z = inBox ? 0.0f : victim.z;
    if (card != PS::Max && injury)
      Stoppage({{PS::Whistle, 0.8f}, {card, 1.6f}, {PS::Injury, 2.5f}}, restart, awarded, x, z);
    else if (card != PS::Max)
      Stoppage({{PS::Whistle, 0.8f}, {card, 1.6f}}, restart, awarded, x, z);
    else if (injury)
      Stoppage({{PS::Whistle, 0.8f}, {PS::Injury, 2.5f}}, restart, awarded, x, z);
    else
      Stoppage({{PS::Whistle, 0.8f}}, restart, awarded, x, z);
  }

  // Takes the player off and, if he kept goal, hands the gloves to a team mate so that m_keeper
  // stays up to date.
  void SendOff(Player& p) {
    p.onPitch = false;
    p.rating -= 1.5f;
    const Spot spot = BenchSpot(p.index);
    p.x = p.tx = spot.x;
    // Three metres further out than the substitutes.
    p.z = p.tz = spot.z - 3.0f;
    p.vx = p.vz = 0.0f;
    if (p.keeper) {
      // The nearest outfield player goes in goal.
      p.keeper = false;
      // onPitch and keeper are already cleared, so the search skips the man sent off and considers
      // outfield players only. If there are none, m_keeper keeps the old index.
      const int stand = Nearest(p.team, XOfDepth(p.team, m_secondHalf, 4.0f), 0.0f, true);
      if (stand >= 0) {
        P(stand).keeper = true;
        m_keeper[p.team] = stand;
      }
    }
  }

  TalvoquornEvent Event(eTalvoquornEvent kind, int player, int other, int value) const {
    // The team is derived from the player's index, so player must not be -1; other may be.
    return TalvoquornEvent{static_cast<int32_t>(kind), player / KVT_TEAM_PLAYERS, player, other, value, Minutes(), Seconds()};
  }

  // The carrier's choice.
  void Decide(Player& c) {
    // The options are tried in a fixed order: shot, cross, through ball, dribble, clearance, pass.
    // Each is drawn only if those before it were not taken, so raising an early chance lowers the
    // later ones. A goalkeeper skips the first four.
    const float depth = DepthOf(c);
    const float goalDistance = GoalDistance(c);
    const int style = AttackStyle(c.team);
    if (!c.keeper) {
      float shoot = goalDistance < 11.0f ? 0.9f : goalDistance < 17.0f ? 0.8f : goalDistance < 24.0f ? 0.6f : goalDistance < 30.0f ? 0.36f : goalDistance < 36.0f ? 0.12f : 0.0f;
      // At 15 m with both abilities at 0.7 the chance is 0.8 * 1.16 = 0.93.
      shoot *= 0.6f + 0.5f * Ab(c, A::Att_Shoot) + 0.3f * Ab(c, A::Att_Decision);
      if (style == 3) shoot *= 1.15f;
      if (style == 2 && goalDistance > 17.0f) shoot *= 0.75f;
      if (m_rng.Chance(shoot)) {
        Shoot(c, Kick::Shot);
        return;
      }
      // From more than 13 m off the middle line and beyond depth 64, or 56 in style 1. A
      // CrossRating of 5 gives 65%, or 85% in style 1.
      if (depth > (style == 1 ? 56.0f : 64.0f) && std::fabs(c.z) > 13.0f) {
        const float cross = 0.4f + 0.05f * static_cast<float>(In(c, I::CrossRating)) + (style == 1 ? 0.2f : 0.0f);
        if (m_rng.Chance(cross)) {
          CrossFrom(c);
          return;
        }
      }
      if (depth > 40.0f && depth < 85.0f) {
        const float through = 0.07f + 0.02f * static_cast<float>(In(c, I::ThroughPassRating)) + (style == 3 || m_counter ? 0.08f : 0.0f);
        if (m_rng.Chance(through)) {
          const int runner = PickRunner(c);
          // With no one to run, the carrier goes on to the options below.
          if (runner >= 0) {
            PassTo(c, runner, Kick::Through);
            return;
          }
        }
      }
      const int nearest = Nearest(1 - c.team, c.x, c.z, false);
      const float space = DistanceTo(nearest, c.x, c.z);
      const float dribble = (0.05f + 0.03f * static_cast<float>(In(c, I::DribbleRating))) * (0.5f + Ab(c, A::Att_Dribble));
      // Requires 3 m of space. The flag bars a second dribble in a row: when the new time is up he
      // must choose something else, and Receive or Launch clears it.
      if (!m_dribbling && space > 3.0f && depth < 95.0f && m_rng.Chance(dribble)) {
        m_dribbling = true;
        m_decision = m_rng.Range(0.6f, 1.3f);
        return;
      }
    }
    // Under pressure deep in his own half a defender clears.
    const int presser = Nearest(1 - c.team, c.x, c.z, false);
    if (depth < 25.0f && DistanceTo(presser, c.x, c.z) < 3.0f && m_rng.Chance(0.3f)) {
      PassTo(c, PickReceiver(c, true), Kick::Clear);
      return;
    }
    const int passType = In(c, I::PassType);
    // With a PassType of 5 and a neutral style the chance is 0.04 + 0.125 = 16.5%. From depth 55
    // on no long ball is tried and no draw is made.
    const bool longBall = depth < 55.0f && m_rng.Chance(0.04f + 0.025f * static_cast<float>(passType) + (style == 3 ? 0.1f : 0.0f) - (style == 2 ? 0.05f : 0.0f));
    PassTo(c, PickReceiver(c, true), longBall ? Kick::Long : Kick::Short);
  }

  int PickReceiver(const Player& c, bool forward) {
    // Gives each possible receiver a weight and draws one in proportion. Being further forward,
    // closer to the carrier and free of opponents raises the weight. Returns -1 if nobody
    // qualifies.
    const int style = AttackStyle(c.team);
    const float carrierDepth = DepthOf(c);
    float weights[KVT_TEAM_PLAYERS] = {};
    float total = 0.0f;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      const Player& p = P(c.team * KVT_TEAM_PLAYERS + k);
      if (!p.onPitch || p.index == c.index) continue;
      const float distance = Dist(p.x - c.x, p.z - c.z);
      if (distance < 3.0f) continue;
      const float progress = DepthOf(p) - carrierDepth;
      float bias = forward ? (style == 2 ? 0.08f : style == 3 || m_counter ? 0.16f : 0.12f) + (carrierDepth < 60.0f ? 0.08f : 0.0f) : -0.02f;
      // In style 0 without a counter, from depth 50 and with forward set, the bias is 0.2: a man
      // 10 m ahead gets e^2 = 7.4, one 10 m behind 0.14. The clamp keeps the factor between 0.05
      // and 20.
      float w = std::exp(std::clamp(progress * bias, -3.0f, 3.0f));
      w *= distance < 24.0f ? 1.0f : distance < 34.0f ? 0.6f : 0.3f;
      if (p.keeper) w *= carrierDepth < 40.0f ? 0.3f : 0.02f;
      if (style == 1 && std::fabs(p.z) > 18.0f) w *= 1.6f;
      const int marker = Nearest(1 - c.team, p.x, p.z, false);
      // A marker right beside him gives 0.4, one 10 m or further away 1.4.
      w *= 0.4f + std::min(DistanceTo(marker, p.x, p.z), 10.0f) * 0.1f;
      weights[k] = w;
      total += w;
    }
    if (total <= 0.0f) return -1;
    // A point on the line of summed weights: the man whose weight brings r to 0 or below is
    // chosen.
    float r = m_rng.Uniform() * total;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      r -= weights[k];
      if (weights[k] > 0.0f && r <= 0.0f) return c.team * KVT_TEAM_PLAYERS + k;
    }
    // Rounding may leave r just above 0 after the last subtraction; the last man with a weight is
    // taken then.
    for (int k = KVT_TEAM_PLAYERS - 1; k >= 0; --k)
      if (weights[k] > 0.0f) return c.team * KVT_TEAM_PLAYERS + k;
    return -1;
  }

  // A forward ahead of the carrier to run onto a through ball.
  int PickRunner(const Player& c) const {
    int best = -1;
    // A runner must end up more than 4 m ahead of the carrier, where his off-the-ball ability adds
    // up to 3 m to his own depth. Rows 0 to 2 qualify.
    float bestDepth = DepthOf(c) + 4.0f;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      const Player& p = P(c.team * KVT_TEAM_PLAYERS + k);
      if (!p.onPitch || p.keeper || p.index == c.index || Cell(p).byY > 2) continue;
      const float depth = DepthOf(p) + Ab(p, A::Att_Offtheball) * 3.0f;
      if (depth > bestDepth) { bestDepth = depth; best = p.index; }
    }
    return best;
  }

  // Starts a kick whose result is settled. The ball is set to the kicker's position and nobody
  // holds it until Resolve. speed must be above 0, as it divides the distance.
  void Launch(const Player& from, Kick kick, Outcome outcome, int to, float ex, float ez, float speed, float peak) {
    m_flight.active = true;
    m_flight.kick = kick;
    m_flight.outcome = outcome;
    m_flight.team = from.team;
    m_flight.from = from.index;
    m_flight.to = to;
    m_flight.sx = m_ballX = from.x;
    m_flight.sz = m_ballZ = from.z;
    // Allows 1 m beyond the lines, so a ball that goes out visibly crosses them.
    m_flight.ex = std::clamp(ex, -kHalfLength - 1.0f, kHalfLength + 1.0f);
    m_flight.ez = std::clamp(ez, -kHalfWidth - 1.0f, kHalfWidth + 1.0f);
    const float distance = Dist(m_flight.ex - m_flight.sx, m_flight.ez - m_flight.sz);
    // 20 m at a speed of 25 takes 0.8 s; very short kicks still last 0.25 s.
    m_flight.duration = std::max(0.25f, distance / speed);
    m_flight.elapsed = 0.0f;
    m_flight.peak = peak;
    m_carrier = -1;
    m_dribbling = false;
  }

  void PassTo(Player& c, int receiver, Kick kick) {
    // PickReceiver found nobody: he keeps the ball and decides again in half a second. No pass is
    // counted.
    if (receiver < 0) {
      m_decision = 0.5f;
      m_carrier = c.index;
      return;
    }
    Player& r = P(receiver);
    const int defending = 1 - c.team;
    // Counts attempts; the successful ones are added in Resolve when the ball arrives.
    ++m_passAll[c.team];
    const float distance = Dist(r.x - c.x, r.z - c.z);
    float ex = r.x, ez = r.z;
    float chance = 0.0f;
    const int marker = Nearest(defending, r.x, r.z, false);
    // Space around the receiver, up to 12 m. With no opponent on the pitch it comes out as 12.
    const float open = std::min(DistanceTo(marker, r.x, r.z), 12.0f);
    const float defence = marker >= 0 ? 0.5f * (Ab(P(marker), A::Def_Positioning) + Ab(P(marker), A::Def_Marking)) : 0.0f;
    const float skill = 0.7f * Ab(c, A::Tec_Pass) + 0.3f * Ab(c, A::Tec_Technique);
    switch (kick) {
      case Kick::Through:
        // Played 10 m ahead of the runner but no closer than 6 m to the goal line.
        ex = XOfDepth(r.team, m_secondHalf, std::min(DepthOf(r) + 10.0f, 2.0f * kHalfLength - 6.0f));
        chance = 0.42f + 0.5f * (skill - defence) + 0.2f * Ab(r, A::Att_Offtheball);
        break;
      case Kick::Long:
        chance = 0.62f + 0.5f * (skill - defence) + 0.012f * (open - 5.0f);
        break;
      case Kick::Clear:
        chance = 0.3f + 0.3f * skill;
        break;
      default:
        // With skill 0.7, defence 0.6, 5 m of space and a distance of 20 m it is 0.88 + 0.04 -
        // 0.02 = 0.90.
        chance = 0.88f + 0.4f * (skill - defence) + 0.015f * (open - 5.0f) - 0.004f * std::max(0.0f, distance - 15.0f);
        break;
    }
    chance += 0.03f * static_cast<float>(In(r, I::AttackLineWidth) - 5) * 0.3f;
    const float landing = Depth(c.team, m_secondHalf, ex);
    // Passes that land in the own part of the pitch are easier: a landing depth of 50 lifts the
    // 0.90 above to 0.94, one of 80 lowers it to 0.83.
    chance += landing < 45.0f ? 0.08f : landing < 70.0f ? 0.04f : -0.07f;
    // Short passing is safer; close marking makes every pass harder.
    if (AttackStyle(c.team) == 2 && kick == Kick::Short) chance += 0.05f;
    if (AttackStyle(c.team) == 3) chance -= 0.03f;
    if (DefenseStyle(defending) == 3) chance -= 0.04f;
    if (DefenseStyle(defending) == 2 && landing < 70.0f) chance += 0.03f;
    // Even the worst pass keeps a 10% chance and the best can fail.
    chance = std::clamp(chance, 0.1f, 0.96f);
    const float speed = kick == Kick::Short ? 25.0f : kick == Kick::Through ? 26.0f : 30.0f;
    const float peak = kick == Kick::Short ? 0.2f : kick == Kick::Through ? 0.8f : 7.0f;
    const eAnimKick look = kick == Kick::Short ? (distance < 12.0f ? eAnimKick::INSIDEPASS01 : eAnimKick::INSIDEPASS02)
                           : kick == Kick::Through ? eAnimKick::OUTSIDEPASS01
                                                   : eAnimKick::INSTEPPASS01;
    // Leaves a kick or throw animation that is still running, such as the one TakeRestart set for
    // a kick-off or a throw-in.
    if (m_mode != PS::PlayIng || c.animState != static_cast<int>(eAnimStateType::KICK) || c.animTimer <= 0.0f)
      if (c.animState != static_cast<int>(eAnimStateType::THROW) || c.animTimer <= 0.0f) SetAnim(c, eAnimStateType::KICK, static_cast<float>(look));
    if (kick == Kick::Through) {
      // A run behind the line can be flagged.
      float trap = 0.0f;
      for (int k = 0; k < kStarters; ++k) trap += static_cast<float>(In(P(defending * KVT_TEAM_PLAYERS + k), I::OffsideTrap));
      trap /= static_cast<float>(kStarters);
      // With an average trap of 5, an off-the-ball ability of 0.6 and a neutral style it is 0.2 +
      // 0.1 - 0.09 = 0.21. No positions are compared.
      const float offside = std::clamp(0.2f + 0.02f * trap + (DefenseStyle(defending) == 4 ? 0.08f : 0.0f) - 0.15f * Ab(r, A::Att_Offtheball), 0.02f, 0.5f);
      if (m_rng.Chance(offside)) {
        // The ball still travels; the flag goes up when it lands, in Resolve.
        Launch(c, kick, Outcome::Offside, receiver, ex, ez, speed, peak);
        return;
      }
    }
    if (m_rng.Chance(chance)) {
      Launch(c, kick, Outcome::Complete, receiver, ex, ez, speed, peak);
      return;
    }
    // Astray: out of play where the receiver stands wide or deep, else cut out.
    const float receiverDepth = Depth(c.team, m_secondHalf, ex);
    if (std::fabs(ez) > 22.0f && m_rng.Chance(0.45f)) {
      Launch(c, kick, Outcome::OutThrowIn, -1, ex, ez > 0 ? kHalfWidth + 1.0f : -kHalfWidth - 1.0f, speed, peak);
      return;
    }
    if (receiverDepth > 88.0f && m_rng.Chance(0.4f)) {
      Launch(c, kick, Outcome::OutGoalKick, -1, XOfDepth(c.team, m_secondHalf, 2.0f * kHalfLength + 1.0f), ez, speed, peak);
      return;
    }
    const float mx = 0.5f * (c.x + ex), mz = 0.5f * (c.z + ez);
    // The opponent nearest to the landing spot cuts the pass out, and the ball ends halfway
    // between him and that spot.
    int cut = Nearest(defending, ex, ez, false);
    if (cut < 0) cut = Nearest(defending, mx, mz, false);
    if (cut < 0) {
      Launch(c, kick, Outcome::OutThrowIn, -1, ex, kHalfWidth + 1.0f, speed, peak);
      return;
    }
    const float ix = 0.5f * (P(cut).x + ex), iz = 0.5f * (P(cut).z + ez);
    Launch(c, kick, Outcome::Intercepted, cut, ix, iz, speed, peak);
  }

  // A ball into the box from a wide spot, a corner, a free kick or a long throw.
  void CrossFrom(Player& c) {
    const int team = c.team;
    const int defending = 1 - team;
    ++m_passAll[team];
    const float crossTo = static_cast<float>(In(c, I::CrossTo));
    const float ex = XOfDepth(team, m_secondHalf, 2.0f * kHalfLength - m_rng.Range(6.0f, 12.0f));
    const float side = c.z >= 0 ? 1.0f : -1.0f;
    // side mirrors the aim for crosses from the other flank. From the side of positive z, a
    // CrossTo of 0 aims at z = 4.8 and one of 9 at z = -6, beyond the middle, with up to 2 m of
    // scatter.
    const float ez = side * (4.0f - crossTo) * 1.2f + m_rng.Range(-2.0f, 2.0f);
    SetAnim(c, eAnimStateType::KICK, static_cast<float>(eAnimKick::INFRONTKICK01));
    // The best header of each side near the landing spot.
    int attacker = -1, defender = -1;
    float attackScore = -1.0f, defendScore = -1.0f;
    for (int k = 0; k < KVT_TEAM_PLAYERS; ++k) {
      const Player& a = P(team * KVT_TEAM_PLAYERS + k);
      if (a.onPitch && !a.keeper && a.index != c.index && Cell(a).byY <= 2) {
        // The random part of up to 0.5 lets a weaker header get to the ball at times. Ten
        // centimetres of height add 0.02. Attackers come from rows 0 to 2, defenders from rows 3
        // to 5.
        const float score = Ab(a, A::Tec_Heading) + 0.3f * Ab(a, A::Phy_Strength) + 0.002f * static_cast<float>(a.data->iHeight - 180) + m_rng.Range(0.0f, 0.5f);
        if (score > attackScore) { attackScore = score; attacker = a.index; }
      }
      const Player& d = P(defending * KVT_TEAM_PLAYERS + k);
      if (d.onPitch && !d.keeper && Cell(d).byY >= 3) {
        const float score = Ab(d, A::Tec_Heading) + 0.3f * Ab(d, A::Phy_Strength) + 0.002f * static_cast<float>(d.data->iHeight - 180) + m_rng.Range(0.0f, 0.5f);
        if (score > defendScore) { defendScore = score; defender = d.index; }
      }
    }
    const float speed = 26.0f, peak = 5.0f;
    const Player& keeper = P(m_keeper[defending]);
    const float quality = 0.6f * Ab(c, A::Tec_Cross) + 0.4f * Ab(c, A::Tec_Pass);
    // The keeper is asked first. With an aerial ability of 0.7 and a cross of quality 0.6 he
    // claims it in 0.08 + 0.098 - 0.03 = 15% of cases.
    if (keeper.onPitch && m_rng.Chance(0.08f + 0.14f * Ab(keeper, A::GK_AerialAbility) - 0.05f * quality)) {
      Launch(c, Kick::Cross, Outcome::KeeperClaim, keeper.index, ex, ez, speed, peak);
      return;
    }
    // Equal scores and a quality of 0.6 give the attacker 28%. Without a defender he wins the
    // header and no draw is made.
    if (attacker >= 0 && (defender < 0 || m_rng.Chance(std::clamp(0.28f + 0.5f * (attackScore - defendScore) + 0.3f * (quality - 0.6f), 0.08f, 0.8f)))) {
      Launch(c, Kick::Cross, Outcome::HeaderWon, attacker, ex, ez, speed, peak);
      return;
    }
    // Falls back to the goalkeeper, so that Resolve has a valid index to work with.
    Launch(c, Kick::Cross, Outcome::Cleared, defender >= 0 ? defender : keeper.index, ex, ez, speed, peak);
  }

  void Shoot(Player& c, Kick kick) {
    const int team = c.team;
    const int defending = 1 - team;
    // Counts blocked and wide shots as well.
    ++m_shots[team];
    const float distance = GoalDistance(c);
    const float skill = kick == Kick::Header ? 0.7f * Ab(c, A::Tec_Heading) + 0.3f * Ab(c, A::Att_Finish)
                        : kick == Kick::FreeKickShot ? 0.5f * Ab(c, A::Att_Shoot) + 0.5f * Ab(c, A::Tec_Technique)
                                                     : 0.5f * (Ab(c, A::Att_Shoot) + Ab(c, A::Att_Finish));
    const Player& keeper = P(m_keeper[defending]);
    const float keeping = 0.4f * Ab(keeper, A::GK_Reflex) + 0.3f * Ab(keeper, A::GK_OneToOne) + 0.3f * Ab(keeper, A::GK_Handling);
    const int blocker = Nearest(defending, c.x, c.z, true);
    // 0 from 4 m away, 1 at no distance. An opponent at 2 m gives 0.5 and so a block chance of
    // 0.08 + 0.125 = 0.205 for a normal shot.
    const float pressure = std::max(0.0f, 4.0f - DistanceTo(blocker, c.x, c.z)) / 4.0f;
    float block = kick == Kick::Shot ? 0.08f + 0.25f * pressure : kick == Kick::FreeKickShot ? 0.25f : kick == Kick::Header ? 0.05f : 0.0f;
    // A deep block crowds the shooter.
    const float crowd = DefenseStyle(defending) == 2 ? 0.05f : 0.0f;
    // From 16 m with skill 0.7 against a neutral defence it is 0.42 + 0.09 - 0.04 = 0.47.
    float onTarget = std::clamp(0.42f - crowd + 0.6f * (skill - 0.55f) - 0.008f * std::max(0.0f, distance - 11.0f), 0.12f, 0.8f);
    // The chance once the shot is on target. From 16 m with skill 0.7 against a keeper of 0.65 it
    // is 0.46 - 0.104 + 0.0275 = 0.38.
    float goal = std::clamp(0.46f - 0.013f * std::max(0.0f, distance - 8.0f) + 0.55f * (skill - keeping), 0.05f, 0.7f);
    // A penalty replaces the three chances altogether. Skill 0.7 against 0.65 gives 0.87 on target
    // and then 0.875 to score.
    if (kick == Kick::PenaltyShot) {
      block = 0.0f;
      onTarget = 0.86f + 0.1f * (skill - 0.6f);
      goal = std::clamp(0.86f + 0.3f * (skill - keeping), 0.6f, 0.95f);
    } else if (kick == Kick::Header) {
      goal *= 0.9f;
    }
    const float goalX = XOfDepth(team, m_secondHalf, 2.0f * kHalfLength);
    const eAnimKick look = kick == Kick::PenaltyShot ? (m_variant == 0 ? eAnimKick::INSIDEKICK01 : m_variant == 1 ? eAnimKick::INSTEPKICK01 : eAnimKick::TOEKICK01)
                           : kick == Kick::FreeKickShot ? eAnimKick::SETPIECEKICK_NORMAL
                           : distance < 14.0f ? eAnimKick::INSIDEKICK02
                                              : eAnimKick::INSTEPKICK01;
    if (kick == Kick::Header) SetAnim(c, eAnimStateType::HEADING, 0.0f);
    else SetAnim(c, eAnimStateType::KICK, static_cast<float>(look));
    const float speed = 32.0f;
    // Three draws in a row: blocked, on target, goal. With the example numbers above a shot scores
    // in 0.795 * 0.47 * 0.38, about 14% of cases.
    if (blocker >= 0 && m_rng.Chance(block)) {
      Launch(c, kick, Outcome::Blocked, blocker, 0.5f * (c.x + P(blocker).x), 0.5f * (c.z + P(blocker).z), speed, 0.6f);
      return;
    }
    if (!m_rng.Chance(onTarget)) {
      // At least 4.5 m from the middle, outside the posts at 3.66 m; a goal stays within 3.2 m.
      Launch(c, kick, Outcome::Wide, -1, goalX + Direction(team, m_secondHalf) * 1.5f, m_rng.Chance(0.5f) ? m_rng.Range(4.5f, 9.0f) : -m_rng.Range(4.5f, 9.0f), speed, 2.0f);
      return;
    }
    if (m_rng.Chance(goal)) {
      Launch(c, kick, Outcome::Goal, -1, goalX + Direction(team, m_secondHalf) * 0.8f, m_rng.Range(-3.2f, 3.2f), speed, 1.2f);
      return;
    }
    // The ball goes to where the keeper stands, not towards a corner of the goal.
    Launch(c, kick, Outcome::Saved, keeper.index, keeper.x, keeper.z, speed, 1.0f);
  }

  void Resolve() {
    // A copy, because a header launches a new flight from in here and overwrites m_flight. For the
    // same reason active is cleared now and not at the end.
    Flight f = m_flight;
    m_flight.active = false;
    m_ballX = f.ex;
    m_ballZ = f.ez;
    m_ballY = 0.0f;
    Player& from = P(f.from);
    const int defending = 1 - f.team;
    switch (f.outcome) {
      case Outcome::Complete: {
        ++m_passSuccess[f.team];
        from.rating += 0.02f;
        Player& r = P(f.to);
        // Places the receiver on the landing spot, in case his run there was not finished.
        r.x = f.ex;
        r.z = f.ez;
        // Remembered for a possible assist. If someone of the other side gets the ball, Receive
        // clears it.
        m_lastPasser = f.from;
        m_lastPassTime = m_matchTime;
        Receive(r, f.kick == Kick::Through ? 0.35f : 1.0f);
        return;
      }
      case Outcome::Intercepted: {
        from.rating -= 0.03f;
        ++m_interceptions[defending];
        Player& r = P(f.to);
        r.rating += 0.08f;
        r.x = f.ex;
        r.z = f.ez;
        SetAnim(r, eAnimStateType::KICK, static_cast<float>(eAnimKick::INTERCEPT), 0.4f);
        // Cut out in front of his own goal, it can go behind.
        if (Depth(r.team, m_secondHalf, r.x) < 25.0f && m_rng.Chance(0.12f)) {
          ++m_corners[f.team];
          Stoppage({}, Restart::Corner, f.team, XOfDepth(f.team, m_secondHalf, 2.0f * kHalfLength), r.z >= 0 ? kHalfWidth : -kHalfWidth);
          return;
        }
        Receive(r, 1.0f);
        return;
      }
      case Outcome::OutThrowIn:
        from.rating -= 0.03f;
        // The landing spot lies beyond the touch line; Stoppage clamps it back.
        Stoppage({}, Restart::ThrowIn, defending, f.ex, f.ez);
        return;
      case Outcome::OutGoalKick:
        from.rating -= 0.03f;
        Stoppage({}, Restart::GoalKick, defending, f.ex, f.ez);
        return;
      case Outcome::Offside: {
        Player& r = P(f.to);
        m_events.push_back(Event(eTalvoquornEvent::Offside, r.index, -1, 0));
        m_state.eFoulType = static_cast<int32_t>(eNotiFoulKind::OFFSIDE);
        Stoppage({{PS::Offside, 1.5f}}, Restart::IndirectFreeKick, defending, r.x, r.z);
        return;
      }
      case Outcome::KeeperClaim: {
        Player& keeper = P(f.to);
        keeper.rating += 0.1f;
        SetAnim(keeper, eAnimStateType::GK_CATCH, 0.0f, 0.8f);
        Stoppage({}, Restart::KeeperBall, defending, keeper.x, keeper.z);
        return;
      }
      case Outcome::HeaderWon: {
        // A cross counts as a completed pass when the attacker wins the header, and the crosser
        // becomes the last passer, so a headed goal gives him the assist.
        ++m_passSuccess[f.team];
        from.rating += 0.05f;
        Player& r = P(f.to);
        r.x = f.ex;
        r.z = f.ez;
        m_lastPasser = f.from;
        m_lastPassTime = m_matchTime;
        m_possession = r.team;
        // An aerial duel can be a foul either way.
        if (m_rng.Chance(0.05f)) {
          const int d = Nearest(defending, r.x, r.z, true);
          if (d >= 0) {
            // Three in ten of these fouls are the defender's, the rest the attacker's.
            if (m_rng.Chance(0.3f)) Foul(P(d), r, eNotiFoulKind::COLLISION);
            else Foul(r, P(d), eNotiFoulKind::COLLISION);
            return;
          }
        }
        // Three in four go straight at goal as a new flight; otherwise he takes the ball down.
        if (m_rng.Chance(0.75f)) {
          Shoot(r, Kick::Header);
        } else {
          Receive(r, 0.4f);
        }
        return;
      }
      case Outcome::Cleared: {
        Player& d = P(f.to);
        // If the man named is no longer on the pitch, the ball is left loose.
        if (!d.onPitch) {
          m_carrier = -1;
          return;
        }
        d.rating += 0.06f;
        SetAnim(d, eAnimStateType::HEADING, 0.0f);
        const float r = m_rng.Uniform();
        // 45% go behind for a corner and 10% out for a throw-in; otherwise the defender keeps the
        // ball.
        if (r < 0.45f) {
          ++m_corners[f.team];
          Stoppage({}, Restart::Corner, f.team, XOfDepth(f.team, m_secondHalf, 2.0f * kHalfLength), f.ez >= 0 ? kHalfWidth : -kHalfWidth);
        } else if (r < 0.55f) {
          Stoppage({}, Restart::ThrowIn, f.team, d.x, d.z >= 0 ? kHalfWidth : -kHalfWidth);
        } else {
          Receive(d, 0.8f);
        }
        return;
      }
      case Outcome::Goal: {
        ++m_onTarget[f.team];
        ++m_score[f.team];
        from.rating += 1.0f;
        int assist = -1;
        // An assist needs a last passer of the same side other than the scorer, whose pass arrived
        // less than 15 engine seconds before.
        if (m_lastPasser >= 0 && m_lastPasser != f.from && P(m_lastPasser).team == f.team && m_matchTime - m_lastPassTime < 15.0f) {
          assist = m_lastPasser;
          P(assist).rating += 0.6f;
        }
        Player& keeper = P(m_keeper[defending]);
        keeper.rating -= 0.35f;
        SetAnim(keeper, eAnimStateType::GK_GOAL, 0.0f, 1.5f);
        m_state.mainPlayerIndex = f.from;
        m_state.assistPlayerIndex = assist;
        // 0 in seven of ten goals, else 1 or 2 with equal chance.
        m_state.iCelemonyType = m_rng.Chance(0.7f) ? 0 : 1 + m_rng.Below(2);
        m_events.push_back(Event(eTalvoquornEvent::Goal, f.from, assist, 0));
        if (f.kick == Kick::PenaltyShot) m_events.push_back(Event(eTalvoquornEvent::Penalty, f.from, -1, 1));
        m_lastPasser = -1;
        m_celebrating = f.team;
        // A goal sets up its stoppage by hand: Goal is entered at once, then come Celemony,
        // ChangePlayer if tactics changed, and BeforeKickOff. The side that conceded kicks off,
        // and its taker is chosen at that point.
        m_queue.clear();
        m_restart = Restart::KickOff;
        m_restartTeam = defending;
        m_restartX = m_restartZ = 0.0f;
        m_setupTaker = -1;
        m_carrier = -1;
        Enter(PS::Goal, 2.0f);
        m_queue.push_back(Pending{PS::Celemony, 3.0f});
        if (m_changePending) {
          m_queue.push_back(Pending{PS::ChangePlayer, 1.5f});
          m_changePending = false;
        }
        m_queue.push_back(Pending{PS::BeforeKickOff, 1.5f});
        return;
      }
      case Outcome::Saved: {
        ++m_onTarget[f.team];
        from.rating += 0.1f;
        // The value of a Penalty event is 1 when it was scored and 0 when it was saved or missed.
        if (f.kick == Kick::PenaltyShot) m_events.push_back(Event(eTalvoquornEvent::Penalty, f.from, -1, 0));
        Player& keeper = P(f.to);
        keeper.rating += 0.3f;
        const float r = m_rng.Uniform();
        // A handling of 0.7 gives 0.58 held; 0.55 of the remainder, 23%, is pushed out for a
        // corner, and 19% comes back into play.
        const float hold = 0.3f + 0.4f * Ab(keeper, A::GK_Handling);
        if (r < hold) {
          SetAnim(keeper, eAnimStateType::GK_CATCH, 0.0f, 0.8f);
          Stoppage({}, Restart::KeeperBall, defending, keeper.x, keeper.z);
        } else if (r < hold + 0.55f * (1.0f - hold)) {
          SetAnim(keeper, eAnimStateType::GK_PUNCH, 0.0f, 0.8f);
          ++m_corners[f.team];
          Stoppage({}, Restart::Corner, f.team, XOfDepth(f.team, m_secondHalf, 2.0f * kHalfLength), keeper.z >= 0 ? kHalfWidth : -kHalfWidth);
        } else {
          SetAnim(keeper, eAnimStateType::GK_TACKLE, 0.0f, 0.8f);
          // A rebound: the ball runs loose in front of the goal.
          m_ballX = XOfDepth(f.team, m_secondHalf, 2.0f * kHalfLength - m_rng.Range(8.0f, 16.0f));
          m_ballZ = m_rng.Range(-10.0f, 10.0f);
          // With no carrier, the next step gives the rebound to the nearest player of either side.
          m_carrier = -1;
        }
        return;
      }
      case Outcome::Wide:
        if (f.kick == Kick::PenaltyShot) m_events.push_back(Event(eTalvoquornEvent::Penalty, f.from, -1, 0));
        // Off a defender and behind.
        if (f.kick != Kick::PenaltyShot && m_rng.Chance(0.18f)) {
          ++m_corners[f.team];
          Stoppage({}, Restart::Corner, f.team, XOfDepth(f.team, m_secondHalf, 2.0f * kHalfLength), f.ez >= 0 ? kHalfWidth : -kHalfWidth);
          return;
        }
        Stoppage({}, Restart::GoalKick, defending, f.ex, f.ez);
        return;
      case Outcome::Blocked: {
        Player& b = P(f.to);
        b.rating += 0.1f;
        if (m_rng.Chance(0.4f)) {
          ++m_corners[f.team];
          Stoppage({}, Restart::Corner, f.team, XOfDepth(f.team, m_secondHalf, 2.0f * kHalfLength), b.z >= 0 ? kHalfWidth : -kHalfWidth);
        } else {
          Receive(b, 0.8f);
        }
        return;
      }
    }
  }

  // Where everyone heads.
  void MovePlayers(float dt) {
    // Worked out once before anyone moves, so that the choice does not shift with the order of the
    // loop.
    const int presser[2] = {PresserOf(0), PresserOf(1)};
    for (Player& p : m_players) {
      if (!p.onPitch) {
        p.vx = p.vz = 0.0f;
        continue;
      }
      Target(p, presser[p.team]);
      // A velocity of 0.7 at full energy gives 7.5 m/s. The carrier runs at 0.6 of his speed, or
      // 0.85 in a dribble, so defenders can catch him. Outside open play everyone moves at 0.6.
      const float maxSpeed = (5.2f + 3.3f * Ab(p, A::Phy_Velocity)) * (0.75f + 0.25f * std::min(p.energy, 1.0f)) *
                             (p.index == m_carrier ? (m_dribbling ? 0.85f : 0.6f) : 1.0f) * (m_mode == PS::PlayIng ? 1.0f : 0.6f);
      const float dx = p.tx - p.x, dz = p.tz - p.z;
      const float distance = Dist(dx, dz);
      float wantX = 0.0f, wantZ = 0.0f;
      if (distance > 0.05f) {
        // Slows down near the target: from 2 m away at most 3 m/s. This lets him settle there and
        // not run past it back and forth.
        const float speed = std::min(maxSpeed, distance * 1.5f);
        wantX = dx / distance * speed;
        wantZ = dz / distance * speed;
      }
      // The most his velocity may change in a step, in any direction. With an acceleration ability
      // of 0.7 and a step of 0.024 s that is 0.2 m/s, so turns take time.
      const float accel = (5.0f + 5.0f * Ab(p, A::Phy_Accelation)) * dt;
      const float ax = wantX - p.vx, az = wantZ - p.vz;
      const float change = Dist(ax, az);
      if (change > accel) {
        p.vx += ax / change * accel;
        p.vz += az / change * accel;
      } else {
        p.vx = wantX;
        p.vz = wantZ;
      }
      p.x = std::clamp(p.x + p.vx * dt, -kHalfLength - 2.0f, kHalfLength + 2.0f);
      p.z = std::clamp(p.z + p.vz * dt, -kHalfWidth - 2.0f, kHalfWidth + 2.0f);
      // The carrier faces where he runs, everyone else the ball.
      if (p.index == m_carrier && Dist(p.vx, p.vz) > 0.3f) p.yaw = std::atan2(p.vx, p.vz);
      else if (Dist(m_ballX - p.x, m_ballZ - p.z) > 0.5f) p.yaw = std::atan2(m_ballX - p.x, m_ballZ - p.z);
    }
  }

  int PresserOf(int team) const {
    // No one presses in a stoppage or while the own side has the ball. In flight the spot where
    // the ball will land counts, not where it is.
    if (m_mode != PS::PlayIng || m_possession == team) return -1;
    const float bx = m_flight.active ? m_flight.ex : m_ballX;
    const float bz = m_flight.active ? m_flight.ez : m_ballZ;
    return Nearest(team, bx, bz, true);
  }

  // Sets where a player heads and the strategy reported for it. The special cases come first and
  // return: breaks and celebrations, goalkeeper, taker, carrier, receiver, presser. Whoever is
  // left takes his formation cell, shifted with the ball.
  void Target(Player& p, int presser) {
    const bool attacking = m_possession == p.team;
    const float bx = m_flight.active ? m_flight.ex : m_ballX;
    const float bz = m_flight.active ? m_flight.ez : m_ballZ;
    const float ballDepth = Depth(p.team, m_secondHalf, bx);
    const STRUCT_POSITION cell = Cell(p);
    const bool dead = m_mode != PS::PlayIng;
    if (m_mode == PS::BeforeKickOff || m_mode == PS::HalfTime || m_mode == PS::HalfTimeScene || m_mode == PS::Goal ||
        m_mode == PS::Celemony || m_mode == PS::GameOver) {
      const Spot spot = KickOffSpot(p.team, m_secondHalf, cell.byX, cell.byY);
      p.tx = spot.x;
      p.tz = spot.z;
      p.strategy = static_cast<int>(m_mode == PS::Celemony && m_celebrating == p.team ? eAIStrategy::celemony : eAIStrategy::PosStay);
      // The scorer runs towards the corner flag, to depth 95 and z = 30, while the others go back
      // to their kick-off places.
      if (m_mode == PS::Celemony && p.index == m_state.mainPlayerIndex) {
        p.tx = XOfDepth(p.team, m_secondHalf, 95.0f);
        p.tz = 30.0f;
      }
      return;
    }
    if (p.keeper) {
      // Comes out as the ball moves away, from 3 m to at most 12 m: with the ball at depth 80 he
      // stands at 7 m.
      const float depth = 3.0f + std::clamp((ballDepth - 30.0f) * 0.08f, 0.0f, 9.0f);
      // With the ball within 20 m he stays 2 m behind it, towards his line: a ball at depth 4 puts
      // him at 2. He does not go closer to the line than 1 m.
      p.tx = XOfDepth(p.team, m_secondHalf, std::min(depth, ballDepth < 20.0f ? std::max(1.0f, ballDepth - 2.0f) : depth));
      p.tz = std::clamp(bz * 0.18f, -kGoalHalfWidth, kGoalHalfWidth);
      const bool danger = !attacking && ballDepth < 30.0f;
      p.strategy = static_cast<int>(danger ? (ballDepth < 17.0f ? eAIStrategy::GK_Tense_2 : eAIStrategy::GK_Tense) : eAIStrategy::GK_MoveCenter);
      // Overrides the position above, so a keeper with the ball stands still.
      if (p.index == m_carrier) {
        p.tx = p.x;
        p.tz = p.z;
      }
      return;
    }
    if (dead && p.index == m_setupTaker) {
      p.tx = m_restartX;
      p.tz = m_restartZ;
      p.strategy = static_cast<int>(eAIStrategy::PlayReservedTatics);
      return;
    }
    if (!dead && p.index == m_carrier) {
      // With the ball: towards goal, across to the centre when close.
      const float depth = DepthOf(p);
      const float goalZ = depth > 80.0f ? 0.0f : p.z;
      // Aims 8 m ahead of himself, so he does not slow down before a target, and stops 5 m short
      // of the goal line. Beyond depth 80 he also drifts towards the middle.
      p.tx = XOfDepth(p.team, m_secondHalf, std::min(depth + 8.0f, 2.0f * kHalfLength - 5.0f));
      p.tz = p.z + (goalZ - p.z) * 0.3f;
      p.strategy = static_cast<int>(eAIStrategy::dribble);
      return;
    }
    if (!dead && m_flight.active && p.index == m_flight.to) {
      p.tx = m_flight.ex;
      p.tz = m_flight.ez;
      p.strategy = static_cast<int>(eAIStrategy::CreationSpace_PassReceive);
      return;
    }
    if (!dead && p.index == presser) {
      p.tx = bx;
      p.tz = bz;
      p.strategy = static_cast<int>(eAIStrategy::BallChase);
      return;
    }
    float depth = RowDepth(cell.byY);
    float z = ColumnZ(cell.byX);
    if (attacking) {
      const STRUCT_POSITION overlap = m_tactics[p.team].krgPlayer[p.k].kOverlap;
      // With an OverlapRating of 5 or more and the ball past depth 50, he moves halfway to the row
      // of his overlap cell.
      if (In(p, I::OverlapRating) >= 5 && ballDepth > 50.0f) depth = 0.5f * (depth + RowDepth(overlap.byY));
      // With the ball at depth 70 the line moves up 21 m, so row 3 goes from 31 to 52. The clamp
      // limits the shift to 8 m back and 34 m forward.
      depth += std::clamp((ballDepth - 40.0f) * 0.7f, -8.0f, 34.0f) + 1.2f * static_cast<float>(In(p, I::AttackLineHeight) - 5);
      z *= 1.0f + 0.04f * static_cast<float>(In(p, I::AttackLineWidth) - 5);
      z += 0.8f * static_cast<float>(In(p, I::AttackDirection) - 5);
      p.strategy = static_cast<int>(cell.byY <= 0 ? eAIStrategy::OffBall_FW : cell.byY == 1 ? eAIStrategy::OffBall_AM
                                    : cell.byY == 2 ? eAIStrategy::OffBall_MF : cell.byY == 3 ? eAIStrategy::OffBall_DM
                                                                              : eAIStrategy::OffBall_DF);
    } else {
      // With the ball at depth 35 the line drops by 11 m, so row 2 goes from 42 to 31.
      depth += std::clamp((ballDepth - 55.0f) * 0.55f, -22.0f, 12.0f) + 1.0f * static_cast<float>(In(p, I::DefenseLineHeight) - 5);
      if (DefenseStyle(p.team) == 1) depth += 4.0f;
      if (DefenseStyle(p.team) == 2) depth -= 5.0f;
      // Draws the side together and towards the ball: the column at 24 m moves to 16.8, plus 6 if
      // the ball is at z = 20.
      z = z * (0.7f + 0.03f * static_cast<float>(In(p, I::DefenseLineWidth) - 5)) + bz * 0.3f;
      p.strategy = static_cast<int>(cell.byY <= 0 ? eAIStrategy::Defense_FW : cell.byY == 1 ? eAIStrategy::Defense_AM
                                    : cell.byY == 2 ? eAIStrategy::Defense_MF : eAIStrategy::Defense_DF);
    }
    if (dead) {
      // Set pieces near a goal pull the tall and the markers into the box.
      const bool corner = m_mode == PS::Corners || m_mode == PS::Corners_Long || m_mode == PS::Corners_Short;
      if (corner) {
        const int attackingTeam = m_restartTeam;
        const int role = m_tactics[p.team].krgPlayer[p.k].byrgPersonalSetPiece[p.team == attackingTeam ? 2 : 3];
        // The two sides read their setting the opposite way: an attacker goes into the box for any
        // value but 0, a defender unless it is 1.
        const bool inBox = p.team == attackingTeam ? role != 0 : role != 1;
        if (inBox) {
          const float boxDepth = p.team == attackingTeam ? 96.0f : 8.0f;
          // Spreads those in the box by slot so that they do not share a spot: attacker 7 goes to
          // depth 94 and z = 0.
          depth = boxDepth + static_cast<float>(p.k % 3) * (p.team == attackingTeam ? -2.0f : 2.0f);
          z = static_cast<float>((p.k % 5) - 2) * 3.0f;
        }
        p.strategy = static_cast<int>(p.team == attackingTeam ? eAIStrategy::SetPiece_Att_Roaming : eAIStrategy::SetPiece_Def_Roaming);
      }
    }
    depth = std::clamp(depth, 2.0f, 2.0f * kHalfLength - 2.0f);
    p.tx = XOfDepth(p.team, m_secondHalf, depth);
    p.tz = std::clamp(z, -kHalfWidth + 1.0f, kHalfWidth - 1.0f);
  }

  void MoveBall(float dt) {
    // The old position is kept to work out the roll at the end, whichever way the ball moved.
    float px = m_ballX, pz = m_ballZ;
    if (m_flight.active) {
      const float t = std::clamp(m_flight.elapsed / m_flight.duration, 0.0f, 1.0f);
      m_ballX = m_flight.sx + (m_flight.ex - m_flight.sx) * t;
      m_ballZ = m_flight.sz + (m_flight.ez - m_flight.sz) * t;
      // A parabola that reaches peak halfway: with a peak of 7 the ball is at 7.11 m there and at
      // its resting height of 0.11 m at both ends.
      m_ballY = 4.0f * m_flight.peak * t * (1.0f - t) + 0.11f;
    } else if (m_carrier >= 0) {
      const Player& c = P(m_carrier);
      m_ballX = c.x + std::sin(c.yaw) * 0.6f;
      m_ballZ = c.z + std::cos(c.yaw) * 0.6f;
      m_ballY = c.keeper && m_mode != PS::PlayIng ? 1.2f : 0.11f;
    } else if (m_mode != PS::PlayIng) {
      // A loose ball in open play matches none of the cases and stays where it is.
      m_ballX = m_restartX;
      m_ballZ = m_restartZ;
      m_ballY = 0.11f;
    }
    // Spin in degrees per step, rolling with the ball's travel.
    const float dx = m_ballX - px, dz = m_ballZ - pz;
    m_ballSpinX = dz * 520.0f;
    m_ballSpinZ = -dx * 520.0f;
    // The turn adds up over the travel, 52 degrees for 0.1 m, and is kept below 360. A jump of the
    // ball to a restart spot turns it too.
    m_ballRot = std::fmod(m_ballRot + Dist(dx, dz) * 520.0f, 360.0f);
    (void)dt;
  }

  int MoveKind(const Player& p) const {
    if (p.keeper) {
      if (p.index == m_carrier) return static_cast<int>(eAnimMoveType::GK_IDLE_BALL);
      const float ballDepth = Depth(p.team, m_secondHalf, m_ballX);
      return static_cast<int>(ballDepth < 30.0f ? eAnimMoveType::GK_IDLE_DANGER : eAnimMoveType::GK_IDLE);
    }
    if (p.index == m_carrier) return static_cast<int>(eAnimMoveType::MOVE_DRIBBLE);
    const float speed = Dist(p.vx, p.vz);
    // Below this speed the direction of movement means little, and the division by speed is
    // avoided.
    if (speed > 0.5f) {
      const float fx = std::sin(p.yaw), fz = std::cos(p.yaw);
      // Cosine of the angle between where he runs and where he faces: below -0.5, over 120
      // degrees, he moves backwards; up to 0.5, between 60 and 120 degrees, sideways.
      const float along = (p.vx * fx + p.vz * fz) / speed;
      if (along < -0.5f) return static_cast<int>(eAnimMoveType::MOVE_BACK);
      if (along < 0.5f) return static_cast<int>(eAnimMoveType::MOVE_SIDE);
    }
    return static_cast<int>(m_possession == p.team ? eAnimMoveType::IDLE : eAnimMoveType::IDLE_DEFENCE);
  }

  int Minutes() const {
    // Scales the half to 45 minutes: with 240 s per half, 80 s is minute 15, or 60 in the second
    // half. A first half that runs over shows minutes past 45.
    const float minutes = m_halfClock / m_config.halfLength * 45.0f;
    return static_cast<int>(minutes) + (m_secondHalf ? 45 : 0);
  }
  int Seconds() const {
    const float minutes = m_halfClock / m_config.halfLength * 45.0f;
    return static_cast<int>((minutes - std::floor(minutes)) * 60.0f) % 60;
  }

  static int Percent(int part, int whole) { return whole > 0 ? part * 100 / whole : 0; }

  // Copies the match into the struct that FillState hands out. Scorer, assist, foul type and
  // celebration are not touched here; they are written where they happen.
  void UpdateState() {
    sGameState& s = m_state;
    s.bSecondHalf = m_secondHalf ? 1 : 0;
    s.bGameOver = m_mode == PS::GameOver ? 1 : 0;
    s.iBallPlayer = m_carrier;
    if (m_mode == PS::GameOver) {
      // The clock shows a fixed 90:00 or 45:00 here, however long the half ran over.
      s.iMin = 90;
      s.iSec = 0;
    } else if (m_mode == PS::HalfTime || m_mode == PS::HalfTimeScene) {
      s.iMin = 45;
      s.iSec = 0;
    } else {
      s.iMin = Minutes();
      s.iSec = Seconds();
    }
    s.ePlayMode = static_cast<int32_t>(m_mode);
    s.eLastPlayMode = static_cast<int32_t>(m_lastMode);
    const float possession = m_possessionTime[0] + m_possessionTime[1];
    for (int t = 0; t < 2; ++t) {
      const int i = Side(t);
      s.iScore[i] = m_score[t];
      s.iShootCount[i] = m_shots[t];
      s.iShootOnTarget[i] = m_onTarget[t];
      s.iFoulCount[i] = m_fouls[t];
      s.iPassAll[i] = m_passAll[t];
      s.iPassSuccess[i] = m_passSuccess[t];
      s.iPassRate[i] = Percent(m_passSuccess[t], m_passAll[t]);
      s.iCornerKicks[i] = m_corners[t];
      s.iFreeKicks[i] = m_freeKicks[t];
      s.iPenaltyKicks[i] = m_penalties[t];
      s.iTacklesAll[i] = m_tacklesAll[t];
      s.iTacklesSuccess[i] = m_tacklesWon[t];
      s.iTacklesRate[i] = Percent(m_tacklesWon[t], m_tacklesAll[t]);
      s.iIntercepting[i] = m_interceptions[t];
    }
    if (possession > 0.0f) {
      s.iPossetion[Side(0)] = static_cast<int>(std::lround(m_possessionTime[0] * 100.0f / possession));
      // Taken as the remainder, so the two shares add up to 100 despite the rounding.
      s.iPossetion[Side(1)] = 100 - s.iPossetion[Side(0)];
    } else {
      s.iPossetion[0] = s.iPossetion[1] = 50;
    }
  }

  Config m_config;
  Rng m_rng;
  // A copy of the uploads, which the players' data pointers refer to. It must outlive them and not
  // be reassigned in part.
  TeamData m_teams[2];
  // The tactics in force. They start as the uploaded ones and are replaced by ChangeTactics, while
  // m_teams keeps the originals.
  KVT_TACTICS m_tactics[2];
  std::array<Player, KVT_MATCH_PLAYERS> m_players{};
  int m_keeper[2] = {0, 18};
  sGameState m_state{};

  double m_pending = 0.0;
  // Engine seconds played in the current half; set back to 0 for the second.
  float m_halfClock = 0.0f;
  float m_matchTime = 0.0f;
  bool m_secondHalf = false;
  PS m_mode = PS::BeforeKickOff;
  PS m_lastMode = PS::BeforeKickOff;
  // Engine seconds left in the current play state; not used in open play.
  float m_modeTime = 0.0f;
  std::deque<Pending> m_queue;
  Restart m_restart = Restart::KickOff;
  int m_restartTeam = 0;
  float m_restartX = 0.0f, m_restartZ = 0.0f;
  // Drawn in SetupState and read when the restart is taken, so the play state shown and the kick
  // that follows match.
  int m_variant = 1;
  int m_setupTaker = -1;
  bool m_changePending = false;
  int m_celebrating = -1;

  // Index of the player with the ball, or -1 while it is in flight, loose or out of play.
  int m_carrier = -1;
  // The side that last had the ball, kept while it travels; -1 until the first kick-off.
  int m_possession = -1;
  float m_decision = 0.0f;
  bool m_dribbling = false;
  bool m_counter = false;
  float m_regainTime = 0.0f;
  int m_lastPasser = -1;
  float m_lastPassTime = 0.0f;
  Flight m_flight;

  float m_ballX = 0.0f, m_ballY = 0.11f, m_ballZ = 0.0f;
  float m_ballSpinX = 0.0f, m_ballSpinZ = 0.0f, m_ballRot = 0.0f;

  // The counters from here on are indexed by team, not by the state's order.
  int m_score[2] = {};
  int m_shots[2] = {};
  int m_onTarget[2] = {};
  int m_fouls[2] = {};
  int m_yellow[2] = {};
  int m_passAll[2] = {};
  int m_passSuccess[2] = {};
  int m_corners[2] = {};
  int m_freeKicks[2] = {};
  int m_penalties[2] = {};
  int m_tacklesAll[2] = {};
  int m_tacklesWon[2] = {};
  int m_interceptions[2] = {};
  float m_possessionTime[2] = {};
};

}  // namespace

std::unique_ptr<Instance> MakeSimulation(const TeamData (&teams)[2], const Config& config, uint64_t seed) {
  return std::make_unique<Simulation>(teams, config, seed);
}

}  // namespace talvoquorn
