// One match instance: the simulated match and the scripted one behind one interface.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Talvoquorn.h"
#include "TalvoquornTest.h"

namespace talvoquorn {

// What the engine holds of one team between the upload and the creation of an instance.
struct TeamData {
  KVT_CLUB club{};
  KVT_TACTICS tactics{};
  std::array<KVT_PLAYER, KVT_TEAM_PLAYERS> players{};
  int playerCount = 0;
  bool hasClub = false;
  bool hasTactics = false;
};

struct Config {
  float halfLength = 240.0f;  // engine seconds per half
  float stepLength = 0.024f;  // the simulation's own step
};

class Instance {
 public:
  virtual ~Instance() = default;
  virtual void Advance(double seconds) = 0;
  virtual void FillState(sGameState& state) const = 0;
  virtual void FillBall(sBallData& ball) const = 0;
  virtual void FillPlayer(int index, sPlayerData& player) const = 0;
  virtual void ChangeTactics(int team, const KVT_TACTICS& tactics) = 0;

  int StateVisits(int playMode) const {
    return playMode >= 0 && playMode < kStates ? m_visits[static_cast<size_t>(playMode)] : 0;
  }
  const std::vector<TalvoquornEvent>& Events() const { return m_events; }

 protected:
  static constexpr int kStates = static_cast<int>(ePlayState::Max);
  std::array<int, kStates> m_visits{};
  std::vector<TalvoquornEvent> m_events;
};

std::unique_ptr<Instance> MakeSimulation(const TeamData (&teams)[2], const Config& config, uint64_t seed);
std::unique_ptr<Instance> MakeScript(const TeamData (&teams)[2], std::vector<TalvoquornKeyframe> frames);

}  // namespace talvoquorn
