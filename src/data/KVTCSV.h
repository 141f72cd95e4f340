#pragma once
// KVTCSV: reads one table text asset line by line and splits each field line into fields.
// Tab mode splits at tabs, comma mode at commas. Comment lines ("//" after leading white
// space) and blank lines are skipped; a field opening with '"' is quoted ("" inside stands for
// one '"', separators inside are kept). GetField turns backslash-n into a line break and the
// field "Null" into the empty text.
//
// Use: Open (or OpenText), ReadLine until it returns false, reading fields after each true
// result, then Close. The fields of a line are views valid until the next ReadLine or Close.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"

// The tab mode of KVTCSV over UTF-8 bytes, without decoding them: the same lines and fields
// (comment and blank lines, leading spaces, quoted fields, backslash-n, "Null") as KVTCSV in
// tab mode gives for the decoded text. Every character the rules look at is ASCII, and no
// UTF-8 sequence holds an ASCII byte, so the fields are exactly the decoded fields' bytes.
//
// A field that is a plain stretch of the text comes back as a view into the text (InText
// tells); a quoted field or one holding backslash-n comes back as a view into the reader's
// own buffer, valid until the next ReadLine. The text must outlive the reader.
class KVTCSVUtf8 {
 public:
  explicit KVTCSVUtf8(std::string_view text) : m_s(text.data()), m_n(text.size()) {}

  bool ReadLine();  // next field line, split; false at the end
  int FieldCount() const { return m_fieldCount; }
  // Field `index` with escapes applied; "" outside 0..FieldCount()-1 and for "Null".
  std::string_view GetField(int index) const;
  // Field `index` as written (quotes undone, no escapes applied, "Null" kept).
  std::string_view GetRawField(int index) const {
    return index < 0 || index >= m_fieldCount ? std::string_view{} : Raw(static_cast<size_t>(index));
  }
  // Whether `field` (from GetField) lies in the text itself.
  bool InText(std::string_view field) const {
    return field.data() >= m_s && field.data() + field.size() <= m_s + m_n;
  }

 private:
  struct Span {
    size_t begin = 0;
    size_t size = 0;
    uint32_t flags = 0;  // kOwned | kSlash
  };
  static constexpr uint32_t kOwned = 1;
  static constexpr uint32_t kSlash = 2;

  size_t SplitLine(size_t p);
  // Masks of kBlock bytes of the text from `base` (a multiple of kBlock): bit k of `stops`
  // marks a tab, CR or LF at base + k (and every position at or past the end of the text),
  // bit k of `slashes` a backslash.
  static constexpr size_t kBlock = 64;
  struct Block {
    size_t base = SIZE_MAX;
    uint64_t stops = 0;
    uint64_t slashes = 0;
  };
  Block LoadBlock(size_t base) const;
  // First position from `i` holding a tab, CR or LF (m_n when none); sets `slash` when a
  // backslash comes before it.
  size_t NextStop(size_t i, bool& slash, Block& block) const;
  size_t SplitQuoted(size_t p, size_t index, Block& block);
  std::string_view Raw(size_t index) const;
  void Cook(size_t index);

  const char* m_s;
  size_t m_n;
  size_t m_pos = 0;
  int m_fieldCount = 0;
  Block m_block;
  std::vector<Span> m_fields;
  std::vector<std::string> m_own;     // quoted fields, quotes undone
  std::vector<std::string> m_cooked;  // fields holding a backslash, backslash-n made line breaks
};

class KVTCSV {
 public:
  KVTCSV();                       // comma mode
  explicit KVTCSV(bool bUseTab);  // tab mode when true
  ~KVTCSV();
  KVTCSV(const KVTCSV&) = delete;
  KVTCSV& operator=(const KVTCSV&) = delete;

  int FieldCount() const { return m_fieldCount; }
  char16_t FieldSeparatorComma() const { return m_separatorComma; }
  void SetFieldSeparatorComma(char16_t c) { m_separatorComma = c; }
  char16_t FieldSeparatorTab() const { return m_separatorTab; }
  void SetFieldSeparatorTab(char16_t c) { m_separatorTab = c; }

  // Loads the text asset `path` and starts reading it; with `skipHeader` the first field line
  // is read and dropped. False when there is no such asset, or when a reader is already open
  // (that reader then stays in place). In tab mode (with the tab as separator) the asset's
  // UTF-8 bytes are split as they are and each field is decoded when it is asked for.
  bool Open(std::u16string_view path, bool skipHeader);
  bool Open(const std::string& path, bool skipHeader);
  // Open over a text already in memory.
  bool OpenText(std::u16string text, bool skipHeader);

  bool ReadLine();  // next field line, split; false at the end or closed
  // Field `index` with escapes applied; "" outside 0..FieldCount()-1. The view stays valid
  // until the next ReadLine, Open or Close: a caller that keeps a field copies it.
  std::u16string_view GetField(int index) const {
    if (index < 0 || index >= m_fieldCount) return {};
    const Span& f = m_fields[static_cast<size_t>(index)];
    if (f.flags == 0) {  // a plain stretch of the line, nothing to undo
      const std::u16string_view v(m_text + f.begin, f.size);
      return f.size == 4 && v == u"Null" ? std::u16string_view{} : v;
    }
    return Cooked(static_cast<size_t>(index));
  }
  int32_t GetFieldToInt(int index) const;    // raw field as Int32.TryParse; 0 on failure
  float GetFieldToFloat(int index) const;    // raw field as Single.TryParse; 0 on failure
  void Close();

  // The whole text of the last Open (empty when the asset was not found).
  const std::u16string& CsvData() const;
  // Line breaks in the text of the last Open: one less than an upper bound on its field lines.
  size_t LineBreakCount() const;

  bool bTab = false;

 private:
  // A position in a text that the reader shares with m_csvData.
  struct LineReader {
    std::shared_ptr<const std::u16string> text;
    size_t pos = 0;
  };
  // One field of the current line: `size` units of the text at `begin`, or (kOwned) the text
  // of a quoted field built in its Extra. Slots are kept from line to line.
  struct Span {
    size_t begin = 0;
    size_t size = 0;
    mutable uint32_t flags = 0;  // kOwned | kSlash | kCooked
  };
  struct Extra {
    std::u16string own;     // quoted field, quotes undone
    std::u16string cooked;  // GetField's text of a field holding a backslash (kCooked: made)
  };
  static constexpr uint32_t kOwned = 1;
  static constexpr uint32_t kSlash = 2;
  static constexpr uint32_t kCooked = 4;
  static constexpr uint32_t kUtf8 = 8;  // a field of m_utf8, decoded into its Extra on demand

  // Masks of kBlock units of the text from `base` (a multiple of kBlock): bit k of `stops`
  // marks the separator, CR or LF at base + k (and every position at or past the end of the
  // text), bit k of `slashes` a backslash. Kept from line to line, since lines share blocks.
  static constexpr size_t kBlock = 64;
  struct Block {
    size_t base = SIZE_MAX;
    uint64_t stops = 0;
    uint64_t slashes = 0;
  };

  bool IsWhite(char16_t c) const { return c == u' ' || (c == u'\t' && !bTab); }
  // Splits the field line that starts at `p` of `text` (`size` units); returns where the
  // line ends (its line break or the end of the text).
  size_t SplitLine(const char16_t* text, size_t size, size_t p);
  // The quoted field at `p` into slot `index`; returns where it ends.
  size_t SplitQuoted(const char16_t* s, size_t n, size_t p, size_t index, Block& block);
  static Block LoadBlock(const char16_t* s, size_t n, size_t base, char16_t sep);
  // First position from `i` holding the separator, CR or LF (`n` when none).
  static size_t NextStop(const char16_t* s, size_t n, size_t i, char16_t sep, Block& block);
  void EnsureExtra(size_t index) {
    if (m_extra.size() <= index) m_extra.resize(index + 1);
  }
  std::u16string_view Raw(size_t index) const {
    const Span& f = m_fields[index];
    return (f.flags & kOwned) != 0 ? std::u16string_view(m_extra[index].own)
                                   : std::u16string_view(m_text + f.begin, f.size);
  }
  std::u16string_view Cooked(size_t index) const;
  // A field of m_bytes decoded into `out`; invalid UTF-8 reads as U+FFFD, with one log line.
  void Decode(std::string_view bytes, std::u16string& out) const;

  static inline const std::u16string s_empty{};

  std::optional<LineReader> m_stringReader;
  std::vector<Span> m_fields;
  mutable std::vector<Extra> m_extra;  // grown only by the split, so views into it hold
  const char16_t* m_text = nullptr;  // the open reader's text
  Block m_block;
  char16_t m_sep = u'\t';             // separator of the line being split
  mutable std::shared_ptr<const std::u16string> m_csvData;
  // UTF-8 mode (Open by name in tab mode): the asset's bytes and their reader; m_csvData is
  // then made only when CsvData is asked for.
  engine::AssetBytes m_bytes;
  std::optional<KVTCSVUtf8> m_utf8;
  std::string m_assetName;
  mutable bool m_warned = false;  // an invalid field of m_bytes was logged
  bool m_bytesOpen = false;       // the last Open kept m_bytes
  int m_fieldCount = 0;
  char16_t m_separatorComma = u',';
  char16_t m_separatorTab = u'\t';
};

