#pragma once
// KVTPanelCreateClub: the club-creation screen (screen CreateClub), the first screen of a new
// account. Its pages run 0 -> 3 by Next: the club name (checked by the text rules, the word
// filter and the server's DuplicateClubName), the starter deck with its ace cards previewed on
// six anchors, then the tutorial question, whose answer creates the club.
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "server/KVTClubNameReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelCreateClub : public KVTPanel, public KVTClubNameReceiver {
 public:
  static constexpr int kCardAnchors = 6;
  static constexpr int kPageIndicator = 13;  // the tab group of the page marks
  static constexpr int kPageCount = 4;

  engine::Ref<engine::ui::TextField> m_inpClubName;
  std::array<engine::Ref<engine::SceneObject>, kCardAnchors> m_trmCardPos;
  int m_nStarterDeckSet = 0;  // 0: none chosen
  std::vector<engine::Ref<engine::SceneObject>> m_trmPage;
  engine::Ref<engine::ui::ImageSwapButton> m_btnNext;
  engine::Ref<engine::ui::ImageSwapButton> m_btnComfirmName;
  int m_curPage = 0;
  int m_oldPage = -1;

  KVTPanelCreateClub();

  void OnCreate() override;  // Next enabled, name check disabled, every page hidden but page 0
  void OnHide() override;    // the card previews go
  void OnUpdatePanel() override { UpdatePage(); }

  void UpdatePage();
  void OnClickNext();
  void OnChangeEditBox();
  void OnClickCheckDuplicate();
  // The answer of the name check: true when the name is free.
  void OnDuplicateClubNameSuccess(bool bIsSuccess) override;
  void OnClickSet(int idx);
  void OnClickCheckOK();  // with the tutorial
  void OnClickCheckNO();  // without it
  void OnClickCreateClub();

  // The screen's objects under `root`: the pages "trmPage0".."trmPage3"; on page 0 the input
  // "inpClubName" and the button "btnComfirmName"; on page 1 the anchors "trmCardPos0".."5"
  // and the deck buttons "btnSet1".."btnSet3"; on page 2 "btnPageNext"; on page 3 "btnCheckOK"
  // and "btnCheckNO"; the button "btnNext" and the page marks "trmIndicator/btnTab1".."btnTab3"
  // (group 13).
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  void SetButton(engine::Ref<engine::ui::ImageSwapButton>& button, bool enabled);
  void ShowStarterCards();
  void ClearStarterCards();
};
