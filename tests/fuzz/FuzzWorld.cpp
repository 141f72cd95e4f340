/*
 * Gives a fuzz target a throwaway engine world and turns its raw input into text. The constructor
 * creates a uniquely named folder, then points the world at it; the destructor undoes this in
 * reverse. A broken property aborts the process, which the fuzzer reports as a crash.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/text/Text.h"

namespace kvt::fuzz {

namespace {

// A memory-backed folder when there is one: the local files are synced on every write.
std::filesystem::path TempRoot() {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

}  // namespace

FuzzWorld::FuzzWorld(std::filesystem::path assets) {
  std::string pattern = (TempRoot() / "kvt-fuzz-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern names the real folder only after this
  // succeeds.
  if (!::mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  dataDir_ = pattern;
  std::filesystem::create_directories(dataDir_ / "app");
  world_ = std::make_unique<engine::World>();
  world_->assets().SetRoot(std::move(assets));
  // The local files live in the parent of the application's data folder.
  world_->app().appDataDir = dataDir_ / "app";
  world_->app().persistentDataDir = dataDir_ / "app";
}

FuzzWorld::~FuzzWorld() {
  // Members are destroyed after this body, so the world must be dropped here, before its folder
  // goes.
  world_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

std::filesystem::path ShippedAssets() { return KVT_FUZZ_ASSETS; }

std::string_view Bytes(const uint8_t* data, size_t size) {
  // The view borrows the caller's buffer; a one-byte input split as data + 1, size - 1 gives an
  // empty view.
  return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::u16string Text(std::string_view bytes) {
  bool invalid = false;
  return engine::text::FromUtf8(bytes, invalid);
}

InputScope::~InputScope() { engine::Log::Clear(); }

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace kvt::fuzz
