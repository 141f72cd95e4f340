#pragma once
// Media manifests: text assets that list named durations, one "<name>\t<seconds>" line each
// after a header line; lines starting with "//" and empty lines are skipped. The headless
// audio and movie players take the lengths of their clips from them.
#include <string>
#include <unordered_map>

namespace engine {

class Assets;

// The durations of the asset `asset`; empty when there is none (a warning). A line without a
// name or with a length that is not a number of seconds >= 0 is skipped with a warning naming
// the line; a repeated name keeps its first length.
std::unordered_map<std::string, float> ReadDurations(const Assets& assets, const std::string& asset);

}  // namespace engine
