// The editor's drawing: a selection painted over the kept unselected
// picture gives exactly the pixels of drawing everything afresh.
#include "tests/windows/editor_fixture.h"

namespace {

class DrawingPaintTest : public EditorTest {
 protected:
  TSingleForm& StartWith(const QByteArray& term) {
    const QString path = WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n");
    return Start({path});
  }
};

}  // namespace

TEST_F(DrawingPaintTest, EverySelectionPaintsAsDrawingAfresh) {
  // Slanted box edges, labels, crosses, forks and joins, bang boxes and
  // narrow columns beside wide ones.
  StartWith("<-.x[f]:a:.[long label]-.>x.-!x.)-.<.'a'-.x>");
  ExpectPaintedAsAfresh("nothing selected");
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
    ExpectPaintedAsAfresh(d.what);
  }
  Press(Qt::LeftButton, {1, 1});
  ExpectPaintedAsAfresh("the selection cleared");
}

TEST_F(DrawingPaintTest, ANewTermOrSizeIsDrawnAfresh) {
  StartWith("-.[f].-");
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  ExpectPaintedAsAfresh("before");
  Editor().resize(Editor().width() - 130, Editor().height() + 40);
  ExpectPaintedAsAfresh("resized");
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("-.[g].x"));
  ExpectPaintedAsAfresh("the term typed again");
}
