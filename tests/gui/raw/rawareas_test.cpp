// The options, information and histogram areas of the RAW window.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/gui_slider.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmoduleareas.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/raw_label_util.h"

namespace rawareas_test {

namespace {

TEST(RawInformationArea, TextsOfTheShootingData)
{
    const struct
    {
        int w, h;
        const char* text;
    } resolutions[] = {{4000, 3000, "Resolution: 4000x3000 Pixel (12 MP)"},
                       {100, 100, "Resolution: 100x100 Pixel (0.01 MP)"},
                       {10, 10, "Resolution: 10x10 Pixel (0.0001 MP)"},
                       {6000, 4000, "Resolution: 6000x4000 Pixel (24 MP)"}};
    for (const auto& r : resolutions) EXPECT_EQ(CRawModuleInformationAera::ResolutionText(r.w, r.h), r.text);

    const struct
    {
        float seconds;
        const char* text;
    } times[] = {{1 / 250.0f, "1/250 sec"},     {1 / 1234.0f, "1/1200 sec"}, {1 / 8000.0f, "1/8000 sec"},
                 {1 / 12345.0f, "1/12000 sec"}, {2.5f, "2.5 sec"},          {1 / 123456.0f, "1/120000 sec"},
                 {1 / 60.0f, "1/60 sec"},       {0.0f, "---"},              {-1.0f, "---"}};
    for (const auto& t : times) EXPECT_EQ(CRawModuleInformationAera::ExposureTimeText(t.seconds), t.text);

    const struct
    {
        const char* in;
        const char* out;
    } focals[] = {{"35.0 mm", "35 mm"}, {"4.05 mm", "4.05 mm"}, {"50.0mm", "50mm"}, {"100.0 mm", "100 mm"},
                  {"24 mm", "24 mm"},   {"", "---"}};
    for (const auto& f : focals) EXPECT_EQ(CRawModuleInformationAera::FocalLengthText(f.in), f.out) << f.in;
}

TEST(RawInformationArea, FollowsTheMasterOrShowsDashes)
{
    CRawModuleInformationAera area(nullptr);
    area.UpdateInfoField();
    for (QLabel* l : {area.m_pResolution, area.m_pFNumber, area.m_pExposureTime, area.m_pFocalLength, area.m_pISO})
        EXPECT_EQ(l->text(), "---");

    CExposureSeries series;
    CExposure* e = rawtest::BareExposure(4000, 3000, 40, 30);
    e->m_strFNumber = "f/2.8";
    e->m_fExposureTime = 1 / 1234.0f;
    e->m_strFocalLength = "35.0 mm";
    e->m_iISO = 0;
    rawtest::AddExposure(series, e);
    series.m_pMaster = e;
    testing::internal::CaptureStdout();
    area.UpdateInfoField();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CRawModuleHistogrammAera::UpdateInfoField()"),
              std::string::npos);
    EXPECT_EQ(area.m_pResolution->text(), "Resolution: 4000x3000 Pixel (12 MP)");
    EXPECT_EQ(area.m_pFNumber->text(), "f/2.8");
    EXPECT_EQ(area.m_pExposureTime->text(), "1/1200 sec");
    EXPECT_EQ(area.m_pFocalLength->text(), "35 mm");
    EXPECT_EQ(area.m_pISO->text(), "---");
    e->m_iISO = 200;
    area.UpdateInfoField();
    EXPECT_EQ(area.m_pISO->text(), "ISO 200");
}

TEST(RawHistogramArea, SizesAndMouseColour)
{
    const struct
    {
        int screen;
        QSize histogram;
    } cases[] = {{1920, {396, 158}}, {2560, {444, 177}}, {3840, {490, 196}}};
    for (const auto& c : cases) {
        MP_UI_Init("", 4, c.screen, 1080);
        CRawModuleHistogrammAera area(nullptr);
        EXPECT_EQ(area.m_pHistogram->size(), c.histogram) << c.screen;
        EXPECT_EQ(area.width(), RawAreaWidth());
    }
    MP_UI_Init("", 4, 1920, 1080);

    CRawModuleHistogrammAera area(nullptr);
    area.OnSetMouseColor(true, QColor(200, 100, 50));
    EXPECT_TRUE(area.m_pSwatch->isEnabled());
    EXPECT_EQ(area.m_pSwatch->pixmap().toImage().pixel(1, 1), qRgb(200, 100, 50));
    EXPECT_EQ(area.m_pRGB->GetColor(), QColor(200, 100, 50));
    // Off the image: disabled and black whatever colour came along.
    area.OnSetMouseColor(false, QColor(200, 100, 50));
    EXPECT_FALSE(area.m_pSwatch->isEnabled());
    EXPECT_FALSE(area.m_pRGB->isEnabled());
    EXPECT_FALSE(area.m_pHSL->isEnabled());
    EXPECT_EQ(area.m_pSwatch->pixmap().toImage().pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(area.m_pRGB->GetColor(), QColor(0, 0, 0));
    EXPECT_EQ(area.m_pHSL->GetColor(), QColor(0, 0, 0));
}

TEST(RawAreas, OptionsMirrorTheViewAndHistogramFollowsThePicture)
{
    CRawModule module(nullptr);
    module.Clear();  // current values = defaults, as when the window opens
    CExposureSeries series;
    CExposure* e = rawtest::PhotoExposure(960, 640);
    e->m_strFNumber = "f/8";
    e->m_fExposureTime = 1 / 250.0f;
    e->m_strFocalLength = "50.0 mm";
    e->m_iISO = 100;
    rawtest::AddExposure(series, e);
    series.m_pMaster = e;

    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    auto* view = new CRawModuleImage(&top);
    view->setMinimumSize(480, 330);
    auto* options = new CRawModuleOptionsAera(&top, view);
    auto* info = new CRawModuleInformationAera(&top);
    auto* histo = new CRawModuleHistogrammAera(&top);
    view->m_pHistogram = histo->m_pHistogram;
    QObject::connect(view, &CRawModuleImage::SigMouseColor, histo, &CRawModuleHistogrammAera::OnSetMouseColor);
    layout->addWidget(options);
    layout->addWidget(info);
    layout->addWidget(histo);
    layout->addWidget(view);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs));

    view->UpdateImage(true, 0, module.m_sCurrentData);
    ASSERT_TRUE(rawtest::WaitFinished(*view));
    EXPECT_FALSE(histo->m_pHistogram->pixmap().isNull());
    info->UpdateInfoField();
    options->Update();

    // The picture fits at far less than 0.75 of the largest magnification.
    EXPECT_TRUE(options->m_pZoomSlider->GetSlider()->isEnabled());
    EXPECT_FLOAT_EQ(options->m_pZoomSlider->GetRelativeValue(), 0.0f);
    EXPECT_NEAR(options->m_pBrightnessSlider->GetRelativeValue(), 0.5f, 0.01f);

    // Brightness from the slider, back through the next update unchanged.
    options->m_pBrightnessSlider->SetRelativeValue(1.0f, false);
    EXPECT_NEAR(view->GetGamma(), 3.8416f, 1e-3f);
    options->Update();
    EXPECT_NEAR(options->m_pBrightnessSlider->GetRelativeValue(), 1.0f, 0.01f);
    options->m_pBrightnessSlider->SetRelativeValue(0.5f, false);
    EXPECT_FLOAT_EQ(view->GetGamma(), 1.0f);
    options->Update();
    EXPECT_NEAR(options->m_pBrightnessSlider->GetRelativeValue(), 0.5f, 0.01f);

    options->m_pZoomSlider->SetRelativeValue(1.0f, false);
    EXPECT_FLOAT_EQ(view->m_fZoom, view->MaxZoom());
    options->m_pZoomSlider->SetRelativeValue(0.0f, false);
    EXPECT_FLOAT_EQ(view->m_fZoom, 1.0f);

    // Mouse colour: over the picture valid, then off it black.
    testutil::HoverTo(view, view->rect().center());
    view->UpdateImage(false, 0, module.m_sCurrentData);
    EXPECT_TRUE(histo->m_pSwatch->isEnabled());
    EXPECT_EQ(info->m_pFocalLength->text(), "50 mm");
    EXPECT_EQ(info->m_pExposureTime->text(), "1/250 sec");
    EXPECT_TRUE(top.grab().save(QString::fromStdString(rawtest::ScreensDir() + "/raw-areas.png")));

    // A tiny picture already fills the view at more than 0.75 of the
    // largest magnification: the zoom slider is disabled.
    std::vector<unsigned short> tiny(size_t(40) * 30 * 3, 30000);
    view->SetImage(SRawModuleImageRef{tiny.data(), 40, 30});
    options->Update();
    EXPECT_FALSE(options->m_pZoomSlider->GetSlider()->isEnabled());
}

}  // namespace

}  // namespace rawareas_test
