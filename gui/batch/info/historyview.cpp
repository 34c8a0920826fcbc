#include "gui/batch/info/historyview.h"

#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/plainsettings.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/foundation/windowhooks.h"

namespace {
std::function<QStringList(const QString&)>& ReadImageListCall()
{
    static std::function<QStringList(const QString&)> f;
    return f;
}
std::function<void()>& ClearHistoryCall()
{
    static std::function<void()> f;
    return f;
}

QRgb StyleColor(const char* pToken, QRgb fallback)
{
    bool ok = false;
    const uint v = GUI::PrepareStyleSheet(QLatin1String(pToken)).trimmed().toUInt(&ok, 16);
    return ok ? qRgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)) : fallback;
}
}  // namespace

// ---------------------------------------------------------------- view input

historyviewQScrollArea::historyviewQScrollArea(QWidget* pParent) : QScrollArea(pParent) {}

void historyviewQScrollArea::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    m_LatestPos = pos;
    if (e->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_PreviousPos = pos;
        emit mousePressed(pos.x(), pos.y());
    }
    QScrollArea::mousePressEvent(e);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    m_LatestPos = pos;
    if (m_bDragging) {
        emit cursorDrag(m_PreviousPos.x() - pos.x(), m_PreviousPos.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    m_PreviousPos = pos;
    QScrollArea::mouseMoveEvent(e);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) m_bDragging = false;
    QScrollArea::mouseReleaseEvent(e);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(e);
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* e)
{
    emit wheelZoom(e->angleDelta().y());
    e->accept();
}

// ---------------------------------------------------------------- view

void HDRHistoryView::SetMainWindowCalls(std::function<QStringList(const QString&)> readImageList,
                                        std::function<void()> clearHistoryFolder)
{
    ReadImageListCall() = std::move(readImageList);
    ClearHistoryCall() = std::move(clearHistoryFolder);
}

QString HDRHistoryView::ThumbnailPath(const QString& strEntryPath)
{
    // Only the file name changes: a folder named "hist" or "x.ini" stays.
    const QFileInfo info(strEntryPath);
    QString name = info.fileName();
    name.replace(QLatin1String("hist"), QLatin1String("image"));
    name.replace(QLatin1String(".ini"), QLatin1String(".png"));
    const int iSlash = strEntryPath.lastIndexOf(QLatin1Char('/'));
    return iSlash < 0 ? name : strEntryPath.left(iSlash + 1) + name;
}

QString HDRHistoryView::ShortTitle(const QString& strTitle, int iWidth)
{
    const int iLimit = iWidth / 14;
    if (strTitle.size() <= iLimit) return strTitle;
    const int n = std::max(3, iWidth / 14 / 2 - 2);
    return strTitle.left(n) + " ... " + strTitle.right(n);
}

HDRHistoryView::HDRHistoryView(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("history_view"));
    setWindowTitle(tr("History"));
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const int iScreenW = pScreen ? pScreen->geometry().width() : 1920;
    m_iWidth = std::min(1400, int(float(iScreenW) * 0.8f));
    m_iHeight = int(float(m_iWidth) * 0.45f);

    auto* pLayout = new QVBoxLayout;
    m_pLayout->insertLayout(0, pLayout);
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* pTop = new QHBoxLayout;
    pLayout->addLayout(pTop);
    m_pImageButton = new QPushButton(tr("Bilder"), this);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    for (QPushButton* b : {m_pImageButton, m_pProjectButton}) {
        b->setCheckable(true);
        b->setFixedHeight(28);
        pTop->addWidget(b);
    }
    m_pImageButton->setChecked(true);
    m_pDaysBack = new QComboBox(this);
    m_pDaysBack->addItems({tr("Heute"), tr("Letzte 7 Tage"), tr("Letzte 30 Tage"), tr("Letzte 90 Tage"),
                           tr("Letztes Jahr")});
    m_pDaysBack->setCurrentIndex(2);
    pTop->addWidget(m_pDaysBack);
    m_pSearch = new QLineEdit(this);
    m_pSearch->setPlaceholderText(tr("Suche"));
    m_pSearch->setClearButtonEnabled(true);
    pTop->addWidget(m_pSearch, 1);
    m_pSwingButton = new QPushButton(tr("Automatisch"), this);
    m_pSwingButton->setCheckable(true);
    pTop->addWidget(m_pSwingButton);

    m_pView = new historyviewQScrollArea(this);
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setFixedSize(m_iWidth, m_iHeight);
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    m_pPicture = new historyviewQLabel(m_pView);
    m_pPicture->setFixedSize(m_iWidth, m_iHeight);
    m_pPicture->setMouseTracking(true);
    m_pView->setWidget(m_pPicture);
    pLayout->addWidget(m_pView);

    auto* pBottom = new QHBoxLayout;
    pLayout->addLayout(pBottom);
    auto addButton = [&](const QString& text, void (HDRHistoryView::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setFixedHeight(28);
        connect(b, &QPushButton::clicked, this, slot);
        pBottom->addWidget(b);
        return b;
    };
    addButton(QStringLiteral("|<"), &HDRHistoryView::toStart);
    addButton(QStringLiteral("<<"), &HDRHistoryView::previousPage);
    addButton(QStringLiteral("<"), &HDRHistoryView::toPrev);
    addButton(QStringLiteral(">"), &HDRHistoryView::toNext);
    addButton(QStringLiteral(">>"), &HDRHistoryView::nextPage);
    addButton(QStringLiteral(">|"), &HDRHistoryView::toEnd);
    pBottom->addStretch(1);
    m_pClearButton = addButton(tr("History löschen"), &HDRHistoryView::clearClicked);
    m_pExitButton = addButton(tr("Schließen"), &HDRHistoryView::exitClicked);

    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBack, qOverload<int>(&QComboBox::currentIndexChanged), this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pSearch, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pView, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pView, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pView, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pView, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
}

HDRHistoryView::~HDRHistoryView() = default;

int HDRHistoryView::CurrentPage() const { return m_pProjectButton->isChecked() ? ePROJECTS : eIMAGES; }
int HDRHistoryView::Count(int iPage) const
{
    return int(iPage == ePROJECTS ? m_FilteredProjects.size() : m_FilteredImages.size());
}

QStringList HDRHistoryView::ImageList(const QString& strEntry) const
{
    if (ReadImageListCall()) return ReadImageListCall()(strEntry);
    const QSettings s(strEntry, GUI::PlainIniFormat());
    // The count is the file's word: it cannot name more paths than the file has keys.
    const int count = std::min(s.value(QStringLiteral("Images"), 0).toInt(), int(s.allKeys().size()));
    QStringList list;
    for (int i = 0; i < count; ++i) list << s.value(QString::asprintf("ImagePath_%05d", i)).toString();
    return list;
}

// ---- thumbnail cache

void HDRHistoryView::ClearImageCache()
{
    for (QString& key : m_CacheKeys) key.clear();
    m_iCacheNext = 0;
}

int HDRHistoryView::FindCachedImage(const QString& strPath) const
{
    for (int i = kCacheSize - 1; i >= 0; --i)
        if (m_CacheKeys[i] == strPath) return i;
    return -1;
}

int HDRHistoryView::GetCachedImage(const QString& strPath)
{
    const int iFound = FindCachedImage(strPath);
    if (iFound >= 0) return iFound;
    int slot = -1;
    for (int i = 0; i < kCacheSize && slot < 0; ++i)
        if (m_CacheKeys[i].isEmpty()) slot = i;
    if (slot < 0) {
        slot = m_iCacheNext;
        m_iCacheNext = (m_iCacheNext + 1) % kCacheSize;
    }
    m_CacheImages[slot] = QImage(strPath);
    m_CacheKeys[slot] = strPath;
    return slot;
}

// ---- filter

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::filterEntryLists()
{
    m_FilteredImages.clear();
    m_FilteredProjects.clear();
    static const qint64 kDays[5] = {0, 7, 30, 90, 365};
    const int iIndex = m_pDaysBack->currentIndex();
    const qint64 D = iIndex >= 0 && iIndex < 5 ? kDays[iIndex] : 0x7FFFFFF;
    const qint64 today = QDate::currentDate().toJulianDay();
    const QString search = m_pSearch->text();
    auto filter = [&](const QStringList& all, QStringList& out) {
        for (const QString& entry : all) {
            if (today - qint64(HDRMainWindowBase::GetHistoryNumberOfDay(entry)) > D) continue;
            const QStringList images = ImageList(entry);
            const bool bMatch = std::any_of(images.begin(), images.end(), [&](const QString& path) {
                return path.contains(search, Qt::CaseInsensitive);
            });
            if (bMatch) out << entry;
        }
    };
    filter(m_AllImages, m_FilteredImages);
    filter(m_AllProjects, m_FilteredProjects);
    for (int page = 0; page < 2; ++page) {
        m_fLast[page] = float(Count(page) - 1);
        // An empty page keeps no position.
        if (m_fLast[page] < 0.0f) continue;
        if (m_fShown[page] < 0.0f) {
            m_fShown[page] = m_fLast[page] - 0.25f;
            m_fTarget[page] = std::clamp(m_fShown[page] + 0.25f, 0.0f, m_fLast[page]);
        }
        m_fShown[page] = std::clamp(m_fShown[page], 0.0f, m_fLast[page]);
        m_fTarget[page] = std::clamp(m_fTarget[page], 0.0f, m_fLast[page]);
    }
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", Count(eIMAGES)));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", Count(ePROJECTS)));
}

// ---- navigation

void HDRHistoryView::ClampTargets()
{
    for (int page = 0; page < 2; ++page)
        if (m_fLast[page] >= 0.0f) m_fTarget[page] = std::clamp(m_fTarget[page], 0.0f, m_fLast[page]);
}

void HDRHistoryView::SetTarget(float fTarget)
{
    const int p = CurrentPage();
    if (m_fLast[p] < 0.0f) return;
    m_fTarget[p] = std::clamp(fTarget, 0.0f, m_fLast[p]);
}

void HDRHistoryView::SwingOff() { m_pSwingButton->setChecked(false); }

void HDRHistoryView::imageButtonClicked()
{
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::previousPage() { SetTarget(std::trunc(m_fTarget[CurrentPage()] - 2.51f)); }
void HDRHistoryView::nextPage() { SetTarget(std::trunc(m_fTarget[CurrentPage()] + 3.0f)); }
void HDRHistoryView::toPrev() { SetTarget(std::trunc(m_fTarget[CurrentPage()] - 0.51f)); }
void HDRHistoryView::toNext() { SetTarget(std::trunc(m_fTarget[CurrentPage()] + 1.0f)); }
void HDRHistoryView::toStart() { SetTarget(0.0f); }
void HDRHistoryView::toEnd() { SetTarget(m_fLast[CurrentPage()]); }

void HDRHistoryView::doubleClick()
{
    m_strChosen = m_strHovered;
    if (m_strChosen.isEmpty()) return;
    SwingOff();
    close();
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::cursorDrag(qint32 iDx, qint32)
{
    SwingOff();
    SetTarget(m_fTarget[CurrentPage()] + float(iDx) / 350.0f * 1.25f);
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    if (y < m_aiScrub[1] || y > m_aiScrub[3]) return;
    SwingOff();
    const float span = float(m_aiScrub[2] - m_aiScrub[0]);
    const float f = span > 0.0f ? std::clamp(float(x - m_aiScrub[0]) / span, 0.0f, 1.0f) : 0.0f;
    SetTarget(float(Count(CurrentPage()) - 1) * f);
}

void HDRHistoryView::clearClicked()
{
    if (GUI::Hooks::AutoSafeBoxChecked()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.SetYesDefault();
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                         : "QPushButton{min-width:80px; min-height: 20px}");
        GUI::ExecDialog(&box);
        if (!box.IsYesClicked()) return;
    }
    if (ClearHistoryCall()) ClearHistoryCall()();
    ClearImageCache();
    close();
}

void HDRHistoryView::exitClicked() { close(); }

void HDRHistoryView::showEvent(QShowEvent* e)
{
    filterEntryLists();
    calcView();
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    m_fTimeStep = 30.0f;
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pFrameTimer->start(int(m_fTimeStep));
    HDRInfoDialog::showEvent(e);
}

void HDRHistoryView::done(int r)
{
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(r);
}

// ---- frame

void HDRHistoryView::calcView()
{
    QElapsedTimer clock;
    clock.start();
    const int W = m_iWidth, H = m_iHeight;
    const float t = m_fTimeStep;
    const int p = CurrentPage();
    const QStringList& L = p == ePROJECTS ? m_FilteredProjects : m_FilteredImages;
    const int count = int(L.size());
    const float last = m_fLast[p];
    if (last >= 0.0f) {
        if (m_pSwingButton->isChecked()) {
            m_fTarget[p] = (std::cos(m_fSwingPhase * 2.0f * float(M_PI)) + 1.0f) * 0.5f * last;
            m_fSwingPhase += (t / 30.0f * 0.007f) / std::max(1.0f, last);
            if (m_fSwingPhase > 1.0f) m_fSwingPhase -= 1.0f;
        }
        m_fShown[p] -= (m_fShown[p] - m_fTarget[p]) * t / 30.0f * 0.1f;
        m_fShown[p] = std::clamp(m_fShown[p], 0.0f, last);
    }
    const float s0 = last >= 0.0f ? m_fShown[p] : 0.0f;
    if (W < 1 || H < 1) return;
    auto* pBuffer = static_cast<uchar*>(MP_GetScratchBuffer(int64_t(W) * H * 4));
    if (!pBuffer) return;
    QImage frame(pBuffer, W, H, W * 4, QImage::Format_RGB32);
    const QRgb c1 = StyleColor("STYLE_BACKGROUND", qRgb(46, 46, 46));
    const QRgb c2 = StyleColor("STYLE_BACKGROUND+6", qRgb(80, 80, 80));
    const int half = std::max(1, H / 2);
    for (int y = 0; y < H; ++y) {
        QRgb c = c1;
        if (y >= H / 2) {
            const float f = float(y - H / 2) / float(half);
            c = qRgba(int(float(qRed(c1)) + float(qRed(c2) - qRed(c1)) * f),
                      int(float(qGreen(c1)) + float(qGreen(c2) - qGreen(c1)) * f),
                      int(float(qBlue(c1)) + float(qBlue(c2) - qBlue(c1)) * f), 255);
        }
        std::fill_n(reinterpret_cast<QRgb*>(frame.scanLine(y)), W, c);
    }

    QPainter painter(&frame);
    const QPoint mouse = m_pView->m_LatestPos;
    QString hovered;
    int iHoveredIndex = -1;
    for (int k = -5; k <= 5; ++k) {
        const int i = int(s0) + k;
        if (i < 0 || i >= count) continue;
        const QImage& thumb = m_CacheImages[GetCachedImage(ThumbnailPath(L[i]))];
        if (thumb.isNull()) continue;
        const float off = (float(k) - std::fmod(s0, 1.0f)) * float(W) / 6.0f;
        const float s = 1.0f - (off / (float(W) / 2.0f)) * (off / (float(W) / 2.0f));
        const float cx = float(W) / 2.0f + off + 0.5f * s * off;
        const float by = float(H) / 2.0f + 0.15f * float(H) * s;
        const float aspect = float(thumb.width()) / float(std::max(1, thumb.height()));
        const float scale = std::clamp(std::clamp(std::pow(1.3333333f / aspect, 0.25f), 0.5f, 1.5f) * 2.59f * s *
                                           float(W) / 3000.0f,
                                       0.001f, 999.0f);
        const int sw = std::max(1, int(float(thumb.width()) * scale));
        const int sh = std::max(1, int(float(thumb.height()) * scale));
        const QImage scaled = thumb.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        float opacity = 0.75f - (1.0f - s) * 0.7f;
        if (float(mouse.x()) >= cx - float(sw) / 2 && float(mouse.x()) <= cx + float(sw) / 2 &&
            float(mouse.y()) >= by - float(sh) && float(mouse.y()) <= by) {
            hovered = L[i];
            iHoveredIndex = i;
            opacity = 1.0f;
        }
        const int left = int(cx - float(sw) / 2);
        painter.setOpacity(std::max(0.0f, opacity));
        painter.drawImage(QPoint(left, int(by - float(sh))), scaled);
        const float reflection = 0.09f - (1.0f - s) * 0.085f;
        if (reflection > 0.0f) {
            painter.setOpacity(reflection);
            painter.drawImage(QPoint(left, int(by + 40.0f * s)),
                              scaled.scaled(sw, std::max(1, sh / 2)).mirrored(false, true));
        }
    }
    painter.setOpacity(1.0);

    const QColor white(255, 255, 255, 240);
    auto band = [&](float top, float height, const QString& text) {
        painter.drawText(QRect(0, int(top * float(H)), W, int(height * float(H))), Qt::AlignCenter, text);
    };
    if (!hovered.isEmpty()) {
        const QString project = HDRMainWindowBase::GetHistoryProjectPath(hovered);
        const int iImages = HDRMainWindowBase::GetHistoryImages(hovered);
        QString title = project;
        if (title.isEmpty()) {
            const QStringList images = ImageList(hovered);
            title = images.isEmpty() ? QString() : images.first();
            if (iImages >= 2) title += QString::asprintf(" (+%d)", iImages - 1);
        }
        title = ShortTitle(title, W);
        if (title == m_strTitle)
            m_fTitleOpacity = std::min(1.0f, m_fTitleOpacity + m_pPicture->m_fFrameMs * 0.005f);
        else
            m_fTitleOpacity = 0.0f;
        m_strTitle = title;
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(std::max(1, W / 240 + 12));
        painter.setFont(font);
        painter.setPen(white);
        painter.setOpacity(m_fTitleOpacity);
        band(0.08f, 0.05f, title);
        band(0.03f, 0.05f, tr("Eintrag") + QString::asprintf(" %d / %d", iHoveredIndex + 1, count));
        const int w = HDRMainWindowBase::GetHistoryWidth(hovered), h = HDRMainWindowBase::GetHistoryHeight(hovered);
        if (w >= 1 && h >= 1)
            band(0.13f, 0.05f,
                 tr("Auflösung") + QString::asprintf(": %d x %d ", w, h) +
                     QString::asprintf(" - %.2f ", double(w) * double(h) / 1000000.0) + tr("Megapixel"));
        const QString camera = HDRMainWindowBase::GetHistoryCameraData(hovered);
        if (!camera.isEmpty() && !camera.contains(QLatin1String("unknown"), Qt::CaseInsensitive))
            band(0.85f, 0.05f, tr("Kameradaten") + ": " + camera);
        band(0.9f, 0.05f, tr("Hinzugefügt") + ": " + HDRMainWindowBase::GetHistoryDateTime(hovered));
        painter.setOpacity(1.0);
    } else {
        m_strTitle.clear();
        m_fTitleOpacity = 0.0f;
    }
    if (count == 0) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(24);
        painter.setFont(font);
        painter.setPen(white);
        band(0.45f, 0.1f, tr("keine Einträge gefunden"));
    }
    painter.setOpacity(0.5);
    painter.setPen(white);
    const int yLine = int(0.98f * float(H));
    painter.drawLine(0, yLine, W, yLine);
    painter.setOpacity(1.0);
    if (count >= 2) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(white);
        const int x = int(float(W - 11) * s0 / float(count - 1)) + 1;
        painter.drawEllipse(x, int(0.98f * float(H) - 3.0f), 6, 6);
    }
    painter.end();
    m_aiScrub[0] = 0;
    m_aiScrub[1] = int(0.96f * float(H)) - 10;
    m_aiScrub[2] = W;
    m_aiScrub[3] = H + 10;

    CThreadSafePixmap pixmap(&frame);
    if (!pixmap.m_Pixmap.isNull()) m_pPicture->setPixmap(pixmap.m_Pixmap);
    m_strHovered = hovered;
    m_pPicture->m_fFrameMs = float(clock.nsecsElapsed()) / 1.0e6f;
}
