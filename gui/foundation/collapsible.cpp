#include "gui/foundation/collapsible.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"

namespace {
const char* const kTitleSheet =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-3; }";
const char* const kFixedTitleSheet =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";
}  // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* pParent) : QGroupBox(pParent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(11, 2, 11, 11);

    m_pHeader = new HDRCollapsibleHeader(this);
    auto* pHeaderLayout = new QHBoxLayout(m_pHeader);
    pHeaderLayout->setContentsMargins(0, 0, 0, 0);
    pHeaderLayout->setSpacing(0);
    pHeaderLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    pHeaderLayout->addWidget(m_pArrowLabel);
    UpdateArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    const int iScreen = MP_UI_GetScreenWidth();
    const int w = iScreen < 2560 ? 50 : (iScreen < 3840 ? 100 : 150);
    m_pTitleLabel->setFixedWidth(200 + w * 9 / 10);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet(GUI::PrepareStyleSheet(QString::fromLatin1(kTitleSheet)));
    pHeaderLayout->addWidget(m_pTitleLabel);
}

void HDRCollapsible::SetTitle(const QString& strTitle) { m_pTitleLabel->setText(strTitle); }

void HDRCollapsible::MoveToolTipToTitle()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::AddWidget(QWidget* pWidget, bool bAddToLayout, bool bCollapsible)
{
    if (!pWidget) return;
    if (bAddToLayout) m_pLayout->addWidget(pWidget);
    if (bCollapsible) RegisterWidget(pWidget);
}

void HDRCollapsible::RegisterWidget(QWidget* pWidget)
{
    if (pWidget) m_aWidgets.append(pWidget);
}

void HDRCollapsible::AddLayout(QLayout* pLayout, bool bCollapsible)
{
    if (!pLayout) return;
    m_pLayout->addLayout(pLayout);
    if (!bCollapsible) return;
    const QMargins m = pLayout->contentsMargins();
    m_aLayouts.append(pLayout);
    m_aLayoutMargins.append({m.left(), m.top(), m.right(), m.bottom()});
}

void HDRCollapsible::SetExpanded(bool bExpanded)
{
    if (!m_bCollapsible) return;
    for (QWidget* p : m_aWidgets) p->setVisible(bExpanded);
    for (int i = 0; i < m_aLayouts.size(); ++i) {
        const std::array<int, 4>& m = m_aLayoutMargins[i];
        if (bExpanded)
            m_aLayouts[i]->setContentsMargins(m[0], m[1], m[2], m[3]);
        else
            m_aLayouts[i]->setContentsMargins(0, 0, 0, 0);
    }
    m_bExpanded = bExpanded;
    UpdateArrow();
    m_pLayout->setContentsMargins(11, 2, 11, bExpanded ? 11 : 2);
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible) SetExpanded(!m_bExpanded);
}

QString HDRCollapsible::ArrowIconName() const
{
    QString name = m_bExpanded ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bChanged) name += QStringLiteral("_Changed");
    return name;
}

void HDRCollapsible::UpdateArrow()
{
    m_pArrowLabel->setPixmap(GUI::ThemeIcon(ArrowIconName()).pixmap(16, QIcon::Normal, QIcon::Off));
}

void HDRCollapsible::SetChanged(bool bChanged)
{
    if (bChanged == m_bChanged) return;
    m_bChanged = bChanged;
    UpdateArrow();
}

void HDRCollapsible::SetCollapsible(bool bCollapsible)
{
    if (bCollapsible == m_bCollapsible) return;
    if (!bCollapsible) {
        m_bExpandedBeforeFixed = m_bExpanded;
        SetExpanded(true);
        m_bCollapsible = false;
        m_pTitleLabel->setStyleSheet(GUI::PrepareStyleSheet(QString::fromLatin1(kFixedTitleSheet)));
    } else {
        m_bCollapsible = true;
        SetExpanded(m_bExpandedBeforeFixed);
        m_pTitleLabel->setStyleSheet(GUI::PrepareStyleSheet(QString::fromLatin1(kTitleSheet)));
    }
    m_pArrowLabel->setVisible(m_bCollapsible);
}
