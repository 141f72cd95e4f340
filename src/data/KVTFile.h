#pragma once
// KVTFile: the one-line local files of the client (".inl" files in the data folder).
// Files are UTF-8; only the first line counts. Every error is swallowed: a reader gets
// nothing, a writer leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>

class KVTFile {
 public:
  // The data folder joined with `name`. Android: the parent of the persistent-data folder;
  // iOS: that parent joined with "Documents"; other platforms: the parent of the
  // application-data folder.
  static std::filesystem::path GetPathForDocumentsFile(const std::u16string& name);

  // The first line without its line break (LF, CR LF or CR); absent when the file is
  // missing, empty or unreadable (a folder or anything else that is not a readable file in
  // its place reads as missing, with a log line). A leading UTF-8 byte-order mark is skipped;
  // invalid UTF-8 reads as replacement characters.
  static std::optional<std::u16string> Read(const std::u16string& name);

  // Replaces the file with `data` and a line break. The text goes to a temporary file in
  // the same folder first, which is then renamed over the old one, so an interrupted write
  // never leaves a half-written file behind.
  static void Write(const std::u16string& name, const std::u16string& data);

  // The text of the engine text asset `name`; absent when there is none.
  static std::optional<std::u16string> ResourcesRead(const std::u16string& name);
};
