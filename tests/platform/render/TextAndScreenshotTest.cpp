/*
 * Draws labels and images through the renderer and judges the frame by reading its pixels back. A
 * test places labels with MakeLabel, calls Draw, then counts ink with Inked, both using the same
 * coordinates with y going up from the bottom. Layout results, such as fitted sizes and character
 * boxes, are read after Draw too. The last test leaves labels aside and checks the saved PNG,
 * first byte by byte and then through Png::Read.
 */
#include <fstream>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/Text.h"
#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace tilvane::render {
namespace {

// Adds label building and ink counting to the fixture, which brings the canvas, the renderer and
// the background colour.
class TextRenderTest : public RenderTest {
 protected:
  // With anchors and pivot at (0, 0), x and y are the label's lower left corner, so the same four
  // numbers can be handed to Inked. Callers change alignment or direction on the returned label
  // before Draw.
  gui::Text& MakeLabel(const char* name, std::string_view text, float x, float y, float w, float h) {
    auto& go = engine::GameObject::Create(name, &canvas->transform());
    auto& rt = go.AddComponent<gui::RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    auto& label = go.AddComponent<gui::Text>();
    label.SetText(text);
    label.fontSize = 24;
    return label;
  }
  // Pixels in [x, x + w) x [y, y + h) that are not the background.
  int Inked(int x, int y, int w, int h) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // A failed read gives -1, which fails the "more than" checks as well as the "exactly 0" ones.
    if (!renderer->ReadPixels(rgba, width, height)) return -1;
    int n = 0;
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px) {
        // The rows read back start at the top while y counts from the bottom: in a frame 300 rows
        // high, y = 0 is row 299. The rectangle has to lie inside the frame, as the index is not
        // checked.
        const std::size_t at = (static_cast<std::size_t>(height - 1 - py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)) * 4;
        // The comparison adds 1 or 0. Alpha is left out, so a pixel counts by its colour alone.
        n += rgba[at] != kBackground.r || rgba[at + 1] != kBackground.g || rgba[at + 2] != kBackground.b;
      }
    return n;
  }
};

TEST_F(TextRenderTest, LabelsInPersianAndLatinDrawInsideTheirRectangles) {
  // Without a font, labels are drawn as boxes, which would pass the ink counts below; hence the
  // ASSERT first.
  ASSERT_TRUE(renderer->HasFont()) << "the default font is missing";
  auto& persian = MakeLabel("Persian", "سطح ۱۲ — برنده شدی!", 0, 200, 200, 60);
  persian.rightToLeft = true;
  persian.alignment = gui::TextAnchor::MiddleRight;
  auto& rich = MakeLabel("Rich", "<b>Win</b> <color=#FF0000>5</color> coins and a long line that wraps", 0, 60, 200, 120);
  rich.alignment = gui::TextAnchor::UpperCenter;
  Draw();
  EXPECT_GT(Inked(0, 200, 200, 60), 50);
  EXPECT_GT(Inked(0, 60, 200, 120), 50);
  // The label starts at y = 60, so rows 0 to 54 are looked at and five rows are left as a margin.
  EXPECT_EQ(Inked(0, 0, 200, 55), 0);  // nothing spills below the wrapped label
  // Red ink from the coloured run.
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
  bool red = false;
  // Looks at the whole frame for one strongly red pixel, with limits wide enough for softened
  // glyph edges.
  for (std::size_t i = 0; i < rgba.size(); i += 4) red = red || (rgba[i] > 200 && rgba[i + 1] < 60 && rgba[i + 2] < 60);
  EXPECT_TRUE(red);
}

TEST_F(TextRenderTest, TheFontMeasuresLabelsForLayout) {
  ASSERT_TRUE(renderer->HasFont());
  auto& wide = MakeLabel("Wide", "WWWWWW", 0, 0, 10, 10);
  auto& narrow = MakeLabel("Narrow", "iiiiii", 0, 50, 10, 10);
  // Both labels start at 10 x 10, so any difference in the rectangles after Draw comes from the
  // fitters asking the font.
  for (gui::Text* t : {&wide, &narrow}) {
    auto& fitter = t->gameObject().AddComponent<gui::ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  }
  Draw();
  EXPECT_GT(wide.rectTransform().GetRect().width, 2.5f * narrow.rectTransform().GetRect().width);
  EXPECT_GT(wide.rectTransform().GetRect().height, 20.0f);
}

TEST_F(TextRenderTest, WithoutTheFontLabelsBecomeBoxesAndNothingBreaks) {
  // Opened before Start, so that the message about the font path is caught.
  core::LogCapture log;
  RenderSettings settings;
  settings.fontPath = "/no/such/font.ttf";
  Start(settings);
  EXPECT_FALSE(renderer->HasFont());
  EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
  MakeLabel("Title", "Level complete", 0, 100, 200, 50);
  auto& player = MakeLabel("Player", "", 0, 20, 200, 50);
  // The lone \xC3 opens a two-byte UTF-8 character whose second byte never comes.
  player.SetPlainText(std::string("\xF0\x9F\x98\x80 <b>x</b> \xC3"));  // an emoji, markup and a broken byte
  Draw();
  EXPECT_GT(Inked(0, 100, 200, 50), 50);
  EXPECT_GT(Inked(0, 20, 200, 50), 10);
}

TEST_F(TextRenderTest, EachCharacterOfABentLabelIsDrawnAtItsOwnLiftAndTurn) {
  ASSERT_TRUE(renderer->HasFont());
  auto& label = MakeLabel("Bent", "AB CD", 0, 100, 200, 40);
  label.alignment = gui::TextAnchor::MiddleCenter;
  Draw();
  // In the label's own space, which sits at (0, 100) on this screen.
  const std::vector<gui::CharacterBox> boxes = label.CharacterBoxes();
  ASSERT_EQ(boxes.size(), 4u) << "the space is not a character that draws";
  for (std::size_t i = 1; i < boxes.size(); ++i) {
    EXPECT_GT(boxes[i].left, boxes[i - 1].left) << "left to right, in drawing order";
    EXPECT_EQ(boxes[i].baseline, boxes[0].baseline);
  }
  // The label is 200 wide, so centred text narrower than 100 begins to the right of 50.
  EXPECT_GT(boxes[0].left, 50.0f) << "placed by the alignment";
  EXPECT_GT(boxes[0].baseline, 0.0f);
  EXPECT_LT(boxes[0].baseline, 40.0f);
  // The left edge of "C", the third box. The label's x is 0, so this is a screen column too.
  const int split = static_cast<int>(boxes[2].left);
  const int level = Inked(0, 100, 200, 40);
  EXPECT_GT(level, 30);
  EXPECT_EQ(Inked(0, 170, 200, 50), 0);

  // The last two characters lifted clear of the line: their ink moves up, the first two stay.
  label.SetCharacterWarps({{0, 0}, {0, 0}, {80, 0}, {80, 0}});
  Draw();
  EXPECT_GT(Inked(split, 170, 200 - split, 50), 10);
  EXPECT_GT(Inked(0, 100, split - 1, 40), level / 4);
  // The column at the split is skipped here and in the check before, since the edge was cut to a
  // whole pixel and may hold ink of either side.
  EXPECT_EQ(Inked(split + 1, 100, 199 - split, 40), 0);

  // Turned a quarter about the middle of its baseline, a character stands on its side, reaching below it.
  const int baseline = 100 + static_cast<int>(boxes[0].baseline);
  // Ten rows that end two below the baseline. Upright capitals hardly reach there, so a rise in
  // ink must come from the turn.
  const int below = Inked(0, baseline - 12, 200, 10);
  label.SetCharacterWarps({{0, 90}, {0, 90}, {0, 90}, {0, 90}});
  Draw();
  EXPECT_GT(Inked(0, baseline - 12, 200, 10), below + 10);

  // The same string as before: setting it again is enough to drop the warps.
  label.SetText("AB CD");
  EXPECT_TRUE(label.CharacterWarps().empty()) << "a new string is laid out straight";
}

TEST_F(TextRenderTest, APersianLabelHasABoxForEachLetterInsideItsWords) {
  ASSERT_TRUE(renderer->HasFont());
  auto& label = MakeLabel("Persian", "سطح تمام", 0, 100, 200, 40);
  label.rightToLeft = true;
  Draw();
  const std::vector<gui::CharacterBox> boxes = label.CharacterBoxes();
  // Three letters in the first word and four in the second; the space has no box.
  ASSERT_EQ(boxes.size(), 7u);
  // Within a word, reading order runs right to left; the first word read is the right one.
  EXPECT_GT(boxes[0].left, boxes[1].left);
  // Box 3 is the first letter of the second word, and it must end to the left of where the first
  // word began.
  EXPECT_GT(boxes[0].left, boxes[3].right);
  for (const gui::CharacterBox& box : boxes) EXPECT_LE(box.left, box.right);
}

TEST_F(RenderTest, AScreenshotIsAPngOfTheLastFrame) {
  MakeImage("Red", 0, 0, 100, 300, {1, 0, 0, 1});
  Draw();
  testing::TempDir dir("tilvane-shot");
  const auto path = dir.Path() / "frame.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path));

  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 8 bytes of signature, 4 of chunk length, 4 of chunk type, then 4 each for width and height
  // make 24, the furthest that be32 reads.
  ASSERT_GE(bytes.size(), 24u);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
  // PNG stores numbers with the highest byte first: 0, 0, 1, 44 is 256 + 44 = 300.
  auto be32 = [&](std::size_t at) { return (bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]; };
  EXPECT_EQ(be32(16), kWidth);  // the IHDR chunk's width and height
  EXPECT_EQ(be32(20), kHeight);

  const auto image = Png::Read(path);
  ASSERT_TRUE(image.has_value());
  const std::size_t topLeft = 0, topRight = static_cast<std::size_t>(kWidth - 1) * 4;
  EXPECT_EQ(image->rgba[topLeft], 255);  // red on the left...
  EXPECT_EQ(image->rgba[topRight], kBackground.r);  // ...background on the right
  EXPECT_EQ(image->rgba[topRight + 3], 255);

  core::LogCapture log;
  // The folder is not made on the way: saving reports false and leaves something in the log.
  EXPECT_FALSE(renderer->SaveScreenshot(dir.Path() / "missing-folder" / "frame.png"));
  EXPECT_FALSE(log.Entries().empty());
}

}  // namespace
}  // namespace tilvane::render
