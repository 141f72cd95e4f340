#pragma once
// Text assets by name, read from the asset folder as UTF-8 files "<name>.txt" (a name may hold
// '/' for a subfolder). Tests may put in-memory assets in front of the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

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

  void SetText(const std::string& name, std::string utf8);  // in-memory asset, wins over files
  void RemoveText(const std::string& name);
  void ClearMemory() { memory_.clear(); }

 private:
  std::filesystem::path root_;
  std::unordered_map<std::string, std::string> memory_;
};

}  // namespace engine
