// Screenshots of a panel holding every control of the widget library, at the
// two outer screen size classes, with and without markings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_opacityslider.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "tests/common/gui_test_util.h"

namespace widgets_screens_test {

namespace {

// An image label that draws its pixmap and its style frame.
class FramedImage : public GUI::CBaseLabel
{
public:
    using GUI::CBaseLabel::CBaseLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), GetBackgroundColor2());
        const QRectF area = GetImageAreaF();
        const QPixmap pm = pixmap();
        if (!pm.isNull()) painter.drawPixmap(area, pm, QRectF(pm.rect()));
        DrawFrame(&painter);
    }
};

QPixmap Photo()
{
    QPixmap pixmap("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (pixmap.isNull()) {
        pixmap = QPixmap(64, 64);
        pixmap.fill(Qt::darkCyan);
    }
    return pixmap;
}

QIcon Icon(const QColor& c)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(c);
    painter.drawEllipse(1, 1, 14, 14);
    return QIcon(pixmap);
}

// Builds the panel; with bMarked every control that can deviate does.
std::unique_ptr<QWidget> BuildPanel(bool bMarked)
{
    auto panel = std::make_unique<QWidget>();
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    QColor background;
    if (GUI::StyleTokenColor("STYLE_BACKGROUND", background)) palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, QColor(220, 220, 220));
    panel->setPalette(palette);
    auto* pMain = new QVBoxLayout(panel.get());

    auto* pGroup = new GUI::COpacityGroupBox(panel.get());
    pGroup->setTitle("Gruppe (Deckkraft 0.6)");
    pGroup->SetOpacity(0.6f);
    auto* pGroupLayout = new QGridLayout(pGroup);
    auto* pCheck = new GUI::CCheckBox(pGroup);
    pCheck->setText("Kontrollkästchen");
    pCheck->SetDefaultEnabled(true);
    pCheck->SetDefaultValue(true);
    pCheck->SetChecked(!bMarked, true);
    pGroupLayout->addWidget(pCheck, 0, 0);
    auto* pFaded = new GUI::COpacityLabel("Beschriftung halb durchsichtig", pGroup);
    pFaded->SetOpacity(0.5f);
    pGroupLayout->addWidget(pFaded, 0, 1);
    pMain->addWidget(pGroup);
    pMain->addWidget(new GUI::CLine(panel.get()));

    auto* pOpacity = new GUI::COpacitySlider(0, 100, panel.get());
    pOpacity->SetMarkChanged(true);
    pOpacity->SetDefaultValue(50);
    pOpacity->SetGrooveGradient("stop:0 #202020, stop:1 #e0e0e0");
    pOpacity->SetValue(bMarked ? 80 : 50, true);
    pMain->addWidget(pOpacity);

    auto* pSlider = new GUI::CSlider(panel.get(), "Stärke", "", "", "%", 0, 200, 40);
    pSlider->SetDefaultMarkerEnabled(true);
    pSlider->SetDefaultValueRelative(0.5f);
    pSlider->SetValue(bMarked ? 160 : 100, true);
    pSlider->GetSpinBox()->SetDefaultMarkerEnabled(true);
    pSlider->GetSpinBox()->SetDefaultValue(100);
    pMain->addWidget(pSlider);
    auto* pFadedSlider = new GUI::CSlider(panel.get(), "Ausgeblendet", "weich", "hart");
    pFadedSlider->SetOpacity(0.4f);
    pMain->addWidget(pFadedSlider);

    auto* pOperator = new HDRSlider(panel.get(), "Radius", "klein", "groß", "px", 0, 100, 5, 1, false,
                                    "stop:0 #000000, stop:1 #ff8000", false, 1);
    pOperator->SetValueSilent(30);
    pMain->addWidget(pOperator);
    auto* pCentred = new HDRSlider(panel.get(), "Deckkraft", "0", "100", true);
    pCentred->SetValueSilent(75);
    pMain->addWidget(pCentred);
    auto* pBare = new HDRSlider(panel.get(), "dunkel", "hell");
    pBare->SetValueSilent(20);
    pMain->addWidget(pBare);

    auto* pRow = new QHBoxLayout();
    auto* pCombo = new GUI::CComboBox(panel.get(), true);
    pCombo->addItems({"Lanczos", "Bikubisch", "Bilinear"});
    pCombo->SetItemSelectable(2, false);
    pRow->addWidget(pCombo);
    auto* pSpin = new GUI::CSpinBox(panel.get());
    pSpin->setRange(0, 999);
    pSpin->setValue(42);
    pRow->addWidget(pSpin);
    auto* pDouble = new GUI::CDoubleSpinBox(panel.get());
    pDouble->setRange(0, 10);
    pDouble->SetValue(2.5, true);
    pDouble->setFixedWidth(70);
    pRow->addWidget(pDouble);
    auto* pField = new GUI::CSpinBoxExt(panel.get(), 0, 100);
    pField->SetDefaultMarkerEnabled(true);
    pField->SetValue(bMarked ? 77 : 50, true);
    pRow->addWidget(pField);
    pMain->addLayout(pRow);

    auto* pButtons = new QHBoxLayout();
    auto* pPush = new GUI::CPushButton("Speichern", panel.get(), false);
    pPush->SetIcons(Icon(Qt::green), Icon(Qt::gray));
    pPush->SetMarked(bMarked);
    pButtons->addWidget(pPush);
    auto* pFadedButton = new GUI::COpacityPushButton(panel.get());
    pFadedButton->setText("Blass");
    pFadedButton->SetOpacity(0.5f);
    pButtons->addWidget(pFadedButton);
    auto* pContext = new GUI::CContextMenuPushButton(panel.get());
    pContext->setText("Menü");
    pButtons->addWidget(pContext);
    auto* pCapsule = new GUI::CPushButtonHideCapsule(panel.get());
    pCapsule->AddObject(new GUI::CPushButton("Zuschneiden", nullptr, false));
    pCapsule->AddObject(new GUI::CPushButton("Drehen", nullptr, false));
    pCapsule->SetCurrentItem(bMarked ? 1 : 0);
    pButtons->addWidget(pCapsule);
    pMain->addLayout(pButtons);

    auto* pFrame = new GUI::CGlobalSectionFrame(panel.get());
    pFrame->setFrameShape(QFrame::StyledPanel);
    auto* pFrameLayout = new QHBoxLayout(pFrame);
    auto* pScroll = new GUI::CScrollArea(pFrame, true);
    auto* pImage = new FramedImage(nullptr);
    pImage->SetFrameWidth(3.0f);
    pImage->setPixmap(Photo().scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pImage->setFixedSize(170, 170);
    pScroll->setWidget(pImage);
    pScroll->setFixedHeight(120);
    pFrameLayout->addWidget(pScroll);
    pMain->addWidget(pFrame);

    return panel;
}

}  // namespace

TEST(WidgetScreens, PanelOfEveryControlAtBothScreenSizes)
{
    for (int iScreen : {1920, 3840}) {
        MP_UI_Init("", 2, iScreen, iScreen * 9 / 16);
        for (bool bMarked : {false, true}) {
            auto panel = BuildPanel(bMarked);
            // Shown first: the label fonts arrive with the first show.
            panel->show();
            QApplication::processEvents();
            panel->resize(std::max(GUI::ScaleToScreen(560, 1.0f), panel->sizeHint().width()),
                          panel->sizeHint().height());
            QApplication::processEvents();
            const QString name = QString("widgets_panel_%1%2").arg(iScreen).arg(bMarked ? "_marked" : "");
            EXPECT_FALSE(testutil::SaveScreen(panel.get(), name).isEmpty()) << name.toStdString();
        }
        MP_UI_Exit();
    }
}

}  // namespace widgets_screens_test
