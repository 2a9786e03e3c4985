// "List axioms" of the collection window follows lemma steps into their
// lemmas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextEdit>
#include <QTimer>

#include "FMULT/multiple_form.h"
#include "files/proof_file.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/doubles/scripted_print_dialogs.h"
#include "tests/lemma_fixtures.h"
#include "tests/windows/window_test_files.h"

using namespace lemma_fixtures;

namespace {

class CollectionLemmasTest : public ::testing::Test {
 protected:
  CollectionLemmasTest() : form_(&editor_, {dialogs_, shell_, printDialogs_}, [](const QString&) { return true; }) {}

  // The listing the axiom window shows, which is closed once it is up.
  QString ListedAxioms() {
    QString listed;
    QTimer::singleShot(0, [&] {
      if (QWidget* shown = QApplication::activeModalWidget()) {
        if (const QTextEdit* text = shown->findChild<QTextEdit*>()) listed = text->toPlainText();
        shown->close();
      }
    });
    form_.FileListAxiomsClick();
    return listed;
  }

  TTestFolder files_;
  QWidget editor_;
  TScriptedDialogs dialogs_;
  TRecordingShell shell_;
  TScriptedPrintDialogs printDialogs_;
  TMultipleForm form_;
};

}  // namespace

TEST_F(CollectionLemmasTest, TheListingNamesTheLemmaAndWhatItRestsOn) {
  // slide.eq, beside the proof, is proved by B3.
  files_.Write("slide.eq", ProofFileText(*SlideProof()));
  const auto use = ProofUsing(LemmaNamed(*SlideProof(), "slide.eq"), "----.x22.[a][b].----", {1, 3, 0, 1});
  ASSERT_TRUE(form_.AddFile(files_.Write("use.eq", ProofFileText(*use))));
  EXPECT_EQ(ListedAxioms(), "(Lemmas)\nslide.eq\n\nB3.  x.ST = TS.x");
}
