#include "gui/foundation/lineedit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <iostream>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/icontheme.h"

namespace GUI {

CLineEdit::CLineEdit(int iOptions, QString strIconName, QWidget* pParent)
    : QLineEdit(pParent), m_iOptions(iOptions), m_strIconName(strIconName)
{
    setFixedHeight(GUI::ScaleToScreen(24, 1.0f));

    if (!m_strIconName.isEmpty() || (m_iOptions & eCLEAR_BUTTON)) {
        auto* pLayout = new QHBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        if (!m_strIconName.isEmpty()) {
            pLayout->addSpacing(4);
            m_pIconLabel = new QLabel(this);
            m_pIconLabel->setPixmap(GUI::ThemeIcon(m_strIconName).pixmap(20, 20, QIcon::Normal, QIcon::Off));
            pLayout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        }
        pLayout->addStretch();
        if (m_iOptions & eCLEAR_BUTTON) {
            m_pClearButton = new QToolButton(this);
            m_pClearButton->setStyleSheet("QToolButton { border: none; }");
            m_pClearButton->setIcon(GUI::ThemeIcon("LineeditClear"));
            m_pClearButton->setCursor(Qt::ArrowCursor);
            m_pClearButton->setToolTip(
                "<H4><p>" + QCoreApplication::translate("GUI::CLineEdit", "tooltip LineEdit Clear Button") +
                "</p></H4><p></p>");
            m_pClearButton->setEnabled(false);
            m_pClearButton->hide();
            pLayout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
            connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
            pLayout->addSpacing(2);
        }
    }
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::focusInEvent(QFocusEvent* pEvent)
{
    m_bFocusOut = false;
    QLineEdit::focusInEvent(pEvent);
}

void CLineEdit::focusOutEvent(QFocusEvent* pEvent)
{
    m_bFocusOut = true;
    QLineEdit::focusOutEvent(pEvent);
}

void CLineEdit::OnEditingFinished()
{
    if (!m_bFocusOut) emit SigEditingFinished();
}

bool CLineEdit::event(QEvent* pEvent)
{
    const bool bResult = QLineEdit::event(pEvent);
    if (pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_Tab)
            emit SigEditingFinished();
        else if (key == Qt::Key_Return || key == Qt::Key_Enter)
            pEvent->accept();
    }
    return bResult;
}

void CLineEdit::OnClearBtn()
{
    std::cout << "GUI::CLineEdit::OnClearBtn()" << std::endl;
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& strText)
{
    if (!m_pClearButton) return;
    m_pClearButton->setEnabled(!strText.isEmpty());
    m_pClearButton->setVisible(!strText.isEmpty());
}

void CLineEdit::resizeEvent(QResizeEvent* pEvent)
{
    std::cout << "GUI::CLineEdit::resizeEvent()" << std::endl;
    AdjustPadding();
    QWidget::resizeEvent(pEvent);
}

void CLineEdit::showEvent(QShowEvent* pEvent)
{
    std::cout << "GUI::CLineEdit::showEvent()" << std::endl;
    AdjustPadding();
    QWidget::showEvent(pEvent);
}

void CLineEdit::AdjustPadding()
{
    const int s = height() - 2;
    QString left, right;
    if (m_pIconLabel) {
        left = QString("padding-left: %1px;").arg(s + 8);
        if (m_pIconLabel->size() != QSize(s, s)) m_pIconLabel->setFixedSize(s, s);
    }
    if (m_pClearButton) {
        right = QString("padding-right: %1px;").arg(s + 4);
        if (m_pClearButton->size() != QSize(s, s)) m_pClearButton->setFixedSize(s, s);
    }
    if (left.isEmpty() && right.isEmpty()) return;
    const QString sheet = "QLineEdit {" + left + right + "}";
    if (styleSheet() != sheet) setStyleSheet(sheet);
}

}  // namespace GUI
