#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace engine::ui;

namespace kvt::test {
namespace {

TEST(UIPanelAlpha, AWidgetsFinalAlphaIsItsOwnTimesEveryEnclosingPanel) {
  TestWorld tw{""};
  GameObject* screen = tw->CreateObject("Screen");
  auto* outer = screen->AddComponent<UIPanel>();
  GameObject* layer = tw->CreateObject("Layer", screen);
  auto* inner = layer->AddComponent<UIPanel>();
  GameObject* item = tw->CreateObject("Item", tw->CreateObject("Group", layer));
  auto* sprite = item->AddComponent<UISprite>();
  auto* direct = screen->AddComponent<UILabel>();  // a widget on the panel's own object

  sprite->SetAlpha(0.5f);
  outer->alpha = 0.5f;
  inner->alpha = 0.8f;
  EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.4f);
  EXPECT_FLOAT_EQ(sprite->finalAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(direct->finalAlpha(), 0.5f);
  EXPECT_EQ(sprite->panel(), inner);

  outer->alpha = 0;  // a faded-out screen hides all its widgets
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_FALSE(direct->isVisible());
}

TEST(UILabelText, ColourMarkupIsSkippedWhenMeasuringAndKeptInTheRuns) {
  TestWorld tw{""};
  auto* label = tw->CreateObject("Level")->AddComponent<UILabel>();
  label->overflowMethod = Overflow::ResizeFreely;
  label->fontSize = 20;
  label->color = {1, 0, 0, 1};
  label->text = u"[030303]Lv.[-]7";

  EXPECT_EQ(label->strippedText(), u"Lv.7");
  EXPECT_FLOAT_EQ(label->printedSize().x, 4 * 10.0f);  // ASCII advance: half the size
  EXPECT_FLOAT_EQ(label->printedSize().y, 20);
  auto runs = label->coloredRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, u"Lv.");
  EXPECT_NEAR(runs[0].color.r, 3 / 255.0f, 1e-6f);
  EXPECT_EQ(runs[1].text, u"7");
  EXPECT_EQ(runs[1].color, label->color);

  label->supportEncoding = false;  // markup shown as text: measured
  EXPECT_FLOAT_EQ(label->printedSize().x, 15 * 10.0f);
}

TEST(UILabelText, WrapsAtSpacesToTheLineWidthAndPreparesTheSharedSettings) {
  TestWorld tw{""};
  auto* label = tw->CreateObject("Body")->AddComponent<UILabel>();
  label->overflowMethod = Overflow::ResizeHeight;
  label->fontSize = 20;  // 10 px per ASCII glyph, 20 px per Hangul syllable
  label->width = 100;
  label->text = u"[00FFFF]abc defg[-] hijklmnopqrs";
  EXPECT_EQ(label->processedText(), u"[00FFFF]abc defg[-]\nhijklmnopq\nrs");
  EXPECT_FLOAT_EQ(UIText::finalLineWidth, 100);
  EXPECT_EQ(UIText::finalSize, 20);

  label->text = u"\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00";
  EXPECT_EQ(label->processedText(), u"\uAC00\uAC00\uAC00\uAC00\uAC00\n\uAC00");

  label->overflowMethod = Overflow::ShrinkContent;  // one 20 px line: shrinks until it fits
  label->height = 20;
  label->text = u"abcdefghijkl";  // 120 px at 20
  EXPECT_EQ(label->finalFontSize(), 16);
}

}  // namespace
}  // namespace kvt::test
