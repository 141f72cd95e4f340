#pragma once
// One row of a string table: 10 texts indexed by eDataString ("String") or 2 texts indexed by
// eDataString_Name ("String_Name").
#include <string>
#include <vector>

struct sDataString {
  std::vector<std::u16string> szString;
};
