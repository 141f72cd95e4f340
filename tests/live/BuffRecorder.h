#pragma once
// A buff notice overlay in slot PopupBuffDisplay that writes down the calls it is given, and the
// club's running buffs set for a test.
#include <any>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "club/KVTClubManager.h"
#include "engine/World.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::test {

class BuffRecorder : public KVTCtrl {
 public:
  std::vector<std::string> calls;  // "event 3 0.0", "association 10001 2 0.3", "hide all"

  BuffRecorder() {
    SetHandler("SetPopupEventBuff", [this](const engine::CallArg& arg) {
      const auto [kind, delay] = std::any_cast<std::pair<int, float>>(std::get<std::any>(arg));
      calls.push_back("event " + std::to_string(kind) + " " + Seconds(delay));
    });
    SetHandler("SetPopupAssosiationBuff", [this](const engine::CallArg& arg) {
      const auto [index, level, delay] = std::any_cast<std::tuple<int, int, float>>(std::get<std::any>(arg));
      calls.push_back("association " + std::to_string(index) + " " + std::to_string(level) + " " + Seconds(delay));
    });
    SetHandler("OnSetDisableAll", [this](const engine::CallArg&) { calls.push_back("hide all"); });
  }

  // Put in the slot, on a hidden object (the overlay hides itself while it shows nothing).
  static BuffRecorder* Install(engine::World& world) {
    BuffRecorder* recorder = nullptr;
    world.Build([&] { recorder = world.CreateObject("BuffRecorder", nullptr, false)->AddComponent<BuffRecorder>(); });
    KVTCtrlManager::inst()->m_ctrlList[static_cast<size_t>(eCtrl::PopupBuffDisplay)] = recorder;
    return recorder;
  }

  // The club's running event buffs and association buildings (level 0: not running).
  static void SetClubBuffs(const std::vector<int>& events, int stadiumLevel, int trainingCentreLevel) {
    KVTClubManager* club = KVTClubManager::inst();
    CBuffEventInfoList list;
    for (int kind : events) {
      CBuffEventInfo buff;
      buff.SetInt(eKVTMSGBuffEventInfo::BuffEventID, kind);
      list.cBuffEventInfo.push_back(buff);
    }
    club->m_cBuffList = list;
    using C = eKVTMSGAssociationBuildingInfo;
    CAssociationBuildingInfo buildings;
    buildings.SetInt(C::FootballStadiumTime, stadiumLevel > 0 ? 3600 : 0);
    buildings.SetInt(C::FootballStadium, stadiumLevel);
    buildings.SetInt(C::TrainingCenterTime, trainingCentreLevel > 0 ? 3600 : 0);
    buildings.SetInt(C::TrainingCenter, trainingCentreLevel);
    club->cAssociationBuildingInfo = buildings;
  }

 private:
  static std::string Seconds(float s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(s));
    return text;
  }
};

}  // namespace kvt::test
