#pragma once
// Headless full-screen movie. A movie is a named duration from the asset "Movies" (a media
// manifest); nothing is shown. While one plays, IsPlaying holds: it ends when its length has
// passed in unscaled time, or, in the CancelOnInput mode, in the first frame after the start
// that has any input (a key going down or a touch). The world advances the player in its
// input phase; a routine waits for the end with WaitWhile on IsPlaying. An unknown movie
// ends at once, with a warning.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Assets;

enum class MovieControl { Full, Minimal, CancelOnInput, Hidden };
enum class MovieScaling { None, AspectFit, AspectFill, Fill };

struct MovieRequest {
  std::string name;
  Color background;
  MovieControl control = MovieControl::Full;
  MovieScaling scaling = MovieScaling::AspectFit;
  float length = 0;
  bool cancelled = false;  // ended by input before its length
};

class MoviePlayer {
 public:
  static constexpr const char* kManifest = "Movies";

  explicit MoviePlayer(const Assets& assets) : assets_(assets) {}

  void Play(const std::string& name, Color background, MovieControl control, MovieScaling scaling);
  bool IsPlaying() const { return playing_; }
  float Elapsed() const { return elapsed_; }
  const std::vector<MovieRequest>& History() const { return history_; }  // every movie started

  // The world's input phase: `anyInput` is the input latched for this frame.
  void Advance(float unscaledDt, bool anyInput);

 private:
  const Assets& assets_;
  bool loaded_ = false;
  std::unordered_map<std::string, float> lengths_;
  std::vector<MovieRequest> history_;
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace engine
