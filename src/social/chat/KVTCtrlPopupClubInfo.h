#pragma once
// KVTCtrlPopupClubInfo (slot PupupClubInfo): another club's public profile with the actions the
// user can take on it (friend add, block, whisper, memo, report, association invitation, friend
// delete), the badge earned by its last-season ranks and, in chat context, the chat block list.
// One object for the whole run: the reported clubs, the context and the last rank record survive
// closing and reopening.
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlEmblem;
class DownloadTextureEmblem;

class KVTCtrlPopupClubInfo : public KVTCtrl, public KVTCtrlPopupClubInfoReceiver {
 public:
  static constexpr int kReportPoint = 10;         // manner points a report needs
  static constexpr float kReportWait = 10 * 60;  // seconds between reports

  std::u16string m_szTargetName;
  std::u16string m_szTargetID;
  bool m_isMine = false;
  bool m_isWhisper = false;
  int m_iType = 0;  // 0 chat, 1 friends screen, 2 association screen
  CLastSeasonRankInfo badgeInfoSave;
  float m_fReportTimer = 0;
  float m_fSubTime = 0;  // the report wait counts from here; restarted by each sent report
  std::vector<int> m_listReported;

  engine::Ref<engine::ui::TextLabel> m_lblTargetName, m_lblTargetLevel, m_lblTargetNation, m_lblTargetAssosiation,
      m_lblTargetTQLeague1, m_lblTargetTQLeague2, m_lblTargetWorldRaking, m_lblToursWon;
  engine::Ref<KVTCtrlEmblem> m_ctrlEmblem;
  engine::Ref<DownloadTextureEmblem> m_sprPicture;
  engine::Ref<engine::ui::ImageSwapButton> m_btnInvite, m_btnCutOff, m_btnWhisper, m_btnNoManner, m_btnFriendDel,
      m_btnSendMemo, m_btnAssosiationInvitate;
  std::vector<engine::Ref<KVTCtrlList>> m_ctrlViewButtons;
  engine::Ref<engine::SceneObject> m_ctrlCutoffRoot;
  engine::Ref<KVTCtrlList> m_ctrlCutoffView;
  KVTRowTemplate m_ctrlCitoffPref;  // a row with the label "lblTitle" and the button "btnRelease"
  engine::Ref<engine::SceneObject> m_trmBadge, m_trmBadgeInfo;
  engine::Ref<engine::ui::SheetImage> m_sprBadge;
  engine::Ref<engine::ui::TextLabel> m_lblBadgeInfo;

  KVTCtrlPopupClubInfo();
  void OnCreate() override;
  void Tick() override;

  void SetClubInfo(const CChatClubInfo& info, int32_t whisper) override;
  void SetType();
  void SetBadgeInfo(const CLastSeasonRankInfo& info) override;
  void OnClickBadgeInfo();
  void OnUpdateCutoffList();
  void OnClickCutoffRelease(int key);
  void OnClickInvite();
  void OnClickCutout();
  void OnClickWhisper();
  void OnClickFriendWhisper();
  void OnClickSendMail();
  void OnClickAssosiationInvitate();
  void OnClickFriendDel();
  void OnClickNoManner();
  void NomanerReportOK();
  void OnPopupOK(int handle);
  void OnClickExit();
  void OnClickClubInfo();

  // The popup's objects under `root` (the slot's object): the labels, the emblem "Emblem", the
  // association picture "Picture", the button rows "Buttons1" and "Buttons2", the block list
  // "Cutoff" with its list "Cutoff/List", the badge "Badge" and its explanation "BadgeInfo".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  float Now() const;
  void Close();
};
