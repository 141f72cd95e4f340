// kvt-datagen <folder> [players] [strings]: writes the synthetic full-size data set.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "DataGen.h"

// Turns the command line into a Sizes, has Generate write the set into the folder, and prints one
// line per asset plus a total; bad usage returns 2.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <folder> [players] [strings]\n", argv[0]);
    return 2;
  }
  kvt::datagen::Sizes sizes;
  // Text that is not a number becomes 0, which the range check below refuses for players.
  if (argc > 2) sizes.players = std::atoi(argv[2]);
  if (argc > 3) sizes.strings = std::atoi(argv[3]);
  if (sizes.players < 1 || sizes.players > 9999 || sizes.strings < 0) {
    std::fprintf(stderr, "players must be 1..9999 (a licence keeps the base player below 10000), strings >= 0\n");
    return 2;
  }
  const kvt::datagen::Result result = kvt::datagen::Generate(argv[1], sizes);
  // The two maps must share their keys, since at() throws on a missing one.
  for (const auto& [name, rows] : result.rows)
    std::printf("%-30s %7zu rows %9zu bytes\n", name.c_str(), rows, result.bytes.at(name));
  std::printf("total %zu bytes in %s\n", result.TotalBytes(), argv[1]);
  return 0;
}
