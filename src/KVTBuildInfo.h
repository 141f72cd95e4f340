#pragma once
// Build settings compiled into the client library.
namespace kvt {
const char* BuildName();
// The development build (CMake option KVT_DEVELOP_MODE, off by default and in a release build).
bool BuildIsDevelopMode();
}  // namespace kvt
