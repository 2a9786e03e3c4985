// Proofs that take long to read: the window reads them away from its own
// thread, with a progress window and Cancel, and goes on when the read
// runs out of memory.
#include <QApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <new>

#include "tests/windows/editor_fixture.h"
#include "model/proof.h"
#include "platform/settings.h"

namespace {
QByteArray ProofOfTerm(const QByteArray& term) { return "1\r\n0,(0,1),-1,0,0\r\n\r\n" + term + "\r\n"; }

// The progress window of a read, once it shows.
QProgressDialog* ReadProgress() {
  // The dialog may exist before it is shown, so one that is still hidden does not count. The
  // pointer is null until then, and callers ask again from a timer.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QStringLiteral("ReadProgress") && widget->isVisible())
      return qobject_cast<QProgressDialog*>(widget);
  return nullptr;
}

// Reads of one file that do not finish until the test lets them; other
// files read as usual.
class THeldRead {
 public:
  // Kept as a std::string, the type the job is given. The two must be equal character for
  // character for a read to be held.
  explicit THeldRead(const QString& path) : path_(path.toStdString()) {}
  // The function returned refers to this object and does not copy it: a held read waits on the
  // mutex and the flags here.
  TProofReadJob Job() {
    return [this](const std::string& path) {
      if (path == path_) {
        // The lock covers only the flags and the wait. It is given up before the file is read
        // below.
        std::unique_lock lock(mutex_);
        started_ = true;
        // The condition is tested before sleeping and after each wake-up, so a Release() that came
        // first is not missed and a stray wake-up does not let the read go.
        released_.wait(lock, [this] { return free_; });
      }
      return TProofSession::Read(path);
    };
  }
  void Release() {
    {
      const std::lock_guard lock(mutex_);
      // Stays set, so later reads of the same file pass straight through.
      free_ = true;
    }
    released_.notify_all();
  }
  bool Started() {
    // The flag is written on the reading thread and asked for on the window's, hence the lock.
    const std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::string path_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool free_ = false;
  bool started_ = false;
};
}  // namespace

class LargeProofTest : public EditorTest {
 protected:
  // Runs `act` from the window's events while LoadFile waits for a read.
  bool LoadWhile(const QString& path, const std::function<bool()>& act) {
    // LoadFile returns only when the read is over or given up, so the test can act in the meantime
    // only from events. The timer is local and ends with the call, so `act` is not run after its
    // captured variables are gone.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // True means that `act` is done. Until then it is called again every 20 ms.
      if (act()) poll.stop();
    });
    poll.start(20);
    return Editor().LoadFile(path);
  }
  TSingleForm& StartChanged(const QString& path) {
    TSingleForm& editor = Start({path});
    Key()->click();
    EXPECT_TRUE(editor.Modified());
    return editor;
  }
};

TEST_F(LargeProofTest, ALongReadShowsProgressAndCancelLeavesTheEditorAsItWas) {
  const QString path = WriteFile("a.eq", ProofOfTerm("-.-"));
  const QString other = WriteFile("b.eq", ProofOfTerm("<.>"));
  THeldRead held(other);
  readProof = held.Job();
  // Only b.eq is held, so the editor starts with a.eq in the usual way.
  TSingleForm& editor = StartChanged(path);
  bool sawProgress = false;
  const bool loaded = LoadWhile(other, [&] {
    QProgressDialog* progress = ReadProgress();
    if (!progress) return false;
    sawProgress = true;
    // The progress window belongs to a read that is really waiting on its own thread, not to one
    // yet to begin.
    EXPECT_TRUE(held.Started());
    EXPECT_EQ(progress->windowTitle(), "Open");
    EXPECT_EQ(progress->labelText(), "Reading " + other + " ...");
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    return true;
  });
  EXPECT_TRUE(sawProgress);
  // A cancelled read reports failure to the caller, but without a message.
  EXPECT_FALSE(loaded);
  EXPECT_EQ(ReadProgress(), nullptr);
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(Term(0), "-.-");
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - a");
  EXPECT_TRUE(dialogs.asked.empty());
  // The read given up ends on its own thread; the next one is the editor's.
  held.Release();
  // Release() has left the flag set, so this second read of the same file does not wait.
  EXPECT_TRUE(editor.LoadFile(other));
  EXPECT_EQ(Term(0), "<.>");
}

TEST_F(LargeProofTest, AReadThatEndsWhileItsProgressShowsIsTaken) {
  const QString path = WriteFile("b.eq", ProofOfTerm("<.>"));
  THeldRead held(path);
  readProof = held.Job();
  Start();
  const bool loaded = LoadWhile(path, [&] {
    if (!ReadProgress()) return false;
    // The read ends by itself while the progress window is up, which the load must notice without
    // any button being pressed.
    held.Release();
    return true;
  });
  EXPECT_TRUE(loaded);
  EXPECT_EQ(ReadProgress(), nullptr);
  EXPECT_EQ(Editor().FileName(), path);
  EXPECT_EQ(Term(0), "<.>");
}

TEST_F(LargeProofTest, AQuickReadShowsNoProgress) {
  Start();
  bool sawProgress = false;
  const QString path = WriteFile("b.eq", ProofOfTerm("-.-.-"));
  EXPECT_TRUE(LoadWhile(path, [&] {
    // Never reports being done, so the timer keeps looking for as long as the load lasts.
    sawProgress = sawProgress || ReadProgress();
    return false;
  }));
  EXPECT_FALSE(sawProgress);
}

TEST_F(LargeProofTest, RunningOutOfMemoryInAReadIsToldAndTheEditorGoesOn) {
  // Atomic because the test's thread sets it while reads look at it from another.
  std::atomic<bool> outOfMemory{true};
  readProof = [&](const std::string& path) -> TProofRead {
    // Thrown from within the read, so the error has to get from the reading thread to the window
    // before it can be told.
    if (outOfMemory) throw std::bad_alloc();
    return TProofSession::Read(path);
  };
  const QString path = WriteFile("a.eq", ProofOfTerm("-.-"));
  const QString other = WriteFile("b.eq", ProofOfTerm("<.>"));
  // Off for the first file, so the editor has a changed document that the failed read could
  // damage.
  outOfMemory = false;
  TSingleForm& editor = StartChanged(path);
  outOfMemory = true;
  dialogs.answers = {TAnswer::kOk};
  EXPECT_FALSE(editor.LoadFile(other));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Out of memory");
  EXPECT_EQ(dialogs.asked[0].text, "Unable to open file " + other + "\nthere is not enough memory to read it");
  EXPECT_EQ(dialogs.asked[0].icon, TMessageIcon::kError);
  EXPECT_EQ(editor.FileName(), path);
  EXPECT_TRUE(editor.Modified());
  EXPECT_EQ(Term(0), "-.-");
  // The same editor and the same file as before, now with enough memory: the failure must leave
  // nothing behind that blocks a later read.
  outOfMemory = false;
  EXPECT_TRUE(editor.LoadFile(other));
  EXPECT_EQ(Term(0), "<.>");
}

TEST_F(LargeProofTest, ARecentFileWhoseReadIsCancelledStaysListed) {
  const QString recent = WriteFile("b.eq", ProofOfTerm("<.>"));
  THeldRead held(recent);
  readProof = held.Job();
  // Set before the editor starts, so that the file is in the menu it builds.
  Settings::SetRecentFiles({recent});
  Start();
  auto* menu = Editor().findChild<QMenu*>(QStringLiteral("FileRecent"));
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->actions().isEmpty());
  // A timer of its own instead of LoadWhile, because here the menu entry starts the load.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QProgressDialog* progress = ReadProgress()) {
      QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
      poll.stop();
    }
  });
  poll.start(20);
  menu->actions().constFirst()->trigger();
  // The timer stops only once it has pressed Cancel. If it is still active, the progress window
  // was never seen.
  EXPECT_FALSE(poll.isActive()) << "the read was cancelled";
  EXPECT_TRUE(Editor().FileName().isEmpty());
  // A file the user stopped reading is not treated as one that cannot be opened.
  EXPECT_EQ(Settings::RecentFiles(), QStringList{recent});
  held.Release();
  // The list is a stored setting that outlives this editor, so it is emptied again.
  Settings::SetRecentFiles({});
}
