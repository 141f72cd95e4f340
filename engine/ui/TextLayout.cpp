/*
 * Measures, wraps and splits text that may carry colour markup, using static settings filled
 * beforehand. MarkupLengthAt is the one place that recognises a tag; stripping, runs, measuring
 * and wrapping step over tags with it. Widths are built from GetGlyphWidth, which reads finalSize,
 * and WrapText takes its limits from finalLineWidth, lineHeight and maxLines, so these must be set
 * before a call.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Reads two characters without a bounds check; the caller makes sure that at + 1 is inside s.
bool ParseHexByte(std::u16string_view s, size_t at, float& out) {
  int hi = HexValue(s[at]), lo = HexValue(s[at + 1]);
  if (hi < 0 || lo < 0) return false;
  out = static_cast<float>(hi * 16 + lo) / 255.0f;
  return true;
}

constexpr float kEpsilon = 0.001f;

}  // namespace

void TextLayout::Reset() {
  font = nullptr;
  fontSize = 16;
  finalSize = 16;
  lineWidth = 0;
  finalLineWidth = 0;
  lineHeight = 0;
  fontStyle = FontStyle::Normal;
  spacingX = 0;
  spacingY = 0;
  maxLines = 0;
  encoding = true;
}

// Returns 3 for "[-]", 8 or 10 for a colour tag with six or eight hex digits, and 0 for anything
// else, which then counts as ordinary text. color is written only for a full colour tag, so after
// a 3 it is unchanged.
size_t TextLayout::MarkupLengthAt(std::u16string_view text, size_t pos, Color* color) {
  if (pos >= text.size() || text[pos] != u'[') return 0;
  size_t left = text.size() - pos;
  if (left >= 3 && text[pos + 1] == u'-' && text[pos + 2] == u']') return 3;
  for (size_t digits : {size_t{6}, size_t{8}}) {
    if (left < digits + 2 || text[pos + digits + 1] != u']') continue;
    Color c;
    if (!ParseHexByte(text, pos + 1, c.r) || !ParseHexByte(text, pos + 3, c.g) || !ParseHexByte(text, pos + 5, c.b))
      continue;
    c.a = 1;
    if (digits == 8 && !ParseHexByte(text, pos + 7, c.a)) continue;
    if (color) *color = c;
    return digits + 2;
  }
  return 0;
}

std::u16string TextLayout::StripMarkup(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (size_t n = MarkupLengthAt(text, i)) {
      i += n;
    } else {
      out.push_back(text[i++]);
    }
  }
  return out;
}

std::vector<TextLayout::Run> TextLayout::ParseRuns(std::u16string_view text, Color baseColor) {
  std::vector<Run> runs;
  // The base colour stays at the bottom: surplus "[-]" tags do not pop it, so back() is valid.
  std::vector<Color> stack{baseColor};
  std::u16string cur;
  auto flush = [&] {
    if (!cur.empty()) runs.push_back({std::move(cur), stack.back()});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    Color c;
    if (size_t n = MarkupLengthAt(text, i, &c)) {
      flush();
      if (n == 3) {
        if (stack.size() > 1) stack.pop_back();
      } else {
        stack.push_back(c);
      }
      i += n;
    } else {
      cur.push_back(text[i++]);
    }
  }
  flush();
  return runs;
}

float TextLayout::GetGlyphWidth(char16_t ch) {
  Font* f = font ? font : Font::Default();
  GlyphInfo info;
  // A character without a glyph gets no width and no spacing either.
  if (!f->GetGlyphInfo(ch, info, finalSize, fontStyle)) return 0;
  return info.advance + spacingX;
}

float TextLayout::LineWidthOf(std::u16string_view line) {
  float w = 0;
  bool any = false;
  for (size_t i = 0; i < line.size();) {
    if (encoding) {
      if (size_t n = MarkupLengthAt(line, i)) {
        i += n;
        continue;
      }
    }
    float g = GetGlyphWidth(line[i++]);
    if (g > 0) {
      w += g;
      any = true;
    }
  }
  return any ? w - spacingX : 0;  // no spacing after the last glyph
}

Vector2 TextLayout::MeasureShownSize(std::u16string_view text) {
  if (text.empty()) return {0, 0};
  float maxW = 0;
  int lines = 0;
  size_t start = 0;
  while (true) {
    size_t nl = text.find(u'\n', start);
    std::u16string_view line = text.substr(start, nl == std::u16string_view::npos ? std::u16string_view::npos : nl - start);
    maxW = std::max(maxW, LineWidthOf(line));
    ++lines;
    if (nl == std::u16string_view::npos) break;
    start = nl + 1;
  }
  // Spacing lies between lines only: three lines at size 16 with spacing 4 give 48 + 8 = 56.
  return {maxW, lines * static_cast<float>(finalSize) + (lines - 1) * spacingY};
}

bool TextLayout::WrapText(std::u16string_view text, std::u16string& out) {
  out.clear();
  int lineLimit = maxLines > 0 ? maxLines : 0;
  if (lineHeight > 0) {
    // One spacing is added because the last line has none after it: height 40, size 16 and spacing
    // 4 give 44 / 20, so 2 lines.
    int byHeight = static_cast<int>(std::floor((lineHeight + spacingY + kEpsilon) / (finalSize + spacingY)));
    byHeight = std::max(byHeight, 0);
    lineLimit = lineLimit > 0 ? std::min(lineLimit, byHeight) : std::max(byHeight, 0);
    if (byHeight == 0) return text.empty();
  }
  const float limit = finalLineWidth;
  int lines = 0;
  std::u16string line;
  float width = 0;
  long lastSpace = -1;  // index of the last space in `line`
  bool visible = false; // `line` holds a glyph

  // On false, out keeps the lines already emitted, so callers can show the cut text or try a
  // smaller size.
  auto emit = [&](std::u16string_view l) -> bool {
    if (lineLimit > 0 && lines >= lineLimit) return false;
    if (lines > 0) out.push_back(u'\n');
    out.append(l);
    ++lines;
    return true;
  };
  auto restart = [&](std::u16string rest) {
    line = std::move(rest);
    // width counts the spacing after each glyph, which LineWidthOf leaves out for the last one.
    width = LineWidthOf(line) + (line.empty() ? 0 : spacingX);
    lastSpace = -1;
    visible = width > 0;
    for (size_t k = 0; k < line.size(); ++k)
      if (line[k] == u' ') lastSpace = static_cast<long>(k);
  };

  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\n') {
      if (!emit(line)) return false;
      restart({});
      continue;
    }
    if (encoding) {
      if (size_t n = MarkupLengthAt(text, i)) {
        line.append(text.substr(i, n));
        i += n - 1;
        continue;
      }
    }
    float g = GetGlyphWidth(c);
    // The new glyph's trailing spacing does not count. Without visible, a glyph wider than the
    // limit would emit an empty line first.
    bool over = limit > 0 && visible && width + g - spacingX > limit + kEpsilon;
    if (c == u' ') {
      if (over) {  // break at this space and drop it
        if (!emit(line)) return false;
        restart({});
        continue;
      }
      line.push_back(c);
      lastSpace = static_cast<long>(line.size()) - 1;
      width += g;
      continue;
    }
    if (over) {
      // With glyphs 10 wide, no spacing and limit 50, "ab cdef" overflows at e: "ab" is emitted
      // and "cd" starts the next line. Without a space the word itself is split.
      if (lastSpace >= 0) {
        std::u16string rest = line.substr(static_cast<size_t>(lastSpace) + 1);
        line.resize(static_cast<size_t>(lastSpace));
        if (!emit(line)) return false;
        restart(std::move(rest));
      } else {
        if (!emit(line)) return false;
        restart({});
      }
    }
    line.push_back(c);
    if (g > 0) {
      width += g;
      visible = true;
    }
  }
  // Empty text still gives one line and a final line break gives an empty last one, but a space
  // dropped at the very end adds none.
  if (!line.empty() || lines == 0 || (!text.empty() && text.back() == u'\n')) {
    if (!emit(line)) return false;
  }
  return true;
}

}  // namespace engine::ui
