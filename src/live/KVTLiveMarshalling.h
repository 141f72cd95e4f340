#pragma once
// KVTLiveMarshalling: the client's side of the match engine's 14 entry points. The client calls
// the engine only through these; each goes through one table of the 14 functions. By default the
// table is filled from the library "Talvoquorn" (libTalvoquorn.so) in the application's own
// folder, loaded by its absolute path (never through the library search path): each entry point
// is looked up by its exact name at its first call and kept for later calls. A library or entry
// point that cannot be found fails that call with an error log line naming the entry point; the
// call does nothing (a read leaves its record zeroed) and the next call tries again.
//
// Tests may put a table of their own in place of the library's (UseTable); a null entry of such
// a table is an entry point that cannot be found.
#include <cstdint>
#include <filesystem>

#include "live/KVTLiveEngineTypes.h"

#define KVT_ENGINE_ENTRY_POINTS(X)                                                                 \
  X(Interface_SetClubData) X(Interface_SetArticlesData) X(Interface_SetPRData)                     \
  X(Interface_CreateFootballGame) X(Interface_UpdateFootballGame) X(Interface_GetBallData)         \
  X(Interface_GetPRData) X(Interface_GetGameStateData) X(Interface_ArticlesDataChange)             \
  X(Interface_GetPRDataFinal) X(Interface_DestroyFootballGame) X(Interface_SetPlayerSwap)          \
  X(Interface_SetStatDataByType) X(Interface_GetDebugData)

// The 14 entry points, by their pointer types.
struct KVTEngineTable {
#define KVT_ENGINE_TABLE_FIELD(name) PFN_##name name = nullptr;
  KVT_ENGINE_ENTRY_POINTS(KVT_ENGINE_TABLE_FIELD)
#undef KVT_ENGINE_TABLE_FIELD
};

class KVTLiveMarshalling {
 public:
  KVTLiveMarshalling() = delete;

  // Each returns false when the call could not be made (the error is logged).
  static bool Interface_SetClubData(int32_t iTeam, const KVT_CLUB& kClub);
  static bool Interface_SetArticlesData(int32_t iTeam, const KVT_TACTICS& kTactics);
  static bool Interface_SetPRData(int32_t iTeam, const KVT_PLAYER& kPlayer);
  static bool Interface_CreateFootballGame();
  static bool Interface_UpdateFootballGame(float fAccumTime);
  static bool Interface_GetBallData(sBallData& ball);
  static bool Interface_GetPRData(int32_t nIndex, sPlayerData& player);
  static bool Interface_GetGameStateData(sGameState& state);
  static bool Interface_ArticlesDataChange(int32_t iTeam, const KVT_TACTICS& kTactics);
  static bool Interface_GetPRDataFinal(int32_t nIndex, sPlayerData& player);
  static bool Interface_DestroyFootballGame();
  static bool Interface_SetPlayerSwap(int32_t inPlayer, int32_t outPlayer);
  static bool Interface_SetStatDataByType(int32_t iTeam, int32_t iType);
  static bool Interface_GetDebugData(sDebugData& debug);

  // ---- where the entry points come from ----
  // A table of the caller's own in place of the library's (the pointer must outlive its use);
  // nullptr goes back to the library.
  static void UseTable(const KVTEngineTable* table);
  // The folder the library is loaded from: the application's own folder (that of the running
  // executable) unless set; an empty path goes back to that. Forgets what was resolved.
  static void SetLibraryFolder(std::filesystem::path folder);
  static std::filesystem::path LibraryPath();  // absolute
};
