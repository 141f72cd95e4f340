/*
 * Reads a tab-separated asset into one byte buffer and, for each text, a small offset-and-size
 * record, leaving decoding to the lookups. Load fills three structures in step: the key map gives
 * a row number, and that number times the texts per row gives the row's first record. Records
 * point into the asset buffer or the side buffer, so neither may change while the records are in
 * use. Text, Row and the iterator all go through Bytes, which does the range checks.
 */
#include "data/KVTStringTable.h"

#include <cstring>

#include "data/KVTCSV.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A pure ASCII text has one UTF-16 unit per byte with the same value, which lets HashOn skip
// decoding.
bool IsAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The string hash continued over the UTF-16 units of the UTF-8 text `s` (invalid bytes count
// as U+FFFD, as the decoded asset holds them).
uint32_t HashOn(uint32_t h, std::string_view s) {
  // Both paths give the same hash for ASCII; this one just avoids a temporary string. Arithmetic
  // wraps at 32 bits. Example from h = 0: "a" gives 97, then "b" gives 97 * 31 + 98 = 3105.
  if (IsAscii(s)) {
    for (const char c : s) h = h * 31u + static_cast<unsigned char>(c);
    return h;
  }
  // The flag is dropped here: a key with bad bytes is hashed without a log line.
  bool hadInvalid = false;
  for (const char16_t c : engine::text::FromUtf8(s, hadInvalid)) h = h * 31u + c;
  return h;
}

// Counts newlines plus one, as a size estimate for the reservations: "a\nb\n" gives 3, an empty
// text 1. The header line is counted too.
size_t CountLines(std::string_view s) {
  size_t lines = 1;
  const char* p = s.data();
  const char* const end = p + s.size();
  while (p < end) {
    const void* hit = std::memchr(p, '\n', static_cast<size_t>(end - p));
    if (!hit) break;
    ++lines;
    p = static_cast<const char*>(hit) + 1;
  }
  return lines;
}

}  // namespace

// Views handed out earlier by Bytes are invalid after this. The name stays, and resetting warned_
// lets the next asset log its own warning.
void KVTStringTable::Clear() {
  bytes_ = {};
  side_ = {};
  texts_ = {};
  rows_.Clear();
  textCount_ = 0;
  warned_ = false;
}

// Clearing first means that a refused asset leaves an empty table, not the old rows. A negative
// textCount is taken as 0, which keeps the keys without texts.
void KVTStringTable::Load(std::string bytes, int textCount, std::string name) {
  Clear();
  name_ = std::move(name);
  textCount_ = textCount > 0 ? textCount : 0;
  // The top bit of an offset is the kSide flag, so every offset has to stay below 0x80000000.
  if (bytes.size() >= kSide) {  // offsets are 31-bit
    engine::Log::Error("String table \"" + name_ + "\" is too large to read (" + std::to_string(bytes.size()) +
                       " bytes); it stays empty");
    return;
  }
  bytes_ = std::move(bytes);
  // The view is taken after the move because a short string's characters can change address when
  // it is moved.
  std::string_view text(bytes_);
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  const size_t lines = CountLines(text);
  rows_.Reserve(lines);
  texts_.reserve(lines * static_cast<size_t>(textCount_));

  KVTCSVUtf8 csv(text);
  csv.ReadLine();  // the header
  // Offsets count from the start of the buffer, not of the view: after a byte order mark the first
  // character is at offset 3.
  const char* const base = bytes_.data();
  while (csv.ReadLine()) {
    // The second column continues the first one's hash, so "ab" + "c" and "a" + "bc" give the same
    // key. Hashes from 0x80000000 up become negative ints, and lookups must use that signed form.
    const int hash = static_cast<int32_t>(HashOn(HashOn(0, csv.GetField(0)), csv.GetField(1)));
    // The count before the insertion is the new row's number. A throw here comes before the row's
    // texts are added, so rows_ and texts_ still match.
    rows_.Add(hash, static_cast<uint32_t>(rows_.Count()));  // a repeated key throws
    for (int i = 0; i < textCount_; ++i) {
      const std::string_view field = csv.GetField(i + 2);
      TextRef ref;
      if (field.empty()) {
        // nothing to point at
      } else if (csv.InText(field)) {
        // A field of 5 bytes at offset 40 is stored as {40, 5}, with no copy.
        ref = {static_cast<uint32_t>(field.data() - base), static_cast<uint32_t>(field.size())};
      } else if (side_.size() + field.size() < kSide) {
        // An offset stays valid when side_ grows and reallocates, where a pointer would not. With
        // 10 bytes already in side_, a 4-byte text gets {0x8000000A, 4}.
        ref = {kSide | static_cast<uint32_t>(side_.size()), static_cast<uint32_t>(field.size())};
        side_.append(field);
      }
      // Empty texts are stored too: Bytes relies on exactly textCount_ records per row.
      texts_.push_back(ref);
    }
  }
}

std::string_view KVTStringTable::Bytes(size_t row, int index) const {
  // This also catches npos from FindRow, so a failed lookup can be passed straight in and reads as
  // empty.
  if (row >= Count() || index < 0 || index >= textCount_) return {};
  // With 10 texts a row, text 2 of row 3 is record 3 * 10 + 2 = 32.
  const TextRef& t = texts_[row * static_cast<size_t>(textCount_) + static_cast<size_t>(index)];
  if (t.size == 0) return {};
  if ((t.begin & kSide) != 0) return std::string_view(side_).substr(t.begin & ~kSide, t.size);
  return std::string_view(bytes_).substr(t.begin, t.size);
}

// Decodes again on each call; nothing is cached.
std::u16string KVTStringTable::Text(size_t row, int index) const {
  bool hadInvalid = false;
  std::u16string text = engine::text::FromUtf8(Bytes(row, index), hadInvalid);
  if (hadInvalid && !warned_) {
    warned_ = true;
    engine::Log::Warning("String table \"" + name_ + "\" holds invalid UTF-8; bad bytes are read as U+FFFD");
  }
  return text;
}

// The result always has textCount_ entries; for a row out of range they are all empty.
sDataString KVTStringTable::Row(size_t row) const {
  sDataString out;
  out.szString.reserve(static_cast<size_t>(textCount_));
  for (int i = 0; i < textCount_; ++i) out.szString.push_back(Text(row, i));
  return out;
}

// Uses row_ both as the position in rows_ and as the row number, which agree because rows are
// numbered in insertion order. Each dereference decodes the whole row, and end() must not be
// dereferenced.
KVTStringTable::const_iterator::value_type KVTStringTable::const_iterator::operator*() const {
  const auto item = table_->rows_.begin() + static_cast<std::ptrdiff_t>(row_);
  return {item->first, table_->Row(row_)};
}
