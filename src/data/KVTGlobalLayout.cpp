// KVTGlobal: the screen ratio and the fitting of label texts, against the UI toolkit's
// current text settings and font metrics.
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextLayout.h"

using engine::ui::ScrollArea;
using engine::ui::TextLayout;

// True when the visible children fit in the scroll area's clip region along its movement. With a
// clip width of 300 and cells of 80, three children fit (240) and four do not (320). Where there
// is nothing to compare, such as no scroll area on the grid's direct parent, the answer is also
// true.
bool KVTGlobal::IsGridAreaCompareListCount(engine::ui::CellGrid* uiGrid, int nVisibleChildCount) {
  if (!uiGrid) return true;
  engine::SceneObject* parent = uiGrid->sceneObject()->parent();
  ScrollArea* scroll = parent ? parent->GetComponent<ScrollArea>() : nullptr;
  if (!scroll || !scroll->panel()) return true;
  const engine::ui::Rect clip = scroll->panel()->finalClipRegion();
  const float count = static_cast<float>(nVisibleChildCount);
  switch (scroll->movement) {
    case ScrollArea::Movement::Horizontal: return !(clip.width() < count * uiGrid->cellWidth);
    case ScrollArea::Movement::Vertical: return !(clip.height() < count * uiGrid->cellHeight);
    case ScrollArea::Movement::Unrestricted: break;
  }
  return true;
}

void KVTGlobal::SetRatioResolution() {
  engine::World* world = engine::World::Current();
  if (!world) return;
  engine::Screen& screen = world->screen();
  const int w = screen.width;
  const int h = screen.height;
  if (w <= 0) return;
  // Kept from the first call only: later calls would read the height that SetResolution has
  // already changed.
  if (orignalHeight == 0) orignalHeight = h;
  // Keeps the aspect ratio at a width of 1280: 1920 by 1080 becomes 1280 by 720. The float
  // division matters, as integers would truncate the ratio.
  const int height = static_cast<int>(static_cast<float>(h) / static_cast<float>(w) * 1280.0f);
  screen.SetResolution(1280, height, true);
}

// Measures from the end of the text towards its start and returns how many leading units are left
// over, 0 when all fit. It reads the shared TextLayout values, so they must be current for the
// label in question. With glyphs 10 wide, a line of 25 and offset 0, "ABCDE" returns 3: only the
// last two fit.
int KVTGlobal::CalculateOffsetToFit(const std::u16string& text, int offset) {
  if (text.empty() || TextLayout::lineWidth < 1.0f) return 0;
  KVTDataManager* dm = KVTDataManager::inst();
  const std::string fontName = dm ? dm->GetLocalFont() : std::string();
  engine::ui::Font* font = fontName.empty() ? engine::ui::Font::Default() : engine::ui::Font::Get(fontName);
  const int size = TextLayout::finalSize;
  font->RequestGlyphs(text, size, TextLayout::fontStyle);
  float remaining = TextLayout::finalLineWidth;
  const float limit = static_cast<float>(offset);
  const int n = static_cast<int>(text.size());

  int i = n;
  if (remaining > limit) {
    // Callers pass reversed text, where markup reads "]...[": with offset 0, a "[" starts a
    // stretch that the next "]" further left ends, and the stretch is not measured.
    bool skipping = false;
    for (i = n - 1;; --i) {
      const char16_t ch = text[static_cast<size_t>(i)];
      if (offset == 0 && (skipping || ch == u'[')) {
        skipping = !(skipping && ch == u']');
      } else {
        engine::ui::GlyphInfo info;
        // A character without glyph information takes up no width.
        if (font->GetGlyphInfo(ch, info, size, TextLayout::fontStyle)) remaining -= info.advance;
      }
      if (remaining <= limit || i == 0) break;
    }
  }
  // When the last measured glyph overshot the limit, it counts as left over too; when it ended
  // exactly on the limit, it fits. If there was no room from the start, i is still n and the
  // result can be n + 1.
  return i + (remaining < limit ? 1 : 0);
}
