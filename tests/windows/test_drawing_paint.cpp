// The editor's drawing: a selection painted over the kept unselected
// picture gives exactly the pixels of drawing everything afresh.
#include <QImage>
#include <QPixmap>

#include "editor_fixture.h"

namespace {

class DrawingPaintTest : public EditorTest {
 protected:
  TSingleForm& StartWith(const QByteArray& term) {
    const QString path = WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n");
    return Start({path});
  }

  QImage Painted() { return PaintBox()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  void ExpectSameAsAfresh(const char* what) {
    const QImage painted = Painted(), afresh = DrawnAfresh();
    ASSERT_EQ(painted.size(), afresh.size()) << what;
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
      for (int x = 0; x < painted.width(); ++x) differing += painted.pixel(x, y) != afresh.pixel(x, y);
    EXPECT_EQ(differing, 0) << what << ": pixels that differ from drawing afresh";
  }
};

}  // namespace

TEST_F(DrawingPaintTest, EverySelectionPaintsAsDrawingAfresh) {
  // Slanted box edges, labels, crosses, forks and joins, bang boxes and
  // narrow columns beside wide ones.
  StartWith("<-.x[f]:a:.[long label]-.>x.-!x.)-.<.'a'-.x>");
  ExpectSameAsAfresh("nothing selected");
  const struct {
    int fromColumn, fromCell, toColumn, toCell;
    const char* what;
  } drags[] = {
      {0, 0, 0, 0, "the first cell"},
      {1, 1, 3, 0, "columns in the middle"},
      {2, 0, 2, 0, "one wide column"},
      {6, 0, 7, 0, "the last columns"},
      {3, 0, 1, 0, "dragged leftwards"},
      {0, 1, 7, 0, "everything"},
  };
  for (const auto& d : drags) {
    Drag(CellPoint(d.fromColumn, d.fromCell), CellPoint(d.toColumn, d.toCell));
    ASSERT_NE(Editor().CurrentSelection(), nullptr) << d.what;
    ExpectSameAsAfresh(d.what);
  }
  Press(Qt::LeftButton, {1, 1});
  ExpectSameAsAfresh("the selection cleared");
}

TEST_F(DrawingPaintTest, ANewTermOrSizeIsDrawnAfresh) {
  StartWith("-.[f].-");
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  ExpectSameAsAfresh("before");
  Editor().resize(Editor().width() - 130, Editor().height() + 40);
  ExpectSameAsAfresh("resized");
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("-.[g].x"));
  ExpectSameAsAfresh("the term typed again");
}
