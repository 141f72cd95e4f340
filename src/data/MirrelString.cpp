/*
 * Filters text against two class-wide lists, allowed ranges and excluded code points.
 * RemoveUnvalidatedCharacters walks the UTF-16 units, joins surrogate pairs into code points and
 * asks isValidateCharacter about each. The lists have to be filled before the first call.
 */
#include "data/MirrelString.h"

#include <algorithm>

// Afterwards every character is rejected until ranges are added again.
void MirrelString::ClearValidateData() {
  charactorValidateRangeDataList.clear();
  charactorUnvalidateDataList.clear();
}

bool MirrelString::isValidateCharacter(int charNum) {
  // Exclusions are checked first, so they win over any range that holds the same code point.
  if (std::find(charactorUnvalidateDataList.begin(), charactorUnvalidateDataList.end(), charNum) !=
      charactorUnvalidateDataList.end())
    return false;
  return std::any_of(charactorValidateRangeDataList.begin(), charactorValidateRangeDataList.end(),
                     [charNum](const CharactorValidateRangeData& r) { return charNum >= r.min && charNum <= r.max; });
}

std::u16string MirrelString::RemoveUnvalidatedCharacters(const std::u16string& str) {
  std::u16string out;
  out.reserve(str.size());
  for (size_t i = 0; i < str.size(); ++i) {
    const char16_t c = str[i];
    // The bounds test comes before the reads of str[i + 1], so a high surrogate at the very end
    // counts as lone.
    const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < str.size() && str[i + 1] >= 0xDC00 && str[i + 1] <= 0xDFFF;
    if (pair) {
      // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      const int code = 0x10000 + ((c - 0xD800) << 10) + (str[i + 1] - 0xDC00);
      if (isValidateCharacter(code)) out.append(str, i, 2);
      // Skips the low half even when the pair is dropped; otherwise it would be tested again as a
      // lone unit.
      ++i;
    } else if (isValidateCharacter(c)) {
      out.push_back(c);
    }
  }
  return out;
}
