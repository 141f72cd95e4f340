#pragma once
// The empty component base of the player model, the ball and the match camera.
#include "data/KVTDataManager.h"
#include "engine/Component.h"

class KVTLiveObject : public engine::Component {
 protected:
  // A development build: the objects then draw their diagnostic lines and markers.
  static bool IsDevelopBuild() { return KVTDataManager::HasInstance() && KVTDataManager::inst()->Build_IsDevelopMode; }
};
