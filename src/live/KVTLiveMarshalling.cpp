/*
 * Forwards the client's calls to the match engine, a shared library opened at run time. Each
 * Interface_ function asks Resolve for its entry point, which comes from a table set by UseTable
 * or else from the library, loaded on first need and cached in g_resolved. The returned bool tells
 * whether the entry point was found, not whether the engine did what was asked. All of this state
 * is global to the process and has no lock.
 */
#include "live/KVTLiveMarshalling.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

#include "engine/Log.h"

namespace {

// While set, it replaces the library for every call. The pointer is kept, not the table, so the
// table must outlive its use.
const KVTEngineTable* g_testTable = nullptr;
KVTEngineTable g_resolved;            // the library's entry points found so far
void* g_library = nullptr;            // the loaded library, kept for the run
std::filesystem::path g_folder;       // empty: the application's own folder

// Takes the folder of the running executable from the /proc link, so the result does not depend on
// where the program was started. The current folder is the fallback when the link cannot be read.
std::filesystem::path ApplicationFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

void Fail(const char* entry, const std::string& why) {
  engine::Log::Error(std::string("Match engine: ") + entry + " cannot be called: " + why);
}

// The entry point of `name`, resolved into `slot` on first use; null (and an error log) when it
// cannot be found.
template <class Fn>
Fn Resolve(Fn KVTEngineTable::*slot, const char* name) {
  // A gap in this table fails the call; there is no falling back to the library.
  if (g_testTable) {
    Fn fn = g_testTable->*slot;
    if (!fn) Fail(name, "the entry point is missing from the table in use");
    return fn;
  }
  // Only successes are remembered, so a failed lookup is tried, and logged, again at the next
  // call.
  if (Fn fn = g_resolved.*slot) return fn;
  const std::filesystem::path path = KVTLiveMarshalling::LibraryPath();
  if (!g_library) {
    // RTLD_NOW makes an unresolvable function show up here as a load error and not later during a
    // match. RTLD_LOCAL keeps the library's symbols from serving libraries loaded afterwards.
    g_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!g_library) {
      const char* err = dlerror();
      Fail(name, "the library \"" TALVOQUORN_LIBRARY_NAME "\" (" + path.string() + ") cannot be loaded" +
                     (err ? std::string(": ") + err : std::string()));
      return nullptr;
    }
  }
  dlerror();
  void* symbol = dlsym(g_library, name);
  if (!symbol) {
    Fail(name, "the entry point is not in " + path.string());
    return nullptr;
  }
  Fn fn = reinterpret_cast<Fn>(symbol);
  g_resolved.*slot = fn;
  return fn;
}

// One word gives both the table member and the exported name, so the two cannot drift apart.
#define KVT_RESOLVE(name) Resolve(&KVTEngineTable::name, #name)

}  // namespace

void KVTLiveMarshalling::UseTable(const KVTEngineTable* table) { g_testTable = table; }

void KVTLiveMarshalling::SetLibraryFolder(std::filesystem::path folder) {
  g_folder = std::move(folder);
  // The cached entry points belong to the library of the former folder; clearing them makes the
  // next call load from the new one.
  g_resolved = KVTEngineTable{};
  g_library = nullptr;  // a library already loaded stays loaded (the engine may hold a match)
}

std::filesystem::path KVTLiveMarshalling::LibraryPath() {
  std::filesystem::path folder = g_folder.empty() ? ApplicationFolder() : g_folder;
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  // A path containing a slash makes dlopen open that very file and skip its search of the system
  // folders. If no absolute path can be formed, the folder is used as given.
  return (ec ? folder : absolute) / TALVOQUORN_LIBRARY_FILE;
}

bool KVTLiveMarshalling::Interface_SetClubData(int32_t iTeam, const KVT_CLUB& kClub) {
  auto fn = KVT_RESOLVE(Interface_SetClubData);
  if (fn) fn(iTeam, kClub);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_SetArticlesData(int32_t iTeam, const KVT_TACTICS& kTactics) {
  auto fn = KVT_RESOLVE(Interface_SetArticlesData);
  if (fn) fn(iTeam, kTactics);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_SetPRData(int32_t iTeam, const KVT_PLAYER& kPlayer) {
  auto fn = KVT_RESOLVE(Interface_SetPRData);
  if (fn) fn(iTeam, kPlayer);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_CreateFootballGame() {
  auto fn = KVT_RESOLVE(Interface_CreateFootballGame);
  if (fn) fn();  // the result is not examined
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_UpdateFootballGame(float fAccumTime) {
  auto fn = KVT_RESOLVE(Interface_UpdateFootballGame);
  if (fn) fn(fAccumTime);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_GetBallData(sBallData& ball) {
  // Cleared first, so a failed call leaves zeroed data and not the ball of an earlier step. The
  // player and debug readers do the same.
  ball = sBallData{};
  auto fn = KVT_RESOLVE(Interface_GetBallData);
  if (fn) fn(&ball);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_GetPRData(int32_t nIndex, sPlayerData& player) {
  player = sPlayerData{};
  auto fn = KVT_RESOLVE(Interface_GetPRData);
  if (fn) fn(nIndex, &player);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_GetGameStateData(sGameState& state) {
  auto fn = KVT_RESOLVE(Interface_GetGameStateData);
  if (!fn) return false;
  // Unlike the other readers, this one fills a local record and copies it over only after the
  // call, so on failure the caller keeps its last state.
  sGameState read{};
  fn(&read);
  state = read;
  return true;
}

bool KVTLiveMarshalling::Interface_ArticlesDataChange(int32_t iTeam, const KVT_TACTICS& kTactics) {
  auto fn = KVT_RESOLVE(Interface_ArticlesDataChange);
  if (fn) fn(iTeam, kTactics);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_GetPRDataFinal(int32_t nIndex, sPlayerData& player) {
  player = sPlayerData{};
  auto fn = KVT_RESOLVE(Interface_GetPRDataFinal);
  if (fn) fn(nIndex, &player);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_DestroyFootballGame() {
  auto fn = KVT_RESOLVE(Interface_DestroyFootballGame);
  if (fn) fn();
  return fn != nullptr;
}

// The player coming in is passed first, the one going out second; both are plain int32_t, so the
// compiler would not notice an exchange.
bool KVTLiveMarshalling::Interface_SetPlayerSwap(int32_t inPlayer, int32_t outPlayer) {
  auto fn = KVT_RESOLVE(Interface_SetPlayerSwap);
  if (fn) fn(inPlayer, outPlayer);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_SetStatDataByType(int32_t iTeam, int32_t iType) {
  auto fn = KVT_RESOLVE(Interface_SetStatDataByType);
  if (fn) fn(iTeam, iType);
  return fn != nullptr;
}

bool KVTLiveMarshalling::Interface_GetDebugData(sDebugData& debug) {
  debug = sDebugData{};
  auto fn = KVT_RESOLVE(Interface_GetDebugData);
  if (fn) fn(&debug);
  return fn != nullptr;
}
