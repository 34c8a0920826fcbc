#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QToolTip>

#include <algorithm>
#include <iostream>
#include <cmath>
#include <new>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/tools/folderutils.h"
#include "gui/tools/toolwindows.h"

namespace {

constexpr int kThumbWidth = 160;

QString HtmlEscaped(const QString& strText)
{
    return strText.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}
constexpr int kThumbHeight = 120;

double MeasureFreeSpaceGB()
{
    double total = -1.0;
    double free = -1.0;
    const QByteArray path = QFile::encodeName(HDRTimelineDockWidget::SettingsFolder());
    if (MP_GetDiskSpaceGB(path.constData(), &total, &free) != MP_SUCCESS) return -1.0;
    return free;
}

HDRTimelineDockWidget::FreeSpaceProbe g_pfnFreeSpace = &MeasureFreeSpaceGB;

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

}  // namespace

QString HDRTimelineDockWidget::SettingsFolder()
{
    return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Brivex Kavo") + QStringLiteral("/");
}

QString HDRTimelineDockWidget::LevelFolder(int iLevel)
{
    return SettingsFolder() + QString::asprintf("temp%d", iLevel);
}

void HDRTimelineDockWidget::SetFreeSpaceProbe(FreeSpaceProbe pfnProbe)
{
    g_pfnFreeSpace = pfnProbe ? pfnProbe : &MeasureFreeSpaceGB;
}

double HDRTimelineDockWidget::FreeSpaceGB() { return g_pfnFreeSpace(); }

HDRTimelineDockWidget::HDRTimelineDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("timeline_window"));
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(640);
    setFixedHeight(LargeScreen() ? 203 : 193);

    m_pEntryLayout = new QHBoxLayout;
    m_pEntryLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pContainer = new QWidget(this);
    m_pContainer->setLayout(m_pEntryLayout);
    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pContainer);
    setWidget(m_pScrollArea);

    for (auto* v : {&m_vecCaptions, &m_vecToolTips}) v->reserve(100);
    m_vecLabels.reserve(100);
    m_vecLoadButtons.reserve(100);
    m_vecDeleteButtons.reserve(100);
    m_vecFrames.reserve(100);
    m_iCurrentLevel = -1;
    m_strTitle = strTitle;
    UpdateWindowTitle();
    m_bLoadPending = false;
}

HDRTimelineDockWidget::~HDRTimelineDockWidget() = default;

QString HDRTimelineDockWidget::FrameTitle(const QString& strCaption)
{
    return strCaption.size() > 25 ? strCaption.left(22) + QStringLiteral("...") : strCaption;
}

QString HDRTimelineDockWidget::BuildToolTipHtml(int iLevel, const QString& strCaption) const
{
    const QString folder = LevelFolder(iLevel) + QStringLiteral("/");
    QString picture = folder + QStringLiteral("undo.png");
    if (!QFile::exists(picture)) picture = folder + QStringLiteral("undo.jpg");
    // Captions come from a project's files and the path from the user's
    // home: neither may turn into markup (the path sits in quotes).
    return QStringLiteral("<H3>") + HtmlEscaped(strCaption) + QStringLiteral("<br/>") + QStringLiteral("</H3>") +
           QStringLiteral("<img src = '") + HtmlEscaped(picture) + QStringLiteral("'") + QStringLiteral(">");
}

QPoint HDRTimelineDockWidget::HoverTextPosition(const QRect& screen, const QRect& mainWindow)
{
    const int W = (screen.right() - screen.left() + 1) / 3;
    const int H = W * 3 / 4;
    const int x = mainWindow.left() + (mainWindow.right() - mainWindow.left() + 1) / 2 - (W + 20) / 2;
    const int y = mainWindow.top() + (mainWindow.bottom() - mainWindow.top() + 1) / 2 - (H + 30) / 2;
    return {x, y};
}

void HDRTimelineDockWidget::labelEntered()
{
    auto* pLabel = qobject_cast<HDRExposureLabel*>(sender());
    const int i = int(m_vecLabels.indexOf(pLabel));
    if (!pLabel || i < 0 || i >= m_vecToolTips.size()) return;
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, MP_UI_GetScreenWidth(), 0);
    const QWidget* pMain = HDRMainWindowBase::Instance();
    if (!pMain) pMain = parentWidget() ? parentWidget()->window() : window();
    QToolTip::showText(HoverTextPosition(screen, pMain->geometry()), m_vecToolTips[i], pLabel);
}

void HDRTimelineDockWidget::LoadEntry(int iIndex)
{
    m_bLoadPending = true;
    if (m_fnLoadUndoLevel) m_fnLoadUndoLevel(iIndex);
    ResetLabelHighlights();
    HighlightEntry(iIndex);
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    const int iIndex = int(m_vecLoadButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    // The present result is kept as a point first (it is appended, so the
    // index stays valid).
    if (m_fnResultCounter && m_fnResultCounter() > 3 && m_fnSaveUndoLevel) m_fnSaveUndoLevel();
    if (iIndex < 0) return;
    LoadEntry(iIndex);
}

void HDRTimelineDockWidget::labelDoubleClicked()
{
    auto* pLabel = qobject_cast<HDRExposureLabel*>(sender());
    const int iIndex = int(m_vecLabels.indexOf(pLabel));
    if (iIndex >= 0) pLabel->SetHighlighted(true);
    if (m_fnResultCounter && m_fnResultCounter() > 2 && m_fnSaveUndoLevel) m_fnSaveUndoLevel();
    if (iIndex < 0) return;
    LoadEntry(iIndex);
}

void HDRTimelineDockWidget::labelClicked()
{
    auto* pLabel = qobject_cast<HDRExposureLabel*>(sender());
    if (!pLabel || !m_vecLabels.contains(pLabel)) return;
    for (HDRExposureLabel* p : m_vecLabels) p->SetHighlighted(p == pLabel);
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int iIndex = int(m_vecDeleteButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (iIndex < 0) return;
    if (!GUI::Hooks::AutoSafeBoxChecked()) {
        RemoveUndoPoint(iIndex);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Question, tr("Löschen eines Undo-Punktes"),
                      tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet(LargeScreen() ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::ExecDialog(&box);
    // A box closed without a button is a "Nein".
    if (box.IsYesClicked()) RemoveUndoPoint(iIndex);
}

void HDRTimelineDockWidget::UpdateToolTips()
{
    for (int i = 0; i < m_vecToolTips.size(); ++i) m_vecToolTips[i] = BuildToolTipHtml(i, m_vecCaptions[i]);
}

void HDRTimelineDockWidget::AddUndoPoint(const quint16* pThumbnail, int iLevel, const QString& strCaption,
                                         bool bUpdateTitle)
{
    // 1. Frame.
    auto* pFrame = new QGroupBox(this);
    auto* pFrameLayout = new QHBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(1, LargeScreen() ? 11 : 6, 1, 1);
    pFrame->setTitle(FrameTitle(strCaption));
    m_pEntryLayout->addWidget(pFrame, 0);
    m_vecFrames.append(pFrame);

    // 2, 3. Thumbnail label.
    auto* pLabel = new HDRExposureLabel(this, {});
    pFrameLayout->addWidget(pLabel);
    pLabel->SetFixedSize(kThumbWidth, kThumbHeight);
    pLabel->m_iBorderWidth = 2;
    pLabel->m_bKeepHighlight = true;
    pLabel->m_bPressLocked = true;
    QString toolTip;
    std::vector<quint32> argb;
    bool bBuffer = pThumbnail != nullptr;
    if (bBuffer) {
        try {
            argb.resize(size_t(kThumbWidth) * kThumbHeight);
        } catch (const std::bad_alloc&) {
            bBuffer = false;
        }
    }
    if (bBuffer) {
        MP_ConvertRGB48ToARGB32(kThumbWidth, kThumbHeight, pThumbnail, argb.data());
        const QImage image(reinterpret_cast<const uchar*>(argb.data()), kThumbWidth, kThumbHeight, kThumbWidth * 4,
                           QImage::Format_ARGB32);
        CThreadSafePixmap request(&image);
        pLabel->setPixmap(request.m_Pixmap);
        pLabel->setScaledContents(true);
        toolTip = BuildToolTipHtml(iLevel, strCaption);
        connect(pLabel, &HDRExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(pLabel, &HDRExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    }

    // 4, 5.
    UpdateToolTips();
    m_vecLabels.append(pLabel);
    m_vecCaptions.append(strCaption);
    m_vecToolTips.append(toolTip);

    // 6. Buttons.
    const int iButton = LargeScreen() ? 32 : 26;
    auto* pColumn = new QVBoxLayout;
    pFrameLayout->addLayout(pColumn);
    auto makeButton = [&](const char* pszIcon, const QString& strTip) {
        auto* pButton = new QPushButton(this);
        pButton->setCheckable(false);
        pButton->setFixedSize(iButton, iButton);
        pButton->setIcon(GUI::ThemeIcon(QLatin1String(pszIcon)));
        pButton->setToolTip(QStringLiteral("<H4><p>") + strTip + QStringLiteral("</p></H4><p></p>"));
        return pButton;
    };
    QPushButton* pLoad = makeButton("TimelineLoad", tr("tooltip Timeline-Punkt einladen"));
    QPushButton* pDelete = makeButton("TimelineDelete", tr("tooltip Timeline-Punkt löschen"));
    pColumn->addWidget(pLoad, 0, Qt::AlignTop | Qt::AlignHCenter);
    pColumn->addWidget(pDelete, 0, Qt::AlignBottom | Qt::AlignHCenter);
    connect(pLoad, &QPushButton::clicked, this, &HDRTimelineDockWidget::loadButtonClicked);
    connect(pDelete, &QPushButton::clicked, this, &HDRTimelineDockWidget::deleteButtonClicked);
    m_vecLoadButtons.append(pLoad);
    m_vecDeleteButtons.append(pDelete);

    // 7. The newest entry is the highlighted one and in view.
    ResetLabelHighlights();
    pLabel->SetHighlighted(true);
    m_pContainer->adjustSize();
    QCoreApplication::processEvents();
    m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());

    // 8.
    m_iCurrentLevel = iLevel;
    if (bUpdateTitle) UpdateWindowTitle();
}

void HDRTimelineDockWidget::RemoveUndoPoint(int iIndex)
{
    // Only existing entries can go; anything else would renumber folders
    // that belong to no entry.
    if (iIndex < 0 || iIndex >= m_vecFrames.size()) return;
    // The folders above move down only into a free place: while the removed
    // level's folder is there, nothing is renamed and the entry stays.
    const QString removed = LevelFolder(iIndex);
    FolderUtils::RemoveDir(removed);
    if (QFileInfo::exists(removed) || FolderUtils::IsLink(removed)) {
        std::cout << "HDRTimelineDockWidget::RemoveUndoPoint() -> Could not remove " << removed.toStdString()
                  << std::endl;
        return;
    }
    for (int k = iIndex; k < m_iCurrentLevel; ++k) {
        if (!QDir().rename(LevelFolder(k + 1), LevelFolder(k))) {
            std::cout << "HDRTimelineDockWidget::RemoveUndoPoint() -> Could not rename "
                      << LevelFolder(k + 1).toStdString() << " to " << LevelFolder(k).toStdString() << std::endl;
            break;
        }
    }

    delete m_vecLabels.takeAt(iIndex);
    delete m_vecLoadButtons.takeAt(iIndex);
    delete m_vecDeleteButtons.takeAt(iIndex);
    delete m_vecFrames.takeAt(iIndex);
    m_vecCaptions.removeAt(iIndex);
    m_vecToolTips.removeAt(iIndex);

    if (m_fnSetUndoLevel) m_fnSetUndoLevel((m_fnUndoLevel ? m_fnUndoLevel() : m_iCurrentLevel) - 1);
    m_iCurrentLevel -= 1;
    UpdateWindowTitle();
    UpdateToolTips();
}

void HDRTimelineDockWidget::Clear()
{
    if (!m_bLoadPending) {
        qDeleteAll(m_vecLabels);
        qDeleteAll(m_vecLoadButtons);
        qDeleteAll(m_vecDeleteButtons);
        qDeleteAll(m_vecFrames);
        m_vecLabels.clear();
        m_vecLoadButtons.clear();
        m_vecDeleteButtons.clear();
        m_vecFrames.clear();
        m_vecCaptions.clear();
        m_vecToolTips.clear();
    }
    m_iCurrentLevel = -1;
    m_bLoadPending = false;
    UpdateWindowTitle();
}

void HDRTimelineDockWidget::ResetLabelHighlights()
{
    for (HDRExposureLabel* pLabel : m_vecLabels) pLabel->SetHighlighted(false);
}

void HDRTimelineDockWidget::HighlightEntry(int iIndex)
{
    if (iIndex >= 0 && iIndex < m_vecLabels.size()) m_vecLabels[iIndex]->SetHighlighted(true);
}

double HDRTimelineDockWidget::GetUndoDataSizeGB()
{
    double dBytes = -1.0;
    for (int k = 0; k <= m_iCurrentLevel; ++k) {
        const QString folder = LevelFolder(k);
        if (FolderUtils::IsLink(folder)) continue;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (!info.isDir() && !info.isSymLink()) dBytes += double(info.size());
        }
    }
    return dBytes * (1.0 / 1024.0) * (1.0 / 1048576.0);
}

void HDRTimelineDockWidget::UpdateWindowTitle()
{
    QString title = m_strTitle;
    const int n = int(m_vecFrames.size());
    if (n > 0) {
        title += QString::asprintf(" - %d ", n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        const double dSize = GetUndoDataSizeGB();
        if (dSize > 0.0) title += QString::asprintf(" - %.2f GB ", dSize);
        const double dFree = FreeSpaceGB();
        if (dFree >= 0.0) title += QString::asprintf("(%.2f GB ", dFree) + tr("verfügbar") + QStringLiteral(")");
    }
    setWindowTitle(title);
}

int HDRTimelineDockWidget::PointsToRemove(int c, double S, double F, int iMaxLevels, double dWantedFreeGB)
{
    if (S <= 0.0 || F <= 0.0) return -1;
    if (dWantedFreeGB <= F && c < iMaxLevels) return -1;
    if (c < 1) return -1;
    const int a = c >= iMaxLevels ? c - iMaxLevels + 1 : 0;
    int b = 0;
    if (dWantedFreeGB > F) {
        const double dPoints = (dWantedFreeGB - F) / (S / double(c + 1));
        b = dPoints >= 2147483647.0 ? 2147483647 : int(std::trunc(dPoints));
    }
    return std::max(a, b);
}

int HDRTimelineDockWidget::GetNumberOfPointsToRemove(int iMaxLevels, double dWantedFreeGB)
{
    return PointsToRemove(m_iCurrentLevel, GetUndoDataSizeGB(), FreeSpaceGB(), iMaxLevels, dWantedFreeGB);
}

void HDRTimelineDockWidget::CleanUpUndoPoints(int iMaxLevels, double dWantedFreeGB, int iExpectedCount)
{
    if (iExpectedCount <= 0) return;
    int n = 0;
    for (;;) {
        const double S = GetUndoDataSizeGB();
        const double F = FreeSpaceGB();
        if (!(S > 0.0 && F > 0.0 && (dWantedFreeGB > F || m_iCurrentLevel >= iMaxLevels) && m_iCurrentLevel >= 1))
            break;
        const int iBefore = m_iCurrentLevel;
        RemoveUndoPoint(0);
        // A level that did not go down would never end the loop.
        if (m_iCurrentLevel >= iBefore) break;
        ++n;
        SendProgressValue(17, float(n) / float(iExpectedCount));
    }
    SendProgressValue(17, 1.0f);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* e)
{
    emit SigClosed();
    QDockWidget::closeEvent(e);
}
