#pragma once
// One row of the manual table "String_Manual".
#include <array>
#include <string>

#include "data/eDataString.h"

struct sDataManual {
  int iCategory = 0;                                          // the row number
  int iTitle = 0;                                             // 0 content line, 1 title, 2 sub-title
  std::array<std::u16string, kDataStringCount> szString{};    // indexed by eDataString
};
