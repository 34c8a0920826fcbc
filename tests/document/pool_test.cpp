#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "document/alignmentthread.h"
#include "document/docservices.h"
#include "document/exposure.h"
#include "engine/kernels/mp_align_bitmap.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/document/doc_test_util.h"
#include "tests/engine/kernels/align_photo.h"

namespace pool_test {

namespace {

// A worker that notes how many of its kind run at once; it holds on until
// its whole wave has started (bounded by one deadline for the run, so a pool
// that starts one at a time still ends).
class ConcurrencyProbe : public CAlignmentThread
{
public:
    static std::atomic<int> running, peak, started;
    static std::mutex s_Mutex;
    static std::condition_variable s_Started;
    static std::chrono::steady_clock::time_point s_Deadline;
    int m_iSeenAtStart = 0;
    int m_iWaveSize = 64;

protected:
    void run() override
    {
        const int now = ++running;
        m_iSeenAtStart = now;
        int p = peak.load();
        while (now > p && !peak.compare_exchange_weak(p, now)) {
        }
        {
            std::unique_lock<std::mutex> lock(s_Mutex);
            ++started;
            s_Started.notify_all();
            s_Started.wait_until(lock, s_Deadline, [this] { return started.load() >= m_iWaveSize; });
        }
        --running;
    }
};
std::atomic<int> ConcurrencyProbe::running{0}, ConcurrencyProbe::peak{0}, ConcurrencyProbe::started{0};
std::mutex ConcurrencyProbe::s_Mutex;
std::condition_variable ConcurrencyProbe::s_Started;
std::chrono::steady_clock::time_point ConcurrencyProbe::s_Deadline;

struct MultiThreading
{
    explicit MultiThreading(int on) : m_iOld(MP_UI_GetMultiThreading()) { MP_UI_SetMultiThreading(on); }
    ~MultiThreading() { MP_UI_SetMultiThreading(m_iOld); }
    int m_iOld;
};

}  // namespace

TEST(WorkerPool, EmptyPoolReturnsAtOnce)
{
    CAlignmentThreadPool pool(8);
    pool.RunAll();
    EXPECT_TRUE(pool.m_vecThreads.isEmpty());
}

TEST(WorkerPool, WavesOf64ThenTheRest)
{
    MultiThreading on(1);
    CAlignmentThreadPool pool(MP_GetMaxThreadsForMemory(64, 64, 6));
    EXPECT_EQ(pool.m_iMaxThreads, 64);
    std::vector<ConcurrencyProbe*> probes;
    for (int i = 0; i < 65; ++i) {
        probes.push_back(new ConcurrencyProbe);
        pool.m_vecThreads.append(probes.back());
    }
    probes.back()->m_iWaveSize = 1;
    ConcurrencyProbe::s_Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testutil::kPatienceMs);
    pool.RunAll();
    EXPECT_EQ(ConcurrencyProbe::started.load(), 65);
    EXPECT_EQ(ConcurrencyProbe::peak.load(), 64);
    EXPECT_EQ(probes.back()->m_iSeenAtStart, 1);  // alone in the second wave
    for (auto* t : probes) EXPECT_TRUE(t->isFinished());
}

TEST(WorkerPool, WithoutMultithreadingJobsRunInCreationOrder)
{
    MultiThreading off(0);
    std::unique_ptr<CExposure> a(new CExposure), b(new CExposure);
    doctest::SetUpExposure(*a, 9, 5, 4, 3);
    doctest::SetUpExposure(*b, 9, 5, 4, 3);
    for (int i = 0; i < 9 * 5 * 3; ++i) a->m_pBuffer[i] = b->m_pBuffer[i] = uint16_t(i * 101);
    {
        CAlignmentThreadPool pool(4);
        EXPECT_EQ(pool.m_iMaxThreads, 1);
        // Rotation and mirror do not commute: the result shows the order.
        pool.AddJob(CAlignmentThread::eJOB_ROTATE_LEFT)->m_pExposure = a.get();
        pool.AddJob(CAlignmentThread::eJOB_MIRROR)->m_pExposure = a.get();
        pool.AddJob(CAlignmentThread::eJOB_ROTATE_LEFT)->m_pExposure = a.get();
        pool.RunAll();
    }
    b->RotateLeft();
    b->Mirror();
    b->RotateLeft();
    EXPECT_EQ(a->m_iWidth, b->m_iWidth);
    EXPECT_EQ(0, std::memcmp(a->m_pBuffer, b->m_pBuffer, 9 * 5 * 6));
}

TEST(WorkerPool, ClearMapsJobChangesNothing)
{
    CExposure e;
    doctest::SetUpExposure(e, 16, 8, 8, 4);
    for (int i = 0; i < 16 * 8; ++i) e.m_pMWMap[i] = int16_t(i + 1);
    CAlignmentThreadPool pool(1);
    CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_CLEAR_MAPS);
    t->m_pImage = static_cast<IExposure*>(&e);
    pool.RunAll();
    for (int i = 0; i < 16 * 8; ++i) ASSERT_EQ(e.m_pMWMap[i], i + 1);
    EXPECT_EQ(t->m_iResult, 0);
}

TEST(WorkerPool, ScrollJobAlignsAShiftedCopy)
{
    const alignphoto::Picture photo = alignphoto::Load(alignphoto::kHopper);
    ASSERT_GT(photo.w, 0);
    MP_UI_SetAlignMTBSize(4);
    const int w = 300, h = 240;
    alignphoto::Picture ref = alignphoto::Cut(photo, 100, 150, w, h);
    alignphoto::Picture exp = alignphoto::Cut(photo, 97, 152, w, h);
    std::vector<uint8_t> bits(size_t(w) * h), temp(bits.size());
    MP_AlignBuildBitmap(-1, ref.data(), bits.data(), w, h, nullptr, nullptr, nullptr);
    MP_AlignSmoothBitmap(-1, 2, w, h, bits.data(), temp.data());
    CAlignmentThreadPool pool(1);
    CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_ALIGN_SCROLL);
    t->m_pSource = ref.data();
    t->m_pTarget = exp.data();
    t->m_iWidth = w;
    t->m_iHeight = h;
    t->m_fAlignParam2 = 1.0f;
    t->m_pReference = bits.data();
    t->m_iTaskList = 0;
    pool.RunAll();
    ASSERT_EQ(t->m_iResult, 0);
    EXPECT_EQ(t->m_iLeft, -3);
    EXPECT_EQ(t->m_iTop, 2);
    EXPECT_EQ(t->m_iRight, w - 3);
    EXPECT_EQ(t->m_iBottom, h + 2);
    EXPECT_GT(t->m_fMatchAfter, t->m_fMatchBefore);
}

TEST(WorkerPool, PaintBrushRepeatsAcrossThePanoramaSeam)
{
    MP_UI_Init("", 4, 1920, 1080);  // the engine's lookup tables
    const int w = 200, h = 60;
    for (int panorama : {0, 1}) {
        MP_UI_SetSeriesPanoramaMode(panorama);
        std::vector<int16_t> map(size_t(w) * h, 0);
        CAlignmentThreadPool pool(1);
        CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_PAINT_BRUSH);
        t->m_iWidth = w;
        t->m_iHeight = h;
        t->m_pMap = map.data();
        t->m_fBrushX = 5.0f;
        t->m_fBrushY = 30.0f;
        t->m_fBrushRadius = 20.0f;
        t->m_fBrushStrength = 1.0f;
        pool.RunAll();
        // Near the right edge, 10 pixels from the centre across the seam.
        EXPECT_NE(map[size_t(30) * w + 5], 0) << panorama;
        EXPECT_EQ(map[size_t(30) * w + (w - 5)] != 0, panorama == 1) << panorama;
    }
    MP_UI_SetSeriesPanoramaMode(0);
}

TEST(WorkerPool, UnknownKindsDoNothing)
{
    CAlignmentThreadPool pool(1);
    CAlignmentThread* t = pool.AddJob(99);
    pool.RunAll();
    EXPECT_EQ(t->m_iResult, 0);
}

TEST(WorkerPool, MaxThreadsForMemory)
{
    EXPECT_EQ(MP_GetMaxThreadsForMemory(100, 100, 6), 64);
    // 2^38 bytes per copy: 0 in 32 bits, which would claim 64 copies.
    const int n = MP_GetMaxThreadsForMemory(65536, 65536, 64);
    EXPECT_EQ(n, 1);
}

// ---------------------------------------------------------------- Lychrel

namespace {

QStringList ProgressLines(int digits, int index)
{
    QFile f(LychrelFolder() + QString::asprintf("lychrel%02d_%03d.txt", digits, index));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

void RunLychrel(int index, int limit, int range, int digits, int threshold)
{
    CAlignmentThreadPool pool(1);
    CAlignmentThread* t = pool.AddJob(CAlignmentThread::eJOB_LYCHREL);
    t->m_iTaskList = index;
    t->m_iFirstRow = limit;
    t->m_iEndRow = range;
    t->m_iBytesPerPixel = digits;
    t->m_iAlignParam6 = threshold;
    std::vector<uint16_t> pairs(eLYCHREL_TABLE_SIZE);
    std::vector<uint8_t> carries(eLYCHREL_TABLE_SIZE);
    MakeLychrelTables(pairs.data(), carries.data());
    t->m_pSource = pairs.data();
    t->m_pBuffer = carries.data();
    pool.RunAll();
}

}  // namespace

TEST(LychrelJob, FreshSearchReportsLatePalindromesOnly)
{
    QDir(LychrelFolder()).removeRecursively();
    // 1000 + 0001 = 1001: a palindrome after one step, first of its search.
    struct Case
    {
        int threshold;
        bool reported;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        QDir(LychrelFolder()).removeRecursively();
        RunLychrel(100, 50, 1, 4, c.threshold);
        const QStringList lines = ProgressLines(4, 100);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first().startsWith("1000 - ") && lines.first().contains("Iteration: 2 (50) -> (4 digits) 1001 -> Calced:1"),
                  c.reported)
            << lines.first().toStdString();
        // The closing line counts every number led by 100: 1000 to 1009.
        EXPECT_TRUE(lines.last().startsWith("1010 - ")) << lines.last().toStdString();
        EXPECT_TRUE(lines.last().endsWith(" s -> Calced:10")) << lines.last().toStdString();
    }
}

TEST(LychrelJob, KnownStepCountsAndResume)
{
    QDir(LychrelFolder()).removeRecursively();
    // Every report of the 5-digit search agrees with a plain decimal count.
    RunLychrel(100, 60, 100, 5, 10);
    const QStringList lines = ProgressLines(5, 100);
    ASSERT_GE(lines.size(), 2);
    auto plainSteps = [](QString n) {
        for (int s = 1; s <= 60; ++s) {
            QString r(n.size(), '0');
            std::reverse_copy(n.begin(), n.end(), r.begin());
            // decimal string addition
            QString sum;
            int c = 0;
            for (int i = n.size() - 1; i >= 0; --i) {
                const int d = n[i].digitValue() + r[i].digitValue() + c;
                sum.prepend(QChar('0' + d % 10));
                c = d / 10;
            }
            if (c) sum.prepend('1');
            n = sum;
            QString rev(n.size(), '0');
            std::reverse_copy(n.begin(), n.end(), rev.begin());
            if (rev == n) return s;
        }
        return -1;
    };
    int reports = 0;
    for (const QString& l : lines) {
        if (!l.contains("Iteration: ")) continue;
        ++reports;
        const QString number = l.left(5);
        const int steps = l.section("Iteration: ", 1).section(' ', 0, 0).toInt() - 1;
        EXPECT_EQ(plainSteps(number), steps) << l.toStdString();
        EXPECT_GE(steps, 10);
    }
    EXPECT_GT(reports, 0);
    // Resume: a progress file whose last line is a number and a count
    // continues from there; the closing line carries the summed count.
    QDir(LychrelFolder()).removeRecursively();
    QDir().mkpath(LychrelFolder());
    {
        QFile f(LychrelFolder() + "lychrel04_100.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1005 - 0.1 s -> Calced:5\r\n");
    }
    RunLychrel(100, 50, 1, 4, 100);
    const QStringList resumed = ProgressLines(4, 100);
    ASSERT_EQ(resumed.size(), 2);
    EXPECT_TRUE(resumed.last().startsWith("1010 - "));
    EXPECT_TRUE(resumed.last().endsWith("-> Calced:10")) << resumed.last().toStdString();
}

TEST(LychrelJob, DigitCountsBeyondTheWorkAreaAreRefused)
{
    QDir(LychrelFolder()).removeRecursively();
    RunLychrel(100, 5, 1, 1000, 1);
    RunLychrel(100, 5, 1, 2, 1);
    EXPECT_FALSE(QDir(LychrelFolder()).exists("lychrel1000_100.txt"));
    EXPECT_TRUE(ProgressLines(2, 100).isEmpty());
}

namespace {
// A reader as the main window installs it: the file's bitmap and, for the
// test, a preview luminance made from the name's length.
FIBITMAP* ReadForJob(QString strPath, float* pPreviewLuminance)
{
    *pPreviewLuminance = float(strPath.size()) / 1000.0f;
    return FreeImage_Load(FIF_PNG, QFile::encodeName(strPath).constData(), 0);
}
}  // namespace

TEST(WorkerPool, LoadBitmapJobsReadThroughTheInstalledReader)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        QImage image(20 + i, 10, QImage::Format_RGB888);
        image.fill(QColor(10 * i, 20, 30));
        paths << dir.filePath(QStringLiteral("frame%1.png").arg(i));
        ASSERT_TRUE(image.save(paths.last()));
    }
    paths << dir.filePath("missing.png");

    Doc::SSeriesHost host;
    host.pfnLoadBitmap = &ReadForJob;
    Doc::SetSeriesHost(&host);
    {
        CAlignmentThreadPool pool(2);
        QVector<CAlignmentThread*> jobs;
        for (const QString& p : paths) {
            jobs << pool.AddJob(CAlignmentThread::eJOB_LOAD_BITMAP);
            jobs.last()->m_strPath = p;
        }
        pool.RunAll();
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(jobs[i]->m_pBitmap, nullptr) << i;
            EXPECT_EQ(int(FreeImage_GetWidth(jobs[i]->m_pBitmap)), 20 + i);
            EXPECT_FLOAT_EQ(jobs[i]->m_fPreviewLuminance, float(paths[i].size()) / 1000.0f);
            EXPECT_EQ(jobs[i]->m_iResult, 0);
            FreeImage_Unload(jobs[i]->m_pBitmap);
        }
        EXPECT_EQ(jobs[3]->m_pBitmap, nullptr);
    }
    // Without a reader the job fails and hands back nothing.
    Doc::SetSeriesHost(nullptr);
    CAlignmentThreadPool pool(1);
    CAlignmentThread* job = pool.AddJob(CAlignmentThread::eJOB_LOAD_BITMAP);
    job->m_strPath = paths[0];
    pool.RunAll();
    EXPECT_EQ(job->m_pBitmap, nullptr);
    EXPECT_EQ(job->m_fPreviewLuminance, -1.0f);
    EXPECT_EQ(job->m_iResult, MP_NOPATH);
}

}  // namespace pool_test
