#include "gui/raw/module/rawmodulelowercontrols.h"

#include <QHBoxLayout>

#include "gui/foundation/gui_paint.h"
#include "gui/raw/module/rawmodulecontrols.h"

namespace {

QString HtmlToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

void ConnectToWindow(QPushButton* pButton, QWidget* pWindow, const char* szSlot, const char* szNormalized)
{
    if (pWindow && pWindow->metaObject()->indexOfSlot(szNormalized) >= 0)
        QObject::connect(pButton, SIGNAL(clicked()), pWindow, szSlot);
}

}  // namespace

CRawModuleLowerControls::CRawModuleLowerControls(QWidget* pWindow) : GUI::CGlobalSectionFrame(pWindow), m_pWindow(pWindow)
{
    setFixedWidth(370 + RawModulePanelExtraWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* pLayout = new QHBoxLayout(this);
    const QSize size(2 * GUI::ScaleToScreen(76), GUI::ScaleToScreen(34));

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this, false);
    m_pApplyButton->setFixedSize(size);
    m_pApplyButton->setToolTip(HtmlToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    pLayout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    ConnectToWindow(m_pApplyButton, pWindow, SLOT(OnFinish()), "OnFinish()");

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this, false);
    m_pCloseButton->setFixedSize(size);
    m_pCloseButton->setToolTip(HtmlToolTip(tr("tooltip Raw Adjust Window Schließen")));
    pLayout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    ConnectToWindow(m_pCloseButton, pWindow, SLOT(OnClose()), "OnClose()");
}

void CRawModuleLowerControls::showEvent(QShowEvent* pEvent)
{
    GUI::UpdateButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(pEvent);
}
