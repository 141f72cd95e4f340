#pragma once
// Widens the camera on its object on screens taller than 16:9: the field of view and the
// orthographic size both grow by 50 times the ratio (height / width) beyond 0.56.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class KVTCameraRatio : public engine::Component {
 public:
  static constexpr float kBaseRatio = 0.56f;
  static constexpr float kGrowth = 50.0f;

  engine::Ref<engine::Camera> mCamera;  // the camera on the same object

  void Start() override;
};
