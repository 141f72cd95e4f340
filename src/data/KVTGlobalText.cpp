// KVTGlobal: user-text checks and card names; the toast route of the data classes.
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "data/MirrelString.h"
#include "shell/KVTCtrlManager.h"

namespace {

constexpr int kMessageCharacters = 1;
constexpr int kMessageSpaces = 16;

constexpr std::u16string_view kNameForbidden = u"\"+-:<>[\\]{}";
constexpr std::u16string_view kFreeTextForbidden = u"\"\\{}";

// Returns false so that a check can show its message and fail in one statement.
bool Fail(int message) {
  KVTToast::ShowClientMessage(message);
  return false;
}

}  // namespace

// Without a controller the text is dropped silently.
void KVTToast::Show(const std::u16string& text) {
  if (KVTCtrlManager* ctrl = KVTCtrlManager::inst()) ctrl->ActiveMessage(text);
}

void KVTToast::ShowClientMessage(int number) {
  if (KVTDataManager* dm = KVTDataManager::inst()) Show(dm->GetClientMessage(number));
}

// Free text is only tested for forbidden characters; names must also keep the rules on blanks. An
// empty string fails without a message, while the other failures show one.
bool KVTGlobal::IsValidString(const std::u16string& str, bool isName, bool isCard) {
  if (str.empty()) return false;
  // Card names skip this filter. Other names must come through it unchanged, so a single removed
  // character fails the whole name.
  if (isName && !isCard && MirrelString::RemoveUnvalidatedCharacters(str) != str) return Fail(kMessageCharacters);
  int spaces = 0;
  for (size_t i = 0; i < str.size(); ++i) {
    const char16_t ch = str[i];
    if (isName ? IsUnavailableCharByName(ch) : IsUnavailableChar(ch)) return Fail(kMessageCharacters);
    if (!isName) continue;
    if (!IsBlank(ch)) {
      // The counter holds the length of the current run of blanks, not their total, so "a b c"
      // passes.
      spaces = 0;
      continue;
    }
    if (i == 0) return Fail(kMessageSpaces);
    ++spaces;
    // Refuses a second blank in a row and a blank at the end; the one at the start was caught
    // above.
    if (spaces > 1 || i == str.size() - 1) return Fail(kMessageSpaces);
  }
  return true;
}

bool KVTGlobal::IsUnavailableChar(char16_t ch) { return kFreeTextForbidden.find(ch) != std::u16string_view::npos; }
bool KVTGlobal::IsUnavailableCharByName(char16_t ch) { return kNameForbidden.find(ch) != std::u16string_view::npos; }
bool KVTGlobal::IsBlank(char16_t ch) { return ch == u' '; }
bool KVTGlobal::IsEnglish(char16_t ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); }
bool KVTGlobal::IsNumeric(char16_t ch) { return ch >= u'0' && ch <= u'9'; }
// The ranges are the Hangul compatibility letters and the composed syllables.
bool KVTGlobal::IsKorean(char16_t ch) { return (ch >= 0x3130 && ch <= 0x318F) || (ch >= 0xAC00 && ch <= 0xD7A3); }

// Appends to szCutString without clearing it, and returns true when something was cut off. Units
// from 128 up weigh 2 and others 1, while a NUL weighs nothing but is copied. With limit 5, two
// ASCII letters and two Hangul syllables add up to 1, 2, 4, 6, so the last syllable is left out.
bool KVTGlobal::CutStringByLimitCount(const std::u16string& szString, int nLimitCount, std::u16string& szCutString) {
  int weight = 0;
  for (const char16_t ch : szString) {
    if (ch != 0) weight += ch >= 128 ? 2 : 1;
    if (weight > nLimitCount) return true;
    szCutString.push_back(ch);
  }
  return false;
}

// A name already given wins; the text table is asked only when it is empty, under the base
// license.
std::u16string KVTGlobal::GetRealPlayerCardName(const std::u16string& szPlayerCardName, int nLicense) {
  if (!szPlayerCardName.empty()) return szPlayerCardName;
  KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(u"player", GetBaseLicense(nLicense)) : std::u16string();
}
