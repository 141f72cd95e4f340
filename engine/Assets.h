#pragma once
// Text assets by name, read from the asset folder as UTF-8 files "<name>.txt" (a name may hold
// '/' for a subfolder). Tests may put in-memory assets in front of the folder.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The bytes of an asset file in a buffer that the read fills (not zero-filled first).
class AssetBytes {
 public:
  AssetBytes() = default;
  explicit AssetBytes(size_t size) : data_(new char[size ? size : 1]), size_(size) {}  // data() never null
  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  size_t size() const { return size_; }
  std::string_view view() const { return {data_.get(), size_}; }
  void Truncate(size_t size) { size_ = size < size_ ? size : size_; }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
};

class Assets {
 public:
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }

  // The asset's text as UTF-16; nothing when there is no such asset. Invalid UTF-8 is read as
  // replacement characters, with a log line naming the asset. A name that leaves the asset
  // folder ("..", an absolute path) is refused.
  std::optional<std::u16string> LoadText(const std::string& name) const;
  // The raw UTF-8 bytes of the asset.
  std::optional<std::string> LoadBytes(const std::string& name) const;
  std::optional<AssetBytes> ReadBytes(const std::string& name) const;  // the same, in a read-filled buffer

  void SetText(const std::string& name, std::string utf8);  // in-memory asset, wins over files
  void RemoveText(const std::string& name);
  void ClearMemory() { memory_.clear(); }

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::string> memory_;
};

}  // namespace engine
