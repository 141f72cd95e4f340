#include "data/KVTCSV.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Log.h"
#include "engine/TextAssets.h"
#include "engine/text/Text.h"

namespace {

template <class C>
bool IsLineEnd(C c) {
  return c == C('\n') || c == C('\r');
}

// The text without its byte-order mark, as the asset store reads a text.
std::string_view WithoutBom(std::string_view bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  return bytes;
}

// The quoted field opening at `p` of `s` (`n` units) up to its closing quote, appended to
// `field` with "" as one quote; returns where it stopped, and `closed` tells whether at a
// closing quote (a quote never closed runs to the line end).
template <class C>
size_t ScanQuoted(const C* s, size_t n, size_t p, std::basic_string<C>& field, bool& closed) {
  field.clear();
  closed = false;
  size_t q = p + 1;
  while (q < n) {
    size_t r = q;
    while (r < n && s[r] != C('"') && !IsLineEnd(s[r])) ++r;
    field.append(s + q, r - q);
    if (r >= n || s[r] != C('"')) return r;
    if (r + 1 < n && s[r + 1] == C('"')) {
      field.push_back(C('"'));
      q = r + 2;
      continue;
    }
    closed = true;
    return r + 1;
  }
  return q;
}

// `field` with each backslash-n turned into a line break, left to right, into `out`.
template <class C>
void UnescapeLineBreaks(std::basic_string_view<C> field, std::basic_string<C>& out) {
  out.clear();
  size_t from = 0;
  size_t slash = field.find(C('\\'));
  while (slash != std::basic_string_view<C>::npos) {
    if (slash + 1 < field.size() && field[slash + 1] == C('n')) {
      out.append(field.substr(from, slash - from));
      out.push_back(C('\n'));
      from = slash + 2;
    }
    slash = field.find(C('\\'), slash + 1 < from ? from : slash + 1);
  }
  out.append(field.substr(from));
}

// Position after the line break at `end` (LF, CR or CR LF); `end` itself at the end of text.
template <class C>
size_t AfterLineEnd(const C* s, size_t end, size_t n) {
  if (end >= n) return n;
  return (s[end] == C('\r') && end + 1 < n && s[end + 1] == C('\n')) ? end + 2 : end + 1;
}

// First line break from `i` (`n` when none).
size_t ScanLineEnd(const char16_t* s, size_t i, size_t n) {
#if defined(__SSE2__)
  const __m128i vLf = _mm_set1_epi16(u'\n');
  const __m128i vCr = _mm_set1_epi16(u'\r');
  for (; i + 8 <= n; i += 8) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(x, vLf), _mm_cmpeq_epi16(x, vCr)));
    if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask))) / 2;
  }
#endif
  while (i < n && !IsLineEnd(s[i])) ++i;
  return i;
}

size_t ScanLineEnd(const char* s, size_t i, size_t n) {
  while (i < n && !IsLineEnd(s[i])) ++i;
  return i;
}

// From `pos`, past blank and comment lines: where the next field line starts after its leading
// white space, or `n` when there is none.
template <class C, class White>
size_t SkipToFieldLine(const C* s, size_t n, size_t pos, White white) {
  while (pos < n) {
    size_t p = pos;
    while (p < n && white(s[p])) ++p;
    if (p >= n) return n;
    if (IsLineEnd(s[p])) {  // blank line
      pos = AfterLineEnd(s, p, n);
      continue;
    }
    if (s[p] == C('/') && p + 1 < n && s[p + 1] == C('/')) {  // comment line
      pos = AfterLineEnd(s, ScanLineEnd(s, p, n), n);
      continue;
    }
    return p;
  }
  return n;
}

}  // namespace

KVTCSV::KVTCSV() = default;

KVTCSV::KVTCSV(bool bUseTab) : bTab(bUseTab) {}

KVTCSV::~KVTCSV() { Close(); }

bool KVTCSV::Open(std::u16string_view path, bool skipHeader) {
  return Open(engine::text::ToUtf8(path), skipHeader);
}

bool KVTCSV::Open(const std::string& path, bool skipHeader) {
  if (bTab && m_separatorTab == u'\t' && !m_stringReader && !m_utf8) {
    std::optional<engine::AssetBytes> bytes = engine::ReadTextAssetBytes(path);
    if (!bytes) {
      m_csvData.reset();
      m_bytes = {};
      m_bytesOpen = false;
      return false;
    }
    m_csvData.reset();
    m_bytes = std::move(*bytes);
    m_bytesOpen = true;
    m_assetName = path;
    m_warned = false;
    m_utf8.emplace(WithoutBom(m_bytes.view()));
    if (skipHeader) ReadLine();
    return true;
  }
  std::optional<std::u16string> text = engine::LoadTextAsset(path);
  if (!text) {
    m_csvData.reset();
    m_bytesOpen = false;
    return false;
  }
  return OpenText(std::move(*text), skipHeader);
}

bool KVTCSV::OpenText(std::u16string text, bool skipHeader) {
  m_csvData = std::make_shared<const std::u16string>(std::move(text));
  if (m_stringReader || m_utf8) return false;
  m_bytesOpen = false;
  m_bytes = {};
  m_stringReader.emplace(LineReader{m_csvData, 0});
  m_text = m_csvData->data();
  m_block = Block{};
  if (skipHeader) ReadLine();
  return true;
}

const std::u16string& KVTCSV::CsvData() const {
  if (!m_csvData && m_bytesOpen) {
    std::u16string text;
    Decode(WithoutBom(m_bytes.view()), text);
    m_csvData = std::make_shared<const std::u16string>(std::move(text));
  }
  return m_csvData ? *m_csvData : s_empty;
}

size_t KVTCSV::LineBreakCount() const {
  if (m_bytesOpen) {
    size_t count = 0;
    const char* p = m_bytes.data();
    const char* const end = p + m_bytes.size();
    while (const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
      ++count;
      p = static_cast<const char*>(hit) + 1;
    }
    return count;
  }
  const std::u16string& text = CsvData();
  return static_cast<size_t>(std::count(text.begin(), text.end(), u'\n'));
}

void KVTCSV::Decode(std::string_view bytes, std::u16string& out) const {
  bool hadInvalid = false;
  engine::text::FromUtf8Into(bytes, out, hadInvalid);
  if (hadInvalid && !m_warned) {
    m_warned = true;
    engine::Log::Warning("Text asset \"" + m_assetName +
                         "\" holds invalid UTF-8; bad bytes were replaced with U+FFFD");
  }
}

bool KVTCSV::ReadLine() {
  m_fieldCount = 0;
  if (m_utf8) {
    if (!m_utf8->ReadLine()) return false;
    const auto count = static_cast<size_t>(m_utf8->FieldCount());
    if (m_fields.size() < count) m_fields.resize(count);
    if (m_extra.size() < count) m_extra.resize(count);
    for (size_t i = 0; i < count; ++i) m_fields[i].flags = kUtf8;
    m_fieldCount = static_cast<int>(count);
    return true;
  }
  if (!m_stringReader) return false;
  const std::u16string& text = *m_stringReader->text;
  const char16_t* const s = text.data();
  const size_t n = text.size();
  const size_t p = SkipToFieldLine(s, n, m_stringReader->pos, [this](char16_t c) { return IsWhite(c); });
  if (p >= n) {
    m_stringReader->pos = n;
    return false;
  }
  m_stringReader->pos = AfterLineEnd(s, SplitLine(s, n, p), n);
  return true;
}

namespace {

// Stop and backslash masks of the 32 units at `src`: bit k stands for src[k].
struct Masks32 {
  uint32_t stops;
  uint32_t slashes;
};

inline Masks32 Masks(const char16_t* src, char16_t sep) {
#if defined(__SSE2__)
  const auto* p = reinterpret_cast<const __m128i*>(src);
  const __m128i x0 = _mm_loadu_si128(p), x1 = _mm_loadu_si128(p + 1);
  const __m128i x2 = _mm_loadu_si128(p + 2), x3 = _mm_loadu_si128(p + 3);
  const auto bits = [](__m128i v) { return static_cast<uint32_t>(static_cast<unsigned>(_mm_movemask_epi8(v))); };
  if (sep < 0x7F) {
    // Packing with signed saturation keeps every unit below 0x7F and turns all others into
    // 0x7F or 0x80, so the byte compares below see the four wanted units exactly.
    const __m128i lo = _mm_packs_epi16(x0, x1), hi = _mm_packs_epi16(x2, x3);
    const __m128i vs = _mm_set1_epi8(static_cast<char>(sep));
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), bs = _mm_set1_epi8('\\');
    const auto stop = [&](__m128i v) {
      return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, vs), _mm_cmpeq_epi8(v, lf)), _mm_cmpeq_epi8(v, cr));
    };
    return {bits(stop(lo)) | (bits(stop(hi)) << 16),
            bits(_mm_cmpeq_epi8(lo, bs)) | (bits(_mm_cmpeq_epi8(hi, bs)) << 16)};
  }
  const __m128i vs = _mm_set1_epi16(static_cast<short>(sep));
  const __m128i lf = _mm_set1_epi16(u'\n'), cr = _mm_set1_epi16(u'\r'), bs = _mm_set1_epi16(u'\\');
  const auto stop = [&](__m128i v) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, vs), _mm_cmpeq_epi16(v, lf)), _mm_cmpeq_epi16(v, cr));
  };
  return {bits(_mm_packs_epi16(stop(x0), stop(x1))) | (bits(_mm_packs_epi16(stop(x2), stop(x3))) << 16),
          bits(_mm_packs_epi16(_mm_cmpeq_epi16(x0, bs), _mm_cmpeq_epi16(x1, bs))) |
              (bits(_mm_packs_epi16(_mm_cmpeq_epi16(x2, bs), _mm_cmpeq_epi16(x3, bs))) << 16)};
#else
  uint32_t stops = 0, slashes = 0;
  for (unsigned k = 0; k < 32; ++k) {
    const char16_t c = src[k];
    if (c == sep || IsLineEnd(c)) stops |= 1u << k;
    if (c == u'\\') slashes |= 1u << k;
  }
  return {stops, slashes};
#endif
}

}  // namespace

KVTCSV::Block KVTCSV::LoadBlock(const char16_t* s, size_t n, size_t base, char16_t sep) {
  const size_t have = n - base;
  char16_t tail[kBlock];
  const char16_t* src = s + base;
  if (have < kBlock) {  // the last units of the text, padded
    std::memset(tail, 0, sizeof tail);
    std::memcpy(tail, src, have * sizeof(char16_t));
    src = tail;
  }
  const Masks32 lo = Masks(src, sep), hi = Masks(src + 32, sep);
  uint64_t stops = lo.stops | (uint64_t{hi.stops} << 32);
  const uint64_t slashes = lo.slashes | (uint64_t{hi.slashes} << 32);
  if (have < kBlock) stops |= ~uint64_t{0} << have;
  return Block{base, stops, slashes};
}

size_t KVTCSV::NextStop(const char16_t* s, size_t n, size_t i, char16_t sep, Block& block) {
  const size_t base = i & ~(kBlock - 1);
  if (base != block.base) block = LoadBlock(s, n, base, sep);
  uint64_t stops = block.stops >> (i - base);
  size_t at = i;
  while (stops == 0) {  // a block with no stop lies wholly inside the text
    block = LoadBlock(s, n, block.base + kBlock, sep);
    stops = block.stops;
    at = block.base;
  }
  const size_t e = at + static_cast<size_t>(__builtin_ctzll(stops));
  return e < n ? e : n;
}

size_t KVTCSV::SplitQuoted(const char16_t* s, size_t n, size_t p, size_t index, Block& block) {
  // Up to the closing quote, then anything up to the separator.
  EnsureExtra(index);
  std::u16string& field = m_extra[index].own;
  bool closed = false;
  size_t e = ScanQuoted(s, n, p, field, closed);
  if (closed) {
    const size_t q = e;
    e = NextStop(s, n, q, m_sep, block);
    field.append(s + q, e - q);
  }
  m_fields[index].flags = kOwned | (field.find(u'\\') != std::u16string::npos ? kSlash : 0);
  return e;
}

size_t KVTCSV::SplitLine(const char16_t* s, size_t n, size_t p) {
  const char16_t sep = bTab ? m_separatorTab : m_separatorComma;
  if (sep != m_sep) {  // the masks were made for another separator
    m_sep = sep;
    m_block = Block{};
  }
  Block block = m_block;
  size_t count = 0;
  size_t e = p;
  // Plain fields are cut from the block masks held here: bit 0 of `stops` and `slashes`
  // stands for the unit at `at`.
  uint64_t stops = 0, slashes = 0;
  size_t at = p;
  bool fresh = true;  // the masks here are to be taken from the block at p
  while (true) {
    if (count == m_fields.size()) m_fields.emplace_back();
    if (p < n && s[p] == u'"') {
      e = SplitQuoted(s, n, p, count, block);
      fresh = true;
    } else {
      if (fresh) {
        const size_t base = p & ~(kBlock - 1);
        if (base != block.base) block = LoadBlock(s, n, base, sep);
        stops = block.stops >> (p - base);
        slashes = block.slashes >> (p - base);
        at = p;
        fresh = false;
      }
      // Plain fields one after another, while the next one opens neither with a quote nor at
      // the line end.
      while (true) {
        uint64_t before = 0;  // backslashes of this field in blocks passed over
        while (stops == 0) {  // a block with no stop lies wholly inside the text
          before |= slashes;
          block = LoadBlock(s, n, block.base + kBlock, sep);
          stops = block.stops;
          slashes = block.slashes;
          at = block.base;
        }
        const auto k = static_cast<unsigned>(__builtin_ctzll(stops));
        e = at + k;
        const bool slash = (before | (slashes & ((uint64_t{1} << k) - 1u))) != 0;
        Span& f = m_fields[count];
        f.begin = p;
        f.size = e - p;
        f.flags = slash ? kSlash : 0;
        if (slash) EnsureExtra(count);
        // Drop the stop and all before it: the masks now start at e + 1.
        stops = (stops >> k) >> 1;
        slashes = (slashes >> k) >> 1;
        at = e + 1;
        if (e + 1 >= n || s[e] != sep) break;
        const char16_t next = s[e + 1];
        if (next == u'"' || IsLineEnd(next)) break;
        p = e + 1;
        ++count;
        if (count == m_fields.size()) m_fields.emplace_back();
      }
      if (e > n) e = n;
    }
    ++count;
    // The field ended at the end of the text, a line break or a separator.
    if (e >= n || s[e] != sep) break;
    // Go on while the line goes on after the separator; a comma at the very end opens one
    // last empty field, a tab there none.
    if ((e + 1 < n && !IsLineEnd(s[e + 1])) || s[e] == u',') {
      p = e + 1;
      continue;
    }
    ++e;
    break;
  }
  m_block = block;
  m_fieldCount = static_cast<int>(count);
  return e;
}

// The field with each backslash-n turned into a line break, left to right (made once a line),
// and "Null" as the empty text.
std::u16string_view KVTCSV::Cooked(size_t index) const {
  const Span& f = m_fields[index];
  if ((f.flags & kUtf8) != 0) {  // escapes and "Null" were dealt with on the bytes
    std::u16string& decoded = m_extra[index].cooked;
    if ((f.flags & kCooked) == 0) {
      Decode(m_utf8->GetField(static_cast<int>(index)), decoded);
      f.flags |= kCooked;
    }
    return decoded;
  }
  std::u16string_view out = Raw(index);
  if ((f.flags & kSlash) != 0) {
    std::u16string& cooked = m_extra[index].cooked;
    if ((f.flags & kCooked) == 0) {
      UnescapeLineBreaks(out, cooked);
      f.flags |= kCooked;
    }
    out = cooked;
  }
  return out == u"Null" ? std::u16string_view{} : out;
}

namespace {

// A field of one to nine plain digits (no sign, no white space), which cannot overflow.
template <class C>
bool PlainDigits(std::basic_string_view<C> s, int32_t& out) {
  if (s.empty() || s.size() > 9) return false;
  int32_t v = 0;
  for (const C c : s) {
    if (c < C('0') || c > C('9')) return false;
    v = v * 10 + (c - C('0'));
  }
  out = v;
  return true;
}

}  // namespace

int32_t KVTCSV::GetFieldToInt(int index) const {
  if (index < 0 || index >= m_fieldCount) return 0;
  int32_t v = 0;
  if (m_utf8) {
    const std::string_view raw = m_utf8->GetRawField(index);
    if (PlainDigits(raw, v)) return v;
    std::u16string wide;
    Decode(raw, wide);
    return engine::text::TryParseInt(wide, v) ? v : 0;
  }
  const std::u16string_view raw = Raw(static_cast<size_t>(index));
  if (PlainDigits(raw, v)) return v;
  return engine::text::TryParseInt(raw, v) ? v : 0;
}

float KVTCSV::GetFieldToFloat(int index) const {
  if (index < 0 || index >= m_fieldCount) return 0.0f;
  float v = 0.0f;
  if (m_utf8) {
    std::u16string wide;
    Decode(m_utf8->GetRawField(index), wide);
    return engine::text::TryParseFloat(wide, v) ? v : 0.0f;
  }
  return engine::text::TryParseFloat(Raw(static_cast<size_t>(index)), v) ? v : 0.0f;
}

void KVTCSV::Close() {
  m_fieldCount = 0;
  m_utf8.reset();
  m_stringReader.reset();
  m_text = nullptr;
}

// ---- KVTCSVUtf8 ----

KVTCSVUtf8::Block KVTCSVUtf8::LoadBlock(size_t base) const {
  const size_t have = m_n - base;
  char tail[kBlock];
  const char* src = m_s + base;
  if (have < kBlock) {  // the last bytes of the text, padded
    std::memset(tail, 0, sizeof tail);
    if (have > 0) std::memcpy(tail, src, have);
    src = tail;
  }
  uint64_t stops = 0, slashes = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  const __m128i bs = _mm_set1_epi8('\\');
  for (unsigned k = 0; k < kBlock; k += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    const auto stop = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, tab), _mm_cmpeq_epi8(x, lf)), _mm_cmpeq_epi8(x, cr))));
    const auto slash = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, bs)));
    stops |= uint64_t{stop} << k;
    slashes |= uint64_t{slash} << k;
  }
#else
  for (unsigned k = 0; k < kBlock; ++k) {
    const char c = src[k];
    if (c == '\t' || IsLineEnd(c)) stops |= uint64_t{1} << k;
    if (c == '\\') slashes |= uint64_t{1} << k;
  }
#endif
  if (have < kBlock) stops |= ~uint64_t{0} << have;
  return Block{base, stops, slashes};
}

size_t KVTCSVUtf8::NextStop(size_t i, bool& slash, Block& block) const {
  const size_t base = i & ~(kBlock - 1);
  if (base != block.base) block = LoadBlock(base);
  uint64_t stops = block.stops >> (i - base);
  uint64_t slashes = block.slashes >> (i - base);
  size_t at = i;
  while (stops == 0) {  // a block with no stop lies wholly inside the text
    if (slashes != 0) slash = true;
    block = LoadBlock(block.base + kBlock);
    stops = block.stops;
    slashes = block.slashes;
    at = block.base;
  }
  const auto k = static_cast<unsigned>(__builtin_ctzll(stops));
  if ((slashes & ((uint64_t{1} << k) - 1u)) != 0) slash = true;
  const size_t e = at + k;
  return e < m_n ? e : m_n;
}

bool KVTCSVUtf8::ReadLine() {
  m_fieldCount = 0;
  const size_t p = SkipToFieldLine(m_s, m_n, m_pos, [](char c) { return c == ' '; });
  if (p >= m_n) {
    m_pos = m_n;
    return false;
  }
  m_pos = AfterLineEnd(m_s, SplitLine(p), m_n);
  return true;
}

size_t KVTCSVUtf8::SplitQuoted(size_t p, size_t index, Block& block) {
  // Up to the closing quote, then anything up to the tab.
  if (m_own.size() <= index) m_own.resize(index + 1);
  std::string& field = m_own[index];
  bool closed = false;
  size_t e = ScanQuoted(m_s, m_n, p, field, closed);
  if (closed) {
    const size_t q = e;
    bool ignored = false;
    e = NextStop(q, ignored, block);
    field.append(m_s + q, e - q);
  }
  m_fields[index].flags = kOwned | (field.find('\\') != std::string::npos ? kSlash : 0);
  return e;
}

size_t KVTCSVUtf8::SplitLine(size_t p) {
  const char* const s = m_s;
  const size_t n = m_n;
  size_t count = 0;
  size_t e = p;
  Block block = m_block;  // kept here while the line is split
  while (true) {
    if (count == m_fields.size()) m_fields.emplace_back();
    if (p < n && s[p] == '"') {
      e = SplitQuoted(p, count, block);
    } else {
      bool slash = false;
      e = NextStop(p, slash, block);
      m_fields[count] = Span{p, e - p, slash ? kSlash : 0};
    }
    ++count;
    // The field ended at the end of the text, a line break or a tab. A tab at the very end of
    // the line opens no further field.
    if (e >= n || s[e] != '\t') break;
    if (e + 1 < n && !IsLineEnd(s[e + 1])) {
      p = e + 1;
      continue;
    }
    ++e;
    break;
  }
  m_block = block;
  if (m_cooked.size() < count) m_cooked.resize(count);
  for (size_t i = 0; i < count; ++i)
    if ((m_fields[i].flags & kSlash) != 0) Cook(i);
  m_fieldCount = static_cast<int>(count);
  return e;
}

std::string_view KVTCSVUtf8::Raw(size_t index) const {
  const Span& f = m_fields[index];
  return (f.flags & kOwned) != 0 ? std::string_view(m_own[index]) : std::string_view(m_s + f.begin, f.size);
}

// Each backslash-n of a field becomes a line break, left to right.
void KVTCSVUtf8::Cook(size_t index) { UnescapeLineBreaks(Raw(index), m_cooked[index]); }

std::string_view KVTCSVUtf8::GetField(int index) const {
  if (index < 0 || index >= m_fieldCount) return {};
  const auto i = static_cast<size_t>(index);
  const std::string_view out = (m_fields[i].flags & kSlash) != 0 ? std::string_view(m_cooked[i]) : Raw(i);
  return out == "Null" ? std::string_view{} : out;
}
