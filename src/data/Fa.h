#pragma once
// Fa: right-to-left shaping for the one right-to-left language (IRI). The UI toolkit lays text
// out left to right without joining Arabic-script letters, so every text is rewritten for
// display: each Persian letter takes its contextual presentation form (isolated, final,
// initial or medial, from its immediate neighbours), right-to-left characters and the runs
// of other characters between them are put in reverse order (each run keeps its own order),
// paired brackets are mirrored and the order of lines is reversed.
//
// Class-wide state only, and one thread: the classification carries over from one line and
// one call to the next (isPrevFarsi), so a leading space continues the previous text.
// Shaping a shaped text again reverses it back; texts are shaped exactly once.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

class Fa {
 public:
  // The display form of a whole text; the text unchanged unless the current language is
  // written right to left (KVTDataManager::IsAlignRight).
  static std::u16string faConvert(std::u16string_view text);
  // The display form of one line.
  static std::u16string faConvertLine(std::u16string_view line);
  // Whether ch counts as right-to-left at this point of the scan; updates the class-wide state.
  static bool isFarsi(char16_t ch);
  // The contextual form of curr between prev and next (0 where there is no neighbour).
  static char16_t convertChar(int prev, int curr, int next);

  // Letter code -> forms [isolated, final, initial, medial]; 82 keys (41 letters, each under
  // its base letter and under its isolated presentation form). Built on first use.
  static const std::unordered_map<int, std::array<int, 4>>& charStorage();
  // The same keys -> [joins the following letter, joins the preceding letter].
  static const std::unordered_map<int, std::array<bool, 2>>& boolStorage();

  // 1 after a right-to-left character, decreased after each other one; never reset.
  static inline int isPrevFarsi = 0;
  // The line being converted has had a right-to-left character; false at the end of a line.
  static inline bool isExistFarsi = false;
};
