#pragma once
// The server client against the local test server answering every catalogue kind in its real
// reply form, with recording screens and popups put into their slots.
#include <string>
#include <vector>

#include "server/ServerFixture.h"
#include "support/CatalogueRows.h"

namespace kvt::test {

class CatalogueFixture : public ServerFixture {
 protected:
  void SetUp() override {
    Login();
    server.AnswerCatalogue();
    trace.clear();
    sentBefore = server.Count();
  }

  // A component of type T on a fresh object in screen slot `slot`, made the current screen
  // when `show`.
  template <class T>
  T* InstallScreen(eKVTPanel slot, bool show = true) {
    engine::SceneObject* o = tw->CreateObject(std::string("Recorder") + std::string(PanelName(slot)), pm()->sceneObject(), false);
    T* panel = o->AddComponent<T>();
    pm()->m_pnlList[static_cast<size_t>(slot)] = panel;
    if (show) {
      if (pm()->GetCurPanel() == slot) {  // a switch to the screen already current does nothing
        pm()->SetCurPanel(eKVTPanel::Option);
        tw.RunFrames(2);
      }
      pm()->SetCurPanel(slot);
      tw.RunFrames(2);
    }
    return panel;
  }

  // A component of type T in control slot `slot`, shown or hidden.
  template <class T>
  T* InstallPopup(eCtrl slot, bool shown) {
    engine::SceneObject* o = tw->CreateObject(std::string("Recorder") + std::string(CtrlName(slot)), cm()->sceneObject(), shown);
    T* ctrl = o->AddComponent<T>();
    cm()->m_ctrlList[static_cast<size_t>(slot)] = ctrl;
    tw.RunFrame();
    return ctrl;
  }

  // Runs until every request sent so far, follow-ups included, has been answered and handled.
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    for (int i = 0; i < 20; ++i) {
      tw.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(RunUntilIdle());
  }

  // The kinds the server received since SetUp (or the last Mark), in order.
  std::vector<std::string> SentKinds() const {
    std::vector<std::string> out;
    const std::vector<ServerRequest> all = server.Received();
    for (size_t i = sentBefore; i < all.size(); ++i) out.push_back(all[i].kind);
    return out;
  }
  void Mark() { sentBefore = server.Count(); }

  // The toasts (the squad check's, which follows every small player list, left out).
  std::vector<std::string> ShownToasts() const { return Toasts(); }
  std::string ClientText(int number) const { return Utf8(KVTDataManager::inst()->GetClientMessage(number)); }
  std::string ClientText(std::u16string_view key) const { return Utf8(KVTDataManager::inst()->GetClientMessage(key)); }
  std::string ResultText(eKVTMessage kind, int result) const {
    return Utf8(KVTDataManager::inst()->GetServerErrorMessage(KVTMessageTable::Code(kind) + result));
  }

  size_t sentBefore = 0;
};

}  // namespace kvt::test
