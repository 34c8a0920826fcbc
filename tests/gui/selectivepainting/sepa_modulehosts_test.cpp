// The main window as the host of the colour module and the selective
// painter: both draw on its picture and write their masks through it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <FreeImage.h>

#include <vector>

#include "gui/colormodule/colormodule.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/modal_test_util.h"
#include "tests/gui/selectivepainting/sepa_window_util.h"

namespace sepa_modulehosts_test {

namespace {

class ModuleHosts : public sepatest::MainWindowTest
{
};

// Reads the grey value of a 16-bit TIFF written by the window at (x, y).
int GreyAt(const QString& path, int x, int y, int* pWidth, int* pHeight)
{
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
    if (!b) return -1;
    *pWidth = int(FreeImage_GetWidth(b));
    *pHeight = int(FreeImage_GetHeight(b));
    // FreeImage keeps rows bottom up.
    const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, *pHeight - 1 - y));
    const int v = FreeImage_GetImageType(b) == FIT_RGB16 ? line[x].red : -2;
    FreeImage_Unload(b);
    return v;
}

TEST_F(ModuleHosts, ColourModuleTakesTheWindowsPictureAndSavesItsMaskThroughIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenSeries(sepatest::PhotoFile(240, 180)));
    // Outside the post-processing step there is no picture to recolour.
    EXPECT_FALSE(ColorModule::GetPostProcessedView().IsValid());

    m_pWindow->postProcessing();
    int w = 0, h = 0;
    quint16* picture = m_pWindow->GetPostProcessedImage(&w, &h);
    ASSERT_NE(picture, nullptr);
    const SImageView view = ColorModule::GetPostProcessedView();
    ASSERT_TRUE(view.IsValid());
    EXPECT_EQ(view.m_pData, static_cast<void*>(picture));
    EXPECT_EQ(view.m_Size, QSize(w, h));

    // A ramp from left to right comes back from the file the user chose.
    std::vector<quint16> mask(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask[size_t(y) * size_t(w) + size_t(x)] = quint16(x * 65535 / (w - 1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layer_mask.tiff"));
    GUI::PushModalAnswer(testutil::ChoosePath(path));
    ColorModule::SaveMaskImage(w, h, mask.data());
    int fw = 0, fh = 0;
    EXPECT_EQ(GreyAt(path, w - 1, h / 2, &fw, &fh), 65535);
    EXPECT_EQ(QSize(fw, fh), QSize(w, h));
    EXPECT_EQ(GreyAt(path, 0, h / 2, &fw, &fh), 0);
}

TEST_F(ModuleHosts, PainterHostLivesWithTheWindowAndServesItsPicture)
{
    ASSERT_NE(m_pHost, nullptr);
    int w = 0, h = 0;
    EXPECT_EQ(m_pHost->GetPostProcessedImage(&w, &h), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSeries(sepatest::PhotoFile(240, 180)));
    const quint16* shown = m_pHost->GetPostProcessedImage(&w, &h);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(QSize(w, h), QSize(240, 180));
    int cw = 0, ch = 0;
    EXPECT_EQ(shown, m_pWindow->GetCurrentImage(&cw, &ch));
}

}  // namespace

}  // namespace sepa_modulehosts_test
