// View > Show Changes: the cells each step changed, shaded in their own
// colour beneath the selection.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QTest>
#include <set>
#include <utility>

#include "tests/windows/editor_fixture.h"
#include "platform/settings.h"
#include "rules/step_changes.h"

namespace {

using TCells = std::set<std::pair<int, int>>;  // (column, cell)

// qRgb sets the alpha to 255, as pixel() gives it for an opaque picture, so the colours can be
// compared with a plain ==.
const QRgb kChanged = qRgb(kChangedBackground.red, kChangedBackground.green, kChangedBackground.blue);
const QRgb kSelected = qRgb(200, 230, 230);

class ChangeShadingTest : public EditorTest {
 protected:
  // The switch is a stored setting that outlives the editor. Left on, it would make the next test
  // start with the shading shown.
  void TearDown() override {
    Settings::SetShowChanges(false);
    EditorTest::TearDown();
  }

  // Opens a proof of a single step holding the term. A rule applied to it then makes step 1, which
  // is compared with this step 0.
  TSingleForm& StartWith(const QByteArray& term) {
    return Start({WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n")});
  }

  // The left press selects the cell first, so that the rule chosen after the right click applies
  // to that cell alone.
  void ApplyToCell(int column, int cell, const QString& rule) {
    Press(Qt::LeftButton, CellPoint(column, cell));
    RightClick(CellPoint(column, cell));
    ChooseRule(rule);
  }

  // The cells of the shown picture with pixels of this colour in them.
  TCells CellsIn(QRgb colour) {
    // Works backwards from the pixels: each pixel of the colour is handed to the layout's hit
    // test, and the cell it falls in goes into the set. One pixel is enough to list a cell, and
    // pixels that hit no cell are left out. Without a drawing the set is empty.
    const QImage painted = Painted();
    const std::optional<TRect> rect = Editor().View().DrawingRect();
    TCells cells;
    if (!rect) return cells;
    const TTermLayout& layout = *Editor().View().ShownLayout();
    // A zoomed drawing can reach beyond the paint box, so the scan is cut to the part of its
    // rectangle that lies inside the picture; pixel() must not be asked for points outside.
    for (int y = std::max(rect->top, 0); y < std::min(rect->bottom, painted.height()); ++y)
      for (int x = std::max(rect->left, 0); x < std::min(rect->right, painted.width()); ++x) {
        TCellPoint point;
        // The colour is compared first, so the hit test runs just for the few pixels that match.
        if (painted.pixel(x, y) == colour && layout.HitTest(Editor().View().PaintCanvas(), x, y, *rect, point))
          cells.insert({point.column, point.cell});
      }
    return cells;
  }

  // Every pixel of this colour in the paint box.
  int PixelsOf(QRgb colour) {
    // Unlike CellsIn this also counts pixels outside the drawing, so a result of 0 means the
    // colour is nowhere in the box.
    const QImage painted = Painted();
    int count = 0;
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x) count += painted.pixel(x, y) == colour;
    return count;
  }
};

}  // namespace

TEST_F(ChangeShadingTest, ItIsOffUntilSwitchedOn) {
  StartWith("-.x.-");
  ApplyToCell(1, 0, QStringLiteral("r0.  T = !-T"));
  // The one column x has become the three columns !--, _-x and )--, between the two unchanged
  // wires.
  ASSERT_EQ(Term(1), "-.!--._-x.)--.-");
  QAction* entry = Action("ViewChanges");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "Show &Changes");
  EXPECT_TRUE(entry->isCheckable());
  EXPECT_FALSE(entry->isChecked());
  EXPECT_EQ(PixelsOf(kChanged), 0);
  entry->trigger();
  EXPECT_GT(PixelsOf(kChanged), 0);
  entry->trigger();
  EXPECT_EQ(PixelsOf(kChanged), 0);
}

TEST_F(ChangeShadingTest, ARuleStepThatLeavesNoRegionShadesTheColumnsThatDiffer) {
  StartWith("-.x.-");
  ApplyToCell(1, 0, QStringLiteral("r0.  T = !-T"));
  ASSERT_EQ(Editor().CurrentSelection(), nullptr) << "the rule leaves no region";
  Action("ViewChanges")->trigger();
  // Columns 0 and 4 are the same wire as before. Columns 1 to 3 took the place of x and have three
  // cells each, which gives nine shaded cells.
  const TCells middle{{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}};
  EXPECT_EQ(CellsIn(kChanged), middle);
  // At every zoom: zoomed in, the drawing is painted straight on the box.
  Action("ViewZoomIn")->trigger();
  EXPECT_EQ(CellsIn(kChanged), middle) << "zoomed in";
  Action("ViewActualSize")->trigger();
  Action("ViewSpacing")->trigger();
  EXPECT_EQ(CellsIn(kChanged), middle) << "with the spacing shown";
}

TEST_F(ChangeShadingTest, TheRegionARuleLeftIsShadedBeneathTheSelection) {
  StartWith("-.x.-");
  Action("ViewChanges")->trigger();
  ApplyToCell(1, 0, QStringLiteral("A1.  col = id.col"));
  ASSERT_EQ(Term(1), "-.--.x.-");
  // The region left is selected, and the selection lies over the shading.
  const TCells regionLeft{{1, 0}, {1, 1}, {2, 0}};
  EXPECT_EQ(CellsIn(kSelected), regionLeft);
  // All changed cells are selected here, and not one pixel of the shading may show through the
  // selection.
  EXPECT_EQ(CellsIn(kChanged), TCells{});
  // Another selection uncovers it.
  Press(Qt::LeftButton, CellPoint(0, 0));
  EXPECT_EQ(CellsIn(kSelected), (TCells{{0, 0}}));
  EXPECT_EQ(CellsIn(kChanged), regionLeft);
  // A selection moved onto a changed cell is repainted over the kept
  // picture, which keeps the shading of the others.
  Drag(CellPoint(2, 0), CellPoint(3, 0));
  ASSERT_EQ(CellsIn(kSelected), (TCells{{2, 0}, {3, 0}}));
  EXPECT_EQ(CellsIn(kChanged), (TCells{{1, 0}, {1, 1}}));
}

TEST_F(ChangeShadingTest, AHandMadeStepShadesTheCellsThatDiffer) {
  StartWith("-.--");
  Action("ViewChanges")->trigger();
  // Manual adds a step with the same term, so there is nothing to shade until the term is edited.
  ApplyToCell(0, 0, QStringLiteral("Manual"));
  EXPECT_EQ(CellsIn(kChanged), TCells{}) << "an unchanged copy";
  Ed()->setFocus();
  Ed()->selectAll();
  // Column 1 grows from two wires to three. The first two cells match those of the step before, so
  // (1,2) is the one cell that differs.
  QTest::keyClicks(Ed(), QStringLiteral("-.---"));
  ASSERT_EQ(Term(1), "-.---");
  EXPECT_EQ(CellsIn(kChanged), (TCells{{1, 2}}));
}

TEST_F(ChangeShadingTest, TheFirstStepShowsNone) {
  StartWith("-.x.-");
  Action("ViewChanges")->trigger();
  ApplyToCell(1, 0, QStringLiteral("r0.  T = !-T"));
  ASSERT_GT(PixelsOf(kChanged), 0);
  // Step 0 has no step before it to differ from. The shading was seen on step 1 just before, so
  // its absence here is not due to the switch.
  Editor().GoToStep(0);
  EXPECT_EQ(PixelsOf(kChanged), 0);
}

TEST_F(ChangeShadingTest, TheSwitchIsRemembered) {
  Start();
  Action("ViewChanges")->trigger();
  EXPECT_TRUE(Settings::ShowChanges());
  // Each Start opens a new editor, which has to take the state of the entry from the stored
  // setting. Both directions are tried, on and then off.
  Start();
  EXPECT_TRUE(Action("ViewChanges")->isChecked());
  Action("ViewChanges")->trigger();
  Start();
  EXPECT_FALSE(Action("ViewChanges")->isChecked());
}

TEST_F(ChangeShadingTest, ACopiedPictureHasNoShading) {
  StartWith("-.x.-");
  Action("ViewChanges")->trigger();
  ApplyToCell(1, 0, QStringLiteral("r0.  T = !-T"));
  ASSERT_GT(PixelsOf(kChanged), 0);
  // The press does two things: it gives the drawing the focus, so that Copy means the picture, and
  // it selects a cell whose colour is looked for in the copy below.
  Press(Qt::LeftButton, CellPoint(0, 0));
  ASSERT_EQ(Action("EditCopy")->text(), "Copy picture");
  // Emptied first, so that the picture found afterwards can come from nothing but this copy.
  QApplication::clipboard()->clear();
  Action("EditCopy")->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The 32-bit format without transparency gives every pixel an alpha of 255, which the comparison
  // with the two qRgb colours needs.
  const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(image.isNull());
  int changed = 0, selected = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      changed += image.pixel(x, y) == kChanged;
      selected += image.pixel(x, y) == kSelected;
    }
  EXPECT_EQ(changed, 0);
  EXPECT_GT(selected, 0) << "the selection is copied as before";
}

TEST_F(ChangeShadingTest, EverySelectionOverTheShadingPaintsAsDrawingAfresh) {
  TSingleForm& editor = StartWith("<-.x[f]:a:.-.[long label]-.>x");
  Action("ViewChanges")->trigger();
  ApplyToCell(2, 0, QStringLiteral("A1.  col = id.col"));
  // The rule leaves its region in columns 2 and 3. The drags select cells outside it, exactly on
  // it, across its right edge, and the whole term from column 0 to column 5.
  const struct {
    int fromColumn, fromCell, toColumn, toCell;
    const char* what;
  } drags[] = {
      {0, 0, 0, 0, "beside the changes"},
      {2, 0, 3, 0, "on the changes"},
      {4, 0, 3, 0, "over their edge, leftwards"},
      {0, 1, 5, 0, "everything"},
  };
  // The columns' edges fall on other pixels at each width of the drawing.
  const int startWidth = editor.width();
  // Twelve widths with four drags each make 48 comparisons of the picture on the screen with one
  // drawn from scratch.
  for (int narrower = 0; narrower < 12; ++narrower) {
    editor.resize(startWidth - narrower, editor.height());
    // The resize has to be carried out before CellPoint is asked where the cells are, or the drags
    // would aim at the old layout.
    QApplication::processEvents();
    for (const auto& d : drags) {
      const std::string what = std::string(d.what) + ", " + std::to_string(narrower) + " pixels narrower";
      Drag(CellPoint(d.fromColumn, d.fromCell), CellPoint(d.toColumn, d.toCell));
      ASSERT_NE(Editor().CurrentSelection(), nullptr) << what;
      // There may be no changed cells to tell of; a null pointer then stands for a drawing without
      // shading.
      const std::optional<TSelection> changed = ChangedCells(Editor().Proof(), Editor().CurrentIndex());
      ExpectShownAsAfresh(what.c_str(), changed ? &*changed : nullptr);
    }
  }
}
