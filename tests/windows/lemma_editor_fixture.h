#pragma once

#include <QByteArray>

#include "files/proof_file.h"
#include "model/proof.h"
#include "platform/settings.h"
#include "tests/lemma_fixtures.h"
#include "tests/windows/editor_fixture.h"

inline QByteArray FileBytes(const TProof& proof) { return QByteArray::fromStdString(ProofFileText(proof)); }

// The editor beside a folder of lemmas: proof.eq holds
// ----.x22.[a][b].----, and slide.eq lies beside it. The lemma folders
// setting is cleared after each test.
class LemmaEditorTest : public EditorTest {
 protected:
  void TearDown() override {
    EditorTest::TearDown();
    Settings::SetLemmaFolders({});
  }
  TSingleForm& StartBesideSlide() {
    WriteFile("slide.eq", FileBytes(*lemma_fixtures::SlideProof()));
    TProof proof;
    proof.Step(0)->grid->Parse("----.x22.[a][b].----");
    return Start({WriteFile("proof.eq", FileBytes(proof))});
  }
};
