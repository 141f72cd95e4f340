#pragma once
// A list as the screens' scenes make it (kvt::shell::BuildList), in a fresh test world: the
// list control over a grid of 100-pixel rows inside a vertical scroll view that shows three
// rows, a vertical scroll bar beside the view, and the grid controller. Rows come from a template that names them "row"
// and gives them a hit area, a drag-to-scroll part and a radio option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridController.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTListBuilder.h"
#include "support/TestWorld.h"

namespace kvt::test {

// Records the change messages of a radio group ("OnSelect 3 (was 1)").
class SelectionRecorder : public engine::Component {
 public:
  KVTCheckbox* group = nullptr;
  std::vector<std::string> calls;
  SelectionRecorder() { Handle("OnSelect", &SelectionRecorder::OnSelect); }

 private:
  void OnSelect(int id) {
    calls.push_back("OnSelect " + std::to_string(id) + " (was " + std::to_string(group->iSelected()) + ")");
  }
};

class ListScene : public ::testing::Test {
 protected:
  static constexpr float kRow = 100;  // cell height; the view shows three cells

  ListScene() : tw(KVT_TEST_ASSETS, Subsystems::ShellOnly) {
    Kavetor::KVTGridController::m_listGrid.clear();
    tw.world().Build([&] {
      tw->CreateObject(Kavetor::KVTGridController::kTypeName)->AddComponent<Kavetor::KVTGridController>();
      list = kvt::shell::BuildList(nullptr, "List", {{400, 3 * kRow}, {400, kRow}});
    });
    grid = list->m_grid.Get();
    ex = list->m_gridEx.Get();
    group = list->m_checkbox.Get();
    engine::SceneObject* viewObj = grid->sceneObject()->parent();
    panel = viewObj->GetComponent<engine::ui::WidgetLayer>();
    view = viewObj->GetComponent<engine::ui::ScrollArea>();
    bar = list->sceneObject()->FindChild("Bar")->GetComponent<engine::ui::ScrollBar>();
    receiver = tw->CreateObject("Receiver")->AddComponent<SelectionRecorder>();
    receiver->group = group;
  }

  // The row template of this list: a 400 x 100 sprite with a hit area, dragging the view.
  KVTRowTemplate Row() {
    return [](engine::SceneObject* parent) {
      engine::SceneObject* row = parent->world().CreateObject("row", parent);
      auto* sprite = row->AddComponent<engine::ui::SheetImage>();
      sprite->width = 400;
      sprite->height = 100;
      row->AddComponent<engine::ui::HitBox>();
      row->AddComponent<engine::ui::DragToScroll>();
      auto* option = row->AddComponent<KVTCheckboxOption>();
      option->m_trmCheckmark = row->world().CreateObject("checkmark", row);
      return row;
    };
  }

  // The screens' fill: DeleteAllItem, BeginAdd, Adding per record (named by its id), EndAdd,
  // then the re-arrange. Options get the group and the row's index.
  void Fill(const std::vector<int>& ids, bool resetScroll = true) {
    list->DeleteAllItem();
    list->BeginAdd();
    for (size_t i = 0; i < ids.size(); ++i) {
      engine::SceneObject* row = list->Adding(Row());
      row->SetName(std::to_string(ids[i]));
      auto* option = row->GetComponent<KVTCheckboxOption>();
      option->m_listRoot = group;
      option->m_iID = static_cast<int>(i);
    }
    list->EndAdd();
    Kavetor::KVTGridController::ArrangeGrid(grid, resetScroll);
  }
  void FillCount(int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(i);
    Fill(ids);
  }
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const auto& c : grid->sceneObject()->children()) names.push_back(c->name());
    return names;
  }
  float ScrollY() const { return view->GetNormalizedPosition().y; }
  std::string RowPath(int id) const { return "List/View/Grid/" + std::to_string(id); }

  TestWorld tw;
  KVTCtrlList* list = nullptr;
  engine::ui::WidgetLayer* panel = nullptr;
  engine::ui::ScrollArea* view = nullptr;
  engine::ui::CellGrid* grid = nullptr;
  KVTGridExtention* ex = nullptr;
  KVTCheckbox* group = nullptr;
  engine::ui::ScrollBar* bar = nullptr;
  SelectionRecorder* receiver = nullptr;
};

}  // namespace kvt::test
