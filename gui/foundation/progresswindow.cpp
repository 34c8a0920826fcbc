#include "gui/foundation/progresswindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"

QRect g_ProgressWindowFirstGeometry(QPoint(-1, -1), QPoint(-3, -3));
QRect g_ProgressWindowGeometry(QPoint(-1, -1), QPoint(-3, -3));

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRProgressWindow", key); }

QString ToolTip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

const char* kLabelSheet = "QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR-1; }";

const char* kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_FIELDFRAME; color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); }"
    "QScrollBar:vertical { width: 11px; margin: 22px 0 22px 0; background: #STYLE_BACKGROUND+2; }"
    "QScrollBar::handle:vertical { min-height: 20px; border-radius: STYLE_BORDERRADIUS-2; "
    "background: #STYLE_HANDLEACCENT; }"
    "QScrollBar::add-line:vertical { height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; "
    "background: #STYLE_MAINCOLOR-2; }"
    "QScrollBar::sub-line:vertical { height: 20px; subcontrol-position: top; subcontrol-origin: margin; "
    "background: #STYLE_MAINCOLOR-2; }";

// The percentage, in the middle of the bar, lies on the bar's gradient
// below half and on the chunk's from half on ("onChunk"): its ink is the one
// that reads there.
const char* kBarSheet =
    "QProgressBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND, "
    "stop:1 #STYLE_BACKGROUND+1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "color: #STYLE_TEXTON(BACKGROUND, BACKGROUND+1); font: bold %1px; text-align: center; }"
    "QProgressBar[onChunk=\"true\"] { color: #STYLE_TEXTON(CHUNK-1, CHUNK+3, CHUNK-2); }"
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_CHUNK-1, "
    "stop:0.5 #STYLE_CHUNK+3, stop:1 #STYLE_CHUNK-2); border-radius: STYLE_BORDERRADIUS-2; margin: 2px; }";

// The buttons show icons; a text they were given would read on each fill.
const char* kButtonSheet =
    "QPushButton { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+1); "
    "color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+1); }"
    "QPushButton:disabled { background: #STYLE_BACKGROUND; color: #STYLE_INACTIVETEXTON(BACKGROUND / BACKGROUND+3, "
    "BACKGROUND+1); }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+3, "
    "stop:1 #STYLE_MAINCOLOR-1); color: #STYLE_TEXTON(MAINCOLOR+3, MAINCOLOR-1); }"
    "QPushButton:hover:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+5, "
    "stop:1 #STYLE_MAINCOLOR); color: #STYLE_TEXTON(MAINCOLOR+5, MAINCOLOR); }"
    "QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR, "
    "stop:1 #STYLE_MAINCOLOR-2); color: #STYLE_TEXTON(MAINCOLOR, MAINCOLOR-2); }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, "
    "stop:1 #STYLE_MAINCOLOR+2); color: #STYLE_TEXTON(MAINCOLOR-2, MAINCOLOR+2); }";

// The message colours are chosen for the dark styles' log; where one does
// not read there as drawn text (on the light styles) it is moved along its
// hue to a shade that does on both ends of the log's gradient.
QColor TypeColor(uint32_t type)
{
    const QColor drawn = type == 1 ? QColor(255, 255, 128) : type == 2 ? QColor(255, 128, 128) : QColor(128, 255, 128);
    std::vector<QColor> stops;
    for (const char* pszStop : {"STYLE_BACKGROUND+3", "STYLE_BACKGROUND+2"})
        stops.emplace_back(QLatin1Char('#') + GUI::PrepareStyleSheet(QLatin1String(pszStop), eSTYLE_BACKGROUND));
    return GUI::ReadableTextOn(drawn, stops);
}

void AppendLine(QTextEdit* log, const QString& text, uint32_t type)
{
    log->setTextColor(TypeColor(type));
    log->append(text);
}

struct SSplit
{
    int days, hours, minutes, seconds;
};
SSplit Split(float ms)
{
    const double v = ms > 0 ? double(ms) : 0.0;
    SSplit s;
    s.days = int(v / 86400000.0);
    s.hours = int(v / 3600000.0) % 24;
    s.minutes = int(v / 60000.0) % 60;
    s.seconds = int(v / 1000.0) % 60;
    return s;
}

QString Piece(int n, const char* one, const char* many)
{
    return QString::asprintf("%d", n) + " " + (n == 1 ? Tr(one) : Tr(many));
}

}  // namespace

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr, Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)
{
    setWindowModality(Qt::ApplicationModal);
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;

    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(10, 5, 10, 5);
    auto* pRow1 = new QHBoxLayout;
    auto* pRow2 = new QHBoxLayout;
    auto* pRow3 = new QHBoxLayout;
    auto* pRow4 = new QHBoxLayout;
    pRow1->setContentsMargins(0, 0, 0, 0);
    pRow4->setContentsMargins(0, 0, 0, 0);

    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(bLarge ? 300 : 200);
    m_pLog->setStyleSheet(GUI::PrepareStyleSheet(kLogSheet));
    m_pLog->hide();
    pRow1->addWidget(m_pLog);

    const QString labelSheet = GUI::PrepareStyleSheet(kLabelSheet);
    m_pElapsedCaption = new QLabel(Tr("Time elapsed: "), this);
    m_pRemainingCaption = new QLabel(Tr("Estimated time left: "), this);
    for (QLabel* l : {m_pElapsedCaption, m_pRemainingCaption}) {
        l->setFixedSize(bLarge ? 200 : 140, 18);
        l->setStyleSheet(labelSheet);
    }
    m_pElapsedLabel = new QLabel(this);
    m_pRemainingLabel = new QLabel(this);
    for (QLabel* l : {m_pElapsedLabel, m_pRemainingLabel}) {
        l->setFixedHeight(bLarge ? 24 : 18);
        l->setStyleSheet(labelSheet);
    }
    pRow2->addWidget(m_pElapsedCaption);
    pRow2->addWidget(m_pElapsedLabel);
    pRow3->addWidget(m_pRemainingCaption);
    pRow3->addWidget(m_pRemainingLabel);

    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setFixedSize(bLarge ? 600 : 400, bLarge ? 32 : 24);
    m_pProgressBar->setStyleSheet(GUI::PrepareStyleSheet(QString(kBarSheet).arg(bLarge ? 16 : 11)));
    GUI::FollowChunkInk(m_pProgressBar);

    const int iSquare = bLarge ? 42 : 34;
    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setFixedSize(iSquare, iSquare);
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setPixmap(GUI::ThemeIcon("ProgressWait").pixmap(32));
    m_pWaitLabel->setStyleSheet(labelSheet);

    const QString buttonSheet = GUI::PrepareStyleSheet(kButtonSheet);
    m_pContinueButton = new QPushButton(this);
    m_pContinueButton->setIcon(GUI::ThemeIcon("ProgressContinue"));
    m_pContinueButton->setToolTip(ToolTip(Tr("Fortfahren")));
    m_pStopButton = new QPushButton(this);
    m_pStopButton->setIcon(GUI::ThemeIcon("ProgressStop"));
    m_pStopButton->setToolTip(ToolTip(Tr("Abbrechen")));
    m_pStopButton->setEnabled(false);
    for (QPushButton* b : {m_pContinueButton, m_pStopButton}) {
        b->setFixedSize(iSquare, iSquare);
        b->setStyleSheet(buttonSheet);
        b->hide();
    }
    pRow4->addWidget(m_pProgressBar);
    pRow4->addWidget(m_pWaitLabel);
    pRow4->addWidget(m_pContinueButton);
    pRow4->addWidget(m_pStopButton);

    pMain->addLayout(pRow1);
    pMain->addLayout(pRow2);
    pMain->addLayout(pRow3);
    pMain->addLayout(pRow4);

    m_dStartTime = MP_TimerStart();
    RestorePosition();
    setFixedSize(size());
}

void HDRProgressWindow::receiveMessage(SMessage message, f32 fTotal)
{
    if (!message.m_strText.isEmpty()) AppendLine(m_pLog, message.m_strText, message.m_uiType);
    m_fProgress = fTotal;
    if (fTotal > 0) m_pProgressBar->setValue(int(fTotal * 100.0f));
    if (message.m_uiType > m_uiHighestType) m_uiHighestType = message.m_uiType;
}

void HDRProgressWindow::updateWindowTitle(QString strText) { setWindowTitle(m_strTitle + " " + strText); }

bool HDRProgressWindow::FormatTimes(float fElapsedMs, float fTotal, QString* pElapsed, QString* pRemaining)
{
    const float p = fTotal * 100.0f;
    if (p <= 0) return false;
    const float e = fElapsedMs;
    const float r = (1.0f - p / 100.0f) / (p / 100.0f) * e;
    const SSplit se = Split(e), sr = Split(r);

    QString el;
    if (se.days >= 1 || sr.days >= 1) el += Piece(se.days, "Tag", "Tage") + " ";
    if (se.hours >= 1 || sr.hours >= 1 || sr.days >= 1) el += Piece(se.hours, "Stunde", "Stunden") + " ";
    el += Piece(se.minutes, "Minute", "Minuten") + " ";
    el += Piece(se.seconds, "Sekunde", "Sekunden");
    if (pElapsed) *pElapsed = el;

    QString re;
    if (p < 0.01f) {
        re = Tr("wird ermittelt") + "...";
    } else {
        if (sr.days > 0) re += Piece(sr.days, "Tag", "Tage") + " ";
        if (sr.hours > 0 || sr.days > 0) re += Piece(sr.hours, "Stunde", "Stunden") + " ";
        re += Piece(sr.minutes, "Minute", "Minuten") + " ";
        re += Piece(sr.seconds, "Sekunde", "Sekunden");
    }
    if (pRemaining) *pRemaining = re;
    return true;
}

void HDRProgressWindow::paintEvent(QPaintEvent*)
{
    QString el, re;
    if (!FormatTimes(float(MP_TimerElapsedMs(m_dStartTime)), m_fProgress, &el, &re)) return;
    if (m_pElapsedLabel->text() != el) m_pElapsedLabel->setText(el);
    if (m_pRemainingLabel->text() != re) m_pRemainingLabel->setText(re);
}

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    const QRect frame = frameGeometry();
    if (g_ProgressWindowFirstGeometry.width() < 0 || g_ProgressWindowFirstGeometry.height() < 0)
        g_ProgressWindowFirstGeometry = frame;
    if (frame != g_ProgressWindowFirstGeometry) g_ProgressWindowGeometry = frame;
    QWidget::moveEvent(event);
}

void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void HDRProgressWindow::RestorePosition()
{
    // The size is fixed after construction; lift it so the window can grow
    // when the log appears, then fix it again.
    const bool bFixed = minimumSize() == maximumSize();
    if (bFixed) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (layout()) layout()->activate();
    adjustSize();
    if (bFixed) setFixedSize(size());
    QRect frame = frameGeometry();
    if (g_ProgressWindowGeometry.width() < 1) {
        QPoint centre;
        if (HDRMainWindowBase* w = HDRMainWindowBase::Instance())
            centre = w->geometry().center();
        else if (QScreen* s = QGuiApplication::primaryScreen())
            centre = s->geometry().center();
        frame.moveCenter(centre);
        move(frame.topLeft());
    } else {
        move(g_ProgressWindowGeometry.topLeft());
    }
}

void HDRProgressWindow::ShowErrorPrompt()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    if (!MP_UI_GetBufferLock())
        AppendLine(m_pLog, Tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    m_pLog->show();
    RestorePosition();
}

QPushButton* HDRProgressWindow::EnableStop(bool bShowLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (bShowLog) m_pLog->show();
    RestorePosition();
    return m_pStopButton;
}
