/*
 * Opening the popup splits the club's uniform parameter into one chosen set per kind, held in
 * m_iCurSet, shows those sets in the previews and fills the lists. Row clicks and the random draw
 * then update m_iCurSet together with the previews. Only Apply packs the three sets and sends
 * them, so leaving by Exit drops the choice: the next SetPopup reads the club again. Build has to
 * run before SetPopup, as it supplies the row maker, the previews and the lists.
 */
#include "club/KVTCtrlPopupUniform.h"

#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "club/KVTLooksPopup.h"
#include "club/KVTUniformManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTListBuilder.h"

namespace ui = engine::ui;

namespace {

// These index the per-kind arrays, and handler N serves kind N - 1, so the three values have to
// stay 0, 1 and 2 in this order.
constexpr int kHome = static_cast<int>(eUniformSets::Home);
constexpr int kAway = static_cast<int>(eUniformSets::Away);
constexpr int kGK = static_cast<int>(eUniformSets::GK);

}  // namespace

KVTCtrlPopupUniform::KVTCtrlPopupUniform() {
  // Rows and buttons reach these methods by text. Renaming one means changing the name here and
  // also in SetUniformItem or Build, where it is sent.
  Handle("SetPopup", &KVTCtrlPopupUniform::SetPopup);
  Handle("OnClickUniformSets1", &KVTCtrlPopupUniform::OnClickUniformSets1);
  Handle("OnClickUniformSets2", &KVTCtrlPopupUniform::OnClickUniformSets2);
  Handle("OnClickUniformSets3", &KVTCtrlPopupUniform::OnClickUniformSets3);
  Handle("OnClickRandom", &KVTCtrlPopupUniform::OnClickRandom);
  Handle("OnClickApply", &KVTCtrlPopupUniform::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupUniform::OnClickExit);
}

void KVTCtrlPopupUniform::OnCreate() {
  if (engine::SceneObject* row = m_prefab.Get()) row->SetActive(false);
  m_iCurSet = {0, 0, 0};
}

void KVTCtrlPopupUniform::SetPopup() {
  kvt::club::ShowPopup(sceneObject());
  const KVTClubManager* club = KVTClubManager::inst();
  // Without a club manager the parameter is 0, and the sets come from whatever GetUniformSet reads
  // out of that.
  const int param = club ? club->GetTeamUniform() : 0;
  for (int kind = 0; kind < kKinds; ++kind) {
    m_iCurSet[static_cast<size_t>(kind)] = KVTUniformManager::GetUniformSet(static_cast<eUniformSets>(kind), param);
    if (KVTCtrlUniform* preview = m_ctrlPreivew[static_cast<size_t>(kind)].Get())
      preview->SetUniform(m_iCurSet[static_cast<size_t>(kind)]);
  }
  KVTUniformManager* manager = KVTUniformManager::inst();
  // The previews are already set at this point; without a manager or a row maker just the lists
  // stay unfilled.
  if (!manager || !m_rowPrefab) return;
  for (int kind = 0; kind < kKinds; ++kind) {
    KVTCtrlList* list = m_ctrlView[static_cast<size_t>(kind)].Get();
    if (!list) continue;
    const std::vector<sDataUniformSet> sets = manager->GetSetsList(static_cast<eUniformSets>(kind), true);
    const int chosen = m_iCurSet[static_cast<size_t>(kind)];
    // The callback holds references to this pass's locals (kind, sets, chosen), so it must not be
    // kept and called after the pass ends.
    kvt::club::FillLooksList(list, m_rowPrefab, sets, [&](engine::SceneObject* row, const sDataUniformSet& set) {
      SetUniformItem(kind, row, set, static_cast<int>(sets.size()), set.iIndex == chosen);
    });
  }
}

void KVTCtrlPopupUniform::SetUniformItem(int kind, engine::SceneObject* row, const sDataUniformSet& set, int /*count*/,
                                         bool isSelected) {
  // The message name is derived from the kind: kind 1 (away) gives "OnClickUniformSets2", which
  // receives set.iIndex as its argument.
  kvt::club::BindLooksRow(row, m_ctrlView[static_cast<size_t>(kind)].Get(), sceneObject(), kind + 10,
                          engine::text::ToUtf8(engine::text::Format(u"OnClickUniformSets{0}", kind + 1)), set.iIndex,
                          isSelected);
  if (engine::SceneObject* preview = row->FindChild("ctrlUniform"))
    if (auto* ctrl = preview->GetComponent<KVTCtrlUniform>()) ctrl->SetUniform(set.iIndex);
  // No null check is needed here, because SetPopup returns before filling any list when there is
  // no manager.
  const KVTUniformManager* manager = KVTUniformManager::inst();
  if (engine::SceneObject* title = row->FindChild("lblTitle"))
    if (auto* label = title->GetComponent<ui::TextLabel>()) label->text = manager->GetUniformTitle(set);
  if (engine::SceneObject* subTitle = row->FindChild("lblSubTitle"))
    if (auto* label = subTitle->GetComponent<ui::TextLabel>()) label->text = manager->GetUniformSubTitle(set);
}

// Leaves the list alone. A caller that changes a set without a click on its row has to call
// SwitchRowOn as well.
void KVTCtrlPopupUniform::ChooseSet(int kind, int index) {
  m_iCurSet[static_cast<size_t>(kind)] = index;
  if (KVTCtrlUniform* preview = m_ctrlPreivew[static_cast<size_t>(kind)].Get()) preview->SetUniform(index);
}

// Swaps the sides on a clash. With home 3 and away 5, choosing 5 for home stores 5 there, then
// finds it on the away side, which takes the old 3 and has its row 3 switched on. The old set must
// be read before ChooseSet overwrites it.
void KVTCtrlPopupUniform::ChooseSide(int kind, int index) {
  const int other = kind == kHome ? kAway : kHome;
  const int old = m_iCurSet[static_cast<size_t>(kind)];
  ChooseSet(kind, index);
  // A club record with the same set on both sides keeps it on the other side.
  if (index != m_iCurSet[static_cast<size_t>(other)] || old == index) return;
  ChooseSet(other, old);
  kvt::club::SwitchRowOn(m_ctrlView[static_cast<size_t>(other)].Get(), old);
}

void KVTCtrlPopupUniform::OnClickUniformSets1(int index) { ChooseSide(kHome, index); }
void KVTCtrlPopupUniform::OnClickUniformSets2(int index) { ChooseSide(kAway, index); }
void KVTCtrlPopupUniform::OnClickUniformSets3(int index) { ChooseSet(kGK, index); }

void KVTCtrlPopupUniform::OnClickRandom() {
  // The order matters: home is drawn first, so the away pass filters against the new home set and
  // not the previous one.
  for (int kind = 0; kind < kKinds; ++kind) {
    const KVTCtrlList* list = m_ctrlView[static_cast<size_t>(kind)].Get();
    std::vector<engine::SceneObject*> rows = kvt::club::LiveRows(list);
    // The away side draws among the rows other than the home set, so the draw always ends.
    if (kind == kAway)
      std::erase_if(rows, [&](engine::SceneObject* row) { return kvt::club::RowNumber(row) == m_iCurSet[kHome]; });
    // A kind with no row to draw from keeps its current set.
    if (rows.empty()) continue;
    const int set = kvt::club::RowNumber(rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))]);
    ChooseSet(kind, set);
    kvt::club::SwitchRowOn(list, set);
  }
}

void KVTCtrlPopupUniform::OnClickApply() {
  const int param = KVTUniformManager::MakeUniformParam(m_iCurSet[kHome], m_iCurSet[kAway], m_iCurSet[kGK]);
  // Without a web server nothing is sent, but the popup still closes.
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerChangeUniform(param);
  OnClickExit();
}

void KVTCtrlPopupUniform::OnClickExit() { kvt::club::ClosePopup(sceneObject()); }

namespace {

// SetUniformItem finds the preview and labels by these child names and skips a missing one
// silently, so a renamed child would just stay blank.
engine::SceneObject* MakeRow(engine::SceneObject* parent, bool active) {
  engine::World& world = parent->world();
  engine::SceneObject* row = world.CreateObject("objRow", parent, active);
  row->AddComponent<ui::HitBox>()->size = {300, 110, 0};
  kvt::club::AddLooksRowParts(row);
  KVTCtrlUniform::Build(row, "ctrlUniform")->transform().localPosition = {-100, 0, 0};
  auto* title = world.CreateObject("lblTitle", row)->AddComponent<ui::TextLabel>();
  title->transform().localPosition = {50, 20, 0};
  title->width = 180;
  title->height = 30;
  auto* subTitle = world.CreateObject("lblSubTitle", row)->AddComponent<ui::TextLabel>();
  subTitle->transform().localPosition = {50, -20, 0};
  subTitle->width = 180;
  subTitle->height = 30;
  return row;
}

}  // namespace

KVTCtrl* KVTCtrlPopupUniform::Build(engine::SceneObject* root) {
  if (auto* panel = root->GetComponent<ui::WidgetLayer>()) panel->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupUniform>();
  popup->m_prefab = MakeRow(root, false);
  // The lambda captures nothing, so it can outlive Build; it makes active rows, unlike the
  // inactive template above.
  popup->m_rowPrefab = [](engine::SceneObject* parent) { return MakeRow(parent, true); };
  for (int kind = 0; kind < kKinds; ++kind) {
    // Kinds 0, 1 and 2 get their columns at x = -400, 0 and 400.
    const float x = -400.0f + 400.0f * static_cast<float>(kind);
    KVTCtrlUniform* preview = KVTCtrlUniform::Build(root, "ctrlPreview" + std::to_string(kind + 1));
    preview->transform().localPosition = {x, 220, 0};
    popup->m_ctrlPreivew[static_cast<size_t>(kind)] = preview;
    kvt::shell::ListLayout layout;
    // A height of 330 over cells of 110 shows three rows at once.
    layout.viewSize = {300, 330};
    layout.cellSize = {300, 110};
    KVTCtrlList* list = kvt::shell::BuildList(root, "lstSets" + std::to_string(kind + 1), layout);
    list->transform().localPosition = {x, -20, 0};
    popup->m_ctrlView[static_cast<size_t>(kind)] = list;
  }
  kvt::club::AddPopupButton(root, "btnRandom", "OnClickRandom", {-200, -280, 0});
  kvt::club::AddPopupButton(root, "btnApply", "OnClickApply", {200, -280, 0});
  kvt::club::AddPopupButton(root, "btnExit", "OnClickExit", {560, 300, 0});
  return popup;
}
