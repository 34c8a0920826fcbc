#include "gui/foundation/gui_basecontrols.h"

#include <QFontInfo>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextOption>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/hdrmainwindowbase.h"

namespace GUI {

void FollowChunkInk(QProgressBar* pBar)
{
    if (!pBar) return;
    const auto follow = [pBar] {
        const int range = pBar->maximum() - pBar->minimum();
        const bool bOnChunk = range > 0 && 2 * (pBar->value() - pBar->minimum()) >= range;
        const QVariant was = pBar->property("onChunk");
        if (was.isValid() && was.toBool() == bOnChunk) return;
        pBar->setProperty("onChunk", bOnChunk);
        // A property selector is matched when the style polishes the bar.
        pBar->style()->unpolish(pBar);
        pBar->style()->polish(pBar);
    };
    QObject::connect(pBar, &QProgressBar::valueChanged, pBar, follow);
    follow();
}

// ------------------------------------------------------------ COpacityLabel

COpacityLabel::COpacityLabel(const QString& strText, QWidget* pParent) : COpacityBase<QLabel>(strText, pParent) {}

void COpacityLabel::SetStyle(const QString& strSheet) { m_strStyleSheet = strSheet; }

void COpacityLabel::paintEvent(QPaintEvent*)
{
    // Only the text is drawn, so the whole label fades with the opacity;
    // small text in the full ink of its strokes.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    if (m_SmallInk.isValid() && isEnabled()) {
        painter.setPen(m_SmallInk);
        DrawTextInFullInk(&painter, QRectF(contentsRect()), text(), QTextOption());
        return;
    }
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* e)
{
    if (!m_strStyleSheet.isEmpty() && m_strStyleSheet != styleSheet()) setStyleSheet(m_strStyleSheet);
    // The thin strokes of small text show only part of their ink: a label
    // styled that small takes the ink chosen for small text on the style's fills.
    constexpr int kSmallTextPx = 12;
    m_SmallInk = !m_strStyleSheet.isEmpty() && QFontInfo(font()).pixelSize() <= kSmallTextPx ? SmallTextInk() : QColor();
    // Snapped to the pixels where the font's hints can, those strokes show
    // more of their ink; paintEvent raises the rest to the full ink.
    if (m_SmallInk.isValid() && font().hintingPreference() != QFont::PreferFullHinting) {
        QFont small = font();
        small.setHintingPreference(QFont::PreferFullHinting);
        setFont(small);
    }
    QLabel::showEvent(e);
}

// ------------------------------------------------------------ CFullInkLabel

CFullInkLabel::CFullInkLabel(const QString& strText, QWidget* pParent) : QLabel(strText, pParent) {}

void CFullInkLabel::SetFullInk(bool bFullInk)
{
    if (bFullInk == m_bFullInk) return;
    m_bFullInk = bFullInk;
    update();
}

void CFullInkLabel::paintEvent(QPaintEvent* e)
{
    const bool bRich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (!m_bFullInk || bRich || !pixmap().isNull() || text().isEmpty()) {
        QLabel::paintEvent(e);
        return;
    }
    QFrame::paintEvent(e);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    const int m = margin();
    DrawTextInFullInk(&painter, QRectF(contentsRect().adjusted(m, m, -m, -m)), text(), option);
}

// --------------------------------------------------------- COpacityGroupBox

COpacityGroupBox::COpacityGroupBox(QWidget* pParent) : COpacityBase<QGroupBox>(pParent) {}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

// -------------------------------------------------------------------- CLine

CLine::CLine(QWidget* pParent) : QFrame(pParent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Plain);
    setObjectName("CLine");
}

void CLine::showEvent(QShowEvent* e)
{
    const QString strSheet =
        GUI::PrepareStyleSheet("#CLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }");
    if (strSheet != styleSheet()) setStyleSheet(strSheet);
    QFrame::showEvent(e);
}

// ---------------------------------------------------------------- CCheckBox

CCheckBox::CCheckBox(QWidget* pParent) : QCheckBox(pParent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    UpdateStyle();
}

void CCheckBox::SetDefaultEnabled(bool bEnabled)
{
    m_bHasDefault = bEnabled;
    UpdateStyle();
}

void CCheckBox::SetDefaultValue(bool bState)
{
    m_bDefaultState = bState;
    UpdateStyle();
}

void CCheckBox::SetMarkerColor(const QColor& color)
{
    m_MarkerColor = color;
    UpdateStyle();
}

void CCheckBox::SetStyle(const QString& strStyle)
{
    m_strStyle = strStyle;
    UpdateStyle();
}

void CCheckBox::UpdateStyle()
{
    QString strSheet = m_strStyle;
    if (m_bHasDefault && isChecked() != m_bDefaultState) {
        // The tick of the interface sheet may vanish on the marker colour:
        // the marked box brings the one that stands out from it.
        QString strMarker =
            "QCheckBox::indicator:checked { background: COLOR_TAG; image: url(CHECK_TAG); }"
            "QCheckBox::indicator:unchecked { background: COLOR_TAG; }";
        strMarker.replace("CHECK_TAG", HDRMainWindowBase::CheckMarkImage(m_MarkerColor.rgb()));
        strSheet += strMarker.replace("COLOR_TAG", m_MarkerColor.name());
    }
    if (strSheet != styleSheet()) setStyleSheet(strSheet);
}

void CCheckBox::Toggled(bool bChecked)
{
    UpdateStyle();
    if (bChecked != m_bLastState) {
        m_bLastState = bChecked;
        emit SigValueChanged();
    }
}

void CCheckBox::SetChecked(bool bChecked, bool bSilent)
{
    const bool bWasBlocked = blockSignals(true);
    setChecked(bChecked);
    blockSignals(bWasBlocked);
    if (bChecked != m_bLastState) {
        m_bLastState = bChecked;
        if (!bSilent) emit SigValueChanged();
    }
    UpdateStyle();
}

}  // namespace GUI
