// The client library's own translation unit (keeps the library non-empty while subsystems grow).
#include "KVTBuildInfo.h"

namespace kvt {
const char* BuildName() { return "kvt-client"; }
bool BuildIsDevelopMode() { return KVT_DEVELOP_MODE != 0; }
}  // namespace kvt
