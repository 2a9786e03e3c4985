#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/data/print_fakes.h"
#include "print/print_page_composer.h"

namespace {

// An item of a given size that writes "name@x,y:height" into a log when
// drawn and "~name" when freed.
class TSizedItem : public TPrintItem {
 public:
  TSizedItem(std::string name, std::int32_t w, std::int32_t h, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {
    width = w;
    height = h;
  }
  ~TSizedItem() override { log_.push_back("~" + name_); }
  void Draw(TCanvas&) override {
    log_.push_back(name_ + "@" + std::to_string(x) + "," + std::to_string(y) + ":" + std::to_string(height));
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class PageComposerTest : public ::testing::Test {
 protected:
  void Start(std::int32_t copies = 1) {
    composer_.copies = copies;
    composer_.InitComposer();
  }
  void Add(const std::string& name, std::int32_t w, std::int32_t h) {
    composer_.AddItem(std::make_unique<TSizedItem>(name, w, h, log_));
  }
  // What was drawn and freed, with the printer's new pages, in order.
  std::vector<std::string> Drawn() const { return log_; }

  class TPageLoggingTarget : public TRecordingTarget {
   public:
    TPageLoggingTarget(std::int32_t w, std::int32_t h, std::vector<std::string>& log)
        : TRecordingTarget(w, h), log_(log) {}
    void NewPage() override { log_.push_back("page"); }

   private:
    std::vector<std::string>& log_;
  };

  std::vector<std::string> log_;
  // Pages 1000 wide (rows up to 900) and 1000 high.
  TPageLoggingTarget target_{1000, 1000, log_};
  TPageComposer composer_{target_};
};

using Log = std::vector<std::string>;

TEST_F(PageComposerTest, ItemsShareARowWhileTheyFitAndTakeTheTallestHeight) {
  Start();
  Add("a", 400, 100);
  Add("b", 500, 300);  // 900: still within 90 % of the page
  Add("c", 100, 50);   // 1000 would not fit: starts the next row
  Add("wide", 1000, 20);
  composer_.FinishDocument(true);
  EXPECT_EQ(Drawn(), (Log{"a@0,0:300", "b@400,0:300", "c@0,300:50", "wide@0,350:20", "~a", "~b", "~c", "~wide"}));
}

TEST_F(PageComposerTest, ARowThatDoesNotFitGoesToTheNextPageAfterTheCompleteRows) {
  Start();
  Add("r1", 900, 400);
  Add("r2", 900, 400);
  Add("r3", 900, 400);  // completes r2 at 400; r3 would end at 1200
  Add("r4", 900, 100);  // completes r3: does not fit, page 1 goes out
  EXPECT_EQ(Drawn(), (Log{"r1@0,0:400", "r2@0,400:400", "~r1", "~r2"}));
  EXPECT_EQ(composer_.HeldItems(), 2u);
  composer_.FinishDocument(true);
  EXPECT_EQ(Drawn(), (Log{"r1@0,0:400", "r2@0,400:400", "~r1", "~r2", "page", "r3@0,0:400", "r4@0,400:100",
                          "~r3", "~r4"}));
}

TEST_F(PageComposerTest, UncollatedCopiesPrintEachPageInARowAndFreeItAfterTheLast) {
  Start(2);
  Add("p1", 900, 800);
  Add("p2", 900, 800);
  Add("end", 900, 300);
  composer_.FinishDocument(true);
  EXPECT_EQ(Drawn(), (Log{"p1@0,0:800", "page", "p1@0,0:800", "~p1", "page", "p2@0,0:800", "page", "p2@0,0:800",
                          "~p2", "page", "end@0,0:300", "page", "end@0,0:300", "~end"}));
}

TEST_F(PageComposerTest, ABreakBeforeAnyRowIsCompleteLeavesAnEmptyPage) {
  Start();
  Add("gap", 1000, 20);
  composer_.EmitPage();  // no complete row: nothing drawn, but the page counts
  Add("title", 1000, 30);
  composer_.FinishDocument(true);
  EXPECT_EQ(Drawn(), (Log{"page", "gap@0,0:20", "title@0,20:30", "~gap", "~title"}));
}

TEST_F(PageComposerTest, EmitPageWithNothingHeldDoesNothing) {
  Start();
  composer_.EmitPage();
  Add("a", 1000, 10);
  Add("b", 1000, 10);
  composer_.EmitPage();
  EXPECT_EQ(Drawn(), (Log{"a@0,0:10", "~a"}));  // the first page: no new page before it
  composer_.FinishDocument(true);
  EXPECT_EQ(Drawn(), (Log{"a@0,0:10", "~a", "page", "b@0,0:10", "~b"}));
}

TEST_F(PageComposerTest, FinishingWithoutFlushDiscardsWhatIsHeld) {
  Start();
  Add("a", 1000, 10);
  Add("b", 1000, 10);
  composer_.FinishDocument(false);
  EXPECT_EQ(Drawn(), (Log{"~a", "~b"}));
}

TEST_F(PageComposerTest, ARowTallerThanThePageStillGetsAPageOfItsOwn) {
  Start();
  Add("small", 900, 100);
  Add("huge", 900, 5000);
  Add("after", 900, 10);
  composer_.FinishDocument(true);
  EXPECT_EQ(Drawn(), (Log{"small@0,0:100", "~small", "page", "huge@0,0:5000", "~huge", "page", "after@0,0:10",
                          "~after"}));
}

}  // namespace
