#include "tests/document/doc_test_util.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstring>

#include <gtest/gtest.h>

#include "document/docservices.h"
#include "engine/mp_values.h"
#include "gui/foundation/runtimestate.h"
#include "tests/common/test_util.h"

namespace doctest {

namespace {
KernelRecorder* g_recorder = nullptr;

// The program starts in preview-size mode; the tests work at full size
// unless they switch the mode themselves (and switch it back).
class FullSizeMode : public ::testing::Environment
{
public:
    void SetUp() override { CRuntimeState::instance()->m_bPreviewMode = false; }
};
[[maybe_unused]] ::testing::Environment* const g_fullSize = ::testing::AddGlobalTestEnvironment(new FullSizeMode);

int32_t Record(const char* name, uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination, uint32_t,
               uint32_t, Params* params, int32_t progressStep, float progressOffset, float progressScale, bool, bool)
{
    KernelCall c;
    c.name = name;
    c.width = static_cast<int>(width);
    c.height = static_cast<int>(height);
    c.inPlace = source == destination;
    c.panorama = MP_UI_GetPanoramaMode();
    c.forceMode = MP_UI_GetCalcForceMode();
    c.logOutput = MP_UI_GetLogOutput();
    c.source = source;
    c.destination = destination;
    c.params = std::make_shared<Params>(*params);
    c.progressStep = progressStep;
    c.progressOffset = progressOffset;
    c.progressScale = progressScale;
    g_recorder->calls.push_back(c);
    if (g_recorder->action) return g_recorder->action(c, source, destination, params);
    return 0;
}
}  // namespace

QString TempDir(const char* name) { return QString::fromStdString(testutil::MakeTempDir(name)); }

QString SaveBitmap(FIBITMAP* dib, FREE_IMAGE_FORMAT fif, const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const bool ok = dib && FreeImage_Save(fif, dib, name.constData(), flags);
    if (dib) FreeImage_Unload(dib);
    return ok ? path : QString();
}

FIBITMAP* SolidBitmap(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
    RGBQUAD c{};
    c.rgbRed = r;
    c.rgbGreen = g;
    c.rgbBlue = b;
    FreeImage_FillBackground(dib, &c, 0);
    return dib;
}

bool Exiv2(const QStringList& args, const QString& path)
{
    QProcess p;
    p.start("exiv2", QStringList(args) << path);
    return p.waitForFinished(testutil::kPatienceMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void Fill(uint16_t* px, int64_t pixels, uint16_t r, uint16_t g, uint16_t b)
{
    for (int64_t i = 0; i < pixels; ++i) {
        px[i * 3] = r;
        px[i * 3 + 1] = g;
        px[i * 3 + 2] = b;
    }
}

void SetUpExposure(CExposure& e, int w, int h, int pw, int ph)
{
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = pw;
    e.m_iPreviewHeight = ph;
    e.AllocateBuffers();
}

QString PhotoPath()
{
    const QDir dir("/usr/share/backgrounds/mate/nature");
    const QStringList jpgs = dir.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    return jpgs.isEmpty() ? QString("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg")
                          : dir.filePath(jpgs.first());
}

KernelRecorder::KernelRecorder()
{
    g_recorder = this;
    Doc::SetKernelExecutor(Record);
}

KernelRecorder::~KernelRecorder()
{
    Doc::SetKernelExecutor(nullptr);
    g_recorder = nullptr;
}

std::vector<std::string> KernelRecorder::Names() const
{
    std::vector<std::string> out;
    for (const KernelCall& c : calls) out.push_back(c.name);
    return out;
}

ProgressCapture::ProgressCapture(std::initializer_list<unsigned> steps)
{
    // A long delay keeps the window hidden; the messages are caught as sent.
    m_pGuard = std::make_unique<HDRProgressThread>(3, 3600000);
    QObject::connect(
        m_pGuard.get(), &HDRProgressThread::sendMessage, m_pGuard.get(),
        [this](SMessage m, float) {
            {
                QMutexLocker lock(&m_Mutex);
                m_Messages.append(m);
            }
            if (m_OnMessage) m_OnMessage(m);
        },
        Qt::DirectConnection);
    for (unsigned s : steps) DeclareProgressStep(s, false);
}

ProgressCapture::~ProgressCapture()
{
    // An error line makes the guard wait for "continue" at its end.
    HDRProgressThread* guard = m_pGuard.get();
    QTimer::singleShot(0, guard, [guard] { guard->continueClicked(); });
    guard->Finish();
}

QStringList ProgressCapture::Texts() const
{
    QMutexLocker lock(&m_Mutex);
    QStringList out;
    for (const SMessage& m : m_Messages)
        if (!m.m_strText.isEmpty()) out << m.m_strText;
    return out;
}

QVector<SMessage> ProgressCapture::Messages() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Messages;
}

}  // namespace doctest
