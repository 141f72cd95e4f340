// Pitch geometry: metres, x along the pitch (team 0 attacks +x in the first half), z across,
// y up; the centre spot is the origin.
#pragma once

#include <algorithm>

namespace talvoquorn {

constexpr int kStarters = 11;
constexpr float kHalfLength = 52.5f;  // goal line at x = +-52.5
constexpr float kHalfWidth = 34.0f;   // touch lines at z = +-34
constexpr float kGoalHalfWidth = 3.66f;
constexpr float kBoxDepth = 16.5f;
constexpr float kBoxHalfWidth = 20.16f;

struct Spot {
  float x = 0.0f;
  float z = 0.0f;
};

// +1 when the team attacks towards +x.
inline float Direction(int team, bool secondHalf) { return (team == 0) != secondHalf ? 1.0f : -1.0f; }

// Distance from the team's own goal line (0) towards the other goal line (105).
inline float Depth(int team, bool secondHalf, float x) { return Direction(team, secondHalf) * x + kHalfLength; }
inline float XOfDepth(int team, bool secondHalf, float depth) { return Direction(team, secondHalf) * (depth - kHalfLength); }

// Where a formation row and column stand in a balanced shape.
inline float RowDepth(int row) {
  static constexpr float kDepth[6] = {62.0f, 53.0f, 42.0f, 31.0f, 19.0f, 4.0f};
  return kDepth[std::clamp(row, 0, 5)];
}
inline float ColumnZ(int column) {
  static constexpr float kZ[5] = {-24.0f, -11.0f, 0.0f, 11.0f, 24.0f};
  return kZ[std::clamp(column, 0, 4)];
}

// Kick-off shape: the same cells, all within the own half.
inline Spot KickOffSpot(int team, bool secondHalf, int column, int row) {
  const float depth = std::min(RowDepth(row) * 0.8f, 50.0f);
  return Spot{XOfDepth(team, secondHalf, depth), ColumnZ(column)};
}

// Substitutes sit beside the pitch, off the field of play.
inline Spot BenchSpot(int index) {
  const int team = index / 18;
  const int k = index % 18;
  return Spot{(team == 0 ? -14.0f : 4.0f) + 1.5f * static_cast<float>(k - 11), -kHalfWidth - 4.0f};
}

}  // namespace talvoquorn
