#pragma once
// The character whitelist of user texts (class-wide state only).
#include <string>
#include <vector>

class MirrelString {
 public:
  struct CharactorValidateRangeData {
    int min = 0;
    int max = 0;
  };
  static inline std::vector<CharactorValidateRangeData> charactorValidateRangeDataList;
  static inline std::vector<int> charactorUnvalidateDataList;

  static void AddValidateDataRange(int min, int max) { charactorValidateRangeDataList.push_back({min, max}); }
};
