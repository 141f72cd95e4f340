/*
 * Checks what widgets derive from their settings: the alpha that results from nested panels, and
 * the size, line breaks and font size of a text label. The expected pixel values rest on simple
 * advances, half the font size for an ASCII glyph and the full size for a Hangul syllable, so they
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/WidgetLayer.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace engine::ui;

namespace kvt::test {
namespace {

TEST(WidgetLayerAlpha, AWidgetsFinalAlphaIsItsOwnTimesEveryEnclosingPanel) {
  TestWorld tw{""};
  SceneObject* screen = tw->CreateObject("Screen");
  auto* outer = screen->AddComponent<WidgetLayer>();
  SceneObject* layer = tw->CreateObject("Layer", screen);
  auto* inner = layer->AddComponent<WidgetLayer>();
  // Group has no panel of its own, so the search for the item's panel must pass over it to Layer.
  SceneObject* item = tw->CreateObject("Item", tw->CreateObject("Group", layer));
  auto* sprite = item->AddComponent<SheetImage>();
  auto* direct = screen->AddComponent<TextLabel>();  // a widget on the panel's own object

  sprite->SetAlpha(0.5f);
  outer->alpha = 0.5f;
  inner->alpha = 0.8f;
  EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.4f);
  // 0.5 of its own times 0.8 of the inner panel times 0.5 of the outer one gives 0.2.
  EXPECT_FLOAT_EQ(sprite->finalAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(direct->finalAlpha(), 0.5f);
  EXPECT_EQ(sprite->panel(), inner);

  outer->alpha = 0;  // a faded-out screen hides all its widgets
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_FALSE(direct->isVisible());
}

TEST(TextLabelText, ColourMarkupIsSkippedWhenMeasuringAndKeptInTheRuns) {
  TestWorld tw{""};
  auto* label = tw->CreateObject("Level")->AddComponent<TextLabel>();
  label->overflowMode = Overflow::ResizeFreely;
  label->fontSize = 20;
  label->color = {1, 0, 0, 1};
  label->text = u"[030303]Lv.[-]7";

  EXPECT_EQ(label->strippedText(), u"Lv.7");
  EXPECT_FLOAT_EQ(label->shownSize().x, 4 * 10.0f);    // ASCII advance: half the size
  EXPECT_FLOAT_EQ(label->shownSize().y, 20);
  auto runs = label->coloredRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, u"Lv.");
  EXPECT_NEAR(runs[0].color.r, 3 / 255.0f, 1e-6f);
  EXPECT_EQ(runs[1].text, u"7");
  EXPECT_EQ(runs[1].color, label->color);

  label->parseMarkup = false;      // markup shown as text: measured
  // The markup now counts too: 8 characters for the colour tag, 3 for Lv., 3 for the closing tag
  // and 1 for the digit.
  EXPECT_FLOAT_EQ(label->shownSize().x, 15 * 10.0f);
}

TEST(TextLabelText, WrapsAtSpacesToTheLineWidthAndPreparesTheSharedSettings) {
  TestWorld tw{""};
  auto* label = tw->CreateObject("Body")->AddComponent<TextLabel>();
  label->overflowMode = Overflow::ResizeHeight;
  label->fontSize = 20;  // 10 px per ASCII glyph, 20 px per Hangul syllable
  label->width = 100;
  label->text = u"[00FFFF]abc defg[-] hijklmnopqrs";
  // The first line ends at the space, since the next word would not fit. That word is 120 px wide
  // by itself, so it is cut after ten glyphs.
  EXPECT_EQ(label->shownText(), u"[00FFFF]abc defg[-]\nhijklmnopq\nrs");
  // These values are static and shared, so they are read straight after the shownText call that
  // set them.
  EXPECT_FLOAT_EQ(TextLayout::finalLineWidth, 100);
  EXPECT_EQ(TextLayout::finalSize, 20);

  label->text = u"\uAC00\uAC00\uAC00\uAC00\uAC00\uAC00";
  // Five syllables fill exactly 100 px and still fit; the sixth starts a new line.
  EXPECT_EQ(label->shownText(), u"\uAC00\uAC00\uAC00\uAC00\uAC00\n\uAC00");

  label->overflowMode = Overflow::ShrinkContent;    // one 20 px line: shrinks until it fits
  label->height = 20;
  label->text = u"abcdefghijkl";  // 120 px at 20
  // Twelve glyphs are 6 * size wide: 96 px at 16 fits into 100, while 17 would need 102.
  EXPECT_EQ(label->finalFontSize(), 16);
}

}  // namespace
}  // namespace kvt::test
