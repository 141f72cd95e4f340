// Fuzzed text through the user-text checks, the character whitelist, right-to-left shaping, the
// composite formats ("{0:n0}" and the like, with the text as the format or as its format
// item) and the number parsers and printers, with the properties they promise.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "club/KVTClubManager.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/MirrelString.h"
#include "engine/text/Text.h"
#include "shell/KVTTutorialManager.h"

namespace {

namespace text = engine::text;
using kvt::fuzz::Require;

// Runs one fuzzed text through the client's text routines and stops on a broken promise. Each
// input follows the same path: the shared scene is made ready, the first byte becomes a cut limit
// and a count of decimals, the rest is decoded to UTF-16, and five groups of checks take that text
// in turn. Where a result is thrown away, the call only has to return; where there is a promise,
// Require tests it, such as a prefix, a stable filter or a value that reads back. The groups share
// the process-wide language and the Fa flags, so Shaping sets both before its calls and again
// before it leaves.
constexpr float kFrame = 1.0f / 60.0f;

// The data manager, whose creation step sets the whitelist and whose texts the checks' toasts
// look up; built once. Without the shell's toast line the toasts go nowhere.
void Scene() {
  static kvt::fuzz::FuzzWorld fw{kvt::fuzz::ShippedAssets()};
  // The initializer of a function-local static runs on the first call only, so later inputs reuse
  // these objects and whatever state the previous input left in them.
  static const bool built = [] {
    KVTDataManager::ResetClassSettings();
    fw->Build([&] {
      fw->CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      fw->CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      fw->CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
    });
    fw->RunFrame(kFrame);
    return true;
  }();
  (void)built;
}

void UserTextChecks(const std::u16string& s, int limit) {
  // All four pairs of the two flags, since each may take another branch.
  for (const bool isName : {false, true})
    for (const bool isCard : {false, true}) (void)KVTGlobal::IsValidString(s, isName, isCard);
  for (const char16_t ch : s) {
    (void)KVTGlobal::IsKorean(ch);
    (void)KVTGlobal::IsEnglish(ch);
    (void)KVTGlobal::IsNumeric(ch);
  }

  std::u16string cut;
  // The return value says that the text was over the limit, and cut receives the part that fits.
  const bool over = KVTGlobal::CutStringByLimitCount(s, limit, cut);
  Require(s.compare(0, cut.size(), cut) == 0 && cut.size() <= s.size(), "the cut text is not a prefix");
  Require(over || cut == s, "a text within the limit was cut");
  int weight = 0;
  // The limit counts weight, not characters: a NUL counts 0, a unit below 128 counts 1, any other
  // unit 2. "ab" followed by one Hangul syllable weighs 4, and so does one surrogate pair.
  for (const char16_t ch : cut) weight += ch == 0 ? 0 : ch >= 128 ? 2 : 1;
  Require(weight <= limit || cut.empty(), "the cut text weighs more than the limit");

  const std::u16string kept = MirrelString::RemoveUnvalidatedCharacters(s);
  // Filtering a second time must change nothing, or a text that is saved and filtered again would
  // keep shrinking.
  Require(MirrelString::RemoveUnvalidatedCharacters(kept) == kept, "the whitelist filter is not stable");
  // Surrogate halves are exempt because the loop sees one UTF-16 unit at a time, never the whole
  // character.
  for (const char16_t ch : kept)
    Require(ch < 0xD800 || ch > 0xDFFF ? MirrelString::isValidateCharacter(ch) : true, "a rejected character kept");
}

void Shaping(const std::u16string& s) {
  // Shaping reads the language and these two flags from statics, so they are set first; otherwise
  // the outcome would depend on the input before, and a finding could not be repeated from its
  // input alone.
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  Fa::isPrevFarsi = 0;
  Fa::isExistFarsi = false;
  (void)Fa::faConvert(s);
  (void)Fa::faConvertLine(s);
  // A 0 stands for the missing neighbour at either end: "ab" gives (0, a, b) and then (a, b, 0).
  // The cap of 64 units bounds the work on long texts.
  for (size_t i = 0; i < s.size() && i < 64; ++i)
    (void)Fa::convertChar(i > 0 ? s[i - 1] : 0, s[i], i + 1 < s.size() ? s[i + 1] : 0);
  KVTDataManager::SetCurrentLang(eDataString::KOR);
  (void)Fa::faConvert(s);  // unchanged outside IRI
  Fa::isPrevFarsi = 0;
  Fa::isExistFarsi = false;
}

const std::vector<text::Arg>& FormatArgs() {
  // Ten values at indexes 0 to 9, covering integers, floating point, text and bool, with the
  // extremes of the 64-bit types, a NaN and an infinity. An item's number in a format is the
  // position in this list.
  static const std::vector<text::Arg> args = {
      text::Arg(1234567),
      text::Arg(-9876543210LL),
      text::Arg(std::numeric_limits<unsigned long long>::max()),
      text::Arg(-1234.5678),
      text::Arg(0.125f),
      text::Arg(std::u16string(u"club")),
      text::Arg(true),
      text::Arg(std::numeric_limits<double>::quiet_NaN()),
      text::Arg(-std::numeric_limits<double>::infinity()),
      text::Arg(std::numeric_limits<long long>::min()),
  };
  return args;
}

void Formats(const std::u16string& s) {
  (void)text::FormatList(s, FormatArgs());
  // The text as the format of one item, at every argument kind; at most 24 units of it.
  const std::u16string formatSpec = s.substr(0, 24);
  for (size_t i = 0; i < FormatArgs().size(); ++i) {
    // With i = 3 and the text "n0" this makes "{3:n0}", and the call further down "{3,n0}", which
    // puts the text where the alignment belongs. A brace inside the text can end the item early,
    // which is wanted here.
    const std::u16string fmt = u"{" + text::ToString(static_cast<int64_t>(i)) + u":" + formatSpec + u"}";
    (void)text::FormatList(fmt, FormatArgs());
    (void)text::FormatList(u"{" + text::ToString(static_cast<int64_t>(i)) + u"," + formatSpec + u"}", FormatArgs());
  }
}

void Numbers(const std::u16string& s, int decimals) {
  int32_t i32 = 0;
  int64_t i64 = 0;
  const bool is32 = text::TryParseInt(s, i32);
  const bool is64 = text::TryParseInt64(s, i64);
  // The implication runs one way: 3000000000 fits 64 bits but not 32, so a failed 32-bit parse
  // says nothing about the 64-bit one.
  if (is32) {
    Require(is64 && i64 == i32, "a 32-bit integer is not the same 64-bit integer");
    Require(text::ParseIntOr(s, 7) == i32, "ParseIntOr differs from TryParseInt");
    const std::u16string printed = text::ToString(int64_t{i32});
    int32_t back = 0;
    Require(text::TryParseInt(printed, back) && back == i32, "an integer does not read back");
  } else {
    Require(text::ParseIntOr(s, 7) == 7, "ParseIntOr of a non-integer is not the fallback");
  }
  if (is64) {
    int64_t back = 0;
    // Values are compared, not texts, so the spelling of the input need not match the printed
    // form.
    Require(text::TryParseInt64(text::ToString(i64), back) && back == i64, "a 64-bit integer does not read back");
    double d = 0;
    Require(text::TryParseDouble(s, d), "an integer is not a number");
  }

  double d = 0;
  if (text::TryParseDouble(s, d)) {
    // "{0}" keeps 15 significant digits; "R" reads back as the same double.
    // (Near the largest double, 15 digits round up past it.)
    double back = 0;
    if (std::isfinite(d) && std::fabs(d) < 1e308) {
      Require(text::TryParseDouble(text::ToString(d), back), "a printed number does not parse");
      // Rounding to 15 digits moves a value by at most 5 parts in 10^15, inside the 1e-14 allowed.
      // The equality test comes first for zero, where the tolerance is zero as well.
      Require(back == d || std::fabs(back - d) <= std::fabs(d) * 1e-14, "a printed number is not the number to 15 digits");
    }
    Require(text::TryParseDouble(text::Format(u"{0:R}", d), back), "a round-trip form does not parse");
    // A NaN never equals itself, so a pair of NaNs needs its own test.
    Require(back == d || (std::isnan(back) && std::isnan(d)), "a number does not read back from its round-trip form");
    if (std::isfinite(d)) {
      double fixed = 0;
      Require(text::TryParseDouble(text::ToStringF(d, decimals), fixed), "a fixed-point form does not parse");
      const double r = text::RoundHalfEven(d);
      // At a tie both neighbours pass: 2 and 3 each lie 0.5 from 2.5.
      Require(r == std::floor(r) && std::fabs(r - d) <= 0.5, "rounding is not to a nearest integer");
    }
  }
  float f = 0;
  if (text::TryParseFloat(s, f)) {
    float back = 0;
    Require(text::TryParseFloat(text::Format(u"{0:R}", f), back), "a printed float does not parse");
    Require(back == f || (std::isnan(back) && std::isnan(f)), "a float does not read back from its round-trip form");
    // The bound keeps the rounded value inside int32_t, whose largest value is 2147483647.
    if (std::isfinite(f) && std::fabs(f) < 2.0e9f) {
      const int32_t r = text::RoundToInt(f);
      // Both sides are widened to double, which holds every int32_t and float exactly; as a float,
      // an integer above 16777216 could itself be rounded.
      Require(std::fabs(static_cast<double>(r) - static_cast<double>(f)) <= 0.5, "RoundToInt is not to a nearest integer");
    }
  }
}

void Helpers(const std::u16string& s) {
  Require(text::FromUtf8(text::ToUtf8(s)) == s, "a decoded text does not survive UTF-8 and back");
  const std::vector<std::u16string> pieces = text::Split(s, u',');
  std::u16string joined;
  // Empty pieces must be kept for this to hold: "a,,b" has to give "a", "" and "b".
  for (size_t i = 0; i < pieces.size(); ++i) joined += (i ? u"," : u"") + pieces[i];
  Require(joined == s, "the pieces of a split do not join back");
  const std::u16string_view trimmed = text::Trim(s);
  Require(s.find(trimmed) != std::u16string::npos, "the trimmed text is not part of the text");
  if (!trimmed.empty())
    Require(!text::IsWhiteSpace(trimmed.front()) && !text::IsWhiteSpace(trimmed.back()), "white space after trimming");
  (void)text::StringHash(s);
  // Two units make a search text that is never empty and is sure to occur at least once.
  if (s.size() >= 2) {
    const std::u16string from = s.substr(0, 2);
    Require(text::Replace(s, from, from) == s, "replacing a piece by itself changed the text");
    (void)text::Replace(s, from, u"");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kvt::fuzz::InputScope scope;
  Scene();
  // An empty input has no control byte, so it must leave before data[0] is read.
  if (size == 0) return 0;
  // First byte: the cut limit and the fixed-point decimals; the rest: the text (UTF-8).
  const uint8_t control = data[0];
  const std::u16string s = kvt::fuzz::Text(kvt::fuzz::Bytes(data + 1, size - 1));
  // One byte serves twice: 45 gives a cut limit of 45 here and 45 % 20 = 5 decimals in Numbers.
  UserTextChecks(s, control);
  Shaping(s);
  Formats(s);
  Numbers(s, control % 20);
  Helpers(s);
  return 0;
}
