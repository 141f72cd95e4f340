#pragma once
// The opening of scene 0: fixes the resolution, shows the publisher's title, the logo at 0.2 s
// and its caption at 1.6 s (each with its sound, at the opening volume), plays the publisher's
// intro movie at 3.5 s or at the step after a tap (any input cancels the movie), then loads the
// game scene behind the progress bar.
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

class KVTOpening : public engine::Component {
 public:
  static constexpr const char* kIntroMovie = "Intro_Pomel.mp4";
  static constexpr int kGameScene = 1;
  static constexpr float kLogoAt = 0.2f;
  static constexpr float kCaptionAt = 1.6f;
  static constexpr float kMovieAt = 3.5f;
  static constexpr engine::Color kMovieBackground{0.98f, 0.88f, 0.0f, 1.0f};

  std::vector<engine::Ref<engine::SceneObject>> m_trmOpening;  // 0: logo group, 1: loading group
  engine::Ref<engine::ui::Slider> m_sldDataLoading;
  engine::Ref<engine::ui::SheetImage> m_sprPomelTitle;
  engine::Ref<engine::ui::SheetImage> m_sprIranTitle;
  engine::Ref<engine::ui::TextLabel> m_lblCopyright;
  float m_fVolume = 1.0f;
  engine::Ref<engine::Camera> m_camera;
  bool bSkip = false;

  KVTOpening();
  void OnCreate() override;
  void OnShow() override;

  void OnClickLogoSkip() { bSkip = true; }

  // The opening's sound volume from "Option.inl": the lower of the music and effect volumes
  // (fields 1 and 2, in percent) when the line has at least three fields; 1 otherwise, or when
  // either field is not a number.
  static float ReadOpeningVolume();

 private:
  engine::Routine IntroScene();
  engine::Routine LoadScene();
  // Shows the logo group's child `name`, its sound at the opening volume.
  void ShowLogoPart(const char* name);
};
