/*
 * Parses a text asset into a map from clip name to seconds. The whole asset is loaded, then read
 * line by line; a bad line costs only itself. Problems go to the log, so callers see just the
 * entries that passed.
 */
#include "engine/MediaManifest.h"

#include <cmath>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {

std::unordered_map<std::string, float> ReadDurations(const Assets& assets, const std::string& asset) {
  std::unordered_map<std::string, float> out;
  const std::optional<std::string> bytes = assets.LoadBytes(asset);
  if (!bytes) {
    Log::Warning("media manifest " + asset + ": no such asset; every clip is unknown");
    return out;
  }
  std::istringstream in(*bytes);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Skipped lines were already counted, so warnings give the line's true position in the asset.
    if (number == 1 || line.empty() || line.starts_with("//")) continue;
    const size_t tab = line.find('\t');
    const std::string name = line.substr(0, tab);
    const std::string length = tab == std::string::npos ? std::string() : line.substr(tab + 1);
    char* end = nullptr;
    const float seconds = std::strtof(length.c_str(), &end);
    // Parsing must consume the whole text: "2.5" passes, while "2.5s" leaves end at the 's' and is
    // rejected.
    if (name.empty() || length.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
      Log::Warning("media manifest " + asset + ": line " + std::to_string(number) + " is not <name>\\t<seconds>; skipped");
      continue;
    }
    out.emplace(name, seconds);
  }
  return out;
}

}  // namespace engine
