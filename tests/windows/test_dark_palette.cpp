// The drawing follows the desktop's light or dark palette, light on dark
// in a dark one, while the pictures that leave the program stay black on
// white.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

#include "FMAIN/drawing_colours.h"
#include "FMAIN/find_steps_dialog.h"
#include "FMAIN/notation_window.h"
#include "FMAIN/step_thumbnails.h"
#include "model/grid.h"
#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"

namespace {

// The dark palette is built from these two and the tests look for them pixel by pixel, so a
// drawing that takes its colours from elsewhere is noticed.
const QColor kDarkBase(30, 30, 32);
const QColor kDarkText(235, 235, 235);

QPalette DarkPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, QColor(45, 45, 48));
  palette.setColor(QPalette::WindowText, kDarkText);
  palette.setColor(QPalette::Base, kDarkBase);
  palette.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
  palette.setColor(QPalette::Text, kDarkText);
  palette.setColor(QPalette::Button, QColor(53, 53, 56));
  palette.setColor(QPalette::ButtonText, kDarkText);
  return palette;
}

// Relative luminance as the web accessibility guidelines define it: each channel is made linear
// and then weighted. The weights add up to 1, so black gives 0 and white 1.
double Luminance(TColor c) {
  const auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

// How far apart two colours read, 1 (the same) to 21 (black and white).
double Contrast(TColor a, TColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The order of the arguments does not matter. Black and white give 1.05 / 0.05 = 21; the dark
  // palette's text on its base gives about 14.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Sum of the channel differences, 0 to 765. White and the pale blue (200, 230, 230) are 55 + 25 +
// 25 = 105 apart. Unlike Contrast(), it also tells apart two hues of the same luminance.
int Distance(TColor a, TColor b) {
  return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
}

TColor ColourOf(QColor c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

int PixelsLighterThan(const QImage& picture, int lightness) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, y).lightness() > lightness;
  return n;
}

// Counts exact matches only: a blended pixel at the edge of a stroke does not count, so finding
// some means that the colour was painted at full strength.
int PixelsOf(const QImage& picture, QColor colour) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, y) == colour;
  return n;
}

// Lets a test turn the whole application dark and back. The palette found at the start is kept in
// light_ and restored at the end; as it belongs to the application and not to a window, it would
// otherwise stay dark for the tests that follow in the same process.
class DarkPaletteTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    light_ = QApplication::palette();
  }
  void TearDown() override {
    EditorTest::TearDown();
    QApplication::setPalette(light_);
  }

  // The desktop turns to its dark scheme, or back.
  void GoDark() {
    QApplication::setPalette(DarkPalette());
    // Lets the windows handle the palette change and repaint before the test looks at them.
    QApplication::processEvents();
  }
  void GoLight() {
    QApplication::setPalette(light_);
    QApplication::processEvents();
  }

  TSingleForm& StartWith(const QByteArray& term) {
    return Start({WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n")});
  }

  QPalette light_;
};

}  // namespace

TEST_F(DarkPaletteTest, TheDrawingTurnsLightOnDarkWithThePaletteAndBack) {
  StartWith("<-.x[f]:a:.-!x.>-");
  const QColor white(255, 255, 255);
  QImage painted = Painted();
  EXPECT_EQ(painted.pixelColor(0, 0), white);
  ExpectPaintedAsAfresh("light");

  GoDark();
  painted = Painted();
  EXPECT_EQ(painted.pixelColor(0, 0), kDarkBase) << "the background is the palette's dark base";
  EXPECT_EQ(PixelsOf(painted, white), 0) << "nothing is left white";
  EXPECT_GT(PixelsOf(painted, kDarkText), 0) << "the wires are drawn in the palette's light text colour";
  ExpectPaintedAsAfresh("dark");
  // A selection made while dark survives the turn back to light, so its shading is checked in both
  // palettes.
  Drag(CellPoint(1, 0), CellPoint(2, 0));
  ASSERT_NE(Editor().CurrentSelection(), nullptr);
  ExpectPaintedAsAfresh("dark, with a selection");
  // Asks the paint box for its palette, the one the drawing is made from, instead of building the
  // expected colours from DarkPalette().
  const TTermColours dark = ScreenTermColours(PaintBox()->palette());
  EXPECT_GT(PixelsOf(Painted(), QtColour(dark.selectedBackground)), 0) << "the selection is shaded";

  GoLight();
  EXPECT_EQ(Painted().pixelColor(0, 0), white);
  ExpectPaintedAsAfresh("light again, with the selection");
}

// A typed label keeps the columns the edit left alone from the picture
// before it; those and the column drawn again are in the dark colours.
TEST_F(DarkPaletteTest, ATypedLabelShowsInTheDarkColours) {
  StartWith("<-.x[f]:a:.[long label]-.>x.-!x.)-.<.x>.--.<.[g].>.x.--.[h].-.<.>");
  GoDark();
  // Draws the picture once before the edit, so that there is one whose columns can be kept.
  Shown();
  QTextCursor cursor(Ed()->document());
  // Puts the cursor two characters past the start of "[g", which occurs once in the term, so that
  // the typed h turns [g] into [gh].
  cursor.setPosition(static_cast<int>(Ed()->document()->firstBlock().text().indexOf(QLatin1String("[g")) + 2));
  Ed()->setTextCursor(cursor);
  Ed()->setFocus();
  QTest::keyClicks(Ed(), QStringLiteral("h"));
  ASSERT_TRUE(Term(0).contains(QStringLiteral("[gh]")));
  ExpectShownAsAfresh("a label in the middle changed, dark");
  EXPECT_EQ(PixelsOf(Shown(), QColor(255, 255, 255)), 0) << "nothing is left white";
}

// Every glyph reads on its background (a contrast of 4.5 at least), the
// selection, the changed cells and the plain background stay apart, and a
// shaded cell's outline is a faint seam that no one takes for a wire.
TEST_F(DarkPaletteTest, EveryShadeOfTheDrawingIsReadableInEitherPalette) {
  const struct {
    const char* what;
    TTermColours colours;
  } cases[] = {
      {"light", ScreenTermColours(light_)},
      {"dark", ScreenTermColours(DarkPalette())},
  };
  // The light case must equal the paper colours exactly, while the dark one is only held to the
  // limits in the loop and to the palette's base.
  EXPECT_EQ(cases[0].colours, kBlackOnWhite);
  EXPECT_EQ(cases[1].colours.background, ColourOf(kDarkBase));
  // The drawing is text on a base: a dark window round a light base draws
  // as paper does.
  QPalette lightBase = DarkPalette();
  lightBase.setColor(QPalette::Base, QColor(250, 250, 250));
  lightBase.setColor(QPalette::Text, QColor(20, 20, 20));
  // The base here is 250 and the text 20, not 255 and 0, yet the result is pure black on white: a
  // light base selects the fixed colours and does not lend its own.
  EXPECT_EQ(ScreenTermColours(lightBase), kBlackOnWhite);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TTermColours& k = c.colours;
    EXPECT_GE(Contrast(k.glyph, k.background), 4.5);
    EXPECT_GE(Contrast(k.selectedGlyph, k.selectedBackground), 4.5);
    EXPECT_GE(Contrast(k.changedGlyph, k.changedBackground), 4.5);
    EXPECT_GE(Distance(k.selectedBackground, k.background), 90);
    EXPECT_GE(Distance(k.changedBackground, k.background), 90);
    EXPECT_GE(Distance(k.selectedBackground, k.changedBackground), 90);
    // An upper limit this time: 1 would make the outline vanish into its background, and 1.5 keeps
    // it far below the 4.5 asked of a glyph.
    EXPECT_LE(Contrast(k.selectedOutline, k.selectedBackground), 1.5);
    EXPECT_LE(Contrast(k.changedOutline, k.changedBackground), 1.5);
  }
}

TEST_F(DarkPaletteTest, CopyPictureStaysBlackOnWhite) {
  // The palette turns before the editor exists, so this also covers a window that starts out dark.
  GoDark();
  TSingleForm& editor = StartWith("<-.x[f]:a:.>-");
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  ASSERT_EQ(Painted().pixelColor(0, 0), kDarkBase);
  Press(Qt::LeftButton, CellPoint(1, 0));
  ASSERT_EQ(Action("EditCopy")->text(), "Copy picture");
  // Emptied first, so that whatever is found below was put there by this copy.
  QApplication::clipboard()->clear();
  Action("EditCopy")->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // Brought to a format without alpha, so that the exact comparisons below see opaque colours.
  const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 255, 255));
  EXPECT_EQ(PixelsOf(image, kDarkBase), 0);
  EXPECT_GT(PixelsOf(image, QColor(0, 0, 0)), 0) << "the glyphs are black";
  EXPECT_GT(PixelsOf(image, QColor(200, 230, 230)), 0) << "the selection on its pale blue";
  const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
  EXPECT_TRUE(svg.contains("stroke=\"#000000\""));
  // QColor::name() gives the "#rrggbb" form that the picture's stroke attribute uses; the dark
  // base is "#1e1e20".
  EXPECT_FALSE(svg.contains(kDarkBase.name().toLatin1()));
  EXPECT_FALSE(svg.contains(kDarkText.name().toLatin1()));
}

TEST_F(DarkPaletteTest, StepPicturesAreMadeAgainInTheNewColours) {
  TGrid term;
  term.Parse("<-.x[f].>-");
  TStepThumbnails thumbnails;
  const TTermColours dark = ScreenTermColours(DarkPalette());
  EXPECT_EQ(thumbnails.Of(0, term, kBlackOnWhite).pixelColor(0, 0), QColor(255, 255, 255));
  // Step number and term are the same as in the first call and only the colours differ, so the
  // picture kept from that call must not be handed out again.
  const QImage picture = thumbnails.Of(0, term, dark);
  EXPECT_EQ(picture.pixelColor(0, 0), kDarkBase);
  EXPECT_GT(PixelsOf(picture, kDarkText), 0);
}

TEST_F(DarkPaletteTest, TheStepListDrawsItsPicturesInTheListsColours) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(2))});
  // Shows step 0 so that row 1 stays unselected; a selected row would be filled with the highlight
  // colour and upset the counts.
  editor.GoToStep(0);
  auto* list = editor.findChild<QListView*>(QStringLiteral("StepList"));
  ASSERT_NE(list, nullptr);
  const QColor white(255, 255, 255);
  const auto unselectedRow = [&] {
    const QRect row = list->visualRect(list->model()->index(1, 0));
    return list->viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_GT(PixelsOf(unselectedRow(), white), 0);
  GoDark();
  const QImage row = unselectedRow();
  EXPECT_EQ(PixelsOf(row, white), 0) << "no step picture is left on white";
  // Asks for lightness instead of an exact colour, so strokes that were blended when the picture
  // was made small count too. The dark text has a lightness of 235 and the base 31, well to either
  // side of 200.
  EXPECT_GT(PixelsLighterThan(row, 200), 0);
}

TEST_F(DarkPaletteTest, TheNotationSamplesAreDrawnAgainWhenThePaletteTurns) {
  TSingleForm& editor = Start();
  Action("HelpNotation")->trigger();
  auto* window = editor.findChild<TNotationWindow*>(QStringLiteral("NotationWindow"));
  ASSERT_NE(window, nullptr);
  const auto firstSample = [&] {
    // Looks the labels up anew on each call, so it sees the present picture even if the window has
    // replaced its labels. With no label it returns a null image, which the assertion below
    // catches.
    const QList<QLabel*> pictures = window->findChildren<QLabel*>(QStringLiteral("NotationPicture"));
    return pictures.isEmpty() ? QImage() : pictures.first()->pixmap().toImage();
  };
  ASSERT_FALSE(firstSample().isNull());
  EXPECT_EQ(firstSample().pixelColor(0, 0), QColor(255, 255, 255));
  GoDark();
  EXPECT_EQ(firstSample().pixelColor(0, 0), kDarkBase);
  EXPECT_GT(PixelsLighterThan(firstSample(), 200), 0);
  GoLight();
  EXPECT_EQ(firstSample().pixelColor(0, 0), QColor(255, 255, 255));
}

TEST_F(DarkPaletteTest, FindStepsDrawsItsGoalInTheScreensColours) {
  GoDark();
  // Built after the turn to dark and never shown: the picture is ready as soon as the goal is set.
  TFindStepsDialog dialog;
  dialog.SetGoal(QStringLiteral("<-.x[f].>-"));
  const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("FindStepsPicture"));
  ASSERT_NE(picture, nullptr);
  const QImage drawn = picture->pixmap().toImage();
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.pixelColor(0, 0), kDarkBase);
  EXPECT_GT(PixelsOf(drawn, kDarkText), 0);
}
