#pragma once
// Waits the window tests share beyond the common ones.
#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QThread>

#include "tests/common/test_util.h"

namespace windowtest {

// Starts the worker thread and waits for its end while the GUI thread goes on
// handling events (the worker may call into it and wait for the answer). The
// end is seen through the GUI thread's queue, behind whatever the worker
// posted to it before, so that this has been handled too. The thread uses
// what the caller holds: past the deadline the test fails, and the wait goes
// on until the thread has ended.
inline void RunToEnd(QThread* pThread)
{
    QObject context;
    bool bEnded = false;
    QObject::connect(pThread, &QThread::finished, &context, [&bEnded] { bEnded = true; }, Qt::QueuedConnection);
    pThread->start();
    EXPECT_TRUE(QTest::qWaitFor([&bEnded] { return bEnded; }, testutil::kPatienceMs))
        << "the worker thread has not ended";
    pThread->wait();
}

}  // namespace windowtest
