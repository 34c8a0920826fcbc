// The program's own texture sets through the main window's loader: with no
// add-on every generated slot is filled, a user picture still wins, and every
// texture kernel the engine has shows its texture on a real photo.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <FreeImage.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/gui_test_util.h"
#include "tools/texture_sets.h"

namespace window_texturesets_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    std::string Text() const { return m_stream.str(); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

const char* const kPhoto = "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg";

class TextureSetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4, 1920, 1080);
        MP_InitValues(4);
        m_oldCurrent = QDir::currentPath();
        // The program folder, as start-up makes it the current directory.
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        {
            CoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        QDir(W()->GetSettingsFolder() + "textures").removeRecursively();
        QDir(W()->GetSettingsFolder() + "Addons").removeRecursively();
        MP_FreeAllTextureSlots();
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
    }
    void TearDown() override
    {
        m_continue.stop();
        QDir(W()->GetSettingsFolder() + "textures").removeRecursively();
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        MP_UI_SetLogOutput(0);
        MP_FreeAllTextureSlots();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    QTimer m_continue;
};

// An 8-bit TIFF of one grey value.
bool WriteFlatTif(const QString& path, int w, int h, uint8_t v)
{
    FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
    if (!dib) return false;
    for (int y = 0; y < h; ++y) std::memset(FreeImage_GetScanLine(dib, y), v, size_t(w) * 3);
    const bool ok = FreeImage_Save(FIF_TIFF, dib, path.toUtf8().constData(), TIFF_NONE) != 0;
    FreeImage_Unload(dib);
    return ok;
}

TEST_F(TextureSetsTest, WithoutAddOnsEveryGeneratedSlotIsFilled)
{
    // A user picture of one name replaces that slot's picture.
    const QString user = W()->GetSettingsFolder() + "textures/";
    QDir().mkpath(user);
    ASSERT_TRUE(WriteFlatTif(user + "2d_Fabric03.tif", 512, 512, 0x40));
    MP_UI_SetLogOutput(1);
    CoutCapture log;
    W()->EnsureTexturesLoaded();
    ASSERT_TRUE(W()->m_bSystemTexturesLoaded);

    for (const texturesets::SSet& s : texturesets::kSets)
        for (int i = 0; i < s.count; ++i) {
            const int slot = s.slot + i;
            const MP_TextureSlot* t = MP_GetTextureSlot(slot);
            const std::string name = texturesets::BaseName(s, i);
            ASSERT_NE(t, nullptr) << name;
            ASSERT_NE(t->data, nullptr) << name;
            EXPECT_EQ(t->width, texturesets::Width(s, i)) << name;
            EXPECT_EQ(t->height, texturesets::Height(s, i)) << name;
            EXPECT_EQ(t->bytesPerPixel, s.eightBit ? 3 : 6) << name;
            EXPECT_EQ(t->kind, s.kind) << name;
        }
    for (int slot : {900, 917, 990, 997}) EXPECT_NE(MP_GetTextureSlotData(slot), nullptr) << slot;

    // Shared slots hold the later group's pictures; the slot holds the
    // file's 8-bit texels unchanged.
    auto sameAsFile = [](int slot, const char* file) {
        FIBITMAP* dib = FreeImage_Load(FIF_TIFF, (std::string(BRIVEX_BIN_DIR "/textures/") + file).c_str(), 0);
        if (!dib) return false;
        const auto* px = static_cast<const uint8_t*>(MP_GetTextureSlotData(slot));
        const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
        bool same = true;
        for (int y = 0; y < h && same; y += 37)
            for (int x = 0; x < w && same; ++x) {
                const BYTE* s = FreeImage_GetScanLine(dib, h - 1 - y) + x * 3;
                const uint8_t* d = px + (size_t(y) * size_t(w) + size_t(x)) * 3;
                same = d[0] == s[FI_RGBA_RED] && d[1] == s[FI_RGBA_GREEN] && d[2] == s[FI_RGBA_BLUE];
            }
        FreeImage_Unload(dib);
        return same;
    };
    EXPECT_TRUE(sameAsFile(18, "an_paper01.tif"));
    EXPECT_TRUE(sameAsFile(685, "li_lierr06.tif"));
    EXPECT_TRUE(sameAsFile(1061, "ms_micro62.tif"));
    const auto* fabric = static_cast<const uint8_t*>(MP_GetTextureSlotData(6));
    for (int k : {0, 1, 4000, 512 * 512 * 3 - 1}) EXPECT_EQ(fabric[k], 0x40) << k;
    EXPECT_TRUE(sameAsFile(7, "2d_Fabric04.tif"));

    W()->FinishTextureLoads();  // the log line comes when the last texture is in
    const std::string text = log.Text();
    const size_t at = text.find("Texture Memory: ");
    ASSERT_NE(at, std::string::npos) << text;
    const double mb = std::stod(text.substr(at + 16));
    EXPECT_GT(mb, 700.0);
    EXPECT_LT(mb, 850.0);
}

// ---- every texture kernel on a real photo ----

struct SKernel {
    const char* key;
    int layerRow;
    int geometryRow;
    int splineRow;  // weight curve set to 1, or -1
    void (*tweak)(Params&);
};

void NoTweak(Params&) {}
void FirstTexture(Params& p) { p.p[0][0] = 0.0f; }
void WhiteColourRow6(Params& p) { p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f; }
void FewFlakes(Params& p)
{
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 1.0f;
}
void FullHarmonic(Params& p)
{
    p.p[0][0] = 0.35f;  // a warm reference
    p.p[1][0] = 1.0f;   // strength
    p.p[5][0] = p.p[6][0] = 1.0f;  // sky and skin not protected
}
void StrongGlass(Params& p) { p.p[1][0] = 1.0f; }
void WhiteFog(Params& p) { p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f; }
void StrongVignette(Params& p) { p.p[1][0] = 1.0f; }
void LargeDarkDust(Params& p) { p.p[2][0] = p.p[3][0] = 1.0f; }

const SKernel kKernels[] = {
    {"MP_calcPixelStructureTone", 8, 9, 7, NoTweak},
    {"MP_calcPixelStructureLight", 6, 7, 5, NoTweak},
    {"MP_calcPixelStructureGlow", 8, 9, 7, NoTweak},
    {"MP_calcPixelLightBorder", 8, 9, 7, NoTweak},
    {"MP_calcPixelFaultExposure", 8, 9, 7, NoTweak},
    {"MP_calcPixelLightWindow", 6, 7, 5, NoTweak},
    {"MP_calcPixelStructureLaser", 8, 9, 7, NoTweak},
    {"MP_calcPixelStructureSpot", 7, 8, -1, WhiteColourRow6},
    {"MP_calcPixelStructureFirework", 8, 9, -1, NoTweak},
    {"MP_calcPixelMoon", 6, 7, -1, NoTweak},
    {"MP_calcPixelSnow", 3, 4, -1, FewFlakes},
    {"MP_calcPixelTiltFog", 6, 7, -1, WhiteFog},
    {"MP_calcPixelThemeMosaik", 3, 4, -1, FirstTexture},
    {"MP_calcPixelAirBubbles", 5, 6, -1, NoTweak},
    {"MP_calcPixelSoapBubbles", 5, 6, -1, NoTweak},
    {"MP_calcPixelCubify", 4, 5, 3, NoTweak},  // gradation curve at 1: the pure cube picture
    {"MP_calcPixelFlags", 2, 3, -1, FirstTexture},
    {"MP_calcPixelMotiv", 2, 3, -1, FirstTexture},
    {"MP_calcPixelHWMotiv", 2, 3, -1, FirstTexture},
    {"MP_calcPixelBokehBlur", 6, 7, -1, NoTweak},
    {"MP_calcPixelBokehLight", 6, 7, -1, NoTweak},
    {"MP_calcPixelPaintbrush", 7, 8, -1, NoTweak},
    {"MP_calcPixelAquaPaintbrush", 7, 8, -1, NoTweak},
    {"MP_calcPixelChalkPaint", 6, 7, -1, NoTweak},
    {"MP_calcPixelColorHarmonic", 7, 8, -1, FullHarmonic},
    {"MP_calcPixelGlasStruct", 3, 4, -1, StrongGlass},
    {"MP_calcPixelStructureCloth", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructureLinen", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructureCrack", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructureStone", 6, 7, -1, NoTweak},
    {"MP_calcPixelStructurePaper", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructureMetal", 5, 6, -1, NoTweak},
    {"MP_calcPixelStructureWave", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructurePuzzle", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructureDouble", 6, 7, 5, NoTweak},
    {"MP_calcPixelStructureFilmframe", 2, 3, -1, NoTweak},
    {"MP_calcPixelStructureProjection", 4, 5, -1, NoTweak},
    {"MP_calcPixelStructureVignette", 4, 5, -1, StrongVignette},
    {"MP_calcPixelStructureDust", 6, 7, -1, LargeDarkDust},
    {"MP_calcPixelAddMicroStructure", 9, 10, -1, NoTweak},
};

// Middle sliders, normal layer at full opacity, no shapes.
Params MakeParams(const SKernel& k)
{
    Params p{};
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    p.previewscalingfactor = 1.0f;
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[k.layerRow][0] = 0.0f;
    p.p[k.layerRow][1] = 100.0f;
    for (float& v : p.p[k.geometryRow]) v = 0.0f;
    if (k.splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p.p[k.splineRow][2 * i] = 0.2f * float(i);
            p.p[k.splineRow][2 * i + 1] = 1.0f;
        }
    k.tweak(p);
    return p;
}

// Share of pixels with a channel changed by more than 1.5 %.
double ChangedShare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    size_t changed = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[i + c]) - int(b[i + c])));
        changed += d > 1000 ? 1 : 0;
    }
    return double(changed) / double(a.size() / 3);
}

QImage ToImage(const std::vector<uint16_t>& px, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar* row = img.scanLine(y);
        for (int x = 0; x < w * 3; ++x) row[x] = uchar(px[size_t(y) * size_t(w) * 3 + size_t(x)] >> 8);
    }
    return img;
}

TEST_F(TextureSetsTest, EveryTextureKernelShowsItsLoadedTexture)
{
    constexpr int kW = 480, kH = 320;
    std::vector<uint16_t> photo(size_t(kW) * kH * 3);
    ASSERT_EQ(W()->LoadImageIntoBuffer(kPhoto, kW, kH, photo.data(), nullptr, nullptr, false), 0);
    {
        CoutCapture quiet;
        W()->LoadAllTextures();
    }
    std::vector<std::vector<uint16_t>> loaded;
    for (const SKernel& k : kKernels) {
        Params p = MakeParams(k);
        std::vector<uint16_t> src = photo, dst(photo.size(), 0);
        const int32_t r = MP_calcPixelByName(k.key, kW, kH, src.data(), dst.data(), 6, 6, &p, 0, 0.0f, 1.0f);
        EXPECT_EQ(r, 0) << k.key;
        EXPECT_GT(ChangedShare(dst, photo), 0.01) << k.key << " hardly changed the photo";
        testutil::SaveScreen(ToImage(dst, kW, kH), QStringLiteral("texture-") + QLatin1String(k.key));
        loaded.push_back(std::move(dst));
    }
    // Without the textures each kernel fails or draws something else.
    MP_FreeAllTextureSlots();
    for (size_t i = 0; i < std::size(kKernels); ++i) {
        const SKernel& k = kKernels[i];
        Params p = MakeParams(k);
        std::vector<uint16_t> src = photo, dst(photo.size(), 0);
        const int32_t r = MP_calcPixelByName(k.key, kW, kH, src.data(), dst.data(), 6, 6, &p, 0, 0.0f, 1.0f);
        EXPECT_TRUE(r != 0 || ChangedShare(dst, loaded[i]) > 0.01) << k.key << " does not need its texture";
    }
}

}  // namespace

}  // namespace window_texturesets_test
