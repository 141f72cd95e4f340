/*
 * Tracks one current movie as the last history entry plus an elapsed time. Play reads the manifest
 * on first use and keeps the result, even an empty one; Advance then runs the clock until the
 * length is reached or input cancels.
 */
#include "engine/Movie.h"

#include "engine/Log.h"
#include "engine/MediaManifest.h"

namespace engine {

void MoviePlayer::Play(const std::string& name, Color background, MovieControl control, MovieScaling scaling) {
  if (!loaded_) {
    lengths_ = ReadDurations(assets_, kManifest);
    loaded_ = true;
  }
  MovieRequest request{name, background, control, scaling, 0, false};
  auto it = lengths_.find(name);
  if (it == lengths_.end())
    Log::Warning("movie: no movie named " + name + "; it ends at once");
  else
    request.length = it->second;
  history_.push_back(request);
  elapsed_ = 0;
  playing_ = request.length > 0;
}

void MoviePlayer::Advance(float unscaledDt, bool anyInput) {
  if (!playing_) return;
  MovieRequest& current = history_.back();
  // Input is tested before time, so a cancelled movie's elapsed time excludes this frame.
  if (current.control == MovieControl::CancelOnInput && anyInput) {
    current.cancelled = true;
    playing_ = false;
    return;
  }
  elapsed_ += unscaledDt;
  if (elapsed_ >= current.length) playing_ = false;
}

}  // namespace engine
