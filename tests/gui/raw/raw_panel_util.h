#pragma once
// The controls panel, group selector and image view of the RAW window wired
// together the way the window does it, for the panel tests.
#include <QApplication>
#include <QHBoxLayout>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmodulecontrols.h"
#include "gui/raw/module/rawmodulecustomcontrols.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "gui/raw/module/rawmoduleselector.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/raw_label_util.h"

namespace rawtest {

// A current series of that image size for the life of the object.
struct CurrentSeries
{
    CExposureSeries series;
    CExposureSeries* pOld = g_pCurrentExposureSeries;
    CurrentSeries(int w, int h)
    {
        AddExposure(series, BareExposure(w, h, w / 2, h / 2));
        g_pCurrentExposureSeries = &series;
    }
    ~CurrentSeries() { g_pCurrentExposureSeries = pOld; }
};

// Starts the engine with that screen width for the life of the object.
struct ScreenWidth
{
    int32_t iOldWidth = MP_UI_GetScreenWidth(), iOldHeight = MP_UI_GetScreenHeight();
    explicit ScreenWidth(int w) { MP_UI_Init("", 4, w, 1440); }
    ~ScreenWidth() { MP_UI_Init("", 4, iOldWidth, iOldHeight); }
};

struct Panel
{
    CRawModule module{nullptr};
    CRawModuleGroupData groups{nullptr};
    QWidget host;
    CRawModuleSelector* selector = nullptr;
    CRawModuleControls* panel = nullptr;
    CRawModuleImage* view = nullptr;
    // Lock state seen by every recalculation request (bit 1).
    QVector<bool> lockedAtRecalc;

    explicit Panel(bool bShowView = false)
    {
        module.Clear();
        auto* pLayout = new QHBoxLayout(&host);
        auto* pColumn = new QVBoxLayout;
        pLayout->addLayout(pColumn);
        view = new CRawModuleImage(&host);
        view->setMinimumSize(300, 200);
        view->setVisible(bShowView);
        pLayout->addWidget(view, 1);
        selector = new CRawModuleSelector(&host);
        SRawModulePanelHost h;
        h.pCurrentData = &module.m_sCurrentData;
        h.pDefaultData = &module.m_sDefaultData;
        h.pGroupData = &groups;
        h.pValues = module.m_pValueContainer;
        h.pView = view;
        panel = new CRawModuleControls(&host, h);
        panel->setMinimumHeight(700);
        pColumn->addWidget(selector);
        pColumn->addWidget(panel);
        view->m_pControls = panel;

        QObject::connect(panel, &CRawModuleControls::SigUpdate, panel, [this](quint32 bits) { OnUpdate(bits); });
        QObject::connect(panel, &CRawModuleControls::SigPickColor, view, &CRawModuleImage::OnPickColor);
        QObject::connect(panel, &CRawModuleControls::SigPickRotate, view, &CRawModuleImage::OnPickRotate);
        QObject::connect(view, &CRawModuleImage::SigPickColor, panel, &CRawModuleControls::OnPickColor);
        QObject::connect(view, &CRawModuleImage::SigSetColor, panel, &CRawModuleControls::OnSetColor);
        QObject::connect(view, &CRawModuleImage::SigPickRotate, panel, &CRawModuleControls::OnPickRotate);
        QObject::connect(view, &CRawModuleImage::SigSetRotate, panel, &CRawModuleControls::OnSetRotate);
        QObject::connect(selector, &CRawModuleSelector::SigGroupSelected, panel, &CRawModuleControls::OnGroupSelected);
        host.resize(1200, 900);
    }

    // What showing the window does.
    void Show()
    {
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host, testutil::kPatienceMs));
        panel->Reset();
        // The window puts the reset values on the loaded record.
        panel->SetResetValues();
        selector->SelectAll();
    }

    void OnUpdate(quint32 bits)
    {
        panel->UpdateControls((bits & 4) != 0);
        if (bits & 1) lockedAtRecalc.append(module.m_bInputLocked);
        if (view->isVisible()) view->repaint();
        selector->UpdateMarks(panel);
    }

    CRawModuleSlider* Slider(int iItem) const { return dynamic_cast<CRawModuleSlider*>(panel->FindControlById(iItem)); }
    template <typename T>
    T* Custom(int iItem) const
    {
        return dynamic_cast<T*>(panel->FindControlById(iItem));
    }
    float Value(int iValue) const { return SRawModuleData::ClampValue(module.m_sCurrentData.GetFloat(iValue)); }
};

// An RGB48 picture of one colour.
struct Picture
{
    int w, h;
    std::vector<unsigned short> px;
    Picture(int w_, int h_, QRgb fill) : w(w_), h(h_), px(size_t(w_) * size_t(h_) * 3)
    {
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
            px[i * 3] = uint16_t(qRed(fill) * 257);
            px[i * 3 + 1] = uint16_t(qGreen(fill) * 257);
            px[i * 3 + 2] = uint16_t(qBlue(fill) * 257);
        }
    }
    SRawModuleImageRef Ref() { return SRawModuleImageRef{px.data(), w, h}; }
};

inline QRect HandleOf(const QSlider* pSlider)
{
    QStyleOptionSlider option;
    option.initFrom(pSlider);
    option.orientation = pSlider->orientation();
    option.minimum = pSlider->minimum();
    option.maximum = pSlider->maximum();
    option.sliderPosition = pSlider->sliderPosition();
    option.sliderValue = pSlider->value();
    option.upsideDown = pSlider->invertedAppearance();
    option.direction = pSlider->layoutDirection();
    option.rect = pSlider->rect();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return pSlider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pSlider);
}

inline void DragHandle(QSlider* pSlider, int dx)
{
    const QPoint start = HandleOf(pSlider).center();
    QTest::mousePress(pSlider, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 6; ++i) QTest::mouseMove(pSlider, start + QPoint(dx * i / 6, 0));
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

}  // namespace rawtest
