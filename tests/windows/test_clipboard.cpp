// The Edit menu follows the focus; the text commands and copy picture.
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"

struct FocusCase {
  const char* control;
  bool editable;
  QString copyCaption;
  bool cutAndPaste;
};

TEST_F(EditorTest, TheEditMenuFollowsTheFocusedControl) {
  const FocusCase cases[] = {
      {"Panel", true, "Copy picture", false},
      {"EdSel", true, "Copy", false},
      {"Ed", true, "Copy", true},
      {"Ed", false, "Copy", false},
  };
  for (const FocusCase& c : cases) {
    TSingleForm& editor = Start({WriteFile("p.eq", ProofText(2, c.editable ? 1 : 3))});
    editor.GoToStep(0);
    if (QString::fromLatin1(c.control) == "Panel")
      Press(Qt::LeftButton, CellPoint(0, 0));
    else
      editor.findChild<QWidget*>(QString::fromLatin1(c.control))->setFocus();
    EXPECT_EQ(Action("EditCopy")->text(), c.copyCaption) << c.control;
    EXPECT_TRUE(Action("EditCopy")->isEnabled()) << c.control;
    EXPECT_EQ(Action("EditCut")->isEnabled(), c.cutAndPaste) << c.control << c.editable;
    EXPECT_EQ(Action("EditPaste")->isEnabled(), c.cutAndPaste) << c.control << c.editable;
  }
}

TEST_F(EditorTest, CopyInTheSelectionFieldCopiesItsText) {
  Start();
  Press(Qt::LeftButton, CellPoint(1, 1));
  EdSel()->setFocus();
  EdSel()->selectAll();
  Action("EditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "(1,2),1,2");
}

TEST_F(EditorTest, CutAndPasteInTheEditorChangeTheTerm) {
  TSingleForm& editor = Start();
  ASSERT_EQ(Ed()->textCursor().selectedText(), "<-.-[t].>-");
  Action("EditCut")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "<-.-[t].>-");
  EXPECT_EQ(Term(0), "");
  QApplication::clipboard()->setText("-.-");
  Action("EditPaste")->trigger();
  EXPECT_EQ(Term(0), "-.-");
  EXPECT_TRUE(editor.Modified());
}

TEST_F(EditorTest, CopyPicturePutsTheStepAsSvgAndPngAtTwentyUnitsPerLayoutUnit) {
  TSingleForm& editor = Start();
  Press(Qt::LeftButton, CellPoint(1, 1));
  ASSERT_EQ(Action("EditCopy")->text(), "Copy picture");
  QApplication::clipboard()->clear();
  Action("EditCopy")->trigger();
  ASSERT_EQ(editor.CurrentIndex(), 0);
  const TTermLayout& layout = *editor.View().ShownLayout();
  const int w = layout.Width(editor.View().PaintCanvas());
  const int h = layout.Height();
  ASSERT_GT(w, 0);
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(data->hasFormat("image/svg+xml"));
  const QByteArray svg = data->data("image/svg+xml");
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(w * 20).arg(h * 20).toLatin1()));
  const QImage image = qvariant_cast<QImage>(data->imageData());
  EXPECT_EQ(image.size(), QSize(w * 20, h * 20));
}

TEST_F(EditorTest, CopyPictureOfAnEmptyTermLeavesTheClipboard) {
  Start({WriteFile("empty.eq", "")});
  Press(Qt::LeftButton, QPoint(5, 5));
  QApplication::clipboard()->setText("kept");
  Action("EditCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}
