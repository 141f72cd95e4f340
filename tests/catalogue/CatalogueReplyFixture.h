#pragma once
// The catalogue's reply tests: a logged-in client whose server answers every catalogue kind in
// its real form, with recording screens and popups put into their slots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/ServerFixture.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/receivers/KVTLiveManagerReceiver.h"

namespace kvt::test {

class CatalogueReplyFixture : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::catalogue::RegisterRoutes();
    Login();
    server.AnswerCatalogue();
    KVTWebServer::m_nMatchResultID = -1;
    KVTLiveManagerReceiver::cMatchResultList.reset();
    trace.clear();
  }
  void TearDown() override {
    KVTWebServer::m_nMatchResultID = -1;
    KVTLiveManagerReceiver::cMatchResultList.reset();
  }

  // A screen of type T in `slot`; made the current screen when `show`.
  template <class T>
  T* InstallPanel(eKVTPanel slot, bool show = true) {
    engine::SceneObject* o = tw->CreateObject("Recorder" + std::string(PanelName(slot)), pm()->sceneObject(), false);
    // Off the slot first, so that the switch shows the new screen.
    if (pm()->GetCurPanel() == slot) {
      pm()->SetCurPanel(slot == eKVTPanel::Option ? eKVTPanel::Mission : eKVTPanel::Option);
      tw.RunFrames(2);
    }
    auto* panel = o->AddComponent<T>();
    pm()->m_pnlList[static_cast<size_t>(slot)] = panel;
    if (show) pm()->SetCurPanel(slot);
    tw.RunFrames(2);
    return panel;
  }
  // A control of type T in `slot`, shown or hidden.
  template <class T>
  T* InstallCtrl(eCtrl slot, bool shown = true) {
    engine::SceneObject* o = tw->CreateObject("Recorder" + std::string(CtrlName(slot)), cm()->sceneObject(), false);
    auto* ctrl = o->AddComponent<T>();
    cm()->m_ctrlList[static_cast<size_t>(slot)] = ctrl;
    o->SetActive(shown);
    tw.RunFrame();
    return ctrl;
  }
  // A component of type T below the object of `panel`.
  template <class T>
  T* InstallBelow(KVTPanel* panel, const std::string& name) {
    engine::SceneObject* o = tw->CreateObject(name, panel->sceneObject(), false);
    return o->AddComponent<T>();
  }

  // Sends through `send` and runs until the server has received `kind` once more and every
  // request sent since, follow-ups included, has been answered and handled.
  void Send(const std::string& kind, const std::function<void()>& send) {
    const size_t before = server.Count(kind);
    mark_ = server.Count();
    send();
    ASSERT_TRUE(RunUntilReceived(kind, before + 1)) << kind;
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrame();
    ASSERT_TRUE(RunUntilIdle());
  }
  // The kinds the server received since the last Send began, in order.
  std::vector<std::string> SentSinceSend() const {
    std::vector<std::string> out;
    const std::vector<ServerRequest> all = server.Received();
    for (size_t i = mark_; i < all.size(); ++i) out.push_back(all[i].kind);
    return out;
  }
  // Answers `kind` with this result, "Param" and members from now on.
  void AnswerWith(const std::string& kind, int result, int param, const std::string& members = "") {
    server.AnswerJson(kind, TestGameServer::Envelope(KVTMessageTable::Code(KindFromName(kind)), result, param, members));
  }
  std::string ClientMessage(const std::u16string& key) const { return Utf8(KVTDataManager::inst()->GetClientMessage(key)); }
  std::string ServerResultText(eKVTMessage kind, int result) const {
    return Utf8(KVTDataManager::inst()->GetServerErrorMessage(KVTMessageTable::Code(kind) + result));
  }

  static eKVTMessage KindFromName(const std::string& name) {
    for (const KVTMessageTable::Row& row : KVTMessageTable::kRows)
      if (row.name == name) return row.kind;
    ADD_FAILURE() << "no kind " << name;
    return eKVTMessage::Test;
  }

 private:
  size_t mark_ = 0;
};

}  // namespace kvt::test
