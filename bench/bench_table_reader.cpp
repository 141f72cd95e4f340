// Table reader throughput against a bare line split of the same text.
//
// The table: a header, ~200k rows of 12 mixed columns (ints, short texts, Hangul, quoted
// fields, "Null", escapes, a float) and a comment line every 5000 rows; ~20 MB of UTF-8.
// After the benchmarks, main times the reader (every line, every field through GetField, over
// the already decoded UTF-16 text) and the two bare splits itself, and prints the reader's
// speed as a share of each: "table reader / raw split ratio" against the UTF-16 split over
// the same units, "table reader / raw UTF-8 memchr split ratio" against kvt::bench::MemchrSplit
// over the asset's UTF-8 bytes. A last line adds the UTF-8 decoding that loading an asset
// does, for the whole cost from the asset's bytes.
//
// The client's own path comes last: the table written as an asset file, opened by name in tab
// mode (the file read into a buffer, split as UTF-8, each field decoded when it is asked for),
// every field fetched; beside the bare floors of the same bytes: the file read and split into
// lines and fields with memchr, and that plus one UTF-8 decode of the whole text (what decoding
// the fields costs at the least). Goal: the reader at least half the speed of the second floor.
#include <benchmark/benchmark.h>

#include "RawSplit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/KVTCSV.h"
#include "engine/Assets.h"
#include "engine/TextAssets.h"
#include "engine/text/Text.h"

namespace {

constexpr int kRows = 200000;

std::string MakeTableUtf8() {
  static const char* const kWords[] = {"Striker", "Keeper", "Wing", "Anchor", "Sweeper", "Libero", "Target", "Box"};
  static const char* const kHangul[] = {"\xEA\xB3\xA8", "\xEC\x84\xA0\xEC\x88\x98", "\xED\x8C\x80"};  // 골 선수 팀
  std::mt19937 rng(7);
  std::string out;
  out.reserve(21u << 20);
  out += "// generated table\nID\tGrade\tName\tNation\tNote\tAttack\tDefense\tPrice\tSkill\tDesc\tFlag\tTeam\n";
  for (int row = 0; row < kRows; ++row) {
    if (row % 5000 == 0) out += "// section " + std::to_string(row) + "\n";
    out += std::to_string(100000 + row);
    out += '\t' + std::to_string(rng() % 6);
    out += '\t';
    out += kWords[rng() % 8];
    out += std::to_string(rng() % 100);
    out += '\t';
    out += kHangul[rng() % 3];
    out += '\t';
    switch (rng() % 4) {
      case 0: out += "\"quoted\ttext \"\"here\"\"\""; break;
      case 1: out += "Null"; break;
      case 2: out += "line\\nbreak"; break;
      default: out += "plain note"; break;
    }
    out += '\t' + std::to_string(rng() % 1000);
    out += '\t' + std::to_string(rng() % 1000);
    out += '\t' + std::to_string(rng() % 500) + "." + std::to_string(rng() % 100);
    out += '\t' + std::to_string(rng() % 100000);
    out += "\tA description of moderate length";
    out += '\t' + std::to_string(rng() % 2);
    out += '\t';
    out += kWords[rng() % 8];
    out += '\n';
  }
  return out;
}

const std::string& TableUtf8() {
  static const std::string s = MakeTableUtf8();
  return s;
}

const std::u16string& TableUtf16() {
  static const std::u16string s = engine::text::FromUtf8(TableUtf8());
  return s;
}

// Reads every line of the table and fetches every field. The reader comes back so that
// freeing the text happens outside the timed part.
std::unique_ptr<KVTCSV> ReadTable(std::u16string text, size_t& sum) {
  auto csv = std::make_unique<KVTCSV>(true);
  csv->OpenText(std::move(text), true);
  while (csv->ReadLine()) {
    const int n = csv->FieldCount();
    for (int i = 0; i < n; ++i) sum += csv->GetField(i).size();
  }
  return csv;
}

size_t SplitUtf16(std::u16string_view text) {
  size_t lines = 0, units = 0, pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(u'\n', pos);
    if (end == std::u16string_view::npos) end = text.size();
    ++lines;
    units += end - pos;
    pos = end + 1;
  }
  return lines + units;
}

void BM_TableReader(benchmark::State& state) {
  const std::u16string& text = TableUtf16();
  for (auto _ : state) {
    state.PauseTiming();
    std::u16string copy = text;
    state.ResumeTiming();
    size_t sum = 0;
    std::unique_ptr<KVTCSV> done = ReadTable(std::move(copy), sum);
    benchmark::DoNotOptimize(sum);
    state.PauseTiming();
    done.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size() * 2));
  state.counters["units"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TableReader)->Unit(benchmark::kMillisecond);

void BM_RawSplitUtf16(benchmark::State& state) {
  const std::u16string& text = TableUtf16();
  for (auto _ : state) benchmark::DoNotOptimize(SplitUtf16(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size() * 2));
}
BENCHMARK(BM_RawSplitUtf16)->Unit(benchmark::kMillisecond);

void BM_RawSplitUtf8Memchr(benchmark::State& state) {
  const std::string& text = TableUtf8();
  for (auto _ : state) benchmark::DoNotOptimize(kvt::bench::MemchrSplit(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RawSplitUtf8Memchr)->Unit(benchmark::kMillisecond);

// The client's path: the asset opened by name in tab mode, every field of every line fetched.
size_t ReadAsset() {
  KVTCSV csv(true);
  size_t sum = 0;
  if (!csv.Open(std::string("Table"), true)) return 0;
  while (csv.ReadLine()) {
    const int n = csv.FieldCount();
    for (int i = 0; i < n; ++i) sum += csv.GetField(i).size();
  }
  return sum;
}

// A whole file read into a buffer with plain read() calls.
struct FileBytes {
  std::unique_ptr<char[]> buffer;
  size_t size = 0;
  std::string_view view() const { return {buffer.get(), size}; }
};
FileBytes ReadWholeFile(const std::filesystem::path& file) {
  FileBytes bytes;
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  const auto size = static_cast<size_t>(std::filesystem::file_size(file));
  bytes.buffer.reset(new char[size]);
  bytes.size = kvt::bench::ReadFully(fd, bytes.buffer.get(), size);
  close(fd);
  return bytes;
}

// The floor: the same file read into a buffer and split into lines and fields with memchr.
size_t ReadAndSplitFile(const std::filesystem::path& file) {
  const FileBytes bytes = ReadWholeFile(file);
  return bytes.buffer ? kvt::bench::MemchrFieldSplit(bytes.view()) : 0;
}

size_t ReadSplitAndDecodeFile(const std::filesystem::path& file) {
  const FileBytes bytes = ReadWholeFile(file);
  if (!bytes.buffer) return 0;
  return kvt::bench::MemchrFieldSplit(bytes.view()) + engine::text::FromUtf8(bytes.view()).size();
}

// Seconds taken by `run(setup())`; neither `setup` nor freeing what `run` returns is timed.
template <class Setup, class Run>
double Seconds(Setup&& setup, Run&& run) {
  auto input = setup();
  const auto start = std::chrono::steady_clock::now();
  auto result = run(std::move(input));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  benchmark::DoNotOptimize(result);
  return took.count();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const std::u16string& utf16 = TableUtf16();
  const std::string& utf8 = TableUtf8();
  // Interleaved repetitions, best of each, so that a burst of load elsewhere hits all three.
  double reader = 1e30, split16 = 1e30, split8 = 1e30, decodeRead = 1e30;
  size_t sum = 0;
  for (int rep = 0; rep < 40; ++rep) {
    reader = std::min(reader, Seconds([&] { return utf16; },
                                      [&](std::u16string t) { return ReadTable(std::move(t), sum); }));
    decodeRead = std::min(decodeRead, Seconds([] { return 0; }, [&](int) {
                            return ReadTable(engine::text::FromUtf8(utf8), sum);
                          }));
    split16 = std::min(split16, Seconds([] { return 0; }, [&](int) { return SplitUtf16(utf16); }));
    split8 = std::min(split8, Seconds([] { return 0; }, [&](int) { return kvt::bench::MemchrSplit(utf8); }));
  }
  benchmark::DoNotOptimize(sum);
  std::printf("table: %zu UTF-8 bytes, %zu UTF-16 units\n", utf8.size(), utf16.size());
  std::printf("table reader %.2f ms, raw UTF-16 split %.2f ms, raw UTF-8 memchr split %.2f ms\n", reader * 1e3,
              split16 * 1e3, split8 * 1e3);
  std::printf("table reader / raw split ratio: %.3f\n", split16 / reader);
  std::printf("table reader / raw UTF-8 memchr split ratio: %.3f\n", split8 / reader);
  std::printf("UTF-8 decode + table reader %.2f ms; / raw UTF-8 memchr split ratio: %.3f\n", decodeRead * 1e3,
              split8 / decodeRead);

  // The client's path on an asset file.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kvt-bench-table-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Table.txt", std::ios::binary) << utf8;
  engine::Assets assets;
  assets.SetRoot(dir);
  engine::SetTextAssetSource(&assets);
  double client = 1e30, floor = 1e30, decodeFloor = 1e30;
  for (int rep = 0; rep < 20; ++rep) {
    client = std::min(client, Seconds([] { return 0; }, [&](int) { return ReadAsset(); }));
    floor = std::min(floor, Seconds([] { return 0; }, [&](int) { return ReadAndSplitFile(dir / "Table.txt"); }));
    decodeFloor = std::min(decodeFloor, Seconds([] { return 0; }, [&](int) {
                             return ReadSplitAndDecodeFile(dir / "Table.txt");
                           }));
  }
  engine::SetTextAssetSource(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::printf("client path (asset file, tab mode, fields decoded on read) %.2f ms; file read + memchr line and "
              "field split %.2f ms (speed ratio %.3f); that + one UTF-8 decode of the text %.2f ms (speed ratio %.3f, "
              "goal: at least 0.5) %s\n",
              client * 1e3, floor * 1e3, floor / client, decodeFloor * 1e3, decodeFloor / client,
              decodeFloor / client >= 0.5 ? "met" : "MISSED");
  return 0;
}
