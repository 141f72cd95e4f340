/*
 * Finds objects by path and acts on them as a user would, giving a reason on failure. The three
 * actions begin with FindForUser, which resolves the path directly or through the wildcard walk.
 * Taps and drags then go through InputRouter, while typing writes to the text field itself.
 */
#include "engine/ui/UserActions.h"

#include <algorithm>

#include "engine/ui/InputRouter.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

namespace {

void Say(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

// A path with "*" parts: each stands for the first shown child there.
SceneObject* FindWithWildcards(std::string_view path) {
  const size_t star = path.find('*');
  if (star == 0 || path[star - 1] != '/') return nullptr;
  SceneObject* at = InputRouter::Resolve(path.substr(0, star - 1));
  size_t from = star;
  while (at && from < path.size()) {
    const size_t end = std::min(path.find('/', from), path.size());
    const std::string_view part = path.substr(from, end - from);
    SceneObject* next = nullptr;
    for (const auto& child : at->children())
      if ((part == "*" && child->IsShown()) || child->name() == part) {
        next = child.get();
        break;
      }
    at = next;
    from = end + 1;
  }
  return at;
}

}  // namespace

SceneObject* FindForUser(std::string_view path, std::string* why) {
  if (path.find('*') != std::string_view::npos) {
    if (SceneObject* o = FindWithWildcards(path)) return o;
    Say(why, "no object at " + std::string(path));
    return nullptr;
  }
  if (SceneObject* o = InputRouter::Resolve(path)) return o;
  // Read before the shorter paths are tried below, so the reason belongs to the full path.
  std::string text = InputRouter::LastRefusal();
  if (text.empty()) text = "no object at " + std::string(path);
  // The children where the path stops, to show what is there.
  for (size_t pos = path.rfind('/'); pos != std::string_view::npos && pos > 0; pos = path.rfind('/', pos - 1)) {
    // "A/B/C" is cut to "A/B", then to "A", until one resolves.
    SceneObject* found = InputRouter::Resolve(path.substr(0, pos));
    if (!found) continue;
    std::string names;
    for (const auto& child : found->children()) names += (names.empty() ? "" : ", ") + child->name();
    text += "; below it: " + (names.empty() ? std::string("nothing") : names);
    break;
  }
  Say(why, std::move(text));
  return nullptr;
}

bool TapObject(std::string_view path, std::string* why) {
  SceneObject* o = FindForUser(path, why);
  if (!o) return false;
  if (!InputRouter::Tap(o)) {
    Say(why, InputRouter::LastRefusal());
    return false;
  }
  return true;
}

bool DragObjectOnto(std::string_view from, std::string_view onto, std::string* why) {
  SceneObject* o = FindForUser(from, why);
  // The second lookup is skipped when the first fails, so its reason is kept.
  SceneObject* target = o ? FindForUser(onto, why) : nullptr;
  if (!o || !target) return false;
  const Vector3 a = o->Position();
  const Vector3 b = target->Position();
  // Half the distance is passed because the drag has two steps: from x 100 to x 300 it moves 100
  // twice.
  if (!InputRouter::Drag(o, {(b.x - a.x) / 2, (b.y - a.y) / 2}, 2)) {
    Say(why, InputRouter::LastRefusal());
    return false;
  }
  return true;
}

bool TypeInto(std::string_view path, std::u16string_view text, std::string* why) {
  SceneObject* o = FindForUser(path, why);
  if (!o) return false;
  // Typing bypasses InputRouter, so the test for a hidden object is made here.
  if (!o->IsShown()) {
    Say(why, o->Path() + " is hidden");
    return false;
  }
  TextField* field = o->GetComponent<TextField>();
  if (!field) {
    Say(why, o->Path() + " has no text field");
    return false;
  }
  field->SetValue(u"");
  field->Insert(text);
  return true;
}

}  // namespace engine::ui
