/*
 * Edits the club emblem as four part numbers held in m_iCurPart, one per layer. SetPopup unpacks
 * the club's emblem parameter into them, sets the preview and fills one list per layer; a row
 * click or the random button then changes the numbers through ChoosePart. OnClickApply packs them
 * into one parameter and sends it, while OnClickExit closes without sending. Build must have set
 * the preview, the lists and the row factory before SetPopup can fill anything.
 */
#include "club/KVTCtrlPopupEmblem.h"

#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "club/KVTLooksAtlas.h"
#include "club/KVTLooksPopup.h"
#include "data/KVTColorManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTListBuilder.h"

namespace ui = engine::ui;

// The four part names are also put together as text in SetEmblemPartItem, from "OnClickEmblemPart"
// and the layer number plus one, so renaming a handler means changing both places.
KVTCtrlPopupEmblem::KVTCtrlPopupEmblem() {
  Handle("SetPopup", &KVTCtrlPopupEmblem::SetPopup);
  Handle("OnClickEmblemPart1", &KVTCtrlPopupEmblem::OnClickEmblemPart1);
  Handle("OnClickEmblemPart2", &KVTCtrlPopupEmblem::OnClickEmblemPart2);
  Handle("OnClickEmblemPart3", &KVTCtrlPopupEmblem::OnClickEmblemPart3);
  Handle("OnClickEmblemPart4", &KVTCtrlPopupEmblem::OnClickEmblemPart4);
  Handle("OnClickRandom", &KVTCtrlPopupEmblem::OnClickRandom);
  Handle("OnClickApply", &KVTCtrlPopupEmblem::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupEmblem::OnClickExit);
}

void KVTCtrlPopupEmblem::OnCreate() {
  if (engine::SceneObject* row = m_prefab.Get()) row->SetActive(false);
  m_iCurPart = {0, 0, 0, 0};
}

// The parts are decoded in a first pass because the second compares every row with m_iCurPart to
// mark the chosen one. Without a club manager the parameter is 0. Without an emblem manager or a
// row factory the preview is still set, but the lists are left untouched. Reopening therefore
// drops choices that were not applied.
void KVTCtrlPopupEmblem::SetPopup() {
  kvt::club::ShowPopup(sceneObject());
  const KVTClubManager* club = KVTClubManager::inst();
  const int param = club ? club->GetTeamEmblem() : 0;
  for (int layer = 0; layer < kLayers; ++layer) {
    const auto ePart = static_cast<eEmblemPart>(layer);
    m_iCurPart[static_cast<size_t>(layer)] = KVTEmblemManager::GetEmblemPart(ePart, param);
    if (KVTCtrlEmblem* preview = m_ctrlPreivew.Get()) preview->SetEmblemPreview(ePart, m_iCurPart[static_cast<size_t>(layer)]);
  }
  const KVTEmblemManager* manager = KVTEmblemManager::inst();
  if (!manager || !m_rowPrefab) return;
  for (int layer = 0; layer < kLayers; ++layer) {
    KVTCtrlList* list = m_ctrlView[static_cast<size_t>(layer)].Get();
    if (!list) continue;
    const std::vector<sDataEmblem> parts = manager->GetPartList(static_cast<eEmblemPart>(layer), true);
    const int chosen = m_iCurPart[static_cast<size_t>(layer)];
    // The callback holds references to the locals of this loop pass, so it may be used only while
    // FillLooksList is running and must not be stored.
    kvt::club::FillLooksList(list, m_rowPrefab, parts, [&](engine::SceneObject* row, const sDataEmblem& part) {
      SetEmblemPartItem(layer, row, part, static_cast<int>(parts.size()), part.iIndex == chosen);
    });
  }
}

// Each layer passes its own number and its own message, so that a click reaches the right part:
// layer 2 gives 12 and "OnClickEmblemPart3". The row carries data.iIndex, the part's number, not
// its position in the list.
void KVTCtrlPopupEmblem::SetEmblemPartItem(int layer, engine::SceneObject* row, const sDataEmblem& data, int /*count*/,
                                           bool isSelected) {
  kvt::club::BindLooksRow(row, m_ctrlView[static_cast<size_t>(layer)].Get(), sceneObject(), layer + 10,
                          engine::text::ToUtf8(engine::text::Format(u"OnClickEmblemPart{0}", layer + 1)), data.iIndex,
                          isSelected);
  if (engine::SceneObject* icon = row->FindChild("sprIcon")) {
    if (auto* sprite = icon->GetComponent<ui::SheetImage>()) {
      const KVTColorManager* colors = KVTColorManager::inst();
      sprite->atlas = kvt::club::EmblemAtlas();
      sprite->spriteName = engine::text::ToUtf8(data.szSpriteName);
      // The tint comes from the part's own iParam; without a colour manager the sprite stays
      // white.
      sprite->color = colors ? colors->GetEmblemColor(data.iParam) : engine::Color::White();
    }
    // Only the symbol layer is enlarged. The scale is written for the other layers too, so it does
    // not depend on what the row had before.
    const float scale = layer == static_cast<int>(eEmblemPart::Symbol) ? 1.6f : 1.0f;
    icon->transform().localScale = {scale, scale, scale};
  }
  // The emblem manager is used without a null check here because SetPopup, the one caller, returns
  // before filling lists when there is none.
  if (engine::SceneObject* title = row->FindChild("lblTitle"))
    if (auto* label = title->GetComponent<ui::TextLabel>()) label->text = KVTEmblemManager::inst()->GetEmblemTitle(data);
}

// Keeps the stored number and the preview in step; every change after opening goes through here.
// The layer must be 0 to 3, as it indexes the array directly. The list's own mark is not touched.
void KVTCtrlPopupEmblem::ChoosePart(int layer, int index) {
  m_iCurPart[static_cast<size_t>(layer)] = index;
  if (KVTCtrlEmblem* preview = m_ctrlPreivew.Get()) preview->SetEmblemPreview(static_cast<eEmblemPart>(layer), index);
}

// Handler names count from 1 and layers from 0, hence the shift by one in these four.
void KVTCtrlPopupEmblem::OnClickEmblemPart1(int index) { ChoosePart(0, index); }
void KVTCtrlPopupEmblem::OnClickEmblemPart2(int index) { ChoosePart(1, index); }
void KVTCtrlPopupEmblem::OnClickEmblemPart3(int index) { ChoosePart(2, index); }
void KVTCtrlPopupEmblem::OnClickEmblemPart4(int index) { ChoosePart(3, index); }

// Draws one part for each layer separately. A list with fewer than two rows keeps its current
// part.
void KVTCtrlPopupEmblem::OnClickRandom() {
  for (int layer = 0; layer < kLayers; ++layer) {
    const KVTCtrlList* list = m_ctrlView[static_cast<size_t>(layer)].Get();
    const std::vector<engine::SceneObject*> rows = kvt::club::LiveRows(list);
    if (rows.size() < 2) continue;  // the first row is never drawn
    // The draw relies on Range leaving out its upper bound: with 5 rows it may give 1 to 4, and 5
    // would run past the end. The position is then turned into the row's part number, which is
    // what ChoosePart and SwitchRowOn take.
    const int part = kvt::club::RowNumber(rows[static_cast<size_t>(engine::Random::Range(1, static_cast<int>(rows.size())))]);
    ChoosePart(layer, part);
    // ChoosePart changes only the number and the preview, so the list has to be told separately
    // which row is now on.
    kvt::club::SwitchRowOn(list, part);
  }
}

// The arguments follow the layer order: background, symbol, front, back. The editor closes at
// once, without waiting for the reply, and also when there is no server object to send to.
void KVTCtrlPopupEmblem::OnClickApply() {
  const int param = KVTEmblemManager::MakeEmblemParam(m_iCurPart[0], m_iCurPart[1], m_iCurPart[2], m_iCurPart[3]);
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerChangeEmblem(param);
  OnClickExit();
}

void KVTCtrlPopupEmblem::OnClickExit() { kvt::club::ClosePopup(sceneObject()); }

namespace {

// Builds both the hidden template and the live rows. The child names "sprIcon" and "lblTitle" must
// stay, since SetEmblemPartItem looks them up and silently skips a missing one.
engine::SceneObject* MakeRow(engine::SceneObject* parent, bool active) {
  engine::World& world = parent->world();
  engine::SceneObject* row = world.CreateObject("objRow", parent, active);
  // Same size as the list cell set in Build; change the two together.
  row->AddComponent<ui::HitBox>()->size = {120, 140, 0};
  kvt::club::AddLooksRowParts(row);
  auto* icon = world.CreateObject("sprIcon", row)->AddComponent<ui::SheetImage>();
  icon->transform().localPosition = {0, 15, 0};
  icon->atlas = kvt::club::EmblemAtlas();
  icon->width = icon->height = 64;
  auto* title = world.CreateObject("lblTitle", row)->AddComponent<ui::TextLabel>();
  title->transform().localPosition = {0, -50, 0};
  title->width = 110;
  title->height = 30;
  return row;
}

}  // namespace

KVTCtrl* KVTCtrlPopupEmblem::Build(engine::SceneObject* root) {
  if (auto* panel = root->GetComponent<ui::WidgetLayer>()) panel->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupEmblem>();
  popup->m_prefab = MakeRow(root, false);
  // The lists are filled from this factory, not by way of m_prefab. It captures nothing and builds
  // under whatever parent it is given, so it stays valid after Build returns.
  popup->m_rowPrefab = [](engine::SceneObject* parent) { return MakeRow(parent, true); };
  KVTCtrlEmblem* preview = KVTCtrlEmblem::Build(root, "ctrlPreview", 160);
  preview->transform().localPosition = {-450, 100, 0};
  popup->m_ctrlPreivew = preview;
  for (int layer = 0; layer < kLayers; ++layer) {
    kvt::shell::ListLayout layout;
    layout.viewSize = {720, 140};
    layout.cellSize = {120, 140};
    layout.movement = ui::ScrollArea::Movement::Horizontal;
    KVTCtrlList* list = kvt::shell::BuildList(root, "lstParts" + std::to_string(layer + 1), layout);
    // Lists are stacked 150 apart for a height of 140, at y = 240, 90, -60 and -210. The 720 wide
    // view shows six cells of 120 at a time.
    list->transform().localPosition = {150, 240.0f - 150.0f * static_cast<float>(layer), 0};
    popup->m_ctrlView[static_cast<size_t>(layer)] = list;
  }
  kvt::club::AddPopupButton(root, "btnRandom", "OnClickRandom", {-450, -150, 0});
  kvt::club::AddPopupButton(root, "btnApply", "OnClickApply", {-450, -230, 0});
  kvt::club::AddPopupButton(root, "btnExit", "OnClickExit", {560, 300, 0});
  return popup;
}
