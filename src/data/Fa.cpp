/*
 * Rewrites right-to-left text for a left-to-right display. faConvert cuts the text into lines, has
 * faConvertLine shape each one, then puts the lines in reverse order. Within a line, isFarsi sorts
 * the characters into right-to-left and other, and convertChar picks letter forms from two tables
 * built once out of kLetters. isFarsi both reads and updates the class-wide state, so it must see
 * each character once and in reading order.
 */
#include "data/Fa.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "data/KVTDataManager.h"

namespace {

// A letter: its base code (Arabic block), its isolated presentation form, whether it joins
// on both sides (else only the preceding letter), and whether its base key keeps the base
// code as its isolated form (group 1) or takes the presentation form (group 2).
struct Letter {
  char16_t base;
  char16_t isolated;
  bool dual;
  bool group1;
};

constexpr bool D = true;   // joins on both sides
constexpr bool R = false;  // joins only the preceding letter

constexpr Letter kLetters[] = {
    // group 1
    {0x0627, 0xFE8D, R, true}, {0x0628, 0xFE8F, D, true}, {0x067E, 0xFB56, D, true},
    {0x062A, 0xFE95, D, true}, {0x062B, 0xFE99, D, true}, {0x062C, 0xFE9D, D, true},
    {0x0686, 0xFB7A, D, true}, {0x062D, 0xFEA1, D, true}, {0x062E, 0xFEA5, D, true},
    {0x062F, 0xFEA9, R, true}, {0x0630, 0xFEAB, R, true}, {0x0631, 0xFEAD, R, true},
    {0x0632, 0xFEAF, R, true}, {0x0698, 0xFB8A, R, true}, {0x0633, 0xFEB1, D, true},
    {0x0634, 0xFEB5, D, true}, {0x0635, 0xFEB9, D, true}, {0x0636, 0xFEBD, D, true},
    {0x0637, 0xFEC1, D, true}, {0x0638, 0xFEC5, D, true}, {0x0639, 0xFEC9, D, true},
    {0x063A, 0xFECD, D, true}, {0x0641, 0xFED1, D, true}, {0x0642, 0xFED5, D, true},
    {0x06A9, 0xFB8E, D, true}, {0x06AF, 0xFB92, D, true}, {0x0644, 0xFEDD, D, true},
    {0x0645, 0xFEE1, D, true}, {0x0646, 0xFEE5, D, true}, {0x0648, 0xFEED, R, true},
    {0x0647, 0xFEE9, D, true}, {0x06CC, 0xFBFC, D, true}, {0x0622, 0xFE81, R, true},
    // group 2
    {0x064A, 0xFEF1, D, false}, {0x0629, 0xFE93, R, false}, {0x0649, 0xFEEF, R, false},
    {0x0624, 0xFE85, R, false}, {0x0623, 0xFE83, R, false}, {0x0625, 0xFE87, R, false},
    {0x0643, 0xFED9, D, false}, {0x0626, 0xFE89, D, false},
};

struct Storage {
  std::unordered_map<int, std::array<int, 4>> chars;
  std::unordered_map<int, std::array<bool, 2>> flags;
};

const Storage& GetStorage() {
  static const Storage storage = [] {
    Storage s;
    for (const Letter& l : kLetters) {
      const int p = l.isolated;
      // The forms sit at consecutive codes from the isolated one. A letter that joins only
      // backwards has two, so its initial and medial slots repeat isolated and final, and every
      // index from 0 to 3 stays valid.
      const std::array<int, 4> forms = l.dual ? std::array<int, 4>{p, p + 1, p + 2, p + 3}
                                              : std::array<int, 4>{p, p + 1, p, p + 1};
      std::array<int, 4> baseForms = forms;
      // Only the isolated slot differs: a lone 0x0627 stays 0x0627, while a lone 0x0643 becomes
      // 0xFED9.
      if (l.group1) baseForms[0] = l.base;
      s.chars.emplace(p, forms);
      s.chars.emplace(l.base, baseForms);
      const std::array<bool, 2> joins{l.dual, true};
      s.flags.emplace(p, joins);
      s.flags.emplace(l.base, joins);
    }
    return s;
  }();
  return storage;
}

char16_t Mirror(char16_t c) {
  switch (c) {
    case u'(': return u')';
    case u')': return u'(';
    case u'<': return u'>';
    case u'>': return u'<';
    case u'[': return u']';
    case u']': return u'[';
    case u'{': return u'}';
    case u'}': return u'{';
    case u'\u300C': return u'\u300D';
    case u'\u300D': return u'\u300C';
    default: return c;
  }
}

// Relies on Mirror returning every other character unchanged.
bool IsBracket(char16_t c) { return Mirror(c) != c; }

}  // namespace

const std::unordered_map<int, std::array<int, 4>>& Fa::charStorage() { return GetStorage().chars; }
const std::unordered_map<int, std::array<bool, 2>>& Fa::boolStorage() { return GetStorage().flags; }

std::u16string Fa::faConvert(std::u16string_view text) {
  if (!KVTDataManager::IsAlignRight()) return std::u16string(text);

  // Lines end at LF, CR or CR LF; a line break at the very end starts no further line.
  std::u16string joined;
  joined.reserve(text.size());
  size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
    // Added before each line but the first, so a text ending in a break gets no empty last line.
    if (!first) joined += u'\n';
    joined += faConvertLine(text.substr(pos, end - pos));
    first = false;
    pos = end;
    if (pos < text.size()) pos += (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n') ? 2 : 1;
  }
  if (joined.empty()) return joined;

  // The order of the lines is reversed.
  std::vector<std::u16string_view> parts;
  // The parts are views into joined, which must stay unchanged until out is filled.
  const std::u16string_view all(joined);
  for (size_t start = 0;;) {
    const size_t brk = all.find(u'\n', start);
    parts.push_back(all.substr(start, brk == std::u16string_view::npos ? std::u16string_view::npos : brk - start));
    if (brk == std::u16string_view::npos) break;
    start = brk + 1;
  }
  std::u16string out;
  out.reserve(joined.size());
  for (size_t k = parts.size(); k-- > 0;) {
    out.append(parts[k]);
    if (k > 0) out += u'\n';
  }
  return out;
}

std::u16string Fa::faConvertLine(std::u16string_view line) {
  std::vector<char16_t> pending;  // the current run of other characters
  std::vector<char16_t> out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    const char16_t ch = line[i];
    if (isFarsi(ch)) {
      const int prev = i > 0 ? line[i - 1] : 0;
      const int next = i + 1 < line.size() ? line[i + 1] : 0;
      // The neighbours come from the source line, not from shaped output, so reordering cannot
      // change the forms. Mirror leaves letters alone, and convertChar leaves brackets alone.
      const char16_t f = Mirror(convertChar(prev, ch, next));
      // The run goes in backwards because the whole line is reversed at the end: letters X and Y
      // around 12 give X21Y here and Y12X as the result.
      out.insert(out.end(), pending.rbegin(), pending.rend());
      out.push_back(f);
      pending.clear();
      isExistFarsi = true;
    } else {
      pending.push_back(ch);
    }
  }
  out.insert(out.end(), pending.rbegin(), pending.rend());
  std::reverse(out.begin(), out.end());
  isExistFarsi = false;
  return std::u16string(out.begin(), out.end());
}

bool Fa::isFarsi(char16_t ch) {
  bool farsi;
  if ((ch >= 0x0600 && ch <= 0x06FF) || (ch >= 0xFE70 && ch <= 0xFEFF)) {
    // A space counts only straight after a right-to-left character; it then sets the counter to 1
    // itself, so a row of spaces counts as a whole.
    farsi = true;
  } else if (ch == u' ' && isPrevFarsi >= 1) {
    farsi = true;
  } else if (!isExistFarsi) {
    farsi = IsBracket(ch);
  } else {
    // faConvertLine sets isExistFarsi after this call, so a '!' that opens a line stays in the run
    // of other characters.
    farsi = IsBracket(ch) || ch == u'!' || ch == u'-' || ch == u'.';
  }
  if (farsi) {
    isPrevFarsi = 1;
  } else if (isPrevFarsi > INT_MIN) {
    --isPrevFarsi;
  }
  return farsi;
}

char16_t Fa::convertChar(int prev, int curr, int next) {
  const auto& flags = boolStorage();
  const auto p = flags.find(prev);
  const auto n = flags.find(next);
  const int a = p != flags.end() && p->second[0] ? 1 : 0;
  const int b = n != flags.end() && n->second[1] ? 1 : 0;
  const auto& chars = charStorage();
  const auto c = chars.find(curr);
  if (c == chars.end()) return static_cast<char16_t>(curr);
  // Index 1 is final, 2 initial and 3 medial: 0x0628 between two of itself gives 1 + 2 = 3, so
  // 0xFE92. A neighbour outside the table, 0 included, does not join.
  return static_cast<char16_t>(c->second[static_cast<size_t>(a + 2 * b)]);
}
