// The waiting overlays' turning icons: the auto popup and the uncounted loading indicator
// turn on the same clock, clockwise in 45-degree steps, and start again after a full turn.
#include "ShellFixture.h"
#include "shell/KVTCtrlAuto.h"
#include "shell/KVTCtrlLoading.h"

namespace kvt::test {
namespace {

class TurningIcon : public ShellFixture {};

TEST_F(TurningIcon, TheAutoPopupAndTheLoadingIndicatorTurnTogetherAndWrapAfterAFullTurn) {
  tw.RunFrame();
  auto* autoPopup = cm()->GetCtrl<KVTCtrlAuto>(eCtrl::PopupAuto);
  auto* loading = cm()->GetCtrl<KVTCtrlLoading>(eCtrl::Loading);
  ASSERT_NE(autoPopup, nullptr);
  ASSERT_NE(loading, nullptr);
  autoPopup->SetAutoEnable(true);
  loading->LoadingOpenForce();
  std::vector<float> seen;
  for (int frame = 0; frame < 120; ++frame) {
    tw.RunFrame();
    EXPECT_EQ(autoPopup->m_fRotate, loading->m_fRotate) << frame;
    for (auto& icon : autoPopup->m_sprLoading)
      EXPECT_EQ(icon->transform().localAngles.z, -autoPopup->m_fRotate) << frame;
    EXPECT_EQ(loading->m_sprLoading->transform().localAngles.z, -loading->m_fRotate) << frame;
    if (seen.empty() || seen.back() != autoPopup->m_fRotate) seen.push_back(autoPopup->m_fRotate);
  }
  // Two seconds at about 0.1 s a step: more than one full turn of eight steps.
  ASSERT_GE(seen.size(), 10u);
  const std::vector<float> firstTurn(seen.begin(), seen.begin() + 10);
  EXPECT_EQ(firstTurn, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315, 0, 45}));
  loading->LoadingCloseForce();
  autoPopup->SetAutoEnable(false);
  tw.RunFrame();
  EXPECT_FALSE(Shown(eCtrl::Loading));
  EXPECT_FALSE(Shown(eCtrl::PopupAuto));
}

}  // namespace
}  // namespace kvt::test
