#pragma once
// The empty component base of the player model, the ball and the match camera.
#include "engine/Component.h"

class KVTLiveObject : public engine::Component {};
