#pragma once
// A match engine of the tests' own, put in place of the library through
// KVTLiveMarshalling::UseTable: it keeps a journal of the calls (the three per-step reads only
// counted), holds the uploaded teams, and plays a script of keyframes (play state, scorer) over
// the update time it is given.
#include <array>
#include <string>
#include <vector>

#include "live/KVTLiveMarshalling.h"

namespace kvt::test {

struct FakeEngine {
  struct Key {
    float time;      // update time since the instance was created
    ePlayState mode;
    int scorer = -1;  // a Goal key: the scorer's engine index
  };

  static inline std::vector<std::string> journal;
  static inline std::vector<Key> script;
  static inline std::vector<KVT_PLAYER> held[2];
  static inline KVT_CLUB heldClub[2];
  static inline bool instance = false;
  static inline float time = 0;
  static inline int updates = 0, ballReads = 0, playerReads = 0, stateReads = 0;
  static inline std::array<int, 36> readsOf{};  // player records read, by engine index
  static inline sPlayerData record{};           // what every player record reads as (iTeam aside)
  static inline sBallData ball{};

  static void Reset() {
    journal.clear();
    script.clear();
    held[0].clear();
    held[1].clear();
    instance = false;
    time = 0;
    updates = ballReads = playerReads = stateReads = 0;
    readsOf = {};
    record = {};
    ball = {};
  }

  static KVTEngineTable Table() {
    KVTEngineTable t;
    t.Interface_SetClubData = [](int32_t team, KVT_CLUB club) {
      journal.push_back("club " + std::to_string(team) + " " + std::to_string(club.iClubID));
      heldClub[team & 1] = club;
      held[team & 1].clear();
    };
    t.Interface_SetArticlesData = [](int32_t team, KVT_TACTICS tactics) {
      journal.push_back("tactics " + std::to_string(team) + " " + std::to_string(tactics.iAttackStyle));
    };
    t.Interface_SetPRData = [](int32_t team, KVT_PLAYER player) {
      journal.push_back("player " + std::to_string(team) + " " + std::to_string(player.iLicenseID));
      held[team & 1].push_back(player);
    };
    t.Interface_CreateFootballGame = []() -> int32_t {
      journal.push_back("create");
      instance = true;
      time = 0;
      return 1;
    };
    t.Interface_UpdateFootballGame = [](float dt) {
      ++updates;
      if (instance) time += dt;
    };
    t.Interface_GetBallData = [](sBallData* ball) {
      ++ballReads;
      *ball = FakeEngine::ball;
    };
    t.Interface_GetPRData = [](int32_t index, sPlayerData* player) {
      ++playerReads;
      if (index >= 0 && index < 36) ++readsOf[static_cast<size_t>(index)];
      *player = record;
      player->iTeam = index / 18;
    };
    t.Interface_GetGameStateData = [](sGameState* state) {
      ++stateReads;
      *state = sGameState{};
      if (!instance) return;
      state->ePlayMode = static_cast<int32_t>(ePlayState::BeforeKickOff);
      state->assistPlayerIndex = -1;
      for (const Key& k : script) {
        if (k.time > time) break;
        state->ePlayMode = static_cast<int32_t>(k.mode);
        if (k.mode == ePlayState::Goal) {
          ++state->iScore[k.scorer < 18 ? 1 : 0];
          state->mainPlayerIndex = k.scorer;
        }
      }
    };
    t.Interface_ArticlesDataChange = [](int32_t team, KVT_TACTICS) { journal.push_back("change " + std::to_string(team)); };
    t.Interface_GetPRDataFinal = [](int32_t, sPlayerData* player) { *player = sPlayerData{}; };
    t.Interface_DestroyFootballGame = []() {
      journal.push_back("destroy");
      instance = false;
    };
    t.Interface_SetPlayerSwap = [](int32_t, int32_t) {};
    t.Interface_SetStatDataByType = [](int32_t, int32_t) {};
    t.Interface_GetDebugData = [](sDebugData*) {};
    return t;
  }
};

}  // namespace kvt::test
