#pragma once
// The parts of the live root that the live-match manager and the game-state reader drive: the
// player models, the ball, the match cameras and the audio listeners.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "live/KVTLiveBall.h"
#include "live/KVTLiveCamera.h"
#include "live/KVTLiveEngineTypes.h"
#include "live/KVTLiveObject.h"
#include "live/KVTLivePlayer.h"

// An empty component marking the sound objects of the live root.
class KVTLiveSound : public engine::Component {};

// An audio listener: exactly one of the 3D scene's and the interface's is enabled.
class KVTLiveListener : public engine::Component {};

