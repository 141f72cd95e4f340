/*
 * Ties a folder's life to an object; the process ID keeps parallel runs apart, so within one
 * process each world needs its own tag.
 */
#pragma once
// A fresh data folder per benchmark world ("<temp>/kvt-bench-<tag>-<pid>/app"), removed with it.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchDataDir {
 public:
  explicit BenchDataDir(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() / ("kvt-bench-" + tag + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_ / "app");
  }
  ~BenchDataDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path app() const { return path_ / "app"; }

 private:
  std::filesystem::path path_;
};
