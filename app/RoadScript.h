#pragma once
// A road script for kvt-client --script: what a user does, one step a line, carried out on the
// running client one after another.
//
//   wait SECONDS                 lets the client run that long
//   wait-for PATH [SECONDS]      until the object at PATH can be touched (30 s at most by default)
//   wait-for-screen NAME [SECONDS]  until the screen NAME ("Home") is the shown one and no request is in flight
//   tap PATH                     taps the object at PATH (a world path, "root/child/..."; a "*" part is the first shown child there)
//   drag PATH ONTO               drags the object at PATH onto the place of the object at ONTO
//   type PATH TEXT               types TEXT (the rest of the line) into the text field at PATH
//   key NAME                     presses a key: back, return, space, backspace, tab
//
// Blank lines and lines starting with "#" are skipped. A line that cannot be carried out (an
// unknown command, no such object, the object hidden, a wait past its time-out) stops the script
// with a message that names the line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace kvt::app {

class RoadScript {
 public:
  struct Line {
    int number = 0;  // in the file, from 1
    std::string command;
    std::vector<std::string> args;  // `type`: the path and the text
    std::string text;               // the line as written
  };
  enum class State { Running, Done, Failed };

  // Reads and checks a script; none, with `error` naming the line, when a line is not one of
  // the commands or the file cannot be read.
  static std::optional<RoadScript> Load(const std::filesystem::path& file, std::string* error);
  static std::optional<RoadScript> Parse(const std::string& text, const std::string& name, std::string* error);

  // Carries the script on, once per frame after the frame ran; `now` is the run's time in
  // seconds.
  State Step(engine::World& world, double now);
  // Stops the script at its current line (the run ended first).
  void Stop(const std::string& why);

  State state() const { return state_; }
  const std::string& error() const { return error_; }  // "name:line: text: why" once Failed
  const std::vector<Line>& lines() const { return lines_; }

 private:
  void Fail(const Line& line, const std::string& why);

  std::string name_;
  std::vector<Line> lines_;
  size_t next_ = 0;
  double lineStart_ = -1;  // when the current line began; negative before
  State state_ = State::Running;
  std::string error_;
};

}  // namespace kvt::app
