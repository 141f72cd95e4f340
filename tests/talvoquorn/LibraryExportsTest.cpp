// The built library, loaded by its file as the client loads it: every entry point resolves by
// its exact name, and the file sits beside the client executable under its fixed name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Talvoquorn.h"

namespace {

TEST(LibraryExports, EveryEntryPointResolvesByName) {
  const std::filesystem::path file = KVT_TALVOQUORN_FILE;
  EXPECT_EQ(file.filename().string(), TALVOQUORN_LIBRARY_FILE);
  EXPECT_EQ(file.parent_path().filename().string(), "app");
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  const char* names[] = {"Interface_SetClubData",        "Interface_SetArticlesData",     "Interface_SetPRData",
                         "Interface_CreateFootballGame", "Interface_UpdateFootballGame",  "Interface_GetBallData",
                         "Interface_GetPRData",          "Interface_GetGameStateData",    "Interface_ArticlesDataChange",
                         "Interface_GetPRDataFinal",     "Interface_DestroyFootballGame", "Interface_SetPlayerSwap",
                         "Interface_SetStatDataByType",  "Interface_GetDebugData"};
  for (const char* name : names) EXPECT_NE(dlsym(library, name), nullptr) << name;
  // Resolved by name, an entry point is the one the header declares.
  auto create = reinterpret_cast<PFN_Interface_CreateFootballGame>(dlsym(library, "Interface_CreateFootballGame"));
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create, &Interface_CreateFootballGame);
  dlclose(library);
}

}  // namespace
