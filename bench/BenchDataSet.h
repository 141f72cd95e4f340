#pragma once
// The synthetic full-size data set of the start-up benchmarks, written into a temporary folder
// (assets in root/assets, local files in root/data) and removed with the object.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "DataGen.h"

namespace kvt::bench {

struct TempDataSet {
  std::filesystem::path root;
  kvt::datagen::Result generated;

  explicit TempDataSet(const std::string& prefix) {
    std::random_device rd;
    root = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()));
    std::filesystem::create_directories(root / "data" / "app");
    generated = kvt::datagen::Generate(root / "assets");
  }
  ~TempDataSet() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  TempDataSet(const TempDataSet&) = delete;
  TempDataSet& operator=(const TempDataSet&) = delete;
};

}  // namespace kvt::bench
