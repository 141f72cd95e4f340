/*
 * Keeps one-line texts in local files and hands out the engine's text assets. Read and Write both
 * build their path through GetPathForDocumentsFile, which asks the current engine world for the
 * platform's folder on every call, so no path or descriptor is kept between calls. Text is UTF-16
 * for callers and UTF-8 on disk. Failures end in a log line or an absent result.
 */
#include "data/KVTFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <system_error>

#include "data/Debug.h"
#include "engine/Log.h"
#include "engine/TextAssets.h"
#include "engine/World.h"
#include "engine/text/Text.h"

namespace {

// The path up to, not including, its last "/" (the whole path when it has none).
std::string ParentOf(const std::filesystem::path& p) {
  // A trailing slash counts as the last one: "/a/b/" gives "/a/b", while "/a/b" gives "/a".
  const std::string s = p.string();
  const size_t slash = s.find_last_of('/');
  return slash == std::string::npos ? s : s.substr(0, slash);
}

std::filesystem::path DataFolder() {
  engine::World* world = engine::World::Current();
  // With no current world the path is empty, so the joined file name is relative to the working
  // directory.
  if (!world) return {};
  const engine::Application& app = world->app();
  switch (app.platform) {
    case engine::Platform::Android: return ParentOf(app.persistentDataDir);
    case engine::Platform::IOS: return std::filesystem::path(ParentOf(app.persistentDataDir)) / "Documents";
    case engine::Platform::Other: break;
  }
  return ParentOf(app.appDataDir);
}

// One write may take only part of the bytes, so the loop resumes at `done`: 10 bytes with 4 taken
// leaves 6 from offset 4.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

std::filesystem::path KVTFile::GetPathForDocumentsFile(const std::u16string& name) {
  return DataFolder() / engine::text::ToUtf8(name);
}

std::optional<std::u16string> KVTFile::Read(const std::u16string& name) {
  const std::filesystem::path path = GetPathForDocumentsFile(name);
  // Non-blocking, so that a pipe in the file's place does not hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file or folder is an ordinary case and stays silent.
    if (errno != ENOENT && errno != ENOTDIR) engine::Log::Warning("KVTFile: cannot read " + path.string());
    return std::nullopt;
  }
  struct stat st {};
  std::string bytes;
  // Opening a folder read-only succeeds, so the type is checked on the open descriptor before
  // reading.
  bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (readable) readable = ReadAll(fd, bytes);
  ::close(fd);
  if (!readable) {
    engine::Log::Warning("KVTFile: cannot read " + path.string() + " (not a readable file); read as missing");
    return std::nullopt;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  // Tested after the mark is removed, so a file holding only the mark is absent; one holding only
  // a line break gives an empty string.
  if (bytes.empty()) return std::nullopt;
  const size_t end = bytes.find_first_of("\r\n");
  if (end != std::string::npos) bytes.resize(end);
  return engine::text::FromUtf8(bytes);
}

void KVTFile::Write(const std::u16string& name, const std::u16string& data) {
  const std::filesystem::path path = GetPathForDocumentsFile(name);
  std::filesystem::path temp = path;
  temp += ".tmp";
  const std::string bytes = engine::text::ToUtf8(data) + "\n";

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Debug::LogError("KVTFile: cannot create " + temp.string());
    return;
  }
  // Synced before the rename, so the new name does not replace the old file ahead of its data.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  std::error_code ec;
  if (written && closed) std::filesystem::rename(temp, path, ec);
  if (!written || !closed || ec) {
    Debug::LogError("KVTFile: cannot write " + path.string());
    std::filesystem::remove(temp, ec);
  }
}

std::optional<std::u16string> KVTFile::ResourcesRead(const std::u16string& name) {
  return engine::LoadTextAsset(engine::text::ToUtf8(name));
}
