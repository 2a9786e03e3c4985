// Proof files dropped on the editor open as File > Open would open them.
#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "tests/windows/editor_fixture.h"

namespace {
// The term is the last line, so an editor that has read this shows "-.-", the text the drop tests
// look for.
const QByteArray kOneStep = "1\r\n0,(0,1),-1,0,0\r\n\r\n-.-\r\n";

// Carries the paths twice, as URLs and as plain text. The text is what a text box would insert if
// it handled the drop itself, which lets a test notice that. The caller owns the result.
QMimeData* FilesData(const QStringList& paths) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data->setUrls(urls);
  data->setText(paths.join(u'\n'));
  return data;
}

// Whether the target takes the drag, and after a drop what it did.
bool Drop(QWidget* target, const QStringList& paths) {
  // Both events below hold only a bare pointer to the data, so it has to outlive them; it is freed
  // when the function returns.
  const std::unique_ptr<QMimeData> data(FilesData(paths));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  // As in a real drag, a target that refuses the enter event gets no drop event.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  // Lets anything the drop has queued run before the caller looks at the editor and the dialogs.
  QCoreApplication::processEvents();
  return drop.isAccepted();
}
}  // namespace

TEST_F(EditorTest, AProofFileDroppedOnTheWindowOrTheTextBoxesOpensThroughTheCloseQuery) {
  const QString path = WriteFile("dropped.eq", kOneStep);
  for (const char* where : {"window", "Ed", "EdSel"}) {
    TSingleForm& editor = Start();
    // A scrolling text widget gets its drag events through its viewport, so Ed is addressed there,
    // while the line edit and the window get theirs directly.
    QWidget* target = QByteArray(where) == "window" ? static_cast<QWidget*>(&editor)
                      : QByteArray(where) == "Ed"   ? Ed()->viewport()
                                                    : static_cast<QWidget*>(EdSel());
    // Changes the document, since an unchanged one would give the close query nothing to ask
    // about.
    Key()->click();
    dialogs = {};
    dialogs.answers = {TAnswer::kCancel};
    // The drop counts as accepted even though the query is cancelled: acceptance says that the
    // files were taken, not that one was opened.
    EXPECT_TRUE(Drop(target, {path})) << where;
    EXPECT_TRUE(editor.FileName().isEmpty()) << where << ": the close query was cancelled";
    ASSERT_EQ(dialogs.asked.size(), 1u) << where;
    EXPECT_EQ(dialogs.asked[0].caption, "Close file");
    // No gives up the change, so the second drop of the same file goes through to opening it.
    dialogs.answers = {TAnswer::kNo};
    EXPECT_TRUE(Drop(target, {path})) << where;
    EXPECT_EQ(editor.FileName(), path) << where;
    EXPECT_EQ(Ed()->toPlainText(), "-.-\n") << where << ": the name is not typed into the term";
  }
}

TEST_F(EditorTest, OnlyProofFilesAreTaken) {
  TSingleForm& editor = Start();
  const QString text = WriteFile("notes.txt", "hello");
  EXPECT_FALSE(Drop(&editor, {text}));
  auto* web = new QMimeData;
  // The name ends in .eq but the URL is not a local file. Drop() builds only local URLs, so this
  // event is made by hand.
  web->setUrls({QUrl(QStringLiteral("https://example.org/a.eq"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, web, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&editor, &enter);
  EXPECT_FALSE(enter.isAccepted());
  delete web;
  // One proof file in the list is enough for the drag to be taken: notes.txt is passed over, and
  // the upper-case ending counts as .eq.
  EXPECT_TRUE(Drop(&editor, {text, WriteFile("UPPER.EQ", kOneStep)}));
  EXPECT_EQ(editor.FileName(), PathOf("UPPER.EQ"));
}

TEST_F(EditorTest, SeveralDroppedProofsGoToTheCollectionWindow) {
  Start({}, true);
  const QStringList paths = {WriteFile("a.eq", kOneStep), WriteFile("b.eq", kOneStep)};
  EXPECT_TRUE(Drop(&Editor(), paths));
  ASSERT_NE(collection, nullptr);
  // The paths arrive in the order in which they were dropped.
  EXPECT_EQ(collection->files, (std::vector<QString>{paths[0], paths[1]}));
}
