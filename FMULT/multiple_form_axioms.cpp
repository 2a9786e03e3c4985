// The axioms and hand-made steps the listed proofs rest on.
#include "FAX/axioms_form.h"
#include "FMULT/entry_mark.h"
#include "FMULT/file_list.h"
#include "FMULT/multiple_form.h"
#include "platform/file_names.h"
#include "platform/locale_compare.h"
#include "platform/settings.h"
#include "print/axiom_listing.h"
#include "print/proof_standing.h"

// Every file is read here again, so the marks of the list are brought up
// to date on the way: a file may have changed or gone since it was added.
// A proof's lemmas are listed with what they rest on, each once.
void TMultipleForm::FileListAxiomsClick() {
  TAxiomCollector collector;
  TProof proof;
  std::vector<std::string> folders;
  for (const QString& folder : Settings::LemmaFolders()) folders.push_back(FileNameToBytes(folder));
  TLemmaChecker lemmas(folders);
  for (int row = 0; row < fileList_->count(); ++row) {
    QListWidgetItem& entry = *fileList_->item(row);
    if (entry.text() == QStringLiteral("-")) continue;
    const TProofStanding standing = StandingOfFile(FileNameToBytes(entry.text()), proof, &lemmas);
    MarkEntry(entry, standing);
    if (!standing.read) continue;
    collector.AddProof(proof, standing.lemmaSteps);
    collector.AddFoundation(lemmas.FoundationOf(standing.lemmasUsed));
  }
  TAxiomsForm form(this, dialogs_, collector.Lines(LocaleCompareIgnoringCase()));
  form.exec();
}
