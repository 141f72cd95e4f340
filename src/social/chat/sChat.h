#pragma once
// sChat: one finished chat line waiting for the chat window, with its colour and the sender's
// badge number (0: none) that travels beside the text.
#include <string>

#include "engine/Math.h"

struct sChat {
  std::u16string szText;
  engine::Color32 cColor;
  int nBadge = 0;
};
