#pragma once
// The setting of a fuzz target: one world for the whole process, with its own temporary data
// folder and the shipped asset folder (or none), made on first use and removed at exit.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/World.h"

namespace kvt::fuzz {

class FuzzWorld {
 public:
  // `assets`: the asset folder; an empty path for none (tables then come from memory only).
  explicit FuzzWorld(std::filesystem::path assets);
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  engine::World& world() { return *world_; }
  engine::World* operator->() { return world_.get(); }
  // The folder the local files are kept in.
  std::filesystem::path DataFolder() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::World> world_;
};

// The shipped asset folder.
std::filesystem::path ShippedAssets();

// The input bytes as text: UTF-8 read as the client reads it (invalid bytes as U+FFFD, no log).
std::string_view Bytes(const uint8_t* data, size_t size);
std::u16string Text(std::string_view bytes);

// Held for one input: the log lines it wrote go at its end (they would otherwise pile up over
// the run, and the fuzzer would take the growth for a leak).
struct InputScope {
  InputScope() = default;
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;
  ~InputScope();
};

// Aborts with the message when `ok` is false: a broken property of the code under test.
void Require(bool ok, const char* what);

}  // namespace kvt::fuzz
