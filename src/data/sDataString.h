#pragma once
// One row of a string table as texts: 10 texts indexed by eDataString ("String") or 2 texts
// indexed by eDataString_Name ("String_Name"). The tables keep their rows as UTF-8 bytes
// (KVTStringTable) and make this form only when a whole row is asked for.
#include <string>
#include <vector>

struct sDataString {
  std::vector<std::u16string> szString;
};
