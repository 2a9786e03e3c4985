// File > Export... and Copy picture for paper.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "files/proof_file.h"
#include "tests/windows/editor_fixture.h"
#include "platform/proof_export.h"
#include "tests/windows/proof_text.h"

namespace {

// Runs File > Export and the copy commands and checks the bytes they produce. Exported files are
// compared with ExportBytes on the same proof loaded separately, and SVG is also parsed as XML.
// Scripted replies supply the file name and then edit the offered export request, while the
// clipboard is read directly. An unreadable file gives empty bytes here, so tests that rely on
// content check for that or look for specific text.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What vantik2-cli export writes for the proof file.
QByteArray CliBytes(const QString& proofPath, TExportFormat format, TExportRequest request = {}) {
  // Loaded from disk and not taken from the editor, so both sides share nothing but the file.
  TProof proof;
  EXPECT_TRUE(LoadProofFile(proof, proofPath.toStdString()));
  // The title is the proof's path; a window that passed another one would produce different bytes.
  // The request is a copy, so the caller's stays as it was.
  request.title = proofPath.toStdString();
  std::string bytes;
  EXPECT_TRUE(ExportBytes(proof, request, format, bytes));
  return QByteArray::fromStdString(bytes);
}

// Why the bytes are not well-formed XML, or nothing when they are.
std::string XmlError(const QByteArray& xml) {
  QXmlStreamReader reader(xml);
  while (!reader.atEnd()) reader.readNext();
  // The reader is at its end after an error as well, so only hasError tells a complete document
  // from a broken one.
  return reader.hasError() ? reader.errorString().toStdString() : std::string();
}

}  // namespace

TEST_F(EditorTest, EverySvgOfALabelWithControlCharactersIsXml) {
  // The literals are split after the escapes because a hex escape takes in all hex digits that
  // follow: "\x01b" would be a single character. The bytes c2 85 are the UTF-8 form of the control
  // character U+0085.
  const QByteArray term = "-.[a\x01" "b].:c\xc2\x85" "d:'e\x7f" "f'.-";
  Start({WriteFile("p.eq", "2\r\n1,(0,1),0,1,0\r\n\r\n" + term + "\r\n1,(0,1),0,1,1\r\nby\x02hand\r\n" + term + "\r\n")});
  dialogs.saveReplies.push_back(PathOf("p.svg"));
  // A reply that changes nothing accepts the options as they were offered.
  dialogs.exportReplies.push_back([](TExportRequest&) {});
  Action("FileExport")->trigger();
  EXPECT_TRUE(dialogs.asked.empty());
  const QByteArray exported = ReadAll(PathOf("p.svg"));
  // The control character is dropped and its neighbours close up: a, 01, b becomes "ab".
  EXPECT_TRUE(exported.contains(">ab<"));
  EXPECT_EQ(XmlError(exported), "");

  Press(Qt::LeftButton, CellPoint(0, 0));
  for (const char* copy : {"EditCopy", "EditCopyPaper"}) {
    // Without this the second command could pass on what the first one left.
    QApplication::clipboard()->clear();
    Action(copy)->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr) << copy;
    const QByteArray svg = data->data("image/svg+xml");
    EXPECT_TRUE(svg.contains(">cd<")) << copy << ": " << svg.toStdString();
    EXPECT_EQ(XmlError(svg), "") << copy;
  }
}

TEST_F(EditorTest, ExportWritesWhatTheCommandLineWrites) {
  const QString proof = WriteFile("p.eq", ProofText(4, 3));
  Start({proof});
  for (const auto& [name, format] : {std::pair("p.tex", TExportFormat::kTex), std::pair("p.svg", TExportFormat::kSvg),
                                     std::pair("p.pdf", TExportFormat::kPdf)}) {
    dialogs.saveReplies.push_back(PathOf(QString::fromLatin1(name)));
    dialogs.exportReplies.push_back([](TExportRequest&) {});
    Action("FileExport")->trigger();
    const QByteArray written = ReadAll(PathOf(QString::fromLatin1(name)));
    // Fatal, so that a missing file is reported as such and not as a difference in content.
    ASSERT_FALSE(written.isEmpty()) << name;
    // A PDF carries the moment it was made; the others are the same bytes.
    if (format == TExportFormat::kPdf)
      EXPECT_TRUE(written.startsWith("%PDF"));
    else
      EXPECT_EQ(written, CliBytes(proof, format)) << name;
  }
  EXPECT_TRUE(dialogs.asked.empty());
  ASSERT_EQ(dialogs.saveRequests.size(), 3u);
  EXPECT_EQ(dialogs.saveRequests[0].filter, "LaTeX (*.tex);;PDF (*.pdf);;SVG (*.svg)");
  // The proposal is the proof's own name with the suffix exchanged, p.eq giving p.tex.
  EXPECT_EQ(dialogs.saveRequests[0].proposedName, PathOf("p.tex"));
  EXPECT_FALSE(Editor().Modified());
}

TEST_F(EditorTest, ExportOptionsReachTheFileAndAreRememberedForTheNextExport) {
  const QString proof = WriteFile("p.eq", ProofText(4, 3));
  Start({proof});
  // Three names for three exports. The cancelled one uses up its name too, as the file is asked
  // for before the options; without "cancelled.tex" here the third export would find no name.
  dialogs.saveReplies = {PathOf("p.tex"), PathOf("cancelled.tex"), PathOf("again.pdf")};
  dialogs.exportReplies.push_back([](TExportRequest& choices) {
    choices.options.names = TRuleNames::kNone;
    choices.options.numbers = true;
    choices.fragment = true;
    choices.shade = TShade::kHatch;
  });
  dialogs.exportReplies.push_back({});  // cancelled
  dialogs.exportReplies.push_back([](TExportRequest&) {});
  for (int i = 0; i < 3; ++i) Action("FileExport")->trigger();

  TExportRequest chosen;
  chosen.options.names = TRuleNames::kNone;
  chosen.options.numbers = true;
  chosen.fragment = true;
  chosen.shade = TShade::kHatch;
  // No reply set the prefix, so the export has to fill it in itself: "p" is the base name of both
  // p.eq and p.tex.
  chosen.labelPrefix = "p";
  EXPECT_EQ(ReadAll(PathOf("p.tex")), CliBytes(proof, TExportFormat::kTex, chosen)) << "as export --names none --numbers ...";
  EXPECT_FALSE(QFile::exists(PathOf("cancelled.tex")));
  EXPECT_TRUE(ReadAll(PathOf("again.pdf")).startsWith("%PDF"));

  ASSERT_EQ(dialogs.exportOffers.size(), 3u);
  EXPECT_EQ(dialogs.exportOffers[0].options.names, TRuleNames::kShort) << "the defaults at first";
  // Offers 1 and 2 must both carry the first export's choices, which shows that cancelling the
  // second dialog did not reset them.
  for (std::size_t i = 1; i < 3; ++i) {
    const TExportRequest& offered = dialogs.exportOffers[i];
    EXPECT_EQ(offered.options.names, TRuleNames::kNone) << i << ": the last choices";
    EXPECT_TRUE(offered.options.numbers) << i;
    EXPECT_TRUE(offered.fragment) << i;
    EXPECT_EQ(offered.shade, TShade::kHatch) << i;
  }
  // Three offers but two previews: the cancelled dialog adds none.
  ASSERT_EQ(dialogs.exportPreviews.size(), 2u);
  for (const QImage& preview : dialogs.exportPreviews) {
    EXPECT_FALSE(preview.isNull());
    EXPECT_GT(preview.width(), preview.height()) << "a line of terms";
  }
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(EditorTest, ExportRefusesOtherTypesAndTheProofsOwnFile) {
  // A proof kept under a name export would take.
  const QString proof = WriteFile("p.tex", ProofText(3, 3));
  const QByteArray before = ReadAll(proof);
  Start({proof});
  // The first name fails by its suffix. The second has a suffix that export accepts, and is
  // refused because it is the open proof itself.
  dialogs.saveReplies = {PathOf("p.png"), proof};
  dialogs.answers = {TAnswer::kOk, TAnswer::kOk};
  Action("FileExport")->trigger();
  Action("FileExport")->trigger();
  ASSERT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(dialogs.asked[0].caption, "Export failed");
  EXPECT_TRUE(dialogs.asked[0].text.contains(".tex, .pdf or .svg")) << dialogs.asked[0].text.toStdString();
  EXPECT_TRUE(dialogs.asked[1].text.contains("own file")) << dialogs.asked[1].text.toStdString();
  EXPECT_FALSE(QFile::exists(PathOf("p.png")));
  // Export would have replaced the proof with its LaTeX picture, so the bytes are compared with
  // those taken before.
  EXPECT_EQ(ReadAll(proof), before);
}

TEST_F(EditorTest, CopyPictureForPaperPutsThePaperStyleOnTheClipboard) {
  Start();
  // The copy needs a selection; its shade is also what tells the paper style from the screen's
  // below.
  Press(Qt::LeftButton, CellPoint(1, 1));
  ASSERT_TRUE(Action("EditCopyPaper")->isEnabled());
  EXPECT_EQ(Action("EditCopyPaper")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QApplication::clipboard()->clear();
  Action("EditCopyPaper")->trigger();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  const QByteArray svg = data->data("image/svg+xml");
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("#b0bed4")) << "the selection in the paper style's shade";
  EXPECT_FALSE(svg.contains("#c8e6e6")) << "not the screen's highlight";
  const QImage image = qvariant_cast<QImage>(data->imageData());
  ASSERT_FALSE(image.isNull());
  // Takes the numbers from the SVG's width and height; \w* skips a unit after the width.
  const QRegularExpressionMatch size = QRegularExpression(R"(<svg width="([0-9.]+)\w*" height="([0-9.]+))").match(QString::fromUtf8(svg));
  ASSERT_TRUE(size.hasMatch()) << svg.left(300).toStdString();
  // The two sizes may be in different units, so their proportions are compared. The tolerance
  // allows for an image measured in whole pixels.
  EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), size.captured(1).toDouble() / size.captured(2).toDouble(), 0.1);

  // Only the drawing has a picture to copy.
  Ed()->setFocus();
  EXPECT_FALSE(Action("EditCopyPaper")->isEnabled());
}
