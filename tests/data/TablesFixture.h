#pragma once
// A data manager over in-memory assets: a fresh world with no asset folder, the given table
// texts, and the manager's creation step.
#include <initializer_list>
#include <string>
#include <utility>

#include "data/KVTDataManager.h"
#include "support/TestWorld.h"

namespace kvt::test {

// Lines joined into one asset text, each ended by a line break.
inline std::string Lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

class TablesWorld {
 public:
  explicit TablesWorld(std::initializer_list<std::pair<std::string, std::string>> assets = {}) : w_("") {
    KVTDataManager::ResetClassSettings();
    for (const auto& [name, text] : assets) w_->assets().SetText(name, text);
  }
  ~TablesWorld() { KVTDataManager::ResetClassSettings(); }

  void Set(const std::string& name, std::string text) { w_->assets().SetText(name, std::move(text)); }
  // Runs the creation step (once) and returns the manager.
  KVTDataManager& Start() {
    if (!dm_) dm_ = KVTDataManager::inst();
    return *dm_;
  }
  TestWorld& world() { return w_; }

 private:
  TestWorld w_;
  KVTDataManager* dm_ = nullptr;
};

}  // namespace kvt::test
