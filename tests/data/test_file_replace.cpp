// Replacing a file's bytes: refused where the user may not write, atomic
// where a rename keeps the file, in place where it would not.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "tests/as_nobody.h"
#include "files/file_replace.h"
#include "tests/posix_acl.h"
#include "model/proof.h"
#include "tests/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own and helpers to set up files and owners. Giving files to
// another user takes root's rights on Linux, so the tests that use Owned or GiveFolderTo depend on
// them.
class FileReplace : public ::testing::Test, protected TTempFolder {
 protected:
  FileReplace() : TTempFolder("vantik-file-replace") {}

  // Lists the temporaries left directly in the test's folder, known by their name's prefix; it
  // does not go into subfolders.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder()))
      if (entry.path().filename().string().starts_with(".vantik2-")) names.push_back(entry.path().filename());
    return names;
  }
  static struct stat StatOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info;
  }
  // A file of the folder with this owner and mode.
  std::string Owned(const std::string& name, uid_t uid, gid_t gid, mode_t mode) const {
    const std::string path = Write(name, "old");
    EXPECT_EQ(::chown(path.c_str(), uid, gid), 0);
    // chmod sets the mode exactly, where a mode asked for at creation would be cut by the umask.
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  }
  void GiveFolderTo(uid_t uid, mode_t mode) const {
    ASSERT_EQ(::chown(Folder().c_str(), uid, kNogroup), 0);
    ASSERT_EQ(::chmod(Folder().c_str(), mode), 0);
  }
};

// Runs the write with a file size limit, which fails it as a full disk does.
template <typename Write>
TWriteResult WithSizeLimit(rlim_t bytes, Write write) {
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ kills a process that writes past its limit. Ignored, it lets the write fail
  // with EFBIG instead, so it must be ignored before the limit drops and restored only after the
  // limit is lifted.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, since a process may raise that again up to its hard limit
  // without special rights.
  small.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &small);
  TWriteResult result = write();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  return result;
}

const std::string kNew = "new bytes, longer than the old ones";

// The ACL of a 0640 file that lets one more user read and write it: its
// mode shows the mask (rw) as the group's bits, though the group may only read.
std::string SharedAcl(uid_t withUser) {
  // With this ACL the mode reads 0660, because the group digit shows the mask. A save that carried
  // over the mode but lost the ACL would thus give the group the right to write.
  return AclBytes({{kAclUserObj, 6}, {kAclUser, 6, withUser}, {kAclGroupObj, 4}, {kAclMask, 6}, {kAclOther, 0}});
}

// Writes the bytes as the editor saves (ReplaceFile), as a library writes a
// staged output by path, or as an export streams its output, a byte at a time.
enum class TWriter { kReplace, kStaged, kStreamed };

// Sends the same bytes through one of the three ways to write, so that a test can expect the same
// outcome of each. A failed staging is returned at once, before its temporary path is used.
TWriteResult WriteThrough(TWriter writer, const std::string& path, const std::string& bytes) {
  if (writer == TWriter::kReplace) return ReplaceFile(path, bytes);
  if (writer == TWriter::kStreamed)
    return ReplaceFileStreamed(path, [&](TByteSink& sink) {
      // The first byte the sink refuses ends the output, and the false returned tells
      // ReplaceFileStreamed that it is not whole.
      for (const char c : bytes)
        if (!sink.Write(std::string_view(&c, 1))) return false;
      return true;
    });
  TStagedFile staged(path);
  if (!staged.Staging().Ok()) return staged.Staging();
  // The unnamed stream is closed at the end of this statement, so the bytes have left its buffer
  // before Commit puts the file into place.
  std::ofstream(staged.TemporaryPath(), std::ios::binary) << bytes;
  return staged.Commit(nullptr);
}

}  // namespace

TEST_F(FileReplace, RefusesAFileTheUserMayNotWrite) {
  // The user owns the folder and could rename a new file over either one, as a rename asks for
  // rights on the folder and not on the file. The refusal must therefore come from a look at the
  // file's own permissions.
  GiveFolderTo(kNobody, 0755);
  struct Case {
    const char* what;
    uid_t owner;
    mode_t mode;
  };
  const Case cases[] = {{"own file, read-only", kNobody, 0444}, {"root's file, 0644", 0, 0644}};
  for (const Case& c : cases) {
    const std::string path = Owned("f.eq", c.owner, kNogroup, c.mode);
    const struct stat before = StatOf(path);
    TWriteResult result;
    {
      // The user is switched only within this block; the checks after it run with the test's own
      // rights again.
      TAsNobody nobody;
      ASSERT_TRUE(nobody.Ok());
      EXPECT_TRUE(IsReadOnlyFile(path)) << c.what;
      result = ReplaceFile(path, kNew);
    }
    EXPECT_FALSE(result.Ok()) << c.what;
    EXPECT_EQ(result.error, EACCES) << c.what;
    EXPECT_EQ(Read(path), "old") << c.what;
    const struct stat after = StatOf(path);
    // The same inode shows that the file was not swapped for another with the same bytes.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_uid, c.owner) << c.what;
    EXPECT_TRUE(Temporaries().empty()) << c.what;
    fs::remove(path);
  }
}

TEST_F(FileReplace, RefusesWhatIsNotARegularFile) {
  // Opening a pipe for writing can block until a reader comes, so a save that did not refuse it
  // could hang the test.
  ASSERT_EQ(::mkfifo(Path("pipe.eq").c_str(), 0644), 0);
  fs::create_directory(Path("folder.eq"));
  for (const char* name : {"pipe.eq", "folder.eq"}) {
    const TWriteResult result = ReplaceFile(Path(name), kNew);
    EXPECT_FALSE(result.Ok()) << name;
    EXPECT_FALSE(result.reason.empty()) << name;
  }
  EXPECT_TRUE(fs::is_fifo(Path("pipe.eq")));
  EXPECT_TRUE(Temporaries().empty());
}

// The save runs as root here, so a temporary renamed into place would belong to root unless the
// owner, group and mode were carried over to it.
TEST_F(FileReplace, AnotherUsersFileKeepsItsOwnerGroupAndMode) {
  const std::string path = Owned("theirs.eq", kNobody, kNogroup, 0640);
  ASSERT_TRUE(ReplaceFile(path, kNew).Ok());
  EXPECT_EQ(Read(path), kNew);
  const struct stat after = StatOf(path);
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kNogroup);
  // The mask drops the file type bits that st_mode holds beside the permissions.
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

TEST_F(FileReplace, ANewFileIsMadeWithTheUsersDefaultMode) {
  // The umask is fixed so that the result does not depend on who runs the test: 0666 without 022
  // is 0644. It belongs to the whole process, so it is put back before the first ASSERT, which
  // could leave the test early.
  const mode_t mask = ::umask(022);
  const TWriteResult result = ReplaceFile(Path("new.eq"), kNew);
  ::umask(mask);
  ASSERT_TRUE(result.Ok()) << result.reason;
  EXPECT_EQ(Read(Path("new.eq")), kNew);
  EXPECT_EQ(StatOf(Path("new.eq")).st_mode & 07777, 0644u);
  EXPECT_TRUE(Temporaries().empty());
}

// Where a rename would lose the file's other names or its owner, or cannot
// be made at all, the file itself is overwritten.
TEST_F(FileReplace, WritesInPlaceWhereARenameWouldNotKeepTheFile) {
  // Three reasons to write in place. A rename would leave other-name.eq with the old bytes; it
  // would make nobody the owner of group.eq, which they may write only through its group; and in
  // the closed folder, which is root's with mode 0755, nobody cannot create a temporary at all.
  const std::string linked = Write("linked.eq", "old");
  fs::create_hard_link(linked, Path("other-name.eq"));
  const std::string groupWritable = Owned("group.eq", 0, kNogroup, 0664);
  fs::create_directory(Path("closed"));
  const std::string inClosedFolder = Owned("closed/mine.eq", kNobody, kNogroup, 0644);
  ::chmod(Path("closed").c_str(), 0755);
  // Anyone may create files in the outer folder, so for group.eq a rename would be possible and
  // only the loss of its owner speaks against it.
  GiveFolderTo(0, 0777);

  struct Case {
    std::string path;
    bool asNobody;
    uid_t owner;
  };
  const Case cases[] = {{linked, false, 0}, {groupWritable, true, 0}, {inClosedFolder, true, kNobody}};
  for (const Case& c : cases) {
    const struct stat before = StatOf(c.path);
    TWriteResult result;
    if (c.asNobody) {
      TAsNobody nobody;
      ASSERT_TRUE(nobody.Ok());
      result = ReplaceFile(c.path, kNew);
    } else {
      result = ReplaceFile(c.path, kNew);
    }
    ASSERT_TRUE(result.Ok()) << c.path << ": " << result.reason;
    EXPECT_EQ(Read(c.path), kNew) << c.path;
    const struct stat after = StatOf(c.path);
    // The same inode proves that the file itself was overwritten.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.path;
    EXPECT_EQ(after.st_uid, c.owner) << c.path;
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << c.path;
  }
  EXPECT_EQ(Read(Path("other-name.eq")), kNew);
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(FileReplace, AFailedWriteInPlacePutsTheOldBytesBack) {
  // The second name forces a write in place. Of the 8000 new bytes only 4000 fit under the limit,
  // so the write fails when the file is already partly overwritten, while the 3000 old bytes still
  // fit and can be put back.
  const std::string old(3000, 'o');
  const std::string path = Write("linked.eq", old);
  fs::create_hard_link(path, Path("other-name.eq"));
  const TWriteResult result = WithSizeLimit(4000, [&] { return ReplaceFile(path, std::string(8000, 'n')); });
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(Read(Path("other-name.eq")), old);
}

TEST_F(FileReplace, ALongFileNameCanBeSaved) {
  // The name has 253 characters, close to the 255 that common file systems allow, so a temporary
  // named by adding to it would not fit. The first save makes the file and the second replaces it.
  const std::string path = Path(std::string(250, 'n') + ".eq");
  ASSERT_TRUE(ReplaceFile(path, kNew).Ok());
  ASSERT_TRUE(ReplaceFile(path, "again").Ok()) << "and replaced";
  EXPECT_EQ(Read(path), "again");
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(FileReplace, ADanglingSymlinkGetsItsTargetMade) {
  fs::create_directory(Path("real"));
  // A relative target is resolved from the folder that holds the link. The save has to follow both
  // links to the end, make the file there and leave the links as they are.
  fs::create_symlink("real/made.eq", Path("link.eq"));
  fs::create_symlink("link.eq", Path("link-to-link.eq"));
  ASSERT_TRUE(ReplaceFile(Path("link-to-link.eq"), kNew).Ok());
  EXPECT_TRUE(fs::is_symlink(Path("link.eq")));
  EXPECT_TRUE(fs::is_symlink(Path("link-to-link.eq")));
  EXPECT_EQ(Read(Path("real/made.eq")), kNew);
}

TEST_F(FileReplace, ASymlinkLoopIsRefused) {
  // Each link leads to the other, so following them never reaches a file, and the save must give
  // up with ELOOP.
  fs::create_symlink("b.eq", Path("a.eq"));
  fs::create_symlink("a.eq", Path("b.eq"));
  const TWriteResult result = ReplaceFile(Path("a.eq"), kNew);
  EXPECT_EQ(result.error, ELOOP);
  EXPECT_TRUE(fs::is_symlink(Path("a.eq")));
}

// A save killed halfway (here by its file size limit) leaves the proof whole
// and a temporary, which the next save of that file removes.
TEST_F(FileReplace, TemporariesOfKilledSavesGoWithTheNextSave) {
  TProof big;
  // A term of 20000 wires makes the saved proof larger than the 4096 bytes the child may write.
  big.Step(0)->grid->Parse(std::string(20000, '-'));
  // Saves in a child process, since the signal ends the process that writes. The parent waits for
  // it and checks that it died of SIGXFSZ, so a save that got through would fail the test.
  const auto killedSave = [&](const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
      // SIGXFSZ dumps core by default; a core limit of zero keeps the child from leaving such a
      // file behind.
      const rlimit noCore{0, 0}, small{4096, 4096};
      ::setrlimit(RLIMIT_CORE, &noCore);
      ::setrlimit(RLIMIT_FSIZE, &small);
      // An ignored signal stays ignored across fork, so the default action is set again to make
      // sure that the limit kills the child.
      std::signal(SIGXFSZ, SIG_DFL);
      // Should the save return after all, the child leaves by _exit, which runs no destructors or
      // exit handlers and so does not touch the folder that the parent still uses.
      SaveProofFile(big, path);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  };
  const std::string mine = Write("mine.eq", "old"), theirs = Write("theirs.eq", "old");
  killedSave(mine);
  killedSave(theirs);
  EXPECT_EQ(Read(mine), "old");
  ASSERT_EQ(Temporaries().size(), 2u);
  // The temporaries' names stay short whatever the file is called, which is what leaves room for
  // long file names.
  for (const std::string& name : Temporaries()) EXPECT_LT(name.size(), 40u) << name;

  ASSERT_TRUE(ReplaceFile(mine, kNew).Ok());
  // A save clears only the temporaries of its own file; another file's might belong to a save that
  // is still running.
  const std::vector<std::string> left = Temporaries();
  ASSERT_EQ(left.size(), 1u) << "the other file's temporary stays";
  ASSERT_TRUE(ReplaceFile(theirs, kNew).Ok());
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(FileReplace, AStagedFileIsPutIntoPlaceOnlyWhenComplete) {
  const std::string path = Write("out.pdf", "old");
  ::chmod(path.c_str(), 0640);
  const auto writeTo = [](const std::string& temporary, const std::string& bytes) {
    std::ofstream(temporary, std::ios::binary) << bytes;
  };
  // Commit hands the finished bytes to this check and puts the file into place only if it returns
  // true.
  const auto endsWell = [](std::string_view bytes) { return bytes.ends_with("%%EOF\n"); };
  {
    TStagedFile staged(path);
    ASSERT_TRUE(staged.Staging().Ok());
    writeTo(staged.TemporaryPath(), "cut short");
    // "cut short" lacks the ending, so the commit fails and out.pdf keeps its old bytes.
    EXPECT_FALSE(staged.Commit(endsWell).Ok());
  }
  EXPECT_EQ(Read(path), "old");
  {
    TStagedFile staged(path);
    // This block ends without a Commit, so it is the destructor that has to remove the temporary,
    // as the check for leftovers below confirms.
    writeTo(staged.TemporaryPath(), "never committed");
  }
  EXPECT_EQ(Read(path), "old");
  EXPECT_TRUE(Temporaries().empty());
  {
    TStagedFile staged(path);
    writeTo(staged.TemporaryPath(), "whole\n%%EOF\n");
    ASSERT_TRUE(staged.Commit(endsWell).Ok());
  }
  EXPECT_EQ(Read(path), "whole\n%%EOF\n");
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
  EXPECT_TRUE(Temporaries().empty());

  // No temporary can be made in a folder that does not exist. Staging reports this at once, and a
  // Commit made all the same must fail too.
  TStagedFile nowhere(Path("no/such/folder/out.pdf"));
  EXPECT_FALSE(nowhere.Staging().Ok());
  EXPECT_FALSE(nowhere.Commit(endsWell).Ok());
}

// Past the file size limit, whether the file is written in place or
// through a temporary, the write fails and the file keeps its old bytes:
// in place, a write whose old bytes could not be put back is not begun.
TEST_F(FileReplace, AWritePastTheSizeLimitLeavesTheFileAsItWas) {
  struct Case {
    const char* what;
    bool linked;
    std::size_t oldSize, newSize;
    rlim_t limit;
  };
  // The second case is the subtle one: its 500 new bytes would fit under 1024, but the 3000 old
  // ones could not be written back after a failure, so the save must fail with EFBIG before it
  // touches the file.
  const Case cases[] = {
      {"in place, old and new bytes past the limit", true, 3000, 8000, 1024},
      {"in place, the old bytes past the limit", true, 3000, 500, 1024},
      {"through a temporary", false, 3000, 8000, 1024},
  };
  for (const Case& c : cases) {
    const std::string old(c.oldSize, 'o');
    const std::string path = Write("f.eq", old);
    if (c.linked) fs::create_hard_link(path, Path("other-name.eq"));
    const ino_t inode = StatOf(path).st_ino;
    const TWriteResult result =
        WithSizeLimit(c.limit, [&] { return ReplaceFile(path, std::string(c.newSize, 'n')); });
    EXPECT_EQ(result.error, EFBIG) << c.what << ": " << result.reason;
    const std::string now = Read(path);
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of bytes; the message
    // gives the size and the number of new bytes instead.
    EXPECT_TRUE(now == old) << c.what << ": " << now.size() << " bytes, "
                            << std::count(now.begin(), now.end(), 'n') << " of them new";
    EXPECT_EQ(StatOf(path).st_ino, inode) << c.what;
    EXPECT_TRUE(Temporaries().empty()) << c.what;
    fs::remove(path);
    // The second name must go, or making it in the next case would fail. Removing a name that is
    // not there, as after the last case, is no error.
    fs::remove(Path("other-name.eq"));
  }
}

// Saved through a temporary, a file keeps its ACL and its other extended
// attributes, and its group gains nothing: whoever saves it, whichever way
// it is written.
TEST_F(FileReplace, AFileKeepsItsAclAndAttributes) {
  // Nobody must be able to create files in the folder, or their save could not go through a
  // temporary.
  GiveFolderTo(kNobody, 0755);
  struct Case {
    const char* what;
    uid_t owner;
    bool asNobody;
    uid_t sharedWith;
  };
  const Case cases[] = {
      {"root saves its own file", 0, false, kNobody},
      {"root saves another user's file", kNobody, false, 1},
      {"a user saves their own file", kNobody, true, 1},
  };
  for (const TWriter writer : {TWriter::kReplace, TWriter::kStaged, TWriter::kStreamed}) {
    for (const Case& c : cases) {
      const std::string what = std::string(c.what) + (writer == TWriter::kStaged     ? ", staged"
                                                      : writer == TWriter::kStreamed ? ", streamed"
                                                                                     : "");
      const std::string path = Owned("f.eq", c.owner, kNogroup, 0640);
      // The ACL is set after Owned has run, because a chmod on a file with an ACL rewrites its
      // mask.
      const int aclError = SetAttribute(path, kAccessAcl, SharedAcl(c.sharedWith));
      // Not every file system stores ACLs or user attributes; where they are missing the test is
      // skipped, while any other error fails it.
      if (HoldsNoSuchAttributes(aclError)) GTEST_SKIP() << "the file system of " << Folder() << " holds no ACLs";
      ASSERT_EQ(aclError, 0) << std::strerror(aclError);
      const int noteError = SetAttribute(path, "user.note", "kept");
      if (HoldsNoSuchAttributes(noteError))
        GTEST_SKIP() << "the file system of " << Folder() << " holds no user attributes";
      ASSERT_EQ(noteError, 0) << std::strerror(noteError);
      const struct stat before = StatOf(path);
      const std::string acl = AclText(AttributeOf(path, kAccessAcl));
      // Makes sure that the file system stored the ACL as given, so that the comparison after the
      // save means something.
      ASSERT_EQ(acl, "user::rw- user:" + std::to_string(c.sharedWith) + ":rw- group::r-- mask::rw- other::---");

      TWriteResult result;
      if (c.asNobody) {
        TAsNobody nobody;
        ASSERT_TRUE(nobody.Ok());
        result = WriteThrough(writer, path, kNew);
      } else {
        result = WriteThrough(writer, path, kNew);
      }
      ASSERT_TRUE(result.Ok()) << what << ": " << result.reason;
      EXPECT_EQ(Read(path), kNew) << what;
      const struct stat after = StatOf(path);
      // A new inode means that another file took this one's place, so the ACL and the note can be
      // there only because the save copied them.
      EXPECT_NE(after.st_ino, before.st_ino) << what << ": a finished file took its place";
      EXPECT_EQ(AclText(AttributeOf(path, kAccessAcl)), acl) << what;
      EXPECT_EQ(AttributeOf(path, "user.note"), "kept") << what;
      EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << what;
      EXPECT_EQ(after.st_uid, c.owner) << what;
      EXPECT_TRUE(Temporaries().empty()) << what;
      fs::remove(path);
    }
  }
}

// A folder's default ACL shapes the files made in it, as it does any
// program's, and never reaches a file that was there before it.
TEST_F(FileReplace, AFoldersDefaultAclReachesOnlyNewFiles) {
  // This file is made before the folder gets its default ACL, so it starts without one.
  const std::string older = Write("older.eq", "old");
  ::chmod(older.c_str(), 0644);
  const int error = SetAttribute(Folder().string(), kDefaultAcl,
                                 AclBytes({{kAclUserObj, 7}, {kAclUser, 6, kNobody}, {kAclGroupObj, 5},
                                           {kAclMask, 7}, {kAclOther, 0}}));
  if (HoldsNoSuchAttributes(error)) GTEST_SKIP() << "the file system of " << Folder() << " holds no ACLs";
  ASSERT_EQ(error, 0) << std::strerror(error);

  // Where a folder has a default ACL, Linux leaves the umask out when it makes a file. With 022
  // set, a save that applied the umask itself would differ from the reference.
  const mode_t mask = ::umask(022);
  // A file made by a plain open shows what the system itself derives from the default ACL, and
  // new.eq is compared with it.
  const int reference = ::open(Path("reference.eq").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  const TWriteResult made = ReplaceFile(Path("new.eq"), kNew);
  // The temporary for older.eq is made in this folder and may inherit the default ACL, which must
  // be gone from the finished file.
  const TWriteResult replaced = ReplaceFile(older, kNew);
  ::umask(mask);
  ASSERT_GE(reference, 0);
  ::close(reference);
  ASSERT_TRUE(made.Ok()) << made.reason;
  ASSERT_TRUE(replaced.Ok()) << replaced.reason;

  const std::string inherited = AclText(AttributeOf(Path("reference.eq"), kAccessAcl));
  // The mode 0666 asked for limits the owner and the mask from 7 to 6, while the group's own entry
  // keeps its 5, read and execute.
  ASSERT_EQ(inherited, "user::rw- user:65534:rw- group::r-x mask::rw- other::---");
  EXPECT_EQ(AclText(AttributeOf(Path("new.eq"), kAccessAcl)), inherited);
  EXPECT_EQ(StatOf(Path("new.eq")).st_mode & 07777, StatOf(Path("reference.eq")).st_mode & 07777);
  EXPECT_EQ(AclText(AttributeOf(older, kAccessAcl)), "");
  EXPECT_EQ(StatOf(older).st_mode & 07777, 0644u);
  EXPECT_EQ(Read(older), kNew);
}

TEST_F(FileReplace, AStreamedOutputThatCannotBeMadeLeavesTheFileAsItWas) {
  const std::string old = Write("old.tex", "old");
  const std::string fresh = Path("fresh.tex");
  // One path has a file and the other does not: after the failure the first must be unchanged and
  // the second still missing.
  for (const std::string& path : {old, fresh}) {
    // Half the output is written before its maker gives up.
    const TWriteResult result = ReplaceFileStreamed(
        path, [](TByteSink& sink) { return sink.Write(std::string(1 << 17, 'x')) && false; }, "the proof could not be drawn");
    // The reason given to ReplaceFileStreamed comes back when the maker gives up without a failed
    // write.
    EXPECT_EQ(result.reason, "the proof could not be drawn") << path;
  }
  EXPECT_EQ(Read(old), "old");
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_TRUE(Temporaries().empty());

  // Written whole, past the sink's buffer, and in place where the file has another name.
  ASSERT_EQ(::link(old.c_str(), Path("other-name.tex").c_str()), 0);
  const std::string big(300000, 'y');
  for (const std::string& path : {old, fresh}) {
    const TWriteResult written = ReplaceFileStreamed(path, [&](TByteSink& sink) {
      // The three pieces have 100, 200000 and 99900 bytes, so a small write is followed by large
      // ones, and a piece lost or put out of order would change the length or leave a gap.
      return sink.Write(big.substr(0, 100)) && sink.Write(big.substr(100, 200000)) && sink.Write(big.substr(200100));
    });
    ASSERT_TRUE(written.Ok()) << written.reason;
    EXPECT_EQ(Read(path), big) << path;
  }
  EXPECT_EQ(Read(Path("other-name.tex")), big) << "written in place, so both names hold it";
  EXPECT_TRUE(Temporaries().empty());
}
