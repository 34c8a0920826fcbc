#include "gui/video/wraprow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

CWrapRow::CWrapRow(QWidget* pParent) : QWidget(pParent)
{
    m_pLines = new QVBoxLayout(this);
    m_pLines->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QHBoxLayout* CWrapRow::AddPart()
{
    auto* pPart = new QWidget(this);
    auto* pLayout = new QHBoxLayout(pPart);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_Parts.push_back(pPart);
    // Until the row knows its width: all on one line.
    m_Line.assign(m_Parts.size(), -1);
    Arrange(QWIDGETSIZE_MAX);
    return pLayout;
}

int CWrapRow::Spacing() const
{
    const int s = m_pLines->spacing();
    return s >= 0 ? s : 6;
}

QSize CWrapRow::sizeHint() const
{
    // As wide as one line of all parts, as high as the lines now.
    int w = 0;
    for (const QWidget* p : m_Parts) w += (w > 0 ? Spacing() : 0) + p->sizeHint().width();
    return QSize(w, m_pLines->sizeHint().height());
}

QSize CWrapRow::minimumSizeHint() const
{
    int w = 0;
    for (const QWidget* p : m_Parts) w = std::max(w, p->minimumSizeHint().width());
    return QSize(w, m_pLines->minimumSize().height());
}

bool CWrapRow::Arrange(int iWidth)
{
    // Each part on the line it fits on, a new line when it does not.
    std::vector<int> line(m_Parts.size(), 0);
    int iLine = 0, used = 0;
    for (size_t i = 0; i < m_Parts.size(); ++i) {
        const int need = m_Parts[i]->minimumSizeHint().width();
        if (used > 0 && used + Spacing() + need > iWidth) {
            ++iLine;
            used = 0;
        }
        used += (used > 0 ? Spacing() : 0) + need;
        line[i] = iLine;
    }
    if (line == m_Line) return false;
    m_bArranging = true;
    // The lines' layouts go; the parts stay children of the row.
    while (QLayoutItem* item = m_pLines->takeAt(0)) delete item;
    QHBoxLayout* pRow = nullptr;
    for (size_t i = 0; i < m_Parts.size(); ++i) {
        if (!pRow || line[i] != line[i - 1]) {
            pRow = new QHBoxLayout;
            pRow->setContentsMargins(0, 0, 0, 0);
            m_pLines->addLayout(pRow);
        }
        pRow->addWidget(m_Parts[i]);
    }
    m_Line = line;
    m_bArranging = false;
    updateGeometry();
    return true;
}

void CWrapRow::Arranged()
{
    // Told once the layout pass that moved the parts is over: the owner
    // may then resize what holds the row.
    if (m_bTelling || !m_OnArranged) return;
    m_bTelling = true;
    QTimer::singleShot(0, this, [this] {
        m_bTelling = false;
        if (m_OnArranged) m_OnArranged();
    });
}

bool CWrapRow::event(QEvent* e)
{
    // A part's controls changed their sizes (a longer text): the lines anew.
    if (e->type() == QEvent::LayoutRequest && !m_bArranging && isVisible() && Arrange(width())) Arranged();
    return QWidget::event(e);
}

void CWrapRow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_bArranging && Arrange(width())) Arranged();
}
