#pragma once
// KVTCSV: reads one table text asset line by line and splits each field line into fields.
// Tab mode splits at tabs, comma mode at commas. Comment lines ("//" after leading white
// space) and blank lines are skipped; a field opening with '"' is quoted ("" inside stands for
// one '"', separators inside are kept). GetField turns backslash-n into a line break and the
// field "Null" into the empty text.
//
// Use: Open (or OpenText), ReadLine until it returns false, reading fields after each true
// result, then Close. The fields of a line are valid until the next ReadLine or Close.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // (that reader then stays in place).
  bool Open(std::u16string_view path, bool skipHeader);
  bool Open(const std::string& path, bool skipHeader);
  // Open over a text already in memory.
  bool OpenText(std::u16string text, bool skipHeader);

  bool ReadLine();  // next field line, split; false at the end or closed
  // Field `index` with escapes applied; "" outside 0..FieldCount()-1. The reference stays
  // valid until the next ReadLine or Close.
  const std::u16string& GetField(int index) const {
    if (index < 0 || index >= m_fieldCount) return s_empty;
    const Slot& slot = m_fields[static_cast<size_t>(index)];
    if (slot.hasSlash) return Escaped(slot);
    return slot.text.size() == 4 && slot.text == u"Null" ? s_empty : slot.text;
  }
  int32_t GetFieldToInt(int index) const;    // raw field as Int32.TryParse; 0 on failure
  float GetFieldToFloat(int index) const;    // raw field as Single.TryParse; 0 on failure
  void Close();

  // The whole text of the last Open (empty when the asset was not found).
  const std::u16string& CsvData() const;

  bool bTab = false;

 private:
  // A position in a text that the reader shares with m_csvData.
  struct LineReader {
    std::shared_ptr<const std::u16string> text;
    size_t pos = 0;
  };
  // One field of the current line; kept from line to line so that its storage is reused.
  struct Slot {
    std::u16string text;              // as split, before escapes
    bool hasSlash = false;            // `text` holds a backslash
    mutable std::u16string escaped;   // GetField's text when `text` holds "\n"
  };

  bool IsWhite(char16_t c) const { return c == u' ' || (c == u'\t' && !bTab); }
  // Splits the field line that starts at `p` of `text` (`size` units); returns where the
  // line ends (its line break or the end of the text).
  size_t SplitLine(const char16_t* text, size_t size, size_t p);
  const std::u16string& Escaped(const Slot& slot) const;

  static inline const std::u16string s_empty{};

  std::optional<LineReader> m_stringReader;
  std::vector<Slot> m_fields;
  std::shared_ptr<const std::u16string> m_csvData;
  int m_fieldCount = 0;
  char16_t m_separatorComma = u',';
  char16_t m_separatorTab = u'\t';
};
