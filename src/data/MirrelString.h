#pragma once
// The character whitelist of user texts (class-wide state only). The data manager's creation
// step adds the allowed ranges once; before that every character is rejected.
#include <string>
#include <vector>

class MirrelString {
 public:
  struct CharactorValidateRangeData {
    int min = 0;  // both ends included
    int max = 0;
  };
  static inline std::vector<CharactorValidateRangeData> charactorValidateRangeDataList;
  static inline std::vector<int> charactorUnvalidateDataList;  // excluded code points

  static constexpr int CL = 13;
  static constexpr int LF = 10;
  static constexpr int TAB = 9;

  static void AddValidateDataRange(int min, int max) { charactorValidateRangeDataList.push_back({min, max}); }
  static void AddUnvalidateData(int charNum) { charactorUnvalidateDataList.push_back(charNum); }
  static void ClearValidateData();

  // False for an excluded code point; otherwise true exactly when an allowed range holds it.
  static bool isValidateCharacter(int charNum);
  // str without the characters isValidateCharacter rejects, in order. A surrogate pair is
  // tested as the code point it encodes and kept or dropped as a pair; a lone surrogate is
  // tested as its own unit.
  static std::u16string RemoveUnvalidatedCharacters(const std::u16string& str);
};
