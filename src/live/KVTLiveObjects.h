#pragma once
// The parts of the live root that the live-match manager and the game-state reader drive: the
// player models, the ball, the match cameras and the audio listeners. Here they hold what the
// manager and the reader give them and read their engine records; how they look and move on the
// pitch belongs to the 3D view built on top of them.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "live/KVTLiveEngineTypes.h"

// The empty base of the player model, the ball and the match camera.
class KVTLiveObject : public engine::Component {};

// An empty component marking the sound objects of the live root.
class KVTLiveSound : public engine::Component {};

// An audio listener: exactly one of the 3D scene's and the interface's is enabled.
class KVTLiveListener : public engine::Component {};

enum class eLiveCamMode;

// One of the 36 player models.
class KVTLivePlayer : public KVTLiveObject {
 public:
  // What SetCustume dressed the model with.
  struct Custume {
    std::u16string name;
    std::u16string level;
    int32_t position = 0;
    int32_t license = 0;
    int32_t height = 0;
    int32_t weight = 0;
    int32_t uniformSet = 0;
  };

  int32_t m_iIndex = 0;     // the engine player this model shows
  int32_t m_iTeam = 0;      // 0 the user's side, 1 the opponent
  int32_t m_iTeamIndex = 0; // place in its team's upload order at creation
  int32_t m_iPlayerID = 0;  // card id
  bool m_bIsPlayed = false; // has stood on the pitch in this match
  int32_t m_iGoals = 0;
  int32_t m_iAssists = 0;
  Custume m_custume;
  int m_nameCardDraws = 0;
  sPlayerData m_data{};     // the engine record of the latest fixed step

  void SetBaseInfo(int32_t index, int32_t teamIndex) {
    m_iIndex = index;
    m_iTeamIndex = teamIndex;
    m_iTeam = index / KVTLiveEngine::kTeamPlayers;
  }
  void SetCustume(Custume custume) { m_custume = std::move(custume); }
  void SetNameCard() { ++m_nameCardDraws; }
  void SetView(eLiveCamMode mode) { m_view = static_cast<int>(mode); }
  int View() const { return m_view; }

  // Reads its engine record in every fixed step in which the match is ticked.
  void FixedTick() override;

 private:
  int m_view = 0;
};

// The ball.
class KVTLiveBall : public KVTLiveObject {
 public:
  sBallData m_data{};
  int m_reads = 0;
  void SetView(eLiveCamMode mode) { m_view = static_cast<int>(mode); }
  int View() const { return m_view; }
  // The per-step update: reads the ball before the tick.
  void UpdateBall();

 private:
  int m_view = 0;
};

// One of the three match cameras.
class KVTLiveCamera : public KVTLiveObject {
 public:
  bool m_bHasCamera = true;  // a camera is attached
  int m_inits = 0;
  int m_steps = 0;
  int m_stops = 0;
  void InitCamera() { ++m_inits; }
  void UpdateCamera() {
    if (m_bHasCamera) ++m_steps;
  }
  void StopMountedCameras() { ++m_stops; }
};
