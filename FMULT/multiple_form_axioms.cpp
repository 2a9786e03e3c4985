// The axioms and hand-made steps the listed proofs rest on.
#include "FAX/axioms_form.h"
#include "print/axiom_listing.h"
#include "platform/file_names.h"
#include "platform/locale_compare.h"
#include "FMULT/multiple_form.h"

void TMultipleForm::FileListAxiomsClick() {
  std::vector<std::string> entries;
  for (const QString& entry : Entries()) entries.push_back(FileNameToBytes(entry));
  TAxiomsForm form(this, dialogs_, AxiomListing(entries, LocaleCompareIgnoringCase()));
  form.exec();
}
