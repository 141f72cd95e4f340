#include "modes/KVTCtrlWebView.h"

#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"

void KVTCtrlWebView::OpenWebView(eWebViewType type, int param) {
  KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return;
  switch (type) {
    case eWebViewType::Community:
      m_szUrl = dm->GetString(u"url", u"communityPomel");
      m_szTitle = m_szUrl;
      break;
    case eWebViewType::Signup:
      if (param != 0 && param != 1) return;
      m_szUrl = dm->GetString(u"url", param == 0 ? u"signup1" : u"signup2");
      m_szTitle = dm->GetString(u"label", param == 0 ? u"signup2" : u"signup3");
      break;
    case eWebViewType::Event:
      return;
  }
  sceneObject()->SetActive(true);
}
