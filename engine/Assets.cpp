#include "engine/Assets.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/text/Text.h"

namespace engine {
namespace {

// The name as it may appear in a log line: control bytes (a NUL among them) shown as '?'.
std::string Printable(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return out;
}

// A name must stay inside the asset folder: relative, without ".." parts, without NUL.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  const std::filesystem::path p(name);
  if (p.is_absolute() || p.has_root_directory() || p.has_root_name()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

void Assets::SetRoot(std::filesystem::path root) { root_ = std::move(root); }

std::optional<std::string> Assets::LoadBytes(const std::string& name) const {
  if (!IsSafeName(name)) {
    Log::Error("Refused text asset name \"" + Printable(name) + "\": it must be a relative name inside the asset folder");
    return std::nullopt;
  }
  if (auto it = memory_.find(name); it != memory_.end()) return it->second;

  const std::filesystem::path file = root_ / (name + ".txt");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;  // no such asset
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in) {
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec) {
      bytes.resize(static_cast<size_t>(size));
      in.read(bytes.data(), static_cast<std::streamsize>(size));
      bytes.resize(static_cast<size_t>(in.gcount()));
    } else {
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  if (!in.is_open() || in.bad()) {
    Log::Error("Cannot read text asset \"" + Printable(name) + "\" from " + file.string());
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::u16string> Assets::LoadText(const std::string& name) const {
  std::optional<std::string> bytes = LoadBytes(name);
  if (!bytes) return std::nullopt;
  std::string_view view(*bytes);
  if (view.substr(0, kBom.size()) == kBom) view.remove_prefix(kBom.size());
  bool hadInvalid = false;
  std::u16string out = text::FromUtf8(view, hadInvalid);
  if (hadInvalid)
    Log::Warning("Text asset \"" + Printable(name) + "\" holds invalid UTF-8; bad bytes were replaced with U+FFFD");
  return out;
}

void Assets::SetText(const std::string& name, std::string utf8) { memory_[name] = std::move(utf8); }

void Assets::RemoveText(const std::string& name) { memory_.erase(name); }

}  // namespace engine
