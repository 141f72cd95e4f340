/*
 * Start widens the camera once, provided there is one and the screen has a width.
 */
#include "shell/KVTCameraRatio.h"

#include <algorithm>

#include "engine/World.h"

void KVTCameraRatio::Start() {
  mCamera = sceneObject()->GetComponent<engine::Camera>();
  engine::Camera* camera = mCamera.Get();
  if (!camera) return;
  const engine::Screen& screen = world().screen();
  if (screen.width <= 0) return;
  const float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  // At 1024x768 the ratio is 0.75, so the excess of 0.19 adds 9.5 to both values; ratios below the
  // base clamp to zero.
  const float excess = std::max(0.0f, ratio - kBaseRatio);
  camera->fieldOfView += excess * kGrowth;
  camera->orthographicSize += excess * kGrowth;
}
