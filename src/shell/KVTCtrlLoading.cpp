#include "shell/KVTCtrlLoading.h"

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"

namespace {
constexpr float kSecondTextAfter = 10.0f;  // seconds until the label shows the second text
}

bool KVTCtrlLoading::CheckMessage(eKVTMessage kind) {
  switch (kind) {
    case eKVTMessage::MyClubState:
    case eKVTMessage::MyClubAlarm:
    case eKVTMessage::UpdateMyClubAlarm:
    case eKVTMessage::SendChat:
    case eKVTMessage::ChatList:
    case eKVTMessage::MissionTutorialClear:
    case eKVTMessage::ArcadeMissionClear:
      return false;
    default:
      return true;
  }
}

bool KVTCtrlLoading::CheckRequestMessage(eKVTMessage kind) { return !KVTMessageTable::IsOnce(kind); }

bool KVTCtrlLoading::IsWatching(eKVTMessage kind) const { return CheckMessage(kind) && m_updateLoading.IsRunning(); }

void KVTCtrlLoading::RotateIcon() {
  m_fRotate += static_cast<float>(m_iDegree);
  if (m_fRotate >= 360.0f) m_fRotate = 0;
  if (engine::ui::UISprite* icon = m_sprLoading.Get()) icon->transform().localEulerAngles = {0, 0, -m_fRotate};
}

void KVTCtrlLoading::SetContent(int number) {
  engine::ui::UILabel* label = m_lblContent.Get();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!label || !dm) return;
  const std::u16string text = dm->GetString(u"loading", number);
  label->text = number == 1 ? engine::text::Format(text, u"") : text;
}

// ---------------------------------------------------------------- counted mode

void KVTCtrlLoading::LoadingOpen(eKVTMessage kind, const std::u16string& url, const KVTForm& form) {
  if (!CheckMessage(kind)) return;
  ++loadingCnt;
  if (gameObject()->IsShown()) return;  // the running routine keeps the request it holds
  gameObject()->SetActive(true);
  m_held = tWebServerMessage{kind, url, form};
  m_updateLoading = StartRoutine(UpdateLoading(), "UpdateLoading");
}

void KVTCtrlLoading::LoadingClose(eKVTMessage kind) {
  if (!CheckMessage(kind)) return;
  loadingCnt = loadingCnt - 1 > 0 ? loadingCnt - 1 : 0;
  if (loadingCnt == 0) gameObject()->SetActive(false);  // ends the waiting routine
}

void KVTCtrlLoading::LoadingCloseAll() {
  loadingCnt = 0;
  gameObject()->SetActive(false);
}

engine::Routine KVTCtrlLoading::UpdateLoading() {
  m_fTimeout = 0;
  float rotation = 0;
  while (loadingCnt > 0) {
    const float dt = world().time().deltaTime;
    rotation += dt;
    if (rotation >= m_fSpeed) {
      RotateIcon();
      rotation = 0;
    }
    m_fTimeout += dt;
    SetContent(m_fTimeout < kSecondTextAfter ? 1 : 2);
    if (m_fTimeout > KVTGlobal::fNetworkWait) {
      m_fTimeout = 0;
      // The request in flight is sent again: the held one unless it has been answered while
      // a later one waited (re-sending an answered request would repeat it).
      KVTWebServer* server = KVTWebServer::inst();
      const auto& inFlight = server->GetRequestInFlight();
      if (inFlight && CheckMessage(inFlight->iMessage) && CheckRequestMessage(inFlight->iMessage) &&
          KVTWebServer::HasPosted()) {
        const tWebServerMessage again = *inFlight;
        server->RequestAgain(again);  // may hide this control, which ends this routine
      }
    }
    co_await engine::WaitFrame{};
  }
}

// ---------------------------------------------------------------- uncounted mode

void KVTCtrlLoading::LoadingOpenForce() {
  if (gameObject()->IsShown()) return;
  SetContent(1);
  gameObject()->SetActive(true);
  m_bEnableData = true;
  StartRoutine(LoadingUpdateForce(), "LoadingUpdateForce");
}

void KVTCtrlLoading::LoadingCloseForce() { m_bEnableData = false; }

engine::Routine KVTCtrlLoading::LoadingUpdateForce() {
  float clock = 0;
  for (;;) {
    if (!m_bEnableData) {
      gameObject()->SetActive(false);
      co_return;
    }
    if (clock >= m_fSpeed) {
      RotateIcon();
      clock = 0;
    } else {
      clock += world().time().deltaTime;
    }
    co_await engine::WaitFrame{};
  }
}
