// The 14 entry points.
#include <cstring>

#include "Talvoquorn.h"

extern "C" {

TALVOQUORN_API void KVT_CALL Interface_SetClubData(int32_t, KVT_CLUB) {}
TALVOQUORN_API void KVT_CALL Interface_SetArticlesData(int32_t, KVT_TACTICS) {}
TALVOQUORN_API void KVT_CALL Interface_SetPRData(int32_t, KVT_PLAYER) {}
TALVOQUORN_API int32_t KVT_CALL Interface_CreateFootballGame(void) { return 1; }
TALVOQUORN_API void KVT_CALL Interface_UpdateFootballGame(float) {}
TALVOQUORN_API void KVT_CALL Interface_GetBallData(sBallData* pBall) {
  if (pBall) std::memset(pBall, 0, sizeof(*pBall));
}
TALVOQUORN_API void KVT_CALL Interface_GetPRData(int32_t, sPlayerData* pPlayer) {
  if (pPlayer) std::memset(pPlayer, 0, sizeof(*pPlayer));
}
TALVOQUORN_API void KVT_CALL Interface_GetGameStateData(sGameState* pState) {
  if (pState) std::memset(pState, 0, sizeof(*pState));
}
TALVOQUORN_API void KVT_CALL Interface_ArticlesDataChange(int32_t, KVT_TACTICS) {}
TALVOQUORN_API void KVT_CALL Interface_GetPRDataFinal(int32_t, sPlayerData* pPlayer) {
  if (pPlayer) std::memset(pPlayer, 0, sizeof(*pPlayer));
}
TALVOQUORN_API void KVT_CALL Interface_DestroyFootballGame(void) {}
TALVOQUORN_API void KVT_CALL Interface_SetPlayerSwap(int32_t, int32_t) {}
TALVOQUORN_API void KVT_CALL Interface_SetStatDataByType(int32_t, int32_t) {}
TALVOQUORN_API void KVT_CALL Interface_GetDebugData(sDebugData* pDebug) {
  if (pDebug) std::memset(pDebug, 0, sizeof(*pDebug));
}

}  // extern "C"
