// What tells one version of a file from the next, and what the editor's
// document makes of it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "session/proof_session.h"
#include "files/same_file.h"
#include "tests/temp_folder.h"

namespace {
// The two proofs differ in one cell and are equally long, so swapping one for the other cannot be
// noticed by the file's size.
const std::string kProof = "1\r\n0,(0,1),0,1,0\r\n\r\n-.-\r\n";
const std::string kOtherProof = "1\r\n0,(0,1),0,1,0\r\n\r\n-.x\r\n";

// Moves the file's time on, as a later write would have it.
void LaterTime(const std::string& path) {
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The access time is handed back as it was and the modification time moves by 5 seconds, so two
  // writes within one tick of the file system's clock still get different times.
  timespec times[2] = {info.st_atim, info.st_mtim};
  times[1].tv_sec += 5;
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct StampCase {
  const char* what;
  std::function<void(TTempFolder& folder, const std::string& path)> change;
  bool newVersion;
};

TEST(FileStamp, TellsAVersionWrittenByAnyMeansFromTheOneBefore) {
  // chmod and link move the file's status-change time but neither its bytes nor its modification
  // time, so a stamp resting on the former would fail those cases. The rename brings in the same
  // bytes, so length alone cannot tell that version from the one before.
  const StampCase cases[] = {
      {"nothing done", [](TTempFolder&, const std::string&) {}, false},
      {"read", [](TTempFolder&, const std::string& p) { std::ifstream(p).get(); }, false},
      {"permissions changed", [](TTempFolder&, const std::string& p) { ::chmod(p.c_str(), 0600); }, false},
      {"another hard link made",
       [](TTempFolder& f, const std::string& p) { ::link(p.c_str(), f.Path("link.eq").c_str()); }, false},
      {"rewritten as long, later", [](TTempFolder& f, const std::string& p) { f.Write("f.eq", kOtherProof); LaterTime(p); },
       true},
      {"rewritten longer", [](TTempFolder& f, const std::string&) { f.Write("f.eq", kOtherProof + "\r\n"); }, true},
      {"replaced by a rename",
       [](TTempFolder& f, const std::string& p) { std::rename(f.Write("new.eq", kProof).c_str(), p.c_str()); }, true},
  };
  for (const StampCase& c : cases) {
    TTempFolder folder("file-stamp");
    const std::string path = folder.Write("f.eq", kProof);
    const TFileStamp before = StampOf(path);
    // Without a file here, two stamps of nothing could compare equal and the cases expecting no
    // new version would pass without testing anything.
    ASSERT_TRUE(before.exists);
    c.change(folder, path);
    EXPECT_EQ(StampOf(path) != before, c.newVersion) << c.what;
  }
}

TEST(FileStamp, IsTheStampOfTheFileALinkNames) {
  TTempFolder folder("file-stamp");
  const std::string target = folder.Write("f.eq", kProof);
  const std::string link = folder.Path("link.eq");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(StampOf(link), StampOf(target));
  EXPECT_TRUE(IsSameFile(link, target));
  EXPECT_FALSE(StampOf(folder.Path("none.eq")).exists);
  // Two missing files do not count as the same file, even under one and the same name.
  EXPECT_FALSE(IsSameFile(folder.Path("none.eq"), folder.Path("none.eq")));
}

TEST(FileStamp, TheDocumentKnowsTheVersionItReadOrWrote) {
  TTempFolder folder("file-stamp");
  const std::string path = folder.Write("f.eq", kProof);
  const std::string other = folder.Path("other.eq");
  TProofSession session;
  ASSERT_EQ(session.Load(path).outcome, TSessionLoad::Outcome::kWhole);
  EXPECT_FALSE(session.FileChangedElsewhere());
  EXPECT_FALSE(session.TakeChangeElsewhere());

  // The extra line end changes the length, so this write shows without its time being moved on.
  folder.Write("f.eq", kOtherProof + "\r\n");
  EXPECT_TRUE(session.FileChangedElsewhere());
  EXPECT_TRUE(session.SaveWouldOverwriteChanges(path));
  EXPECT_FALSE(session.SaveWouldOverwriteChanges(other));
  EXPECT_TRUE(session.TakeChangeElsewhere());
  EXPECT_FALSE(session.TakeChangeElsewhere()) << "told once";
  EXPECT_TRUE(session.FileChangedElsewhere()) << "telling does not make it this document's version";

  ASSERT_TRUE(session.SaveAs(path).Ok());
  EXPECT_FALSE(session.FileChangedElsewhere()) << "its own write is the version it knows";
  // Saving under another name moves the document to that file, so the rewrite of f.eq that follows
  // no longer concerns it.
  ASSERT_TRUE(session.SaveAs(other).Ok());
  folder.Write("f.eq", kProof);
  EXPECT_FALSE(session.FileChangedElsewhere()) << "the document is other.eq now";

  // New drops the tie to other.eq, so neither the later write to it nor a save over it counts as a
  // conflict.
  session.New("-");
  folder.Write("other.eq", kProof + "\r\n");
  EXPECT_FALSE(session.FileChangedElsewhere()) << "a new proof has no file";
  EXPECT_FALSE(session.SaveWouldOverwriteChanges(other));
}
}  // namespace
