/*
 * Turns script text into checked lines, then plays them against the running world a frame at a
 * time. Parse splits each line with Words and refuses it through Check, so Step can use the
 * numbers, screen names and keys without testing them again. Step keeps its place in next_ and the
 * start time of the current line in lineStart_, so it needs a clock that does not run backwards.
 * The first line that fails ends the run, and later Step calls return that state without touching
 * the world.
 */
#include "RoadScript.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/UserActions.h"
#include "server/KVTWebServer.h"
#include "shell/KVTPanelManager.h"
#include "shell/eKVTPanel.h"

namespace kvt::app {

namespace {

constexpr double kDefaultTimeout = 30.0;

// Check accepts exactly these names, which is why Step can look a key up with at() and not meet a
// missing one.
const std::map<std::string, engine::KeyCode>& Keys() {
  static const std::map<std::string, engine::KeyCode> keys{{"back", engine::KeyCode::Escape},
                                                          {"return", engine::KeyCode::Return},
                                                          {"space", engine::KeyCode::Space},
                                                          {"backspace", engine::KeyCode::Backspace},
                                                          {"tab", engine::KeyCode::Tab}};
  return keys;
}

// The match is exact, including case; a name no panel has gives nullopt.
std::optional<eKVTPanel> PanelByName(const std::string& name) {
  for (int i = 0; i < kPanelCount; ++i)
    if (PanelName(static_cast<eKVTPanel>(i)) == name) return static_cast<eKVTPanel>(i);
  return std::nullopt;
}

std::optional<double> Seconds(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // strtod accepts an empty text without complaint, so that is tested on its own. *end refuses
  // trailing characters ("1.5s"), !(v >= 0) refuses NaN as well as negatives, and the upper bound
  // also keeps infinity out; 86400 itself passes.
  if (text.empty() || *end || !(v >= 0) || v > 86400) return std::nullopt;
  return v;
}

std::string SecondsText(double seconds) {
  std::ostringstream out;
  // Stream formatting drops trailing zeros: 30.0 becomes "30 s", where std::to_string would give
  // "30.000000".
  out << seconds << " s";
  return out.str();
}

// Words of a line; for `type` the second "word" is the rest of the line.
std::vector<std::string> Words(const std::string& line, size_t keepRestFrom) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size()) break;
    // keepRestFrom is the number of words after which splitting stops; npos is never reached. With
    // 2, "type a/b hello  world " gives "type", "a/b" and "hello  world": inner spaces stay,
    // trailing ones go.
    if (words.size() == keepRestFrom) {
      std::string rest = line.substr(at);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
      words.push_back(rest);
      break;
    }
    size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// "" when the line's arguments fit its command; else what is wrong.
std::string Check(const RoadScript::Line& l) {
  const size_t n = l.args.size();
  if (l.command == "wait") return n == 1 && Seconds(l.args[0]) ? "" : "wait needs a number of seconds";
  // Only the form is checked here. Whether the object exists is left to Step, since it may appear
  // only while the client runs.
  if (l.command == "wait-for") return (n == 1 || (n == 2 && Seconds(l.args[1]))) ? "" : "wait-for needs a path and at most a time-out";
  if (l.command == "wait-for-screen") {
    if (n < 1 || n > 2 || (n == 2 && !Seconds(l.args[1]))) return "wait-for-screen needs a screen name and at most a time-out";
    // Screen names are fixed, so a misspelt one is refused at load and Step can dereference
    // PanelByName.
    return PanelByName(l.args[0]) ? "" : "no screen named " + l.args[0];
  }
  if (l.command == "tap") return n == 1 ? "" : "tap needs one path";
  if (l.command == "drag") return n == 2 ? "" : "drag needs two paths";
  if (l.command == "type") return n == 2 ? "" : "type needs a path and a text";
  if (l.command == "key") return n == 1 && Keys().count(l.args[0]) ? "" : "key needs one of back, return, space, backspace, tab";
  return "unknown command " + l.command;
}

}  // namespace

std::optional<RoadScript> RoadScript::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  // On some systems a directory opens as a stream and then reads as empty, which would pass for a
  // script with nothing to do.
  if (!in || std::filesystem::is_directory(file)) {
    if (error) *error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string(), error);
}

std::optional<RoadScript> RoadScript::Parse(const std::string& text, const std::string& name, std::string* error) {
  RoadScript script;
  script.name_ = name;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Skipped lines are counted too, so the number in a message is the one an editor shows.
    ++number;
    // The file is read in binary, so CRLF endings arrive here. Words splits only at spaces and
    // tabs and would leave the '\r' on the last argument.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    Line line;
    line.number = number;
    line.text = raw.substr(first);
    std::vector<std::string> words = Words(line.text, raw.compare(first, 5, "type ") == 0 ? 2 : std::string::npos);
    // The line begins at a non-blank character, so there is at least one word.
    line.command = words.front();
    line.args.assign(words.begin() + 1, words.end());
    if (const std::string why = Check(line); !why.empty()) {
      if (error) *error = name + ":" + std::to_string(number) + ": " + line.text + ": " + why;
      return std::nullopt;
    }
    script.lines_.push_back(std::move(line));
  }
  // A script of blank lines and comments is over before its first Step.
  if (script.lines_.empty()) script.state_ = State::Done;
  return script;
}

void RoadScript::Fail(const Line& line, const std::string& why) {
  state_ = State::Failed;
  error_ = name_ + ":" + std::to_string(line.number) + ": " + line.text + ": " + why;
}

void RoadScript::Stop(const std::string& why) {
  if (state_ != State::Running) return;
  Fail(lines_[next_], why);
}

RoadScript::State RoadScript::Step(engine::World& world, double now) {
  while (state_ == State::Running) {
    if (next_ >= lines_.size()) {
      state_ = State::Done;
      break;
    }
    const Line& l = lines_[next_];
    // The clock of a line starts at its first attempt, so spent is 0 in that frame however long
    // the lines before it took.
    if (lineStart_ < 0) lineStart_ = now;
    const double spent = now - lineStart_;
    const auto advance = [&] {
      ++next_;
      lineStart_ = -1;
    };
    std::string why;
    if (l.command == "wait") {
      // A finished wait goes on to the next line in the same frame, so "wait 0" costs no frame.
      if (spent < *Seconds(l.args[0])) break;
      advance();
      continue;
    }
    if (l.command == "wait-for" || l.command == "wait-for-screen") {
      const double limit = l.args.size() == 2 ? *Seconds(l.args[1]) : kDefaultTimeout;
      bool reached = false;
      if (l.command == "wait-for") {
        engine::SceneObject* o = engine::ui::FindForUser(l.args[0], nullptr);
        reached = o && engine::ui::InputRouter::CanTouch(o);
      } else {
        const eKVTPanel panel = *PanelByName(l.args[0]);
        // Found, never made: a check must not create the managers it looks at.
        const KVTPanelManager* pm = world.FindFirstShown<KVTPanelManager>();
        const KVTPanel* p = pm ? pm->GetPanel(panel) : nullptr;
        const KVTWebServer* ws = world.FindFirstShown<KVTWebServer>();
        // A non-null p implies a non-null pm. A world without a web server is not held back by the
        // m_bRevMessage test.
        reached = p && pm->GetCurPanel() == panel && p->sceneObject()->IsShown() && KVTWebServer::IsValidRequest() &&
                  !(ws && ws->m_bRevMessage);
      }
      if (reached) {
        advance();
        break;  // the next step in the next frame: what showed it settles first
      }
      // Tested after the condition, so an object that becomes touchable in a late frame still
      // counts. With a limit of 0 the first attempt has spent 0, which is not above the limit, so
      // the line gets another frame.
      if (spent > limit) {
        if (l.command == "wait-for") {
          // The polling above asks for no reason; this second lookup collects one for the message.
          engine::SceneObject* o = engine::ui::FindForUser(l.args[0], &why);
          if (o) why = engine::ui::InputRouter::CanTouch(o) ? "" : o->Path() + " cannot be touched";
          Fail(l, "not reached in " + SecondsText(limit) + " (" + why + ")");
        } else {
          const KVTPanelManager* pm = world.FindFirstShown<KVTPanelManager>();
          Fail(l, "not reached in " + SecondsText(limit) + " (the screen is " +
                      std::string(PanelName(pm ? pm->GetCurPanel() : eKVTPanel::None)) + ")");
        }
      }
      break;
    }
    bool done = true;
    if (l.command == "tap") {
      done = engine::ui::TapObject(l.args[0], &why);
    } else if (l.command == "drag") {
      done = engine::ui::DragObjectOnto(l.args[0], l.args[1], &why);
    } else if (l.command == "type") {
      done = engine::ui::TypeInto(l.args[0], engine::text::FromUtf8(l.args[1]), &why);
    } else if (l.command == "key") {
      // Queuing a key has no failure to report, so done stays true.
      world.input().QueueKeyTap(Keys().at(l.args[0]));
    }
    // Actions are not retried: a tap on an object that is not there yet ends the script, so a
    // wait-for belongs before it.
    if (!done) {
      Fail(l, why);
      break;
    }
    advance();
    break;  // one action a frame, delivered in the next one
  }
  return state_;
}

}  // namespace kvt::app
