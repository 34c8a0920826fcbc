#include "gui/hdr/hdroperatordockwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QVariant>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/kernels/mp_hdr_falsecolor.h"
#include "engine/mp_values.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/runtimestate.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/views/hdrimagepreview.h"

HDROperatorDockWidget* g_pHDROperatorDock = nullptr;
namespace {
HDROperatorDockWidget::HDRImageSource g_pfnHDRImageSource = nullptr;

bool ReadDockDeGhostValues(SDeGhostValues* pValues)
{
    const HDROperatorDockWidget* d = g_pHDROperatorDock;
    if (!d || !pValues) return false;
    pValues->m_bGroup = d->m_pDeGhostGroupBox->isChecked();
    pValues->m_bLocal = d->m_pDeGhostLocalCheckBox->isChecked();
    pValues->m_iLocalMethod = d->m_pDeGhostLocalComboBox->currentIndex();
    pValues->m_fBlend = d->m_pDeGhostBlendSlider->GetValueRelative();
    pValues->m_fSharpness = d->m_pDeGhostSlider->GetValueRelative();
    pValues->m_bPanorama = d->m_pDeGhostPanoramaCheckBox->isChecked();
    return true;
}

void DockTakesOverDeGhostValues()
{
    if (g_pHDROperatorDock) g_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
}
}  // namespace
QString HDROperatorDockWidget::s_strDefinitionsPath = QStringLiteral(":/operators/HDROperators.xml");

const float HDROperatorPresetTable[79][6] = {
    {-1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.01f, 0.0f, 0.2f, 0.5f, 0.0f},
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {1.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},
    {1.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {2.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},
    {2.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {3.0f, 0.01f, 0.2f, 0.0f, 0.5f, 0.25f},
    {3.0f, 0.01f, 0.2f, 0.0f, 0.5f, 0.5f},
    {3.0f, 0.01f, 0.2f, 0.1f, 0.5f, 1.0f},
    {4.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {4.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {4.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {5.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {5.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {5.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {6.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {6.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {6.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {7.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {7.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {7.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {8.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {8.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {8.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {9.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {9.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {9.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.1f},
    {10.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.2f},
    {10.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.5f},
    {11.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {11.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {11.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {12.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {12.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {12.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.0f},
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {13.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {13.0f, 0.01f, 0.5f, 0.1f, 0.5f, 0.75f},
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.25f},
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.5f},
    {14.0f, 0.01f, 0.5f, 0.0f, 0.5f, 0.75f},
    {14.0f, 0.01f, 0.5f, 0.1f, 0.5f, 1.0f},
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {15.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {16.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f},
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},
    {17.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f},
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.25f},
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f},
    {18.0f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f},
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {19.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {20.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {21.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.25f},
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 0.5f},
    {22.0f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f},
    {23.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.05f},
    {23.0f, 0.05f, 0.6f, 0.0f, 0.0f, 0.1f},
    {23.0f, 0.1f, 0.6f, 0.0f, 0.0f, 0.2f},
    {24.0f, 0.0f, 0.6f, 0.0f, 0.0f, 0.05f},
    {24.0f, 0.05f, 0.6f, 0.0f, 0.0f, 0.1f},
    {24.0f, 0.1f, 0.6f, 0.0f, 0.0f, 0.2f},
};

static const char* const g_szPresetNames[78] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"),
};

namespace {

constexpr int kSlots = 11;
constexpr int kAutoStep = 5;
const char* const kDefsContext = "HDROperators.xml";

struct HDROperatorParameterDefinition
{
    QString strVisible, strType, strStyle, strTooltip, strName, strLow, strHigh, strUnit, strDefault, strGrating;
    int iOrder = 0, iMin = 0, iMax = 0;
};

struct HDROperatorDefinition
{
    QString strVisible, strName, strKernel;
    int iVersion = 0, iWhiteOpacity = 0;
    QVector<HDROperatorParameterDefinition> vecParams;
};

// A missing or malformed whole number reads as 0.
int WholeNumber(const QXmlStreamAttributes& a, const char* name)
{
    bool bOk = false;
    const int v = a.value(QLatin1String(name)).toString().trimmed().toInt(&bOk, 10);
    return bOk ? v : 0;
}

QString Text(const QXmlStreamAttributes& a, const char* name, const char* fallback = "")
{
    return a.hasAttribute(QLatin1String(name)) ? a.value(QLatin1String(name)).toString() : QString::fromUtf8(fallback);
}

// Reads every operator element; on a parse error logs it and returns none.
QVector<HDROperatorDefinition> ReadDefinitions(const QString& strPath)
{
    QVector<HDROperatorDefinition> ops;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return ops;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("operator")) {
            HDROperatorDefinition op;
            op.strVisible = Text(a, "visible", "1");
            op.strName = QCoreApplication::translate(kDefsContext, Text(a, "name").toUtf8().constData());
            op.strKernel = Text(a, "kernel");
            op.iVersion = WholeNumber(a, "version");
            op.iWhiteOpacity = WholeNumber(a, "whiteopacity");
            ops.append(op);
        } else if (xml.name() == QLatin1String("parameter") && !ops.isEmpty()) {
            HDROperatorDefinition& op = ops.last();
            if (op.vecParams.size() >= kSlots) {
                MP_Log("HDROperators.xml: operator %s has more than %d parameters; parameter %s ignored\n",
                       qPrintable(op.strKernel), kSlots, qPrintable(Text(a, "name")));
                continue;
            }
            HDROperatorParameterDefinition p;
            p.strVisible = Text(a, "visible", "1");
            p.strType = Text(a, "type", "slider");
            p.strStyle = Text(a, "style");
            p.strTooltip = Text(a, "tooltip");
            p.strName = Text(a, "name");
            p.strLow = Text(a, "low");
            p.strHigh = Text(a, "high");
            p.strUnit = Text(a, "unit");
            p.strDefault = Text(a, "default");
            p.strGrating = Text(a, "grating");
            p.iOrder = WholeNumber(a, "order");
            p.iMin = WholeNumber(a, "min");
            p.iMax = WholeNumber(a, "max");
            op.vecParams.append(p);
        }
    }
    if (xml.hasError()) {
        MP_Log("ERROR in HDROperators.xml: %s at line %lld column %lld\n", qPrintable(xml.errorString()),
               static_cast<long long>(xml.lineNumber()), static_cast<long long>(xml.columnNumber()));
        ops.clear();
    }
    return ops;
}

QString DefsText(const QString& s) { return QCoreApplication::translate(kDefsContext, s.toUtf8().constData()); }

QString TipForm(const QString& strTranslated)
{
    return QStringLiteral("<H4><p>") + strTranslated + QStringLiteral("</p></H4><p></p>");
}

}  // namespace

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* pParent) : QListWidget(pParent)
{
    m_pResetAction = new QAction(GUI::ThemeIcon(QStringLiteral("KontextMenuToDefault")), tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAction) emit itemContextResetClicked(m_pContextItem);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* e)
{
    m_pContextItem = itemAt(e->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(e->globalPos());
    }
    QListWidget::contextMenuEvent(e);
}

HDROperatorDockWidget::HDROperatorDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pHDROperatorDock"));
    const QVector<HDROperatorDefinition> defs = ReadDefinitions(s_strDefinitionsPath);
    QVector<const HDROperatorDefinition*> accepted;
    for (const HDROperatorDefinition& op : defs)
        if (op.strVisible == QLatin1String("1") && op.iVersion <= 300) accepted.append(&op);
    m_iOperatorCount = quint32(accepted.size());

    const int sw = MP_UI_GetScreenWidth();
    const int b = sw < 2560 ? 50 : sw < 3840 ? 100 : 150;
    const int m = sw >= 2560 ? 1 : 0;
    const int h = sw >= 3840 ? 1 : 0;

    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    setFixedWidth(287 + b + 5 * h);
    m_pContent->setFixedWidth(width() - 10);

    CreatePluginExportButtons();

    // HDR method
    m_pHDRMethodGroupBox = new QGroupBox(tr("HDR Methode"), this);
    m_pHDRMethodGroupBox->setToolTip(TipForm(tr("tooltip HDRFusion Groupbox")));
    auto* pMethodLayout = new QVBoxLayout(m_pHDRMethodGroupBox);
    pMethodLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* pModeRow = new QHBoxLayout;
    auto makeButton = [this](const char* icon, const char* tip, int w, int hgt, bool bCheckable) {
        auto* p = new QPushButton(this);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(icon)));
        p->setToolTip(TipForm(tr(tip)));
        if (w > 0) p->setFixedSize(w, hgt);
        p->setCheckable(bCheckable);
        return p;
    };
    m_pHDRMode1Button = makeButton("HDRMode1", "tooltip 32-Bit HDR", 115 + b / 2, 32 + 8 * h, true);
    m_pHDRMode2Button = makeButton("HDRMode2", "tooltip 64-Bit ultra HDR", 115 + b / 2, 32 + 8 * h, true);
    m_pHDRMode2Button->setChecked(true);
    m_pScenarioLabel = new QLabel(tr("Szenario"), this);
    m_pScenarioLabel->setFixedWidth(80);
    m_pScenarioLabel->hide();
    m_pFusionMetricComboBox = new GUI::CComboBox(this, false);
    for (const char* s : {"Metrik: Tageslicht", "Metrik: Landschaft", "Metrik: blaue Stunde", "Metrik: Architektur",
                          "Metrik: Innenraum", "Metrik: Nachtaufnahme", "Metrik: Innen & Außen"})
        m_pFusionMetricComboBox->addItem(tr(s));
    m_pFusionMetricComboBox->setToolTip(TipForm(tr("tooltip HDRFusion Metric Combobox")));
    m_pFusionMetricComboBox->setFixedHeight(24 + 8 * h);
    m_pFusionMetricComboBox->setMaxVisibleItems(20);
    m_pFusionMetricComboBox->setCurrentIndex(0);
    m_pFusionMetricComboBox->hide();
    pModeRow->addWidget(m_pHDRMode1Button);
    pModeRow->addWidget(m_pHDRMode2Button);
    pModeRow->addWidget(m_pScenarioLabel);
    pModeRow->addWidget(m_pFusionMetricComboBox);
    pMethodLayout->addLayout(pModeRow);
    m_pFusionComboBox = new GUI::CComboBox(this, false);
    m_pFusionComboBox->addItem(tr("Diskrete Fusion (standard)"));
    m_pFusionComboBox->addItem(tr("Integrale Fusion (Ultra HDR)"));
    m_pFusionComboBox->setToolTip(TipForm(tr("tooltip HDRFusion Combobox")));
    m_pFusionComboBox->setFixedWidth(245 + b);
    m_pFusionComboBox->setFixedHeight(24 + 8 * h);
    m_pFusionComboBox->setMaxVisibleItems(10);
    m_pFusionComboBox->setCurrentIndex(0);
    m_pFusionComboBox->hide();
    pMethodLayout->addWidget(m_pFusionComboBox);
    connect(m_pHDRMode1Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pHDRMode2Button, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionButtonClicked);
    connect(m_pFusionMetricComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionMetricComboBoxIndexChanged);
    connect(m_pFusionComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::fusionComboBoxIndexChanged);
    m_pContentLayout->addWidget(m_pHDRMethodGroupBox);
    m_pHDRMethodGroupBox->hide();

    // HDR sums and razor sharpness
    m_pFusionSumGroupBox = new QGroupBox(tr("Fusion HDR-Sums Groupbox"), this);
    m_pFusionSumGroupBox->setToolTip(TipForm(tr("tooltip Fusion HDR-Sums Groupbox")));
    auto* pSumLayout = new QVBoxLayout(m_pFusionSumGroupBox);
    pSumLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* pSumRow = new QHBoxLayout;
    m_pFusionSum1Button = makeButton("HDRFusionSum1", "tooltip Fusion HDR-Sums x3", 50 + b / 4, 36 + 6 * h, true);
    m_pFusionSum2Button = makeButton("HDRFusionSum2", "tooltip Fusion HDR-Sums x5", 50 + b / 4, 36 + 6 * h, true);
    m_pFusionSum3Button = makeButton("HDRFusionSum3", "tooltip Fusion HDR-Sums x7", 50 + b / 4, 36 + 6 * h, true);
    pSumRow->addWidget(m_pFusionSum1Button);
    pSumRow->addWidget(m_pFusionSum2Button);
    pSumRow->addWidget(m_pFusionSum3Button);
    pSumLayout->addLayout(pSumRow);
    auto* pSharpRow = new QHBoxLayout;
    pSharpRow->addSpacing(36);
    m_pFusionSharpButton = makeButton("HDRFusionSharp", "tooltip HDR-Fusion Razor Sharp", 32 + b / 4, 36 + 6 * h, true);
    pSharpRow->addWidget(m_pFusionSharpButton);
    pSumLayout->addLayout(pSharpRow);
    for (QPushButton* p : {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button, m_pFusionSharpButton})
        connect(p, &QPushButton::clicked, this, &HDROperatorDockWidget::hdrFusionSumButtonClicked);
    m_pContentLayout->addWidget(m_pFusionSumGroupBox);
    m_pFusionSumGroupBox->hide();

    // Presets
    const int iGroupHeight = 50 + 4 * (m + 3 * h);
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    m_pPresetGroupBox->setToolTip(TipForm(tr("tooltip HDRPreset Groupbox")));
    m_pPresetGroupBox->setFixedHeight(iGroupHeight);
    auto* pPresetLayout = new QVBoxLayout(m_pPresetGroupBox);
    pPresetLayout->setContentsMargins(4, 4 + 4 * (m + h), 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setMinimumWidth(245);
    m_pPresetComboBox->setFixedHeight(24 + 8 * h);
    m_pPresetComboBox->setMaxVisibleItems(41);
    for (int r = 1; r < 79; ++r)
        if (int(HDROperatorPresetTable[r][0]) < int(m_iOperatorCount))
            m_pPresetComboBox->addItem(tr(g_szPresetNames[r - 1]));
    m_pPresetComboBox->setCurrentIndex(m_pPresetComboBox->count() > 3 ? 3 : -1);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
    pPresetLayout->addWidget(m_pPresetComboBox);
    m_pContentLayout->addWidget(m_pPresetGroupBox);

    // Operator list
    m_pOperatorListWidget = new _QListWidgetWithContextMenu(this);
    m_pOperatorListWidget->setMouseTracking(true);
    for (const HDROperatorDefinition* op : accepted) {
        auto* pItem = new QListWidgetItem(op->strName, m_pOperatorListWidget);
        pItem->setData(Qt::UserRole, op->strKernel);
        pItem->setBackground(QColor(255, 255, 255, std::clamp(op->iWhiteOpacity, 0, 255)));
    }
    if (m_iOperatorCount > 0) m_pOperatorListWidget->setCurrentRow(0);
    m_pOperatorListWidget->setFixedHeight(std::max(8, m_pOperatorListWidget->sizeHintForRow(0)) *
                                          int(m_iOperatorCount + 1));
    m_pContentLayout->addWidget(m_pOperatorListWidget);

    // Smoothing
    m_pSmoothingGroupBox = new QGroupBox(this);
    m_pSmoothingGroupBox->setToolTip(TipForm(tr("tooltip HDRSmoothing Groupbox")));
    m_pSmoothingGroupBox->setFixedHeight(iGroupHeight);
    auto* pSmoothLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    pSmoothLayout->setContentsMargins(4, 4 + 4 * (m + h), 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(this, false);
    m_pSmoothingComboBox->setMinimumWidth(245);
    m_pSmoothingComboBox->setFixedHeight(24 + 8 * h);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
    pSmoothLayout->addWidget(m_pSmoothingComboBox);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);

    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // Parameter pages, one per accepted operator; slot = position among the operator's parameters.
    m_pParameterGroupBox = new QGroupBox(this);
    auto* pParamLayout = new QVBoxLayout(m_pParameterGroupBox);
    pParamLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(this);
    pParamLayout->addWidget(m_pParameterStack);
    m_ppOperatorSliders = new HDRSlider**[std::max<quint32>(1, m_iOperatorCount)];
    for (quint32 row = 0; row < m_iOperatorCount; ++row) {
        m_ppOperatorSliders[row] = new HDRSlider*[kSlots];
        std::fill_n(m_ppOperatorSliders[row], kSlots, nullptr);
        const HDROperatorDefinition& op = *accepted[int(row)];
        auto* pPage = new QWidget(this);
        auto* pPageLayout = new QVBoxLayout(pPage);
        pPageLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_pParameterStack->addWidget(pPage);
        const int n = op.vecParams.size();
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j < n; ++j) {
                const HDROperatorParameterDefinition& p = op.vecParams[j];
                if (p.iOrder != k || p.strVisible != QLatin1String("1") || p.strType != QLatin1String("slider"))
                    continue;
                bool bOk = false;
                int iQuantum = p.strGrating.trimmed().toInt(&bOk, 10);
                if (!bOk || iQuantum < 1) iQuantum = 1;
                float fDefault = p.strDefault.trimmed().toFloat(&bOk);
                if (!bOk || !std::isfinite(fDefault)) fDefault = 0.0f;
                auto* pSlider = new HDRSlider(pPage, DefsText(p.strName), DefsText(p.strLow), DefsText(p.strHigh),
                                              p.strUnit, p.iMin, p.iMax, kAutoStep, iQuantum, false,
                                              DefsText(p.strStyle), false, 1);
                m_ppOperatorSliders[row][j] = pSlider;
                pPageLayout->addWidget(pSlider);
                pSlider->setToolTip(TipForm(DefsText(p.strTooltip)));
                pSlider->SetDefaultValueRelative(fDefault);
                pSlider->SetValueRelative(fDefault);
                connect(pSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
    }
    m_pContentLayout->addWidget(m_pParameterGroupBox);
    UpdateStyleSheet();
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pParameterStack,
            &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    if (m_iOperatorCount > 0) m_pParameterStack->setCurrentIndex(m_pOperatorListWidget->currentRow());

    // De-ghosting
    m_pDeGhostGroupBox = new QGroupBox(tr("Geisterbildkorrektur"), this);
    m_pDeGhostGroupBox->setToolTip(TipForm(tr("RAW DeGhost Groupbox")));
    m_pDeGhostGroupBox->setCheckable(true);
    m_pDeGhostGroupBox->setChecked(true);
    auto* pGhostLayout = new QVBoxLayout(m_pDeGhostGroupBox);
    pGhostLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* pLocalRow = new QHBoxLayout;
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), this);
    m_pDeGhostLocalCheckBox->setToolTip(TipForm(tr("tooltip use local MTB")));
    m_pDeGhostLocalCheckBox->setChecked(false);
    m_pDeGhostLocalCheckBox->hide();
    m_pDeGhostLocalComboBox = new GUI::CComboBox(this, false);
    for (const char* s : {"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere", "Sportwagen/Feuer"})
        m_pDeGhostLocalComboBox->addItem(tr(s));
    m_pDeGhostLocalComboBox->setToolTip(TipForm(tr("LocalMTB Method")));
    m_pDeGhostLocalComboBox->setFixedWidth(130 + b / 2);
    m_pDeGhostLocalComboBox->setFixedHeight(24 + 8 * h);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostLocalComboBox->setEnabled(false);
    m_pDeGhostLocalComboBox->hide();
    pLocalRow->addWidget(m_pDeGhostLocalCheckBox);
    pLocalRow->addWidget(m_pDeGhostLocalComboBox, 0, Qt::AlignRight);
    pGhostLayout->addLayout(pLocalRow);
    m_pDeGhostBlendSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), tr("%"), 0, 200,
                                          kAutoStep, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
                                          false, 1);
    m_pDeGhostBlendSlider->setToolTip(TipForm(tr("RAW DeGhost Slider Intensität")));
    m_pDeGhostBlendSlider->SetValueSilent(0);
    m_pDeGhostBlendSlider->SetDefaultValueRelative(0.5f);
    m_pDeGhostBlendSlider->hide();
    pGhostLayout->addWidget(m_pDeGhostBlendSlider);
    m_pDeGhostSlider = new HDRSlider(
        this, tr("Schärfe"), tr("weich"), tr("scharf"), tr("%"), 1, 100, kAutoStep, 1, false,
        QStringLiteral("stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, "
                       "stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 "
                       "#ffffff, stop:1.00 #3f3f3f"),
        false, 1);
    m_pDeGhostSlider->setToolTip(TipForm(tr("RAW DeGhost Slider Schärfe")));
    m_pDeGhostSlider->SetDefaultValueRelative(0.5f);
    m_pDeGhostSlider->SetValueRelative(0.5f);
    m_pDeGhostSlider->hide();
    pGhostLayout->addWidget(m_pDeGhostSlider);
    m_pDeGhostPanoramaCheckBox = new QCheckBox(tr("panorama checkbox"), this);
    m_pDeGhostPanoramaCheckBox->setToolTip(TipForm(tr("tooltip panorama checkbox")));
    m_pDeGhostPanoramaCheckBox->hide();
    pGhostLayout->addWidget(m_pDeGhostPanoramaCheckBox);
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDROperatorDockWidget::deGhostGroupBoxClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::deGhostLocalCheckBoxClicked);
    connect(m_pDeGhostLocalComboBox, &QComboBox::currentIndexChanged, this,
            &HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged);
    connect(m_pDeGhostBlendSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::deGhostBlendSliderValueChanged);
    connect(m_pDeGhostSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::deGhostSliderValueChanged);
    connect(m_pDeGhostPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked);
    m_pContentLayout->addWidget(m_pDeGhostGroupBox);
    m_pDeGhostGroupBox->hide();

    // Depth map
    m_pDepthMapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    auto* pDepthLayout = new QVBoxLayout(m_pDepthMapGroupBox);
    pDepthLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthInvertButton = new QPushButton(QStringLiteral("  ") + tr("Tiefenkarte invertieren"), this);
    m_pDepthInvertButton->setIcon(GUI::ThemeIcon(QStringLiteral("ExposureSeriesInvertOrder")));
    m_pDepthInvertButton->setToolTip(TipForm(tr("tooltip Tiefenkarte invertieren checkbox")));
    m_pDepthInvertButton->setFixedHeight(28 + 8 * h);
    m_pDepthInvertButton->setCheckable(true);
    pDepthLayout->addWidget(m_pDepthInvertButton);
    m_pDepthSmoothSlider = new HDRSlider(this, tr("Depthmap Glättung"), tr("-"), tr("+"), tr("%"), 0, 100, 10, 1,
                                         false, QStringLiteral(" "), false, 1);
    m_pDepthSmoothSlider->SetGrooveGradient(QStringLiteral(
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 "
        "#afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f"));
    m_pDepthSmoothSlider->setToolTip(TipForm(tr("Tooltip Depthmap Smooth Slider")));
    m_pDepthSmoothSlider->SetValueRelative(0.5f);
    m_pDepthSmoothSlider->SetDefaultValueRelative(0.5f);
    pDepthLayout->addWidget(m_pDepthSmoothSlider);
    m_pDepthErodeSlider = new HDRSlider(this, tr("Depthmap Erode"), tr("-"), tr("+"), tr("%"), 0, 100, 10, 1, false,
                                        QStringLiteral(" "), false, 1);
    m_pDepthErodeSlider->SetGrooveGradient(QStringLiteral(
        "stop:0 #5f5f5f, stop:0.18 #9f9f9f, stop:0.32 #5f5f5f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 "
        "#9f9f9f, stop:0.74 #5f5f5f, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #9f9f9f, stop:1 #5f5f5f"));
    m_pDepthErodeSlider->setToolTip(TipForm(tr("Tooltip Depthmap Erode Slider")));
    m_pDepthErodeSlider->SetValueRelative(0.0f);
    m_pDepthErodeSlider->SetDefaultValueRelative(0.0f);
    pDepthLayout->addWidget(m_pDepthErodeSlider);
    m_pDepthSaveButton = new QPushButton(tr("Tiefenkarte speichern"), this);
    m_pDepthSaveButton->setIcon(GUI::ThemeIcon(QStringLiteral("TiefenkarteSpeichern")));
    m_pDepthSaveButton->setToolTip(TipForm(tr("tooltip Tiefenkarte speichern button")));
    m_pDepthSaveButton->setFixedHeight(30 + 8 * h);
    pDepthLayout->addWidget(m_pDepthSaveButton);
    connect(m_pDepthInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    connect(m_pDepthSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    connect(m_pDepthErodeSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapErodeSliderValueChanged);
    connect(m_pDepthSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
    m_pContentLayout->addWidget(m_pDepthMapGroupBox);
    m_pDepthMapGroupBox->hide();

    // HDR dynamic
    m_pDynamicGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    auto* pDynLayout = new QVBoxLayout(m_pDynamicGroupBox);
    pDynLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSigmoidSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), tr("%"), -100, 100, 10, 1, false,
                                     QStringLiteral(" "), false, 1);
    m_pSigmoidSlider->setToolTip(TipForm(tr("HDR Dynamik Slider Tooltip")));
    m_pSigmoidSlider->SetValueRelative(0.5f);
    m_pSigmoidSlider->SetDefaultValueRelative(0.5f);
    pDynLayout->addWidget(m_pSigmoidSlider);
    auto* pSigRow = new QHBoxLayout;
    auto makeSigmoidButton = [&](const char* text, const char* tip) {
        auto* p = new QPushButton(tr(text), this);
        p->setToolTip(TipForm(tr(tip)));
        p->setFixedSize(75 + b / 3, 24 + 8 * h);
        return p;
    };
    m_pSigmoidDarkButton = makeSigmoidButton("Hochkontrast", "Tooltip Sigmoid Hochkontrast Button");
    m_pSigmoidOptimalButton = makeSigmoidButton("Optimal", "Tooltip Sigmoid Optimal Button");
    m_pSigmoidBrightButton = makeSigmoidButton("Komprimiert", "Tooltip Sigmoid Komprimiert Button");
    pSigRow->addWidget(m_pSigmoidDarkButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    pSigRow->addWidget(m_pSigmoidOptimalButton, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    pSigRow->addWidget(m_pSigmoidBrightButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    pDynLayout->addLayout(pSigRow);
    m_pSigmoidCurveLabel = new QLabel(this);
    m_pSigmoidCurveLabel->setToolTip(TipForm(tr("tooltip HDR Dynamik Label Tooltip")));
    m_pSigmoidCurveLabel->setFixedSize(236 + b, 150 + 3 * b / 4);
    pDynLayout->addWidget(m_pSigmoidCurveLabel);
    m_pDynamicRangeLabel = new QLabel(this);
    m_pDynamicRangeLabel->setToolTip(TipForm(tr("tooltip HDR Dynamik anzeige")));
    m_pDynamicRangeLabel->setFixedSize(236 + b, 24 + 8 * h);
    m_pDynamicRangeLabel->hide();
    pDynLayout->addWidget(m_pDynamicRangeLabel);
    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    m_pContentLayout->addWidget(m_pDynamicGroupBox);
    UpdateSigmoidCurve();

    // The main window recalculates on these.
    if (pParent && pParent->metaObject()->indexOfSlot("operatorUpdated()") >= 0)
        connect(this, SIGNAL(operatorUpdated()), pParent, SLOT(operatorUpdated()));
    if (pParent && pParent->metaObject()->indexOfSlot("operatorUpdatedForced()") >= 0)
        connect(this, SIGNAL(operatorUpdatedForced()), pParent, SLOT(operatorUpdatedForced()));

    m_pPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorListWidget->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    m_pDynamicGroupBox->hide();

    {
        const QSignalBlocker block(this);
        ResetAllOperators();
    }
    g_pHDROperatorDock = this;
    HDRRAWDevelopmentWindow::SetOperatorDockMirror(ReadDockDeGhostValues, DockTakesOverDeGhostValues);
    m_pContent->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDock == this) {
        g_pHDROperatorDock = nullptr;
        HDRRAWDevelopmentWindow::SetOperatorDockMirror(nullptr, nullptr);
    }
    for (quint32 row = 0; row < m_iOperatorCount; ++row) delete[] m_ppOperatorSliders[row];
    delete[] m_ppOperatorSliders;
}

void HDROperatorDockWidget::GetHelpText(QString& strText) { strText = tr("HDROperatorDockWidget brivex"); }

void HDROperatorDockWidget::CreatePluginExportButtons()
{
    auto make = [this](const QString& text, const char* icon, const char* tip, int hgt) {
        auto* p = new QPushButton(QStringLiteral("  ") + text, this);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(icon)));
        p->setToolTip(TipForm(tr(tip)));
        p->setFlat(true);
        p->setFixedHeight(hgt);
        m_pContentLayout->addWidget(p);
        p->hide();
        return p;
    };
    m_pExportLRButton = make(tr("Export -> Lightroom"), "PluginSendTo", "tooltip Abschließen and Export to LR", 46);
    m_pExportPSButton =
        make(tr("Export -> Photoshop"), "PluginSendTo", "tooltip Abschließen and Export to Photoshop", 46);
    m_pExportPSEButton = make(tr("Export -> Photoshop Elements"), "PluginSendTo",
                              "tooltip Abschließen and Export to Photoshop Elements", 46);
    m_pExportCancelButton = make(tr("Abbrechen"), "PluginCancel", "tooltip Export Abbrechen", 36);
    for (QPushButton* p : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        GUI::Hooks::ApplyGreenButtonStyle(p);
    GUI::Hooks::ApplyRedButtonStyle(m_pExportCancelButton);
    connect(m_pExportLRButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportLRButtonClicked);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSButtonClicked);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportPSEButtonClicked);
    connect(m_pExportCancelButton, &QPushButton::clicked, this, &HDROperatorDockWidget::exportCancelButtonClicked);
}

QString HDROperatorDockWidget::GetCurrentKernel() const
{
    const QListWidgetItem* pItem = m_pOperatorListWidget ? m_pOperatorListWidget->currentItem() : nullptr;
    return pItem ? pItem->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetOperatorParameters(float (*pParams)[11][256]) const
{
    if (!pParams) return;
    std::memset(pParams, 0, sizeof(*pParams));
    const int row = m_pOperatorListWidget ? m_pOperatorListWidget->currentRow() : -1;
    if (row < 0 || row >= int(m_iOperatorCount)) return;
    for (int k = 0; k < kSlots; ++k)
        if (const HDRSlider* p = m_ppOperatorSliders[row][k]) (*pParams)[k][0] = p->GetValueRelative();
}

void HDROperatorDockWidget::ResetOperatorParameters(int iRow)
{
    if (iRow < 0 || iRow >= int(m_iOperatorCount)) return;
    for (int k = 0; k < kSlots; ++k)
        if (HDRSlider* p = m_ppOperatorSliders[iRow][k]) {
            const QSignalBlocker block(p);
            p->ResetValue();
        }
}

void HDROperatorDockWidget::ResetAllOperators()
{
    for (int row = 0; row < int(m_iOperatorCount); ++row) ResetOperatorParameters(row);
    m_pOperatorListWidget->setCurrentRow(m_iOperatorCount >= 2 ? 1 : 0);
    m_pSigmoidSlider->ResetValue();
    UpdateSigmoidCurve();
}

bool HDROperatorDockWidget::IsPresetModified() const
{
    const int r = m_pPresetComboBox->currentIndex() + 1;
    if (r < 0 || r >= 79) return true;
    const int op = int(HDROperatorPresetTable[r][0]);
    bool bModified = false;
    if (op >= 0 && op < int(m_iOperatorCount))
        for (int k = 0; k < 5; ++k)
            if (const HDRSlider* p = m_ppOperatorSliders[op][k])
                if (!(p->GetValueRelative() == HDROperatorPresetTable[r][k + 1])) bModified = true;
    return op != m_pOperatorListWidget->currentRow() ? true : bModified;
}

void HDROperatorDockWidget::UpdateSmoothingGroup()
{
    const QListWidgetItem* pCurrent = m_pOperatorListWidget->currentItem();
    m_pSmoothingGroupBox->setTitle((pCurrent ? pCurrent->text() : QString()) + QStringLiteral(" ") + tr("Glättung"));
    const QSignalBlocker block(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0);
    const int row = m_pOperatorListWidget->currentRow();
    if (row <= 0 || row >= int(m_iOperatorCount)) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    m_pSmoothingComboBox->addItem(tr("scharf"), 0.0);
    m_pSmoothingComboBox->addItem(tr("normal"), 0.25);
    m_pSmoothingComboBox->addItem(tr("weich"), 0.5);
    m_pSmoothingComboBox->addItem(tr("sehr weich"), 0.75);
    const HDRSlider* pSlot4 = m_ppOperatorSliders[row][4];
    if (!pSlot4) return;
    const float v = pSlot4->GetValueRelative();
    for (int i = 1; i <= 4; ++i)
        if (std::fabs(v - float(m_pSmoothingComboBox->itemData(i).toDouble())) < 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(i);
            break;
        }
}

void HDROperatorDockWidget::SelectDefaultPreset()
{
    if (m_pPresetComboBox->count() > 3) m_pPresetComboBox->setCurrentIndex(3);
}

void HDROperatorDockWidget::comboBoxIndexChanged(int iIndex)
{
    const int r = iIndex + 1;
    if (r <= 0 || r >= 79) return;
    const int op = int(HDROperatorPresetTable[r][0]);
    if (op < 0 || op >= int(m_iOperatorCount)) return;
    for (int k = 0; k < 5; ++k)
        if (HDRSlider* p = m_ppOperatorSliders[op][k]) p->SetValueRelative(HDROperatorPresetTable[r][k + 1]);
    m_pOperatorListWidget->setCurrentRow(op);
    UpdateSmoothingGroup();
    emit operatorUpdated();
}

// A change the preset no longer describes shows "entry 0" without applying
// it, so the user's edit is kept.
void HDROperatorDockWidget::RecheckPreset()
{
    if (IsPresetModified() && m_pPresetComboBox->count() > 0) m_pPresetComboBox->SetCurrentIndex(0, true);
    UpdateSmoothingGroup();
}

void HDROperatorDockWidget::operatorSelected(int)
{
    RecheckPreset();
    const QListWidgetItem* pCurrent = m_pOperatorListWidget->currentItem();
    m_pParameterGroupBox->setTitle(pCurrent ? pCurrent->text() : QString());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    RecheckPreset();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* pItem)
{
    if (pItem) ResetOperatorParameters(m_pOperatorListWidget->row(pItem));
    RecheckPreset();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* pItem)
{
    if (!pItem) return;
    m_pOperatorListWidget->setToolTip(
        TipForm(DefsText(QStringLiteral("tooltip ") + pItem->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::smoothingSelected(int iIndex)
{
    if (iIndex <= 0) return;
    const int row = m_pOperatorListWidget->currentRow();
    if (row >= 0 && row < int(m_iOperatorCount))
        if (HDRSlider* p = m_ppOperatorSliders[row][4])
            p->SetValueRelative(float(m_pSmoothingComboBox->itemData(iIndex).toDouble()));
    if (m_pPresetComboBox->count() > 0) m_pPresetComboBox->SetCurrentIndex(0, true);
    emit operatorUpdated();
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}

namespace {

// Main-window services the dock asks for; a parent without them ignores the request.
void CallParent(QObject* pParent, const char* signature, const char* name, const bool* pArg = nullptr)
{
    if (!pParent || pParent->metaObject()->indexOfMethod(signature) < 0) return;
    if (pArg)
        QMetaObject::invokeMethod(pParent, name, Qt::DirectConnection, Q_ARG(bool, *pArg));
    else
        QMetaObject::invokeMethod(pParent, name, Qt::DirectConnection);
}

void RunAutomaticDeGhosting(QObject* p)
{
    const bool b = true;
    CallParent(p, "RunAutomaticDeGhosting(bool)", "RunAutomaticDeGhosting", &b);
}

}  // namespace

// The RAW import dialog holds the dock's values before anything is recalculated.
void HDROperatorDockWidget::MirrorDeGhostToRAWDevelopment()
{
    if (g_RAWDevelopmentWindow) g_RAWDevelopmentWindow->SetDeGhostValuesFromOperatorDock();
}

float HDROperatorDockWidget::GetCompression() const
{
    return m_pSigmoidSlider ? m_pSigmoidSlider->GetValueRelative() : 0.0f;
}

void HDROperatorDockWidget::SetCompressionQuietly(float fValue)
{
    if (!m_pSigmoidSlider) return;
    const bool bBlocked = m_pSigmoidSlider->blockSignals(true);
    m_pSigmoidSlider->SetValueRelative(fValue);
    m_pSigmoidSlider->blockSignals(bBlocked);
}

void HDROperatorDockWidget::ResetDepthMap()
{
    if (m_pDepthSmoothSlider) m_pDepthSmoothSlider->ResetValue();
    if (m_pDepthErodeSlider) m_pDepthErodeSlider->ResetValue();
    if (m_pDepthInvertButton) m_pDepthInvertButton->setChecked(false);
}

QStringList HDROperatorDockWidget::PresetNames() const
{
    QStringList names;
    if (m_pPresetComboBox)
        for (int i = 0; i < m_pPresetComboBox->count(); ++i) names << m_pPresetComboBox->itemText(i);
    return names;
}

QString HDROperatorDockWidget::CurrentPresetName() const
{
    return m_pPresetComboBox ? m_pPresetComboBox->currentText() : QString();
}

void HDROperatorDockWidget::SelectPresetQuietly(const QString& strName)
{
    if (!m_pPresetComboBox) return;
    const int i = m_pPresetComboBox->findText(strName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) return;
    const QSignalBlocker block(this);
    const QSignalBlocker blockCombo(m_pPresetComboBox);
    m_pPresetComboBox->setCurrentIndex(i);
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    const HDRRAWDevelopmentWindow* w = g_RAWDevelopmentWindow;
    if (!w) return;
    const SDeGhostValues v = w->GetDeGhostValues();
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
        b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(v.m_bGroup);
    m_pDeGhostLocalCheckBox->setChecked(v.m_bLocal);
    if (v.m_iLocalMethod >= 0 && v.m_iLocalMethod < m_pDeGhostLocalComboBox->count())
        m_pDeGhostLocalComboBox->setCurrentIndex(v.m_iLocalMethod);
    UpdateDeGhostLocalComboState();
    m_pDeGhostBlendSlider->SetValueRelative(v.m_fBlend);
    m_pDeGhostSlider->SetValueRelative(v.m_fSharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(v.m_bPanorama);
}

void HDROperatorDockWidget::UpdateDeGhostLocalComboState()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

bool HDROperatorDockWidget::AskDeGhostSwitch(const QString& strTitle, const QString& strText)
{
    HDRMessageBox box(this, QMessageBox::Question, strTitle, strText, tr("Ja"), tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    box.setDefaultButton(box.m_pNoButton);
    GUI::ExecDialog(&box);
    return box.IsYesClicked();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    MirrorDeGhostToRAWDevelopment();
    UpdateDeGhostLocalComboState();
    if (!m_pDeGhostGroupBox->isVisible()) return;
    if (m_pDeGhostGroupBox->isChecked()) {
        if (GUI::Hooks::AutoSafeBoxChecked() &&
            !AskDeGhostSwitch(tr("automatische Geisterbildkorrektur aktivieren?"),
                              tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                 "Geisterbildkorrektur aktiviert werden?"))) {
            m_pDeGhostGroupBox->setChecked(false);
            UpdateDeGhostLocalComboState();
            MirrorDeGhostToRAWDevelopment();
            return;
        }
        RunAutomaticDeGhosting(parent());
    } else {
        if (GUI::Hooks::AutoSafeBoxChecked() &&
            !AskDeGhostSwitch(tr("automatische Geisterbildkorrektur deaktivieren?"),
                              tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                 "deaktiviert werden?"))) {
            m_pDeGhostGroupBox->setChecked(true);
            UpdateDeGhostLocalComboState();
            MirrorDeGhostToRAWDevelopment();
            return;
        }
        const bool b = true;
        CallParent(parent(), "ClearDeGhostMasks(bool)", "ClearDeGhostMasks", &b);
    }
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    MirrorDeGhostToRAWDevelopment();
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    RunAutomaticDeGhosting(parent());
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    MirrorDeGhostToRAWDevelopment();
    RunAutomaticDeGhosting(parent());
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    MirrorDeGhostToRAWDevelopment();
    RunAutomaticDeGhosting(parent());
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    MirrorDeGhostToRAWDevelopment();
    RunAutomaticDeGhosting(parent());
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    MirrorDeGhostToRAWDevelopment();
    CallParent(parent(), "ForceOperatorUpdate()", "ForceOperatorUpdate");
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    if (sender() == m_pHDRMode1Button)
        m_pFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pHDRMode2Button)
        m_pFusionComboBox->setCurrentIndex(1);
    UpdateFusionModeButtons();
}

void HDROperatorDockWidget::UpdateFusionModeButtons()
{
    const bool bIntegral = m_pFusionComboBox->currentIndex() != 0;
    m_pHDRMode1Button->setChecked(!bIntegral);
    m_pHDRMode2Button->setChecked(bIntegral);
    m_pScenarioLabel->setVisible(bIntegral);
    m_pFusionMetricComboBox->setVisible(bIntegral);
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int iIndex)
{
    if (MP_UI_GetLogOutput()) MP_Log("fusionMetricComboBoxIndexChanged: %d\n", iIndex);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int iIndex)
{
    if (MP_UI_GetLogOutput()) MP_Log("fusionComboBoxIndexChanged: %d\n", iIndex);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    QPushButton* const sums[] = {m_pFusionSum1Button, m_pFusionSum2Button, m_pFusionSum3Button};
    for (QPushButton* p : sums)
        if (sender() == p && p->isChecked())
            for (QPushButton* q : sums)
                if (q != p) q->setChecked(false);
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }
void HDROperatorDockWidget::depthmapSaveButtonClicked() { CallParent(parent(), "SaveDepthMap()", "SaveDepthMap"); }

void HDROperatorDockWidget::UpdateSigmoidCurve()
{
    const int sw = MP_UI_GetScreenWidth();
    const int b = sw < 2560 ? 50 : sw < 3840 ? 100 : 150;
    const int w = 236 + b;
    const int h = 150 + 3 * b / 4;
    QImage image(w, h, QImage::Format_ARGB32);
    if (image.isNull()) return;
    if (MP_DrawSigmoidCurve(reinterpret_cast<uint32_t*>(image.bits()), w, h, int32_t(image.bytesPerLine() / 4),
                                   m_pSigmoidSlider->GetValueRelative()) != 0)
        return;
    m_pSigmoidCurveLabel->setPixmap(QPixmap::fromImage(image));
}

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    UpdateSigmoidCurve();
    emit operatorUpdatedForced();
}

namespace {

QString ParameterKey(int iRow, int iSlot)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", iRow, iSlot);
}

// Project files are outside input: a value that is not a finite number counts as missing.
bool ReadFloat(QSettings& settings, const QString& strKey, float& fValue)
{
    const QVariant v = settings.value(strKey);
    if (!v.isValid()) return false;
    bool bOk = false;
    const float f = v.toFloat(&bOk);
    if (!bOk || !std::isfinite(f)) return false;
    fValue = f;
    return true;
}

bool ReadRelative(QSettings& settings, const QString& strKey, float& fValue)
{
    if (!ReadFloat(settings, strKey, fValue)) return false;
    fValue = std::clamp(fValue, 0.0f, 1.0f);
    return true;
}

bool ReadInt(QSettings& settings, const QString& strKey, int& iValue)
{
    bool bOk = false;
    const int i = settings.value(strKey).toInt(&bOk);
    if (bOk) iValue = i;
    return bOk;
}

}  // namespace

bool HDROperatorDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.setValue(QStringLiteral("OperatorDock/Preset"), m_pPresetComboBox->currentIndex());
    settings.setValue(QStringLiteral("OperatorDock/Operator"), m_pOperatorListWidget->currentRow());
    for (int i = 0; i < int(m_iOperatorCount); ++i)
        for (int j = 0; j < kSlots; ++j)
            if (const HDRSlider* p = m_ppOperatorSliders[i][j])
                settings.setValue(ParameterKey(i, j), QVariant::fromValue(p->GetValueRelative()));
    settings.setValue(QStringLiteral("OperatorDock/Sigmoid"), QVariant::fromValue(m_pSigmoidSlider->GetValueRelative()));
    settings.setValue(QStringLiteral("OperatorDock/DepthSmooth"),
                      QVariant::fromValue(m_pDepthSmoothSlider->GetValueRelative()));
    settings.setValue(QStringLiteral("OperatorDock/DepthErode"),
                      QVariant::fromValue(m_pDepthErodeSlider->GetValueRelative()));
    settings.setValue(QStringLiteral("OperatorDock/DepthInverted"), m_pDepthInvertButton->isChecked());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"),
                      QVariant::fromValue(m_pDeGhostBlendSlider->GetValueRelative()));
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostSlider"),
                      QVariant::fromValue(m_pDeGhostSlider->GetValueRelative()));
    settings.setValue(QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox"),
                      m_pDeGhostPanoramaCheckBox->isChecked());
    return true;
}

bool HDROperatorDockWidget::LoadProject(QSettings& settings, const QString&)
{
    const QSignalBlocker blockDock(this);
    for (int i = 0; i < int(m_iOperatorCount); ++i)
        for (int j = 0; j < kSlots; ++j)
            if (HDRSlider* p = m_ppOperatorSliders[i][j]) {
                float f = 0.0f;
                if (!ReadRelative(settings, ParameterKey(i, j), f)) f = 0.0f;
                p->SetValueRelative(f);
            }
    int iRow = 0;
    // A row that does not exist would leave no operator to merge with.
    if (!ReadInt(settings, QStringLiteral("OperatorDock/Operator"), iRow) || iRow < 0 || iRow >= int(m_iOperatorCount))
        iRow = 0;
    m_pOperatorListWidget->setCurrentRow(iRow);
    int iPreset = 0;
    if (!ReadInt(settings, QStringLiteral("OperatorDock/Preset"), iPreset)) iPreset = 0;
    m_pPresetComboBox->setCurrentIndex(iPreset >= 0 && iPreset < m_pPresetComboBox->count() ? iPreset : -1);

    auto loadSlider = [&](HDRSlider* p, const char* key) {
        float f = 0.0f;
        if (ReadRelative(settings, QString::fromLatin1(key), f))
            p->SetValueRelative(f);
        else
            p->ResetValue();
    };
    loadSlider(m_pSigmoidSlider, "OperatorDock/Sigmoid");
    UpdateSigmoidCurve();
    loadSlider(m_pDepthSmoothSlider, "OperatorDock/DepthSmooth");
    loadSlider(m_pDepthErodeSlider, "OperatorDock/DepthErode");
    m_pDepthInvertButton->setChecked(settings.value(QStringLiteral("OperatorDock/DepthInverted"), false).toBool());

    m_pFusionMetricComboBox->SetCurrentIndex(0, true);
    m_pFusionComboBox->SetCurrentIndex(0, true);
    UpdateFusionModeButtons();

    const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
        b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(false);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->ResetValue();
    m_pDeGhostSlider->ResetValue();
    const QString g = QStringLiteral("OperatorDock/m_pDeGhostGroupBox");
    if (settings.contains(g)) m_pDeGhostGroupBox->setChecked(settings.value(g).toBool());
    const QString l = QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox");
    if (settings.contains(l)) m_pDeGhostLocalCheckBox->setChecked(settings.value(l).toBool());
    int iLocal = 2;
    if (ReadInt(settings, QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"), iLocal))
        m_pDeGhostLocalComboBox->setCurrentIndex(iLocal >= 0 && iLocal <= 3 ? iLocal : 2);
    float f = 0.0f;
    if (ReadRelative(settings, QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"), f))
        m_pDeGhostBlendSlider->SetValueRelative(f);
    if (ReadRelative(settings, QStringLiteral("OperatorDock/m_pDeGhostSlider"), f))
        m_pDeGhostSlider->SetValueRelative(f);
    const QString pano = QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox");
    if (settings.contains(pano)) m_pDeGhostPanoramaCheckBox->setChecked(settings.value(pano).toBool());
    MirrorDeGhostToRAWDevelopment();
    UpdateDeGhostLocalComboState();
    return true;
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    Doc::UpdateStatistic("m_iHDRDynamicHighUsed", 1);
    OptimizeHDRDynamic(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    Doc::UpdateStatistic("m_iHDRDynamicOptimalUsed", 1);
    OptimizeHDRDynamic(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    Doc::UpdateStatistic("m_iHDRDynamicCompressedUsed", 1);
    OptimizeHDRDynamic(0.5f);
}

void HDROperatorDockWidget::SetHDRImageSource(HDRImageSource pfnSource) { g_pfnHDRImageSource = pfnSource; }

namespace {

const quint16* HDRResult(int* pWidth, int* pHeight)
{
    *pWidth = 0;
    *pHeight = 0;
    const quint16* p = g_pfnHDRImageSource ? g_pfnHDRImageSource(pWidth, pHeight) : nullptr;
    if (!p || *pWidth <= 0 || *pHeight <= 0) return nullptr;
    return p;
}

}  // namespace

bool HDROperatorDockWidget::AskPreviewModeForOptimization()
{
    HDRMessageBox box(this, QMessageBox::Question, tr("HDR-Dynamik Optimierung"),
                      tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
                         "dieser zwischenzeitlich aktiviert werden?"),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    box.setDefaultButton(box.m_pNoButton);
    GUI::ExecDialog(&box);
    return box.IsYesClicked();
}

void HDROperatorDockWidget::OptimizeHDRDynamic(float fTarget)
{
    int w = 0, h = 0;
    // Without a result there is nothing to measure.
    if (!HDRResult(&w, &h)) return;
    HDRImagePreview* pPreview = g_pImagePreview;
    if (pPreview) pPreview->StoreViewState();
    bool bToggledPreview = false;
    if (!CRuntimeState::instance()->m_bPreviewMode.load() && AskPreviewModeForOptimization() && pPreview)
        bToggledPreview = pPreview->TogglePreviewModeButton();
    float fPrevious = -1.0f;
    for (int pass = 0; pass < 10; ++pass) {
        const quint16* pPixels = HDRResult(&w, &h);
        // The result can vanish under a recalculation: stop, keep the last value.
        if (!pPixels) break;
        const float L = MP_GetAverageLuminanceExact(float(w), float(h), pPixels);
        m_pSigmoidSlider->SetValueRelative(std::pow(1.0f - L, fTarget));
        UpdateSigmoidCurve();
        emit operatorUpdatedForced();
        if (std::fabs(fPrevious - L) <= 0.01f) break;
        fPrevious = L;
    }
    if (bToggledPreview && g_pImagePreview == pPreview) pPreview->TogglePreviewModeButton();
    if (pPreview && g_pImagePreview == pPreview) pPreview->RestoreViewState();
}

void HDROperatorDockWidget::UpdateDynamicRangeLabel()
{
    const CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries) return;
    const double r = pSeries->m_fDynamicRange;
    const HDRImagePreview* pPreview = g_pImagePreview;
    // In a tool bar the action carries the button's visibility.
    const bool bModeButtonShown = pPreview && pPreview->IsPreviewModeButtonShown();
    if (CRuntimeState::instance()->m_bPreviewMode.load() && bModeButtonShown) {
        m_pDynamicRangeLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
        return;
    }
    m_pDynamicRangeLabel->setText(tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", r) + QStringLiteral("(") +
                                  QString::asprintf("%5.2f", double(MP_log2(float(r + 1.0)))) +
                                  QStringLiteral(" EV)"));
}

void HDROperatorDockWidget::exportLRButtonClicked() { CallParent(parent(), "ExportToHostApplication()", "ExportToHostApplication"); }
void HDROperatorDockWidget::exportPSButtonClicked() { CallParent(parent(), "ExportToHostApplication()", "ExportToHostApplication"); }
void HDROperatorDockWidget::exportPSEButtonClicked() { CallParent(parent(), "ExportToHostApplication()", "ExportToHostApplication"); }
void HDROperatorDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetAskDiscardWork(0);
    CallParent(parent(), "exit()", "exit");
}
void HDROperatorDockWidget::UpdateStyleSheet()
{
    if (m_pParameterStack)
        m_pParameterStack->setStyleSheet(GUI::PrepareStyleSheet(QStringLiteral("QWidget { background-color: transparent; }")));
}
void HDROperatorDockWidget::UpdateButtonStyles()
{
    for (QPushButton* p : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        GUI::Hooks::ApplyGreenButtonStyle(p);
    GUI::Hooks::ApplyRedButtonStyle(m_pExportCancelButton);
}

void HDROperatorDockWidget::SetPluginHostApplication(const QString& strApplication, const QString& strType)
{
    m_strPluginApplication = strApplication;
    m_strPluginType = strType;
    m_pExportLRButton->setVisible(strApplication == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(strApplication == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(strApplication == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(strType == QLatin1String("FILTER"));
}
