#pragma once
// The check every new club name passes before it is sent (club creation and renaming): the text
// rules for names, which show their own message, then the chat word filter, whose result goes
// into the input; a name the filter changed shows client message 1.
#include "engine/ui/TextField.h"

namespace kvt::club {

// True when the input's name may be sent.
bool CheckClubName(engine::ui::TextField& input);

}  // namespace kvt::club
