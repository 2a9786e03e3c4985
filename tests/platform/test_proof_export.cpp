/*
 * Exports a small proof as TeX, SVG and PDF with the selection option set, once with a key step
 * and once without. Without one, the export must give its reason and leave no file; with one, the
 * reason is empty and the file exists.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "files/proof_file.h"
#include "tests/print_inputs.h"
#include "model/proof.h"
#include "platform/proof_export.h"
#include "tests/temp_folder.h"

TEST(ProofExport, TheKeyStepsOfAProofWithoutAnyAreRefusedAndNothingIsWritten) {
  const TTempFolder folder("vantik-proof-export");
  for (const auto& [name, format] : {std::pair("p.tex", TExportFormat::kTex), std::pair("p.svg", TExportFormat::kSvg),
                                     std::pair("p.pdf", TExportFormat::kPdf)}) {
    for (const bool withKey : {false, true}) {
      TProof proof;
      TLoadReport report;
      ASSERT_TRUE(ReadProofFileText(proof, PrintableProofText(3, withKey ? std::vector<int>{2} : std::vector<int>{}), report));
      TExportRequest request;
      request.options.selection = true;
      // Each combination gets its own path, so a file from one export cannot answer for another.
      const std::string path = folder.Path(std::string(withKey ? "key-" : "none-") + name);
      const TWriteResult written = ExportProof(proof, request, format, path);
      EXPECT_EQ(written.reason, withKey ? "" : "the proof has no key steps") << path;
      EXPECT_EQ(std::filesystem::exists(path), withKey) << path;
    }
  }
}
