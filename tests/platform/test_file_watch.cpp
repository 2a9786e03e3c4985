// The desktop's notice of a watched file changing, in each way a program
// changes a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "platform/file_watch.h"

namespace {
constexpr int kPatienceMilliseconds = 10000;

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void RenameOver(const QString& from, const QString& to) {
  ASSERT_EQ(std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
}

class FileWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    path_ = folder_.filePath("f.eq");
    Write(path_, "1\r\n");
    watch_ = MakeFileWatch([this] { ++heard_; });
    watch_->Watch(path_);
  }
  // Waits for the watch to tell of a change made since the last wait.
  bool Heard() {
    const bool heard = QTest::qWaitFor([this] { return heard_ > 0; }, kPatienceMilliseconds);
    heard_ = 0;
    return heard;
  }

  QTemporaryDir folder_;
  QString path_;
  int heard_ = 0;
  std::unique_ptr<TFileWatch> watch_;
};

TEST_F(FileWatch, TellsOfEveryWayTheFileIsChangedOneAfterAnother) {
  Write(path_, "2\r\n");
  EXPECT_TRUE(Heard()) << "written in place";
  Write(path_ + ".new", "3\r\n");
  RenameOver(path_ + ".new", path_);
  EXPECT_TRUE(Heard()) << "replaced by a rename";
  Write(path_, "4\r\n");
  EXPECT_TRUE(Heard()) << "the file put there by the rename, written in place";
  ASSERT_TRUE(QFile::remove(path_));
  EXPECT_TRUE(Heard()) << "removed";
  Write(path_, "5\r\n");
  EXPECT_TRUE(Heard()) << "made again";
  Write(path_, "6\r\n");
  EXPECT_TRUE(Heard()) << "the file made again, written in place";
}

TEST_F(FileWatch, AFreshWatchOfTheSamePathFollowsTheFileNowThere) {
  // As after this program's own save, which renames a new file into place.
  Write(path_ + ".new", "2\r\n");
  RenameOver(path_ + ".new", path_);
  watch_->Watch(path_);
  heard_ = 0;
  Write(path_, "3\r\n");
  EXPECT_TRUE(Heard());
}

TEST_F(FileWatch, AnEmptyPathWatchesNothing) {
  watch_->Watch({});
  Write(path_, "2\r\n");
  Write(folder_.filePath("g.eq"), "2\r\n");
  // Nothing is heard, however long one waits; a while is long enough to
  // catch a watch that was not dropped.
  EXPECT_FALSE(QTest::qWaitFor([this] { return heard_ > 0; }, 1500));
}
}  // namespace
