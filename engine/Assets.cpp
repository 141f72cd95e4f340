/*
 * Looks up text assets by name, first in the memory map, then as files under the root. LoadText
 * rests on ReadBytes, as does LoadBytes for files, and the name is checked for either source, so a
 * refused name gives nothing even when SetText stored it. A missing asset returns nothing without
 * a log line, while a refused name or a failed read is logged.
 */
#include "engine/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
  // Compared part by part, so "a..b" passes while "a/../b" is refused, even though it would end
  // inside the folder.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

void Assets::SetRoot(std::filesystem::path root) { root_ = std::move(root); }

std::optional<AssetBytes> Assets::ReadBytes(const std::string& name) const {
  if (!IsSafeName(name)) {
    Log::Error("Refused text asset name \"" + Printable(name) + "\": it must be a relative name inside the asset folder");
    return std::nullopt;
  }
  if (auto it = memory_.find(name); it != memory_.end()) {
    AssetBytes bytes(it->second.size());
    std::copy(it->second.begin(), it->second.end(), bytes.data());
    return bytes;
  }

  const std::filesystem::path file = root_ / (name + ".txt");
  // O_NONBLOCK keeps a named pipe without a writer from hanging the open; the fstat check below
  // then turns it away.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;  // no such asset
    Log::Error("Cannot read text asset \"" + Printable(name) + "\" from " + file.string());
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;  // not a file: no such asset
  }
  // Sized by the file; a file that grows meanwhile is read up to that size.
  AssetBytes bytes(static_cast<size_t>(info.st_size));
  size_t got = 0;
  bool failed = false;
  // read may return fewer bytes than asked, so it is repeated; an interrupting signal retries, and
  // 0 means the file ended early.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (failed) {
    Log::Error("Cannot read text asset \"" + Printable(name) + "\" from " + file.string());
    return std::nullopt;
  }
  // If the file shrank after fstat, say 100 bytes sized and 60 read, the unfilled tail is cut off.
  bytes.Truncate(got);
  return bytes;
}

std::optional<std::string> Assets::LoadBytes(const std::string& name) const {
  // Copies the stored string directly, skipping the buffer; an unsafe name falls through so that
  // ReadBytes logs the refusal.
  if (auto it = memory_.find(name); it != memory_.end() && IsSafeName(name)) return it->second;
  std::optional<AssetBytes> bytes = ReadBytes(name);
  if (!bytes) return std::nullopt;
  return std::string(bytes->view());
}

std::optional<std::u16string> Assets::LoadText(const std::string& name) const {
  std::optional<AssetBytes> bytes = ReadBytes(name);
  if (!bytes) return std::nullopt;
  std::string_view view = bytes->view();
  // substr clamps, so text shorter than the mark simply does not match; left in, the mark would
  // reach the caller as U+FEFF.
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
