// What the application does when handling an event runs out of memory.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <new>

#include "platform/guarded_application.h"
#include "tests/doubles/scripted_dialogs.h"

namespace {
const QEvent::Type kWork = static_cast<QEvent::Type>(QEvent::User + 19);

// Does its work on each event, which runs out of memory while `short` is set.
class TWorker : public QObject {
 public:
  // The exception is thrown before the count goes up, so done counts only work that was finished.
  // Events of other types go to QObject.
  bool event(QEvent* event) override {
    if (event->type() != kWork) return QObject::event(event);
    if (shortOfMemory) throw std::bad_alloc();
    ++done;
    return true;
  }
  bool shortOfMemory = false;
  int done = 0;
};

// The cast is unchecked; the first test below confirms the type with a dynamic_cast before it
// calls this.
TGuardedApplication& Application() { return *static_cast<TGuardedApplication*>(QCoreApplication::instance()); }
}  // namespace

TEST(GuardedApplication, WorkThatRunsOutOfMemoryIsToldAndTheNextEventIsHandled) {
  ASSERT_NE(dynamic_cast<TGuardedApplication*>(QCoreApplication::instance()), nullptr);
  TScriptedDialogs dialogs;
  dialogs.answers = {TAnswer::kOk};
  Application().ReportFailuresThrough(&dialogs);
  TWorker worker;
  worker.shortOfMemory = true;
  QEvent work(kWork);
  // sendEvent passes through the application, which catches the exception, shows the message and
  // answers false for the event.
  EXPECT_FALSE(QCoreApplication::sendEvent(&worker, &work));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Out of memory");
  EXPECT_EQ(dialogs.asked[0].text, "There was not enough memory to finish the last command; it stopped where it was.");
  EXPECT_EQ(dialogs.asked[0].icon, TMessageIcon::kError);

  worker.shortOfMemory = false;
  // A posted event belongs to the event queue, which deletes it, so it is made with new; the sent
  // one above may live on the stack.
  QCoreApplication::postEvent(&worker, new QEvent(kWork));
  QCoreApplication::sendPostedEvents(&worker, kWork);
  EXPECT_EQ(worker.done, 1);
  EXPECT_EQ(dialogs.asked.size(), 1u);
  // The dialogs are local to this test, so the application must not keep pointing to them.
  Application().ReportFailuresThrough(nullptr);
}

TEST(GuardedApplication, WithoutDialogsTheFailureGoesToStandardError) {
  TWorker worker;
  worker.shortOfMemory = true;
  QEvent work(kWork);
  testing::internal::CaptureStderr();
  // No dialogs are set here, which is why the message goes to standard error.
  EXPECT_FALSE(QCoreApplication::sendEvent(&worker, &work));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vantik2: There was not enough memory to finish the last command; it stopped where it was.\n");
}
