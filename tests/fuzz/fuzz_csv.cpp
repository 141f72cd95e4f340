// The table reader on raw bytes taken as a table text, in tab and comma mode. A comment line
// put in front moves every later unit to another place within the reader's blocks; the lines
// and fields read must not change with it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "data/KVTCSV.h"

namespace {

struct Line {
  std::vector<std::u16string> fields;
  std::vector<int32_t> ints;
  std::vector<float> floats;
};

bool SameFloat(float a, float b) { return a == b || (a != a && b != b); }

std::vector<Line> ReadAll(bool tab, std::u16string text, bool skipHeader) {
  KVTCSV csv(tab);
  std::vector<Line> lines;
  kvt::fuzz::Require(csv.OpenText(std::move(text), skipHeader), "OpenText on a closed reader");
  while (csv.ReadLine()) {
    Line line;
    const int n = csv.FieldCount();
    kvt::fuzz::Require(n >= 0, "negative field count");
    for (int i = -1; i <= n; ++i) {
      const std::u16string field(csv.GetField(i));
      if (i < 0 || i == n) {
        kvt::fuzz::Require(field.empty(), "a field outside the line is not empty");
        continue;
      }
      line.fields.push_back(field);
      line.ints.push_back(csv.GetFieldToInt(i));
      line.floats.push_back(csv.GetFieldToFloat(i));
    }
    // A field read a second time is the same text (the cooked form is made once a line).
    for (int i = 0; i < n; ++i)
      kvt::fuzz::Require(csv.GetField(i) == line.fields[static_cast<size_t>(i)], "a field read twice differs");
    lines.push_back(std::move(line));
  }
  kvt::fuzz::Require(!csv.ReadLine(), "ReadLine after the end");
  csv.Close();
  return lines;
}

bool SameLines(const std::vector<Line>& a, const std::vector<Line>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].fields != b[i].fields || a[i].ints != b[i].ints) return false;
    for (size_t f = 0; f < a[i].floats.size(); ++f)
      if (!SameFloat(a[i].floats[f], b[i].floats[f])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kvt::fuzz::InputScope scope;
  if (size == 0) return 0;
  // First byte: mode and the length of the comment line put in front; the rest: the text.
  const uint8_t control = data[0];
  const std::u16string text = kvt::fuzz::Text(kvt::fuzz::Bytes(data + 1, size - 1));
  const bool tab = (control & 1) != 0;
  const bool skipHeader = (control & 2) != 0;
  const size_t pad = (control >> 2) + 1;  // 1 .. 64 units

  const std::vector<Line> plain = ReadAll(tab, text, skipHeader);
  // Under skipHeader the comment line is skipped before the header, so the header is still dropped.
  const std::u16string shifted = u"//" + std::u16string(pad, u'x') + u"\n" + text;
  const std::vector<Line> moved = ReadAll(tab, shifted, skipHeader);
  kvt::fuzz::Require(SameLines(plain, moved), "a comment line in front changed the lines read");

  // The reader takes one Open at a time and can be opened again after Close.
  KVTCSV csv(tab);
  kvt::fuzz::Require(csv.OpenText(text, false), "first OpenText");
  kvt::fuzz::Require(csv.CsvData() == text, "CsvData is not the opened text");
  kvt::fuzz::Require(!csv.OpenText(u"a\tb\n", false), "a second OpenText while open");
  csv.Close();
  kvt::fuzz::Require(csv.OpenText(u"a\tb\n", false), "OpenText after Close");
  return 0;
}
