#include "tests/gui/mainwindow/window_flow_test_util.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <FreeImage.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progressthread.h"

namespace flowtest {

double Chroma(const QImage& image, const QRect& r)
{
    double s = 0.0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            s += qAbs(qRed(c) - qGreen(c)) + qAbs(qGreen(c) - qBlue(c)) + qAbs(qBlue(c) - qRed(c));
            ++n;
        }
    return n ? s / n : 0.0;
}

double Chroma(const QImage& image) { return Chroma(image, image.rect().adjusted(4, 4, -4, -4)); }

QString SmallPhoto()
{
    static QString path;
    if (!path.isEmpty()) return path;
    static QTemporaryDir dir;
    const QString src = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(src).constData(), 0);
    if (!photo) return QString();
    FIBITMAP* small = FreeImage_Rescale(photo, 160, 120, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    path = dir.path() + QStringLiteral("/photo.jpg");
    FreeImage_Save(FIF_JPEG, small, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(small);
    return path;
}

CExposureSeries* OpenPhoto()
{
    auto* series = new CExposureSeries();
    VecSExp files;
    SExp e;
    e.m_strFilePath = SmallPhoto();
    files.append(e);
    series->LoadImages(files);
    return series;
}

namespace {
const char* const kKeptFiles[] = {"statistic.ini", "window.ini"};
}  // namespace

CUserFolderKeeper::CUserFolderKeeper() : m_strFolder(Helper::GetUserFolder())
{
    for (const char* name : kKeptFiles) {
        QFile f(m_strFolder + QLatin1String(name));
        if (f.open(QIODevice::ReadOnly)) m_Files.insert(QLatin1String(name), f.readAll());
    }
    m_Snapshots = QDir(m_strFolder).entryList({QStringLiteral("temp*")}, QDir::Dirs);
}

CUserFolderKeeper::~CUserFolderKeeper()
{
    for (const char* name : kKeptFiles) {
        const QString path = m_strFolder + QLatin1String(name);
        QFile::remove(path);
        QFile f(path);
        if (m_Files.contains(QLatin1String(name)) && f.open(QIODevice::WriteOnly))
            f.write(m_Files.value(QLatin1String(name)));
    }
    for (const QString& d : QDir(m_strFolder).entryList({QStringLiteral("temp*")}, QDir::Dirs))
        if (!m_Snapshots.contains(d)) QDir(m_strFolder + d).removeRecursively();
}

ProgressCapture::ProgressCapture(std::initializer_list<unsigned> steps)
{
    m_pGuard = std::make_unique<HDRProgressThread>(3, 3600000);
    QObject::connect(
        m_pGuard.get(), &HDRProgressThread::sendMessage, m_pGuard.get(),
        [this](SMessage m, float) {
            QMutexLocker lock(&m_Mutex);
            m_Messages.append(m);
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

QVector<SMessage> ProgressCapture::Messages() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Messages;
}

int ProgressCapture::Errors() const
{
    int n = 0;
    for (const SMessage& m : Messages()) n += m.m_uiType == 2 ? 1 : 0;
    return n;
}

StdoutCapture::StdoutCapture()
{
    std::cout.flush();
    std::fflush(stdout);
    m_strPath = QDir::tempPath() + QStringLiteral("/flow_stdout_%1.txt").arg(::getpid());
    const int fd = ::open(QFile::encodeName(m_strPath).constData(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    m_iSaved = ::dup(1);
    ::dup2(fd, 1);
    ::close(fd);
}

StdoutCapture::~StdoutCapture()
{
    Text();
    QFile::remove(m_strPath);
}

QString StdoutCapture::Text()
{
    std::cout.flush();
    std::fflush(stdout);
    if (m_iSaved >= 0) {
        ::dup2(m_iSaved, 1);
        ::close(m_iSaved);
        m_iSaved = -1;
    }
    QFile f(m_strPath);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(f.readAll());
}

std::unique_ptr<CPostProcessing> MakeStack()
{
    auto stack = std::make_unique<CPostProcessing>();
    SPPOperator op;
    op.Kernel = QStringLiteral("MP_calcPixelPlastics");
    op.Label = QStringLiteral("Plastics");
    op.bActive = true;
    SPPParameter slider;
    slider.eType = eSLIDER;
    slider.pfValues[0] = 0.5f;
    op.Parameters.push_back(slider);
    SPPParameter geo;
    geo.eType = eGEO;
    op.Parameters.push_back(geo);
    stack->Operators().push_back(op);
    return stack;
}

}  // namespace flowtest
