// Whether a proof file's terms may be read later depends on counting the
// texts that reading them would store: the count must be exact at the edge
// of the table's room, or a load either reads at once for nothing or
// keeps terms whose labels would not have fitted.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "model/grid.h"
#include "model/proof.h"
#include "files/proof_file_texts.h"
#include "model/text_table.h"

namespace {

// Cells written apart whose texts are equal, a group per text.
const std::vector<std::vector<std::string>> kSameText = {
    {":a:", "[a]", ":12a:", "[3a]", "[a]123"},
    {"[]", "[_]", ":_:"},
    {"%", ":?:", "[?]", " ", "x1234"},
    {"-'n'", "x'n'", "k'n'", "<3'n'"},
    {":b:'n'", "[b]'n'", "[b]2'n'", ":12b:'n'"},
    {"%'n'", ":?:'n'", "x1234'n'"},
};

// Cells that store no text: an empty annotation is not written.
const std::vector<std::string> kNoText = {"-''", "<''", "-"};

// The terms: every spelling of every group, in an order of their own per
// line, and a label of the line's own, so that no two lines are alike.
std::vector<std::string> CraftedTerms(int lines) {
  std::vector<std::string> cells = kNoText;
  for (const auto& group : kSameText) cells.insert(cells.end(), group.begin(), group.end());
  std::vector<std::string> terms;
  std::mt19937 random(7);
  for (int i = 0; i < lines; ++i) {
    std::shuffle(cells.begin(), cells.end(), random);
    std::string term = "[line " + std::to_string(i) + "]";
    for (const std::string& cell : cells) term += "." + cell;
    terms.push_back(term);
  }
  return terms;
}

// Lines of the bytes the notation gives meaning to, and some it does not.
std::vector<std::string> RandomTerms(std::mt19937& random) {
  static const std::string kBytes = ":[]'.-x<k%0123456789ab";
  std::uniform_int_distribution<std::size_t> byte(0, kBytes.size() - 1), length(0, 24), count(1, 30);
  std::vector<std::string> terms(count(random));
  for (std::string& term : terms)
    for (std::size_t n = length(random); n > 0; --n) term += kBytes[byte(random)];
  return terms;
}

// How many texts reading the terms stores in an empty table.
std::uint32_t TextsStored(const std::vector<std::string>& terms) {
  FreeTextTable();
  CreateTextTable();
  std::vector<TGrid> grids;
  for (const std::string& term : terms) grids.emplace_back().Parse(term);
  const std::uint32_t stored = TheTextTable().EntryCount();
  grids.clear();
  FreeTextTable();
  CreateTextTable();
  return stored;
}

void FillTable(std::uint32_t texts) {
  for (std::uint32_t i = TheTextTable().EntryCount(); i < texts; ++i) TheTextTable().Intern("in use " + std::to_string(i));
}

// A grid that holds that many texts, which a full table cannot reclaim.
TGrid GridOfTexts(std::uint32_t texts) {
  std::string term;
  for (std::uint32_t i = 0; i < texts; ++i) term += ":held " + std::to_string(i) + ":";
  TGrid grid;
  grid.Parse(term);
  return grid;
}

class TermTextsBound : public ::testing::Test {
 protected:
  void TearDown() override {
    FreeTextTable();
    CreateTextTable();
  }
};

}  // namespace

TEST_F(TermTextsBound, FitsExactlyWhenTheRoomIsTheTextsStored) {
  std::mt19937 random(2026);
  std::vector<std::vector<std::string>> trials = {CraftedTerms(40)};
  for (int i = 0; i < 12; ++i) trials.push_back(RandomTerms(random));
  for (const auto& terms : trials) {
    const std::uint32_t stored = TextsStored(terms);
    const std::vector<std::string_view> lines(terms.begin(), terms.end());
    std::string shown;
    for (const std::string& term : terms) shown += term + "\n";
    FillTable(TextTable::kMaxEntries - stored);
    EXPECT_TRUE(TermTextsSurelyFit(lines)) << stored << " texts in room for as many:\n" << shown;
    if (stored == 0) continue;
    FillTable(TextTable::kMaxEntries - stored + 1);
    EXPECT_FALSE(TermTextsSurelyFit(lines)) << stored << " texts in room for one fewer:\n" << shown;
  }
}

TEST_F(TermTextsBound, TheCraftedTermsHoldAFixedSetOfTexts) {
  EXPECT_EQ(TextsStored(CraftedTerms(40)), kSameText.size() + 40);
}

// Loads at the edge: texts that fit leave the terms unread; one text more
// than there is room for reads them all, and the load says some were lost.
TEST_F(TermTextsBound, ALoadAtTheEdgeOfTheRoomReadsLaterOrReportsTheLoss) {
  const std::vector<std::string> terms = CraftedTerms(40);
  std::string file = std::to_string(terms.size()) + "\r\n";
  for (const std::string& term : terms) file += "0,(0,0),-1,0,1\r\nManual\r\n" + term + "\r\n";
  const std::uint32_t stored = TextsStored(terms);
  for (const std::uint32_t room : {stored, stored - 1}) {
    FreeTextTable();
    CreateTextTable();
    const TGrid held = GridOfTexts(TextTable::kMaxEntries - room);
    TProof proof;
    TLoadReport report;
    const bool fits = room == stored;
    EXPECT_EQ(ReadProofFileText(proof, file, report), fits) << room;
    EXPECT_EQ(report.problem, fits ? TLoadReport::Problem::kNone : TLoadReport::Problem::kTextsDropped) << room;
    EXPECT_EQ(TheTextTable().EntryCount(), fits ? TextTable::kMaxEntries - room : TextTable::kMaxEntries) << room;
  }
}
