// System textures, user textures, the texture import with its edge matching
// and the texture databases.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "document/bitmapconvert.h"
#include "engine/chain/mp_pp_internal.h"
#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_texturefile.h"
#include "engine/kernels/mp_stencil.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "workflow/texturedatabase.h"
#include "gui/options/hdroptionswindow.h"
#include "platform/pl_atomicfile.h"

namespace {

constexpr int kUserFirst = 800;
constexpr int kUserLast = 863;
constexpr int kTexSize = 1024;
constexpr qint64 kEntryBytes8 = qint64(kTexSize) * kTexSize * 3;
constexpr qint64 kEntryBytes16 = kEntryBytes8 * 2;
static_assert(kEntryBytes8 == TextureDatabase::kEntryBytes);

enum EGroup { eG2D, eGCD0, eGCD2, eGAN, eGNAT, eGLI, eGMS, eGALWAYS };

// One row of the system texture table: `count` slots from `slot`, files
// prefix + number (with `digits` digits, from 1) + ".dat", or the single name
// when digits is 0.
struct STextureRow
{
    EGroup group;
    int slot;
    int count;
    const char* prefix;
    int digits;
    int width;
    int height;
    int kind;
    bool to8Bit;
};

const STextureRow kRows[] = {
    {eG2D, 2, 1, "2d_structure.dat", 0, 993, 993, 0, false},
    {eG2D, 3, 1, "2d_cubes.dat", 0, 512, 512, 0, false},
    {eG2D, 4, 7, "2d_Fabric", 2, 512, 512, 0, true},
    {eG2D, 11, 7, "2d_crack", 2, 512, 512, 0, true},
    {eG2D, 18, 7, "2d_paper", 2, 512, 512, 0, true},
    {eG2D, 25, 7, "2d_metal", 2, 512, 512, 0, true},
    {eG2D, 33, 7, "2d_puzzle", 1, 0, 0, 0, true},  // sizes per slot below
    {eG2D, 40, 6, "2d_bubble", 1, 128, 128, 0, false},
    {eG2D, 46, 7, "2d_linen", 2, 512, 512, 0, true},
    {eG2D, 400, 4, "2d_wave", 2, 1024, 1024, 0, true},
    {eG2D, 440, 32, "2d_pbrush", 2, 64, 64, 0, false},
    {eG2D, 510, 4, "2d_chalk", 2, 512, 512, 1, true},
    {eG2D, 540, 4, "2d_theme", 2, 384, 384, 1, false},
    {eG2D, 770, 16, "2d_Aquarell", 2, 128, 128, 0, false},
    {eG2D, 950, 30, "2d_harmonic", 2, 50, 50, 1, false},
    {eGCD0, 360, 32, "cd0_flag", 2, 1024, 768, 1, true},
    {eGCD0, 420, 10, "cd0_motiv_", 2, 1024, 768, 1, true},
    {eGCD2, 480, 18, "cd2_hwmotiv", 2, 1024, 1024, 1, true},
    {eGAN, 18, 7, "an_paper", 2, 512, 512, 0, true},
    {eGAN, 680, 10, "an_lierr", 2, 1024, 1024, 1, true},
    {eGAN, 200, 28, "an_stone", 2, 512, 512, 0, true},
    {eGAN, 61, 7, "an_Staub", 2, 512, 512, 0, false},
    {eGAN, 68, 32, "an_Bokeh", 2, 64, 64, 0, false},
    {eGAN, 110, 30, "an_light", 2, 512, 512, 1, false},
    {eGAN, 140, 32, "an_tone", 2, 128, 128, 1, false},
    {eGAN, 240, 21, "an_vignette", 2, 320, 320, 1, true},
    {eGAN, 280, 12, "an_double", 2, 768, 768, 2, true},
    {eGAN, 300, 30, "an_frame", 2, 1024, 1024, 1, true},
    {eGAN, 340, 6, "an_obscura", 2, 1024, 1024, 3, true},
    {eGNAT, 32, 1, "nat_snow.dat", 0, 576, 640, 1, false},
    {eGNAT, 1, 1, "nat_moon.dat", 0, 1000, 1000, 0, true},
    {eGNAT, 520, 8, "nat_fog", 2, 512, 512, 1, true},
    {eGLI, 600, 24, "li_glow", 2, 1000, 1000, 1, true},
    {eGLI, 630, 24, "li_border", 2, 1000, 1000, 1, true},
    {eGLI, 660, 18, "li_bokeh", 2, 64, 64, 0, false},
    {eGLI, 680, 10, "li_lierr", 2, 1024, 1024, 1, true},
    {eGLI, 720, 18, "li_firework", 2, 512, 512, 1, true},
    {eGLI, 740, 24, "li_spot", 2, 600, 600, 1, true},
    {eGLI, 790, 10, "li_window", 2, 1000, 1000, 1, true},
    {eGLI, 930, 12, "li_laser", 2, 1000, 1000, 1, true},
    {eGMS, 1000, 62, "ms_micro", 2, 512, 512, 0, true},
    {eGALWAYS, 900, 18, "gr_grain", 2, 64, 64, 0, false},
    {eGALWAYS, 990, 8, nullptr, 0, 1280, 256, 0, false},  // names below
};

const int kPuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                {1024, 768}, {768, 1024}, {512, 512}};
const char* const kMaterialNames[8] = {"srm_01_portrait.dat", "srm_02_landscape.dat", "srm_03_technic.dat",
                                       "srm_04_animal.dat",   "srm_05_architect.dat", "srm_06_flower.dat",
                                       "srm_07_mountain.dat", "srm_08_text.dat"};

QString RowFileName(const STextureRow& row, int i)
{
    if (!row.prefix) return QString::fromLatin1(kMaterialNames[i]);
    if (row.digits == 0) return QString::fromLatin1(row.prefix);
    return QString::fromLatin1(row.prefix) + QStringLiteral("%1").arg(i + 1, row.digits, 10, QLatin1Char('0')) +
           QStringLiteral(".dat");
}

// The build writes the generated groups into the program's textures folder;
// a group whose files lie there counts as enabled.
bool ProgramFolderHolds(EGroup group)
{
    const QString dir = QDir::currentPath() + QStringLiteral("/textures/");
    for (const STextureRow& row : kRows) {
        if (row.group != group) continue;
        QString base = RowFileName(row, 0);
        base.remove(QStringLiteral(".dat"), Qt::CaseInsensitive);
        for (const char* ending : {".dat", ".tif", ".jpg"})
            if (QFile::exists(dir + base + QLatin1String(ending))) return true;
    }
    return false;
}

QString ProgressTitle(const char* text)
{
    return QCoreApplication::translate("ProgressWindowTitle", text);
}

QString SeriesText(const char* text)
{
    return QCoreApplication::translate("CExposureSeries", text);
}

// B(x, y) = A((x + dx) mod 1024, (y + dy) mod 1024).
void ShiftTile(const quint16* pFrom, quint16* pTo, int dx, int dy)
{
    for (int y = 0; y < kTexSize; ++y) {
        const quint16* src = pFrom + size_t((y + dy) % kTexSize) * kTexSize * 3;
        quint16* dst = pTo + size_t(y) * kTexSize * 3;
        const int first = dx % kTexSize;
        std::memcpy(dst, src + size_t(first) * 3, size_t(kTexSize - first) * 6);
        if (first) std::memcpy(dst + size_t(kTexSize - first) * 3, src, size_t(first) * 6);
    }
}

void EdgeMatchSymmetry(quint16* pA, quint16* pB)
{
    auto weight = [](int v) {
        const double t = v < 512 ? v / 512.0 : (1024 - v) / 512.0;
        return int((0.5 + 0.5 * std::sqrt(t)) * 16384.0);
    };
    for (int y = 0; y < kTexSize; ++y)
        for (int x = 0; x < kTexSize; ++x) {
            const uint32_t w = uint32_t(weight(x));
            const quint16* a = pA + (size_t(y) * kTexSize + size_t(x)) * 3;
            const quint16* m = pA + (size_t(y) * kTexSize + size_t(1023 - x)) * 3;
            quint16* b = pB + (size_t(y) * kTexSize + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) b[c] = quint16((a[c] * w + m[c] * (16384 - w)) >> 14);
        }
    SendProgressValue(ePS_GENERAL, 0.6f);
    for (int y = 0; y < kTexSize; ++y) {
        const uint32_t w = uint32_t(weight(y));
        for (int x = 0; x < kTexSize; ++x) {
            const quint16* b = pB + (size_t(y) * kTexSize + size_t(x)) * 3;
            const quint16* m = pB + (size_t(1023 - y) * kTexSize + size_t(x)) * 3;
            quint16* a = pA + (size_t(y) * kTexSize + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) a[c] = quint16((b[c] * w + m[c] * (16384 - w)) >> 14);
        }
    }
}

void EdgeMatchRadial(quint16* pA, quint16* pB)
{
    ShiftTile(pA, pB, 512, 512);
    const double quarter = M_PI / 4.0;
    for (int y = 0; y < kTexSize; ++y)
        for (int x = 0; x < kTexSize; ++x) {
            const double dx = 512.0 - x, dy = std::fabs(512.0 - y);
            const double r = std::sqrt(dx * dx + dy * dy) / 512.0;
            double a = std::atan2(dy / 512.0, dx / 512.0);
            if (a > M_PI / 2.0) a = M_PI - a;
            const double q = std::fabs(quarter - a) / quarter;
            const double f = r < 0.5 ? 1.0 : (r <= 1.0 ? 2.0 * (1.0 - r) : 0.0);
            const uint32_t w = uint32_t(std::pow(f, 1.5 - 1.35 * q) * 16384.0);
            quint16* pa = pA + (size_t(y) * kTexSize + size_t(x)) * 3;
            const quint16* pb = pB + (size_t(y) * kTexSize + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) pa[c] = quint16((pb[c] * (16384 - w) + pa[c] * w) >> 14);
        }
}

// One stamp at the middle of the shifted tile covers the middle of an edge.
void MiddleStamp(quint16* pA, quint16* pB, int dx, int dy, float fSize, float fProgress)
{
    ShiftTile(pA, pB, dx, dy);
    const float x[1] = {0.5f}, y[1] = {0.5f}, r[1] = {fSize};
    float sx[1] = {-1.0f}, sy[1] = {-1.0f};
    MP_SetStencilMatchPreset(100);
    MP_StencilFindBestMatch(1.0f, 1, 0, x, y, r, kTexSize, kTexSize, pB, &sx[0], &sy[0]);
    SendProgressValue(ePS_GENERAL, fProgress);
    MP_StencilApply(1, x, y, r, sx, sy, kTexSize, kTexSize, pB, pB);
    ShiftTile(pB, pA, (kTexSize - dx) % kTexSize, (kTexSize - dy) % kTexSize);
}

void EdgeMatchStencilCopy(quint16* pA, quint16* pB, double s)
{
    SendProgressValue(ePS_GENERAL, 0.5f);
    ShiftTile(pA, pB, 512, 512);
    const int n = std::min(100, int((1.5 / s) * 0.5));
    if (n >= 2) {
        const double h = n / 2.0;
        std::vector<float> dx(size_t(2 * n)), dy(size_t(2 * n)), rad(size_t(2 * n), float(s));
        std::vector<float> sx(size_t(2 * n), -1.0f), sy(size_t(2 * n), -1.0f);
        for (int i = 0; i < n; ++i) {
            double o = 0.15 * s * (1.0 - std::fabs(h - i) / h);
            if (i % 2 == 0) o = -o;
            const double t = (1.0 - 1.6 * s) * i / (n - 1) + 0.8 * s;
            dx[size_t(2 * i)] = float(0.5 + o);
            dy[size_t(2 * i)] = float(t);
            dx[size_t(2 * i + 1)] = float(t);
            dy[size_t(2 * i + 1)] = float(0.5 - o);
        }
        for (int j = 0; j < 2 * n; ++j) {
            MP_SetStencilMatchPreset(100);
            MP_StencilFindBestMatch(1.0f, 2 * n, j, dx.data(), dy.data(), rad.data(), kTexSize, kTexSize, pB,
                                    &sx[size_t(j)], &sy[size_t(j)]);
            SendProgressValue(ePS_GENERAL, 0.5f + 0.28f * float(j + 1) / float(2 * n));
        }
        MP_StencilApply(2 * n, dx.data(), dy.data(), rad.data(), sx.data(), sy.data(), kTexSize, kTexSize, pB, pB);
    }
    ShiftTile(pB, pA, 512, 512);
    MiddleStamp(pA, pB, 0, 512, float(s), 0.79f);
    MiddleStamp(pA, pB, 512, 0, float(s), 0.8f);
}

const char* const kQuestionBoxStyle =
    "QLabel{color: #STYLE_TEXTCOLOR; background-color: #STYLE_BACKGROUND;}"
    "QPushButton{min-width: 190px; min-height: STYLE_QBOXHEIGHTpx; "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, "
    "stop: 1 #STYLE_BACKGROUND+2); border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2);}"
    "QPushButton:hover{background-color: #STYLE_MAINCOLOR-2; border-color: #STYLE_MAINCOLOR+3; "
    "color: #STYLE_TEXTON(MAINCOLOR-2);}";

}  // namespace

// ---- system textures ------------------------------------------------------------

namespace {

// A new buffer of width x height x 6 bytes filled from the texture file of
// that name (zeros where no file or a short one), reduced to 8-bit samples
// when asked. Null when the memory is not there. Runs on loader threads, so
// it keeps off the engine's band workers and their shared job records.
struct SReadTexture
{
    void* data = nullptr;
    int bytesPerPixel = 0;
};

// A picture stretched to the slot (Catmull-Rom) and converted to RGB48; the
// buffer keeps its zeros when the picture cannot be read.
void ReadPicture(const QString& strPath, int iWidth, int iHeight, quint16* pData)
{
    FIBITMAP* dib = HDRMainWindow::LoadImageToFiBitmap(strPath, nullptr);
    if (!dib) return;
    // A conversion that fails leaves the zeros too.
    if (int(FreeImage_GetWidth(dib)) == iWidth && int(FreeImage_GetHeight(dib)) == iHeight) {
        (void)ConvertFiBitmapToRGB48(dib, pData, false);
    } else if (FIBITMAP* scaled = FreeImage_Rescale(dib, iWidth, iHeight, FILTER_CATMULLROM)) {
        (void)ConvertFiBitmapToRGB48(scaled, pData, false);
        FreeImage_Unload(scaled);
    }
    FreeImage_Unload(dib);
}

// The general route: a 16-bit buffer filled by the picture loader or from
// the raw file, then reduced to 8 bits when asked.
SReadTexture ReadTextureGeneral(const QString& strChosen, int iWidth, int iHeight, int iBytesPerPixel,
                                bool bTo8Bit)
{
    SReadTexture out;
    const size_t bytes = size_t(iWidth) * size_t(iHeight) * size_t(iBytesPerPixel);
    auto* pData = static_cast<quint16*>(std::calloc(bytes, 1));
    if (!pData) return out;
    out.data = pData;
    out.bytesPerPixel = iBytesPerPixel;
    if (!strChosen.isEmpty()) {
        if (!strChosen.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) {
            ReadPicture(strChosen, iWidth, iHeight, pData);
        } else {
            QFile file(strChosen);
            // A short file fills what it holds; the rest stays zero.
            if (file.open(QIODevice::ReadOnly)) file.read(reinterpret_cast<char*>(pData), qint64(bytes));
        }
    }
    if (bTo8Bit) {
        const size_t samples = size_t(iWidth) * size_t(iHeight) * 3;
        auto* p8 = static_cast<uint8_t*>(std::malloc(samples));
        if (p8) {
            for (size_t i = 0; i < samples; ++i) p8[i] = uint8_t(pData[i] >> 8);  // the high byte
            std::free(pData);
            out.data = p8;
            out.bytesPerPixel = 3;
        }
    }
    return out;
}

SReadTexture ReadTexture(const QStringList& folders, const QString& strFileName,
                                       int iWidth, int iHeight, int iBytesPerPixel, bool bTo8Bit)
{
    if (iWidth < 1 || iHeight < 1 || iBytesPerPixel < 1) return {};
    QString strBase = strFileName;
    strBase.remove(QStringLiteral(".dat"), Qt::CaseInsensitive);
    QString strChosen;
    for (const QString& folder : folders) {
        const QString tif = folder + strBase + QStringLiteral(".tif");
        const QString jpg = folder + strBase + QStringLiteral(".jpg");
        const QString dat = folder + strFileName;
        if (QFile::exists(tif))
            strChosen = tif;
        else if (QFile::exists(jpg))
            strChosen = jpg;
        else if (QFile::exists(dat))
            strChosen = dat;
        if (!strChosen.isEmpty()) break;
    }
    // RGB48 slots (every caller's) take the direct readers: one buffer of the
    // final size, no decoder bitmap, no 16-bit copy of an 8-bit texture.
    if (iBytesPerPixel == 6) {
        if (strChosen.isEmpty() || strChosen.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive)) {
            const QByteArray path = QFile::encodeName(strChosen);
            const MP_TextureBuffer t =
                MP_ReadRawTexture(strChosen.isEmpty() ? nullptr : path.constData(), iWidth, iHeight, bTo8Bit);
            return {t.data, t.bytesPerPixel};
        }
        MP_TextureBuffer t;
        if (strChosen.endsWith(QStringLiteral(".tif"), Qt::CaseInsensitive) &&
            MP_ReadTiffTexture(QFile::encodeName(strChosen).constData(), iWidth, iHeight, bTo8Bit, &t))
            return {t.data, t.bytesPerPixel};
    }
    return ReadTextureGeneral(strChosen, iWidth, iHeight, iBytesPerPixel, bTo8Bit);
}

}  // namespace

QStringList HDRMainWindow::TextureFolders()
{
    return {GetSettingsFolder() + QStringLiteral("Addons/textures/"), GetSettingsFolder() + QStringLiteral("textures/"),
            QDir::currentPath() + QStringLiteral("/textures/")};
}

void HDRMainWindow::LoadTexture(QString strFileName, int iSlot, int iWidth, int iHeight, int iBytesPerPixel,
                                int iKind, bool bTo8Bit)
{
    if (!MP_GetTextureSlotRequired(iSlot)) return;
    // The slot's old buffer goes first, as a reload must not hold both.
    MP_FreeTextureSlot(iSlot);
    const SReadTexture t =
        ReadTexture(TextureFolders(), strFileName, iWidth, iHeight, iBytesPerPixel, bTo8Bit);
    MP_PublishTextureSlot(iSlot, t.data, iWidth, iHeight, t.bytesPerPixel, iKind);
    int32_t iRequired = 0, iLoaded = 0;
    MP_CountTextureSlots(&iRequired, &iLoaded);
    SendProgressValue(ePS_GENERAL, float(iLoaded) / float(std::max(1, int(iRequired))));
    QCoreApplication::processEvents();
}

void HDRMainWindow::LoadAllTextures()
{
    FinishTextureLoads();  // a second call starts after the first one's loads
    const double dStart = MP_TimerStart();
    bool enabled[eGALWAYS + 1] = {false, false, false, false, false, false, false, true};
    for (const SAddonInfo& info : m_aAddonInfo) {
        if (!info.m_bLoaded) continue;
        enabled[eG2D] |= info.m_bTextures2D;
        enabled[eGCD0] |= info.m_bTexturesCd0;
        enabled[eGCD2] |= info.m_bTexturesCd2;
        enabled[eGAN] |= info.m_bTexturesAn;
        enabled[eGNAT] |= info.m_bTexturesNat;
        enabled[eGLI] |= info.m_bTexturesLi;
    }
    auto mark = [](int first, int last) {
        for (int s = first; s <= last; ++s) MP_SetTextureSlotRequired(s, 1);
    };
    // Groups of the program folder: all their rows are needed.
    for (int g = eG2D; g < eGALWAYS; ++g) {
        if (!ProgramFolderHolds(EGroup(g))) continue;
        enabled[g] = true;
        for (const STextureRow& row : kRows)
            if (row.group == g) mark(row.slot, row.slot + row.count - 1);
    }
    if (enabled[eG2D]) mark(2, 3), mark(40, 45);
    if (enabled[eGNAT]) mark(32, 32), mark(1, 1);
    mark(900, 917);
    mark(990, 997);

    // One job per required slot; of two rows sharing a slot the later one
    // would replace the earlier, so only the later is read.
    struct SJob
    {
        QString file;
        int slot, width, height, kind;
        bool to8Bit, always;
    };
    std::vector<SJob> jobs;
    std::vector<int> jobOfSlot(MP_MAX_TEXTURE_SLOTS, -1);
    for (const STextureRow& row : kRows) {
        if (!enabled[row.group]) continue;
        for (int i = 0; i < row.count; ++i) {
            const int slot = row.slot + i;
            if (!MP_GetTextureSlotRequired(slot)) continue;
            SJob job{RowFileName(row, i), slot, row.width, row.height, row.kind, row.to8Bit, row.group == eGALWAYS};
            if (job.width == 0) {
                job.width = kPuzzleSizes[i][0];
                job.height = kPuzzleSizes[i][1];
            }
            int& index = jobOfSlot[size_t(slot)];
            if (index >= 0) {
                jobs[size_t(index)] = job;
            } else {
                index = int(jobs.size());
                jobs.push_back(job);
            }
        }
    }
    // Grain and materials serve the first operations on a photo: first in line.
    std::stable_partition(jobs.begin(), jobs.end(), [](const SJob& j) { return j.always; });

    if (!m_pTexturePool) {
        m_pTexturePool = new QThreadPool();
        // Leave the engine's band workers most of the cores.
        m_pTexturePool->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 1, 4));
    }
    m_bCancelTextureLoads.store(false);
    m_bTextureLogPending = true;
    m_dTextureLoadStart = dStart;
    const QStringList folders = TextureFolders();
    m_iTextureLoadsLeft.fetch_add(int(jobs.size()) + 1);
    for (const SJob& job : jobs) MP_BeginTextureSlotLoad(job.slot);
    for (const SJob& job : jobs)
        m_pTexturePool->start([this, job, folders] {
            SReadTexture t;
            if (!m_bCancelTextureLoads.load(std::memory_order_relaxed))
                t = ReadTexture(folders, job.file, job.width, job.height, 6, job.to8Bit);
            MP_PublishTextureSlot(job.slot, t.data, job.width, job.height, t.bytesPerPixel, job.kind);
            TextureLoadDone();
        });
    m_bSystemTexturesLoaded = true;
    TextureLoadDone();
}

void HDRMainWindow::TextureLoadDone()
{
    if (m_iTextureLoadsLeft.fetch_sub(1) != 1) return;
    m_dTextureLoadMs = MP_TimerElapsedMs(m_dTextureLoadStart);
    // The log line belongs to the GUI thread, whose standard output it shares.
    QMetaObject::invokeMethod(this, [this] { WriteTextureLog(); }, Qt::QueuedConnection);
}

void HDRMainWindow::WriteTextureLog()
{
    if (!m_bTextureLogPending || m_iTextureLoadsLeft.load() != 0) return;
    m_bTextureLogPending = false;
    if (MP_UI_GetLogOutput())
        std::cout << qint64(m_dTextureLoadMs) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_GetTextureSlotsMemory() / 1048576.0 << " MB" << std::endl;
}

void HDRMainWindow::FinishTextureLoads(bool bCancel)
{
    if (!m_pTexturePool) return;
    if (bCancel) m_bCancelTextureLoads.store(true);
    m_pTexturePool->waitForDone();
    if (bCancel) {
        m_bTextureLogPending = false;
        delete m_pTexturePool;
        m_pTexturePool = nullptr;
    } else {
        WriteTextureLog();
    }
}

void HDRMainWindow::EnsureTexturesLoaded()
{
    if (!m_bSystemTexturesLoaded) LoadAllTextures();
}

// ---- user textures ----------------------------------------------------------------

void HDRMainWindow::LoadUserTexture(int iSlot)
{
    if (iSlot < kUserFirst || iSlot > kUserLast) return;
    MP_SetTextureSlotRequired(iSlot, 1);
    LoadTexture(QString::asprintf("sp_%03d.dat", iSlot - kUserFirst), iSlot, kTexSize, kTexSize, 6, 1, true);
}

void HDRMainWindow::ReloadUserTextures()
{
    for (int s = kUserFirst; s <= kUserLast; ++s) MP_FreeTextureSlot(s);
    for (int s = kUserFirst; s <= kUserLast; ++s) LoadUserTexture(s);
}

int HDRMainWindow::AskTextureImportQuestion(const QString& strText, const QString& strInfo,
                                            const QStringList& buttons)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(strText);
    box.setInformativeText(strInfo);
    QString strSheet = QString::fromLatin1(kQuestionBoxStyle);
    strSheet.replace(QStringLiteral("STYLE_QBOXHEIGHT"),
                     QString::number(MP_UI_GetScreenWidth() >= 3840 ? 40 : 30));
    box.setStyleSheet(PrepareStyleSheet(strSheet));
    QList<QAbstractButton*> list;
    for (const QString& text : buttons) list << box.addButton(text, QMessageBox::ActionRole);
    QPushButton* pCancel = box.addButton(SeriesText("Abbrechen"), QMessageBox::RejectRole);
    SetRedButtonStyle(pCancel);
    GUI::ExecDialog(&box);
    // Closing the box without a button is a cancel, never a choice.
    const int i = int(list.indexOf(box.clickedButton()));
    return i;
}

int HDRMainWindow::ImportTexture(QString strPath, int iSlot)
{
    if (iSlot < kUserFirst || iSlot > kUserLast) return -10;
    if (strPath.isEmpty()) strPath = GetOpenImageFileName();
    if (strPath.isEmpty()) return MP_NOPATH;

    const int iMethodChoice = AskTextureImportQuestion(
        SeriesText("Automatischer Kantenangleich"),
        SeriesText("Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?") +
            SeriesText("Kantenngleich StencilCopy") + SeriesText("Kantenngleich Radial") +
            SeriesText("Kantenngleich Symmetrie") + SeriesText("Kantenngleich Kein"),
        {SeriesText("StencilCopy"), SeriesText("Radial"), SeriesText("Symmetrie"),
         SeriesText("Kein Kantenangleich")});
    if (iMethodChoice < 0) return -11;
    const int iMethod = 3 - iMethodChoice;
    double dSize = 0.05;
    if (iMethod == 3) {
        const int iSize = AskTextureImportQuestion(
            SeriesText("Strukturgröße"),
            SeriesText("Welche Art von Strukturen wollen Sie angleichen?") +
                SeriesText("Infotext sehr feine Strukturen") + SeriesText("Infotext feine Strukturen") +
                SeriesText("Infotext grobe Strukturen"),
            {SeriesText("sehr feine Strukturen"), SeriesText("feine Strukturen"), SeriesText("grobe Strukturen")});
        if (iSize < 0) return -11;
        dSize = iSize == 0 ? 0.03 : (iSize == 1 ? 0.06 : 0.1);
    }
    const int iBrightness = AskTextureImportQuestion(
        SeriesText("Helligkeitsangleich"),
        SeriesText("Soll ein automatischer Helligkeitsangleich durchgeführt werden?") +
            SeriesText("Infotext automatischer Helligkeitsangleich"),
        {SeriesText("Helligkeit angleichen"), SeriesText("nicht angleichen")});
    if (iBrightness < 0) return -11;

    auto* pA = static_cast<quint16*>(std::malloc(size_t(kEntryBytes16)));
    auto* pB = static_cast<quint16*>(std::malloc(size_t(kEntryBytes16)));
    if (!pA || !pB) {
        std::free(pA);
        std::free(pB);
        return MP_ZEROPOINTER;
    }
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_GENERAL, true);
    SetProgressTitle(ProgressTitle("Textur erzeugen"));
    SendProgressValue(ePS_GENERAL, 0.0f);
    auto finish = [&](int iResult) {
        SendProgressValue(ePS_GENERAL, 1.0f);
        progress.Finish();
        std::free(pA);
        std::free(pB);
        return iResult;
    };
    FIBITMAP* dib = LoadImageToFiBitmap(strPath, nullptr);
    SendProgressValue(ePS_GENERAL, 0.25f);
    if (!dib) return finish(MP_OUTOFMEMORY);
    FIBITMAP* scaled = FreeImage_Rescale(dib, kTexSize, kTexSize, FILTER_CATMULLROM);
    SendProgressValue(ePS_GENERAL, 0.35f);
    if (!scaled) {
        FreeImage_Unload(dib);
        return finish(MP_OUTOFMEMORY);
    }
    if (!ConvertFiBitmapToRGB48(scaled, pA, true)) {
        FreeImage_Unload(scaled);
        FreeImage_Unload(dib);
        return finish(MP_OUTOFMEMORY);
    }
    SendProgressValue(ePS_GENERAL, 0.4f);

    if (iBrightness == 0) {
        const int32_t iPanorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        Params params;
        std::memset(&params, 0, sizeof(params));
        params.loopstep = MP_UI_GetLoopstep();
        MP_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        params.previewscalingfactor = 1.0f;
        params.kernel_exponent = MP_UI_GetKernelExponent();
        static const float kCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        for (int k = 0; k < 5; ++k) {
            params.p[0][0] = 1.0f - float(k) / 5.0f;
            params.p[1][0] = 0.46f;
            std::memset(params.p[2], 0, sizeof(params.p[2]));
            std::memcpy(params.p[2], kCurve, sizeof(kCurve));
            params.p[3][0] = 0.0f;
            params.p[3][1] = 100.0f;
            std::memset(params.p[4], 0, sizeof(params.p[4]));
            const int32_t r = PP_ExecuteKernel("MP_calcPixelSoftContrast", kTexSize, kTexSize, pA, pA, &params, -1,
                                               0.0f, 0.0f, true, true);
            if (r < 0) {
                SendProgressText(ePS_GENERAL,
                                 SeriesText("Helligkeitsangleich nicht verfügbar, die Textur wird ohne ihn erzeugt"),
                                 1);
                break;
            }
        }
        MP_UI_SetPanoramaMode(iPanorama);
    }
    SendProgressValue(ePS_GENERAL, 0.45f);
    MP_Log("TextureCreate Mode:%d\n", iMethod);
    if (iMethod == 3)
        EdgeMatchStencilCopy(pA, pB, dSize);
    else if (iMethod == 2)
        EdgeMatchRadial(pA, pB);
    else if (iMethod == 1)
        EdgeMatchSymmetry(pA, pB);

    int iResult = MP_SUCCESS;
    RemovePaintTexture(iSlot);
    QDir().mkpath(GetSettingsFolder() + QStringLiteral("textures"));
    std::string why;
    if (!platform::WriteFileAtomic(QFile::encodeName(PaintTexturePath(iSlot)).toStdString(), pA,
                                   size_t(kEntryBytes16), &why)) {
        MP_Log("HDRMainWindow::CreatePaintTexture() -> %s\n", why.c_str());
        iResult = kTextureFileNotWritten;
        SendProgressText(ePS_GENERAL, SeriesText("Texturdatei konnte nicht geschrieben werden") +
                                          QStringLiteral(": ") + PaintTexturePath(iSlot), 2);
    }
    SendProgressValue(ePS_GENERAL, 0.8f);
    MP_FreeTextureSlot(iSlot);
    SendProgressValue(ePS_GENERAL, 0.85f);
    LoadUserTexture(iSlot);
    SendProgressValue(ePS_GENERAL, 0.99f);
    FreeImage_Unload(scaled);
    FreeImage_Unload(dib);
    return finish(iResult);
}

// ---- texture databases ------------------------------------------------------------

int HDRMainWindow::WriteTextureDatabase(QString strPath)
{
    if (strPath.isEmpty()) return MP_NOPATH;
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_SAVE_TEXTURE_DB, true);
    SetProgressTitle(ProgressTitle("Texturdatenbank speichern"));
    SendProgressValue(ePS_SAVE_TEXTURE_DB, 0.0f);
    auto present = [this](int i) {
        const MP_TextureSlot* s = MP_GetTextureSlot(kUserFirst + i);
        return PaintTextureExists(kUserFirst + i) && s && s->data && s->bytesPerPixel == 3 && s->width == kTexSize &&
               s->height == kTexSize;
    };
    // A half-written database would be refused later, and must not replace a
    // good one.
    platform::CAtomicFile file(QFile::encodeName(strPath).toStdString());
    bool bOk = file.Open();
    if (bOk) {
        const qint32 iCount = 64;
        char header[4 + 64];
        for (int b = 0; b < 4; ++b) header[b] = char((iCount >> (8 * b)) & 0xFF);
        for (int i = 0; i < 64; ++i) header[4 + i] = present(i) ? 1 : 0;
        bOk = file.Write(header, sizeof(header));
        for (int i = 0; i < 64 && bOk; ++i) {
            if (present(i)) bOk = file.Write(MP_GetTextureSlot(kUserFirst + i)->data, size_t(kEntryBytes8));
            SendProgressValue(ePS_SAVE_TEXTURE_DB, float(i + 1) / 64.0f);
        }
        bOk = bOk && file.Commit();
    }
    if (!bOk) MP_Log("HDRMainWindow::WriteTextureDatabase() -> %s\n", file.ErrorText().c_str());
    if (!bOk)
        SendProgressText(ePS_SAVE_TEXTURE_DB,
                         SeriesText("Texturdatenbank konnte nicht gespeichert werden") + QStringLiteral(": ") + strPath,
                         2);
    SendProgressValue(ePS_SAVE_TEXTURE_DB, 1.0f);
    progress.Finish();
    return bOk ? MP_SUCCESS : -1;
}

int HDRMainWindow::ReadTextureDatabase(QString strPath)
{
    if (strPath.isEmpty()) return MP_NOPATH;
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_LOAD_TEXTURE_DB, true);
    SetProgressTitle(ProgressTitle("Texturdatenbank einladen"));
    SendProgressValue(ePS_LOAD_TEXTURE_DB, 0.0f);
    // Each entry becomes the user texture of its slot; the old ones go only
    // once the whole file has been checked.
    class CSink : public TextureDatabase::IEntrySink
    {
    public:
        explicit CSink(HDRMainWindow* pWindow) : m_pWindow(pWindow) {}
        void Begin() override
        {
            m_pWindow->RemoveAllPaintTextures();
            QDir().mkpath(m_pWindow->GetSettingsFolder() + QStringLiteral("textures"));
        }
        bool Store(int iEntry, const uint16_t* pRGB48) override
        {
            return platform::WriteFileAtomic(
                QFile::encodeName(m_pWindow->PaintTexturePath(kUserFirst + iEntry)).toStdString(), pRGB48,
                size_t(kEntryBytes16));
        }
        void Progress(float fFraction) override { SendProgressValue(ePS_LOAD_TEXTURE_DB, fFraction); }

    private:
        HDRMainWindow* m_pWindow;
    } sink(this);
    bool bOk = false;
    QFile file(strPath);
    if (file.open(QIODevice::ReadOnly)) {
        bOk = TextureDatabase::Read(file, sink);
        file.close();
    }
    if (!bOk)
        SendProgressText(ePS_LOAD_TEXTURE_DB,
                         SeriesText("Texturdatenbank konnte nicht eingeladen werden") + QStringLiteral(": ") + strPath,
                         2);
    SendProgressValue(ePS_LOAD_TEXTURE_DB, 1.0f);
    ReloadUserTextures();
    progress.Finish();
    return bOk ? MP_SUCCESS : -1;
}

namespace {

QString WithDatabaseEnding(QString strPath)
{
    if (!strPath.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive)) strPath += QStringLiteral(".tdb");
    return strPath;
}

}  // namespace

int HDRMainWindow::SaveTextureDatabaseTo(QString strPath)
{
    if (strPath.isEmpty()) strPath = SaveTextureDatabase();
    if (strPath.isEmpty()) return MP_NOPATH;
    return WriteTextureDatabase(WithDatabaseEnding(strPath));
}

int HDRMainWindow::LoadTextureDatabaseFrom(QString strPath)
{
    if (strPath.isEmpty()) strPath = LoadTextureDatabase();
    if (strPath.isEmpty()) return MP_NOPATH;
    return ReadTextureDatabase(WithDatabaseEnding(strPath));
}

QString HDRMainWindow::TextureDatabaseDialog(bool bSave)
{
    const QString strSingle = m_pOptionsWindow ? m_pOptionsWindow->GetSinglePath() : QString();
    QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
    if (!strSingle.isEmpty()) strFolder = m_pOptionsWindow->GetPresetsPath();
    const QString strFilter = tr("Texture Database (*.tdb)");
    const QString strFile =
        bSave ? GUI::GetSaveFileName(this, tr("Texturdatenbank speichern"),
                                     strFolder + QStringLiteral("/") + tr("My Texturdatabase"), strFilter, nullptr, 0)
              : GUI::GetOpenFileName(this, tr("Texturdatenbank einladen"), strFolder, strFilter, nullptr, 0);
    if (!strFile.isEmpty() && strSingle.isEmpty()) SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
    return strFile;
}

QString HDRMainWindow::SaveTextureDatabase()
{
    return TextureDatabaseDialog(true);
}

QString HDRMainWindow::LoadTextureDatabase()
{
    return TextureDatabaseDialog(false);
}
