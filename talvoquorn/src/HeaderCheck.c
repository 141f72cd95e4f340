/* The interface header compiles as C: its layout checks run in C as well. */
#include "TalvoquornTest.h"

int talvoquorn_header_is_c(void) {
  return ePlayState_GameOver == 3 && eAbilType_End == 30;
}
