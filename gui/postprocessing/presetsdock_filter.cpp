// The category filter of the presets dock: eight hidden category buttons and
// the visible preset-browser button.
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <iostream>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/presetsdock.h"

_QPushButton::_QPushButton(QWidget* pParent, const QString& strLabel, const QString& strKey)
    : QPushButton(strLabel, pParent), m_strKey(strKey), m_strLabel(strLabel)
{
}

_QPushButton::~_QPushButton() = default;

namespace {

struct SCategory
{
    const char* m_szKey;
    const char* m_szLabel;
};

const SCategory kCategories[8] = {
    {"", "Alle"},
    {"user", "Benutzer"},
    {"natural", "Natürlich"},
    {"surreal", "Surreal"},
    {"landscape", "Landschaft"},
    {"architecture", "Architektur"},
    {"monochrome", "Monochrom"},
    {"artistic", "Künstlerisch"},
};

bool Counts(const HDRPresetGroupBox* p, int iButton, const QString& strKey)
{
    return !p->m_bInvalid && (iButton == 0 || p->m_pPostProcessing->getCategory() == strKey);
}

}  // namespace

QWidget* HDRPresetsDockWidget::CreateFilterButtons()
{
    const int w = PresetSizeStep();
    auto* pWidget = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pWidget);
    pLayout->setContentsMargins(2, 0, 2, 0);
    pLayout->setSpacing(1);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The category buttons are placed in no layout: they stay hidden.
    for (int k = 0; k < 8; ++k)
        CreateFilterButton(pWidget, tr(kCategories[k].m_szLabel), QString::fromLatin1(kCategories[k].m_szKey),
                           k < 2 ? 20 : -1);

    auto* pBrowserRow = new QHBoxLayout;
    pBrowserRow->setContentsMargins(0, 0, 0, 0);
    pBrowserRow->setSpacing(2);
    pBrowserRow->setAlignment(Qt::AlignLeft);
    pLayout->addLayout(pBrowserRow);
    m_pPresetBrowserButton = new QPushButton(pWidget);
    m_pPresetBrowserButton->setObjectName(QStringLiteral("PresetBrowserButton"));
    m_pPresetBrowserButton->setIcon(GUI::ThemeIcon(QStringLiteral("HDRBrowser")));
    m_pPresetBrowserButton->setToolTip("<H4><p>" + tr("tooltip PresetBrowser erstellen") + "</p></H4><p></p>");
    m_pPresetBrowserButton->setText("  " + tr("Browser öffnen"));
    m_pPresetBrowserButton->setFixedWidth(254 + w);
    m_pPresetBrowserButton->setFixedHeight(MP_UI_GetScreenWidth() < 3840 ? 26 : 34);
    connect(m_pPresetBrowserButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::presetBrowserButtonClicked);
    pBrowserRow->addWidget(m_pPresetBrowserButton);
    return pWidget;
}

_QPushButton* HDRPresetsDockWidget::CreateFilterButton(QWidget* pParent, const QString& strLabel,
                                                       const QString& strKey, int iHeight)
{
    auto* pButton = new _QPushButton(pParent, strLabel, strKey);
    pButton->setFixedWidth(PresetSizeStep() / 2 + 126);
    pButton->setCheckable(true);
    pButton->setChecked(m_FilterButtons.isEmpty());
    if (MP_UI_GetLogOutput()) std::cout << " Create Preset Category: " << strLabel.toStdString() << std::endl;
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;
    if (iHeight < 1)
        pButton->setFixedHeight(bLarge ? 30 : 20);
    else
        pButton->setFixedHeight(iHeight + (bLarge ? 10 : 0));
    connect(pButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterLabels.append(strLabel);
    m_FilterButtons.append(pButton);
    pButton->hide();
    return pButton;
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        bool bAny = false;
        for (const HDRPresetGroupBox* p : m_PresetGroupBoxes)
            if (Counts(p, i, m_FilterButtons[i]->m_strKey)) bAny = true;
        m_FilterButtons[i]->setEnabled(bAny);
    }
    UpdateFilterButtonTexts();
}

void HDRPresetsDockWidget::UpdateFilterButtonTexts()
{
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        int n = 0;
        for (const HDRPresetGroupBox* p : m_PresetGroupBoxes)
            if (Counts(p, i, m_FilterButtons[i]->m_strKey)) ++n;
        m_FilterButtons[i]->setText(n > 0 ? m_FilterLabels[i] + QStringLiteral(": %1").arg(n) : m_FilterLabels[i]);
    }
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox*) { EnableFilterButtons(); }

void HDRPresetsDockWidget::setAllVisibleStates()
{
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) p->hide();
    const bool bAll = !m_FilterButtons.isEmpty() && m_FilterButtons[0]->isChecked();
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes) {
        bool bShown = false;
        if (bAll) {
            bShown = true;
        } else {
            for (int i = 1; i < m_FilterButtons.size(); ++i)
                if (m_FilterButtons[i]->isChecked() &&
                    m_FilterButtons[i]->m_strKey == p->m_pPostProcessing->getCategory())
                    bShown = true;
        }
        p->m_bVisible = !p->m_bInvalid && bShown;
    }
    if (g_bPresetsFirstVisibilityPass) {
        g_bPresetsFirstVisibilityPass = false;
        return;
    }
    ArrangePresetGroupBoxes();
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    QObject* pSender = sender();
    if (pSender && !m_FilterButtons.isEmpty())
        for (_QPushButton* b : m_FilterButtons) b->setChecked(b == pSender);
    setAllVisibleStates();
    if (!pSender) return;
    HDRPresetGroupBox* pSelected = GetSelectedPresetGroupBox();
    if (!pSelected || !pSelected->m_bVisible)
        ActivateFirstVisiblePreset();
    else
        EnsureSelectedPresetVisible();
}

void HDRPresetsDockWidget::ActivateFirstVisiblePreset()
{
    if (!m_bAutoActivate || m_PresetGroupBoxes.isEmpty()) return;
    HDRPresetGroupBox* pFirst = nullptr;
    for (HDRPresetGroupBox* p : m_PresetGroupBoxes)
        if (p->m_bVisible) {
            pFirst = p;
            break;
        }
    if (!pFirst) return;
    resetCalculatedStates();
    resetLabelHighlights();
    pFirst->SetHighlighted(true);
    emit updatePostProcessing(pFirst->m_pPostProcessing, pFirst);
    EnsureSelectedPresetVisible();
}

void HDRPresetsDockWidget::EnsureSelectedPresetVisible()
{
    if (m_PresetGroupBoxes.isEmpty()) return;
    int i = 0;
    for (int k = 0; k < m_PresetGroupBoxes.size(); ++k)
        if (m_PresetGroupBoxes[k]->m_bVisible && m_PresetGroupBoxes[k]->m_pImageLabel->m_bHighlighted) {
            i = k;
            break;
        }
    m_pPresetScrollArea->ensureWidgetVisible(m_PresetGroupBoxes[i], 50, 50);
}

// No search field is built: the slot only runs the visibility pass.
void HDRPresetsDockWidget::updateSearchFilterList()
{
    setAllVisibleStates();
}
