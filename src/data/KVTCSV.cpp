#include "data/KVTCSV.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/TextAssets.h"
#include "engine/text/Text.h"

namespace {

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

// Position after the line break at `end` (LF, CR or CR LF); `end` itself at the end of text.
size_t AfterLineEnd(const char16_t* s, size_t end, size_t n) {
  if (end >= n) return n;
  return (s[end] == u'\r' && end + 1 < n && s[end + 1] == u'\n') ? end + 2 : end + 1;
}

// Finds where the fields of one line end: the next separator, CR or LF, noting whether a
// backslash came before it. Where SSE2 is there, 32 units at a time are turned into bit masks
// of stops and backslashes, so that most fields take a shift and a bit scan.
class FieldScanner {
 public:
  FieldScanner(const char16_t* s, size_t n, char16_t sep)
      : s_(s),
        n_(n),
        sep_(sep)
#if defined(__SSE2__)
        ,
        vSep_(_mm_set1_epi16(static_cast<short>(sep))),
        vLf_(_mm_set1_epi16(u'\n')),
        vCr_(_mm_set1_epi16(u'\r')),
        vSlash_(_mm_set1_epi16(u'\\'))
#endif
  {
  }

  // First position from `i` holding the separator, CR or LF; the end of the text when none.
  size_t Next(size_t i, bool& slash) {
#if defined(__SSE2__)
    while (true) {
      if (i >= base_ && i - base_ < kBlock) {
        const auto offset = static_cast<unsigned>(i - base_);
        const uint32_t stops = stops_ >> offset;
        const uint32_t slashes = slashes_ >> offset;
        if (stops != 0) {
          const auto k = static_cast<unsigned>(__builtin_ctz(stops));
          slash |= (slashes & ((1u << k) - 1u)) != 0;
          return i + k;
        }
        slash |= slashes != 0;
        i = base_ + kBlock;
      }
      if (i + kBlock > n_) break;
      Load(i);
    }
#endif
    for (; i < n_; ++i) {
      const char16_t c = s_[i];
      if (c == sep_ || IsLineEnd(c)) return i;
      slash |= c == u'\\';
    }
    return n_;
  }

 private:
  static constexpr size_t kBlock = 32;

#if defined(__SSE2__)
  // Masks of [at, at + 32): bit k stands for unit at + k.
  void Load(size_t at) {
    const auto* p = reinterpret_cast<const __m128i*>(s_ + at);
    __m128i stop[4], back[4];
    for (int j = 0; j < 4; ++j) {
      const __m128i x = _mm_loadu_si128(p + j);
      stop[j] = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(x, vSep_), _mm_cmpeq_epi16(x, vLf_)),
                             _mm_cmpeq_epi16(x, vCr_));
      back[j] = _mm_cmpeq_epi16(x, vSlash_);
    }
    const auto low = [](__m128i a, __m128i b) {
      return static_cast<uint32_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
    };
    stops_ = low(stop[0], stop[1]) | (low(stop[2], stop[3]) << 16);
    slashes_ = low(back[0], back[1]) | (low(back[2], back[3]) << 16);
    base_ = at;
  }
#endif

  const char16_t* s_;
  size_t n_;
  char16_t sep_;
#if defined(__SSE2__)
  __m128i vSep_, vLf_, vCr_, vSlash_;
  size_t base_ = SIZE_MAX;  // start of the block the masks describe
  uint32_t stops_ = 0;
  uint32_t slashes_ = 0;
#endif
};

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

}  // namespace

KVTCSV::KVTCSV() = default;

KVTCSV::KVTCSV(bool bUseTab) : bTab(bUseTab) {}

KVTCSV::~KVTCSV() { Close(); }

bool KVTCSV::Open(std::u16string_view path, bool skipHeader) {
  return Open(engine::text::ToUtf8(path), skipHeader);
}

bool KVTCSV::Open(const std::string& path, bool skipHeader) {
  std::optional<std::u16string> text = engine::LoadTextAsset(path);
  if (!text) {
    m_csvData.reset();
    return false;
  }
  return OpenText(std::move(*text), skipHeader);
}

bool KVTCSV::OpenText(std::u16string text, bool skipHeader) {
  m_csvData = std::make_shared<const std::u16string>(std::move(text));
  if (m_stringReader) return false;
  m_stringReader.emplace(LineReader{m_csvData, 0});
  if (skipHeader) ReadLine();
  return true;
}

const std::u16string& KVTCSV::CsvData() const { return m_csvData ? *m_csvData : s_empty; }

bool KVTCSV::ReadLine() {
  m_fieldCount = 0;
  if (!m_stringReader) return false;
  const std::u16string& text = *m_stringReader->text;
  const char16_t* const s = text.data();
  const size_t n = text.size();
  size_t pos = m_stringReader->pos;
  while (pos < n) {
    size_t p = pos;
    while (p < n && IsWhite(s[p])) ++p;
    if (p >= n) {
      pos = n;
      break;
    }
    if (IsLineEnd(s[p])) {  // blank line
      pos = AfterLineEnd(s, p, n);
      continue;
    }
    if (s[p] == u'/' && p + 1 < n && s[p + 1] == u'/') {  // comment line
      pos = AfterLineEnd(s, ScanLineEnd(s, p, n), n);
      continue;
    }
    m_stringReader->pos = AfterLineEnd(s, SplitLine(s, n, p), n);
    return true;
  }
  m_stringReader->pos = pos;
  return false;
}

size_t KVTCSV::SplitLine(const char16_t* s, size_t n, size_t p) {
  const char16_t sep = bTab ? m_separatorTab : m_separatorComma;
  FieldScanner scanner(s, n, sep);
  size_t count = 0;
  size_t slots = m_fields.size();
  Slot* base = m_fields.data();
  size_t e = p;
  while (true) {
    if (count == slots) {
      m_fields.emplace_back();
      base = m_fields.data();
      slots = m_fields.size();
    }
    Slot& slot = base[count++];
    std::u16string& field = slot.text;
    bool slash = false;
    field.clear();
    if (p < n && s[p] == u'"') {
      // Quoted: up to the closing quote ("" is one quote), then anything up to the separator;
      // a quote never closed runs to the line end.
      size_t q = p + 1;
      bool closed = false;
      while (q < n) {
        size_t r = q;
        while (r < n && s[r] != u'"' && !IsLineEnd(s[r])) ++r;
        field.append(s + q, r - q);
        if (r >= n || s[r] != u'"') {
          q = r;
          break;
        }
        if (r + 1 < n && s[r + 1] == u'"') {
          field.push_back(u'"');
          q = r + 2;
          continue;
        }
        q = r + 1;
        closed = true;
        break;
      }
      e = q;
      if (closed) {
        e = scanner.Next(q, slash);
        field.append(s + q, e - q);
      }
      slash = field.find(u'\\') != std::u16string::npos;
    } else {
      e = scanner.Next(p, slash);
      field.append(s + p, e - p);
    }
    slot.hasSlash = slash;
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
  m_fieldCount = static_cast<int>(count);
  return e;
}

// The field with each backslash-n turned into a line break, left to right.
const std::u16string& KVTCSV::Escaped(const Slot& slot) const {
  const std::u16string& field = slot.text;
  std::u16string& out = slot.escaped;
  out.clear();
  size_t from = 0;
  size_t slash = field.find(u'\\');
  while (slash != std::u16string::npos) {
    if (slash + 1 < field.size() && field[slash + 1] == u'n') {
      out.append(field, from, slash - from);
      out.push_back(u'\n');
      from = slash + 2;
    }
    slash = field.find(u'\\', slash + 1 < from ? from : slash + 1);
  }
  out.append(field, from, std::u16string::npos);
  return out == u"Null" ? s_empty : out;
}

int32_t KVTCSV::GetFieldToInt(int index) const {
  if (index < 0 || index >= m_fieldCount) return 0;
  int32_t v = 0;
  return engine::text::TryParseInt(m_fields[static_cast<size_t>(index)].text, v) ? v : 0;
}

float KVTCSV::GetFieldToFloat(int index) const {
  if (index < 0 || index >= m_fieldCount) return 0.0f;
  float v = 0.0f;
  return engine::text::TryParseFloat(m_fields[static_cast<size_t>(index)].text, v) ? v : 0.0f;
}

void KVTCSV::Close() {
  m_fieldCount = 0;
  m_stringReader.reset();
}
