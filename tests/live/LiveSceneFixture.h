#pragma once
// The live scene built over the scripted engine's table and shown, as the start of a live match
// shows it; the class settings are put back after each test.
#include <gtest/gtest.h>

#include "data/KVTDataManager.h"
#include "live/FakeEngine.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace kvt::test {

class LiveSceneFixture : public ::testing::Test {
 protected:
  void BuildScene() {
    KVTDataManager::ResetClassSettings();
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
    FakeEngine::Reset();
    table = FakeEngine::Table();
    KVTLiveMarshalling::UseTable(&table);
    KVTTutorialManager::inst();
    KVTDataManager::inst();
    kvt::live::BuildLive(tw.world());
    live = KVTLiveManager::inst();
    root = live->m_LiveRoot.Get();
    ASSERT_NE(root, nullptr);
    root->sceneObject()->SetActive(true);
  }
  void TearDown() override {
    KVTLiveMarshalling::UseTable(nullptr);
    KVTLiveManager::ResetClassSettings();
    KVTLiveState::ResetClassSettings();
  }

  TestWorld tw;
  KVTEngineTable table;
  KVTLiveManager* live = nullptr;
  KVTLiveState* root = nullptr;
};

}  // namespace kvt::test
