#pragma once
// What a user does on the screen, as the scene tests and a client's road script do it: a tap,
// a drag from one object onto another, typing into a text field. Each says why it could not be
// done ("" when it was): no object at the path, the object hidden, no collider or no text field.
// The gestures are queued for the next frame, as a user's are.
#include <string>
#include <string_view>

#include "engine/SceneObject.h"

namespace engine::ui {

// The object at a world path; a "*" part stands for the first shown child there ("List/*"). Null,
// and `why` set, when there is none (naming the longest part of the path that exists and the
// children found there).
SceneObject* FindForUser(std::string_view path, std::string* why);
// Taps the object at `path`.
bool TapObject(std::string_view path, std::string* why);
// Drags the object at `from` onto the place of the object at `onto` in two steps and releases
// it there.
bool DragObjectOnto(std::string_view from, std::string_view onto, std::string* why);
// Types `text` into the text field at `path` after clearing it, through its validation and
// character limit.
bool TypeInto(std::string_view path, std::u16string_view text, std::string* why);

}  // namespace engine::ui
