#include "gui/selectivepainting/sepaselector.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/imaging/mp_toolviews.h"
#include "engine/mp_values.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper_exceptions.h"
#include "gui/selectivepainting/sepahost.h"

namespace {

// Scratch pictures of the thumbnail icons, shared by all thumbnails; only
// one thumbnail draws at a time (GUI thread).
std::vector<uint16_t>& ScratchRGB48()
{
    static std::vector<uint16_t> buffer;
    return buffer;
}

std::vector<uint32_t>& ScratchARGB32()
{
    static std::vector<uint32_t> buffer;
    return buffer;
}

void FillCheckerboard(QImage& image)
{
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            p.fillRect(x, y, 8, 8, ((x / 8 + y / 8) & 1) ? QColor(0x58, 0x58, 0x58) : QColor(0xA8, 0xA8, 0xA8));
}

}  // namespace

// ------------------------------------------------------------ CSePa_Thumbnail

CSePa_Thumbnail::CSePa_Thumbnail(QWidget* pParent) : GUI::COpacityPushButton(pParent)
{
    setMinimumSize(24, 24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CSePa_Thumbnail::SetNone()
{
    m_iTextureSlot = -1;
    m_bSelected = false;
    m_bExists = false;
    m_View.Clear();
    m_iWantedIcon = m_bCheckerboard ? eICON_CHECKERBOARD : eICON_NONE;
    UpdateIcon(false);
}

void CSePa_Thumbnail::SetPicture(const SImageView& view)
{
    if (!view.IsValid()) {
        SetNone();
        return;
    }
    m_iTextureSlot = -1;
    m_bSelected = false;
    m_bExists = false;
    m_View = view;
    m_iWantedIcon = eICON_PICTURE;
    UpdateIcon(true);
}

void CSePa_Thumbnail::SetTexture(int iSlot, bool bSelected, bool bExists)
{
    if (iSlot < 0) {
        SetNone();
        return;
    }
    m_View.Clear();
    m_iTextureSlot = iSlot;
    m_bSelected = bSelected;
    m_bExists = bExists;
    m_iWantedIcon = eICON_TEXTURE;
    UpdateIcon(true);
}

void CSePa_Thumbnail::resizeEvent(QResizeEvent* pEvent)
{
    GUI::COpacityPushButton::resizeEvent(pEvent);
    const int side = std::max(1, std::min(width(), height()) - 6);
    setIconSize(QSize(side, side));
    UpdateIcon(true);
}

void CSePa_Thumbnail::UpdateIcon(bool bForce)
{
    if (!bForce && m_iWantedIcon == m_iShownIcon) return;
    try {
        BuildIcon(m_iWantedIcon);
    } catch (const std::exception& e) {
        std::cout << "CSePa_Thumbnail::UpdateIcon() -> " << e.what() << std::endl;
    }
}

void CSePa_Thumbnail::BuildIcon(int iKind)
{
    if (iKind == eICON_NONE) {
        if (!icon().isNull()) setIcon(QIcon());
        m_iShownIcon = eICON_NONE;
        return;
    }
    const QSize size = iconSize();
    // Too small to show anything: the old look stays.
    if (size.width() < 10 || size.height() < 10) return;
    const int w = size.width(), h = size.height();
    if (iKind == eICON_CHECKERBOARD) {
        QImage img(size, QImage::Format_RGB32);
        FillCheckerboard(img);
        setIcon(QIcon(QPixmap::fromImage(img)));
        m_iShownIcon = eICON_CHECKERBOARD;
        return;
    }
    if (iKind == eICON_PICTURE) {
        const QSize fitted = Helper::AdjustAspectRatio(size, m_View.m_Size, 0);
        if (fitted.width() < 1 || fitted.height() < 1) throw Helper::CExceptionInvalidParameter();
        const int fw = fitted.width(), fh = fitted.height();
        auto& rgb = ScratchRGB48();
        auto& argb = ScratchARGB32();
        rgb.resize(size_t(fw) * size_t(fh) * 3);
        argb.resize(size_t(fw) * size_t(fh));
        const int sw = m_View.m_Size.width(), sh = m_View.m_Size.height();
        MP_ResizeRGB48(float(fw), float(fh), float(fw), float(sw), float(sh), 0.0f, 0.0f, float(sw), float(sh),
                       static_cast<const uint16_t*>(m_View.m_pData), rgb.data());
        MP_ConvertRGB48ToARGB32(fw, fh, rgb.data(), argb.data());
        const QImage img(reinterpret_cast<const uchar*>(argb.data()), fw, fh, fw * 4, QImage::Format_RGB32);
        setIcon(QIcon(QPixmap::fromImage(img.copy())));
        m_iShownIcon = eICON_PICTURE;
        return;
    }
    if (iKind == eICON_TEXTURE) {
        auto& argb = ScratchARGB32();
        argb.assign(size_t(w) * size_t(h), 0u);
        if (MP_MT_RenderTextureSlotImage(w, h, argb.data(), m_iTextureSlot) <= 0) return;
        QImage img = QImage(reinterpret_cast<const uchar*>(argb.data()), w, h, w * 4, QImage::Format_RGB32).copy();
        if (m_bSelected) {
            QColor select(255, 200, 0);
            GUI::StyleTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), select);
            QPainter p(&img);
            p.setPen(select);
            p.drawRect(0, 0, w - 1, h - 1);
            p.drawRect(1, 1, w - 3, h - 3);
            p.setPen(QColor(0x2E, 0x2E, 0x2E));
            p.drawRect(2, 2, w - 5, h - 5);
        }
        setIcon(QIcon(QPixmap::fromImage(img)));
        m_iShownIcon = eICON_TEXTURE;
    }
}

// ------------------------------------------------------ CSePa_ThumbnailButton

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* pParent, const QString& strToolTip, const QString& strGlyph,
                                             bool bDelayed)
    : QObject(pParent), m_pParent(pParent), m_bDelayed(bDelayed), m_strToolTip(strToolTip), m_strGlyph(strGlyph)
{
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(250);
    connect(&m_Timer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bShown) return;
    if (m_bDelayed) {
        if (!m_Timer.isActive()) m_Timer.start();
        return;
    }
    m_bShown = true;
    m_pParent->update(m_Rect);
}

void CSePa_ThumbnailButton::Hide()
{
    m_Timer.stop();
    const bool bWasShown = m_bShown;
    m_bShown = false;
    if (m_bToolTipShown) {
        QToolTip::hideText();
        m_bToolTipShown = false;
    }
    m_iHover = 0;
    if (bWasShown) m_pParent->update(m_Rect);
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bVisibleAllowed) return;
    m_bShown = true;
    HoverTest(m_pParent->mapFromGlobal(QCursor::pos()));
    m_pParent->update(m_Rect);
}

void CSePa_ThumbnailButton::HoverTest(QPoint pos)
{
    const bool bInside = m_bShown && m_Rect.contains(pos, true);
    if (m_iHover == 0 && bInside) {
        m_iHover = 1;
        if (!m_bToolTipShown) {
            QToolTip::showText(QCursor::pos(), m_strToolTip, m_pParent);
            m_bToolTipShown = true;
        }
        m_pParent->update(m_Rect);
    } else if (m_iHover == 1 && !bInside) {
        m_iHover = 0;
        if (m_bToolTipShown) {
            QToolTip::hideText();
            m_bToolTipShown = false;
        }
        m_pParent->update(m_Rect);
    }
}

void CSePa_ThumbnailButton::Paint(QPainter& p) const
{
    if (!m_bShown || m_Rect.isEmpty()) return;
    p.setOpacity(1.0);
    p.setPen(QColor(0x2E, 0x2E, 0x2E));
    p.setBrush(m_iHover ? QColor(0x70, 0x70, 0x70) : QColor(0x40, 0x40, 0x40));
    p.drawRect(m_Rect.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawText(m_Rect, Qt::AlignCenter, m_strGlyph);
}

// ----------------------------------------------------- CSePa_TextureThumbnail

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget* pParent) : CSePa_Thumbnail(pParent)
{
    setMouseTracking(true);
    m_apButtons[eOPEN] = new CSePa_ThumbnailButton(this, tr("Menü öffnen"), QStringLiteral("+"), false);
    m_apButtons[eCLOSE] = new CSePa_ThumbnailButton(this, tr("Menü schließen"), QStringLiteral("x"), false);
    m_apButtons[eLOAD] = new CSePa_ThumbnailButton(this, tr("Textur importieren"), QStringLiteral("L"), false);
    m_apButtons[eSAVE] = new CSePa_ThumbnailButton(this, tr("Textur als Bild speichern"), QStringLiteral("S"), false);
    m_apButtons[eDELETE] = new CSePa_ThumbnailButton(this, tr("Textur löschen"), QStringLiteral("D"), false);
    connect(m_apButtons[eOPEN], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnOpenPresssed);
    connect(m_apButtons[eCLOSE], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnClosePresssed);
    connect(m_apButtons[eLOAD], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnLoadPresssed);
    connect(m_apButtons[eSAVE], &CSePa_ThumbnailButton::SigPressed, this, &CSePa_TextureThumbnail::OnSavePressed);
    connect(m_apButtons[eDELETE], &CSePa_ThumbnailButton::SigPressed, this,
            &CSePa_TextureThumbnail::OnDeletePresssed);
    PlaceButtons();
    m_apButtons[eOPEN]->Show();
}

void CSePa_TextureThumbnail::PlaceButtons()
{
    const int side = std::clamp(std::min(width(), height()) / 5, 10, 22);
    const int x = width() - side - 3;
    m_apButtons[eOPEN]->SetRect(QRect(x, 3, side, side));
    for (int i = eCLOSE; i < eBUTTON_COUNT; ++i) m_apButtons[i]->SetRect(QRect(x, 3 + (i - 1) * (side + 2), side, side));
}

void CSePa_TextureThumbnail::CloseAllButtons()
{
    for (CSePa_ThumbnailButton* b : m_apButtons) b->Hide();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnOpenPresssed()" << std::endl;
    m_apButtons[eOPEN]->Hide();
    for (int i = eCLOSE; i < eBUTTON_COUNT; ++i) m_apButtons[i]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnClosePresssed()" << std::endl;
    m_apButtons[eOPEN]->Show();
    for (int i = eCLOSE; i < eBUTTON_COUNT; ++i) m_apButtons[i]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnLoadPresssed()" << std::endl;
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    std::cout << "CSePa_TextureThumbnail::OnSavePressed()" << std::endl;
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    std::cout << "CSePa_TextureThumbnail::OnDeletePresssed()" << std::endl;
    emit SigDelete();
}

CSePa_ThumbnailButton* CSePa_TextureThumbnail::ButtonAt(QPoint pos) const
{
    for (CSePa_ThumbnailButton* b : m_apButtons)
        if (b->IsShown() && b->GetRect().contains(pos)) return b;
    return nullptr;
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* pEvent)
{
    CSePa_Thumbnail::paintEvent(pEvent);
    if (!isEnabled()) return;
    QPainter p(this);
    for (CSePa_ThumbnailButton* b : m_apButtons) b->Paint(p);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* pEvent)
{
    CSePa_Thumbnail::resizeEvent(pEvent);
    PlaceButtons();
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* pEvent)
{
    // A small button takes the press; the thumbnail's own click stays out.
    m_pPressed = pEvent->button() == Qt::LeftButton ? ButtonAt(pEvent->position().toPoint()) : nullptr;
    if (m_pPressed) return;
    CSePa_Thumbnail::mousePressEvent(pEvent);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_pPressed) {
        CSePa_ThumbnailButton* b = m_pPressed;
        m_pPressed = nullptr;
        if (b->IsShown() && b->GetRect().contains(pEvent->position().toPoint())) emit b->SigPressed();
        return;
    }
    CSePa_Thumbnail::mouseReleaseEvent(pEvent);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* pEvent)
{
    // After all menus were closed no button is left: the pointer over the
    // thumbnail brings back its open button, so the menu stays reachable.
    if (isEnabled() && std::none_of(std::begin(m_apButtons), std::end(m_apButtons),
                                    [](const CSePa_ThumbnailButton* b) { return b->IsShown(); }))
        m_apButtons[eOPEN]->Show();
    for (CSePa_ThumbnailButton* b : m_apButtons) b->HoverTest(pEvent->position().toPoint());
    CSePa_Thumbnail::mouseMoveEvent(pEvent);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* pEvent)
{
    for (CSePa_ThumbnailButton* b : m_apButtons) b->HoverTest(QPoint(-1, -1));
    CSePa_Thumbnail::leaveEvent(pEvent);
}

// ----------------------------------------------- CSePa_TextureDatabaseControls

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(QWidget* pParent) : QWidget(pParent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pToggle = new QPushButton(tr("Texturdatenbank"), this);
    layout->addWidget(m_pToggle);
    m_pLoad = new QPushButton(tr("Texturdatenbank laden"));
    m_pSave = new QPushButton(tr("Texturdatenbank speichern"));
    m_pReset = new QPushButton(tr("Texturdatenbank zurücksetzen"));
    QPushButton* buttons[3] = {m_pLoad, m_pSave, m_pReset};
    for (int i = 0; i < 3; ++i) {
        m_apCapsules[i] = new GUI::CPushButtonHideCapsule(this);
        m_apCapsules[i]->AddObject(buttons[i]);
        layout->addWidget(m_apCapsules[i]);
    }
    layout->addStretch(1);
    connect(m_pToggle, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    Refresh(false);
}

void CSePa_TextureDatabaseControls::Refresh(bool bAnyTexture)
{
    m_bAnyTexture = bAnyTexture;
    m_pToggle->setEnabled(!m_bShown);
    for (GUI::CPushButtonHideCapsule* c : m_apCapsules) c->SetCurrentItem(m_bShown ? 0 : -1);
    if (m_bShown) {
        m_pSave->setEnabled(bAnyTexture);
        m_pReset->setEnabled(bAnyTexture);
    } else {
        // A hidden capsule has no item: its buttons stay out of reach.
        m_pSave->setEnabled(false);
        m_pReset->setEnabled(false);
    }
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bShown = true;
    Refresh(m_bAnyTexture);
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bShown = false;
    Refresh(m_bAnyTexture);
}

// ------------------------------------------------------------- CSePa_Selector

CSePa_Selector::CSePa_Selector(ISePa_Host* pHost, QWidget* pParent) : QWidget(pParent), m_pHost(pHost)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setSpacing(4);
    const int count = m_iRows * m_iColumns;
    for (int i = 0; i < count; ++i) {
        auto* t = new CSePa_TextureThumbnail(this);
        t->setObjectName(QStringLiteral("sepa_texture_%1").arg(i));
        t->SetCheckerboardWhenEmpty(true);
        grid->addWidget(t, i / m_iColumns, i % m_iColumns);
        connect(t, &QPushButton::clicked, this, [this, i] { OnTextureSelect(i); });
        connect(t, &CSePa_TextureThumbnail::SigLoad, this, [this, i] { OnTextureLoad(i); });
        connect(t, &CSePa_TextureThumbnail::SigSave, this, [this, i] { OnTextureSave(i); });
        connect(t, &CSePa_TextureThumbnail::SigDelete, this, [this, i] { OnTextureDelete(i); });
        m_vecThumbnails.push_back(t);
    }
    layout->addLayout(grid, 1);
    auto* bottom = new QHBoxLayout();
    m_pDatabase = new CSePa_TextureDatabaseControls(this);
    bottom->addWidget(m_pDatabase, 1);
    m_pClose = new QPushButton(tr("Schließen"), this);
    bottom->addWidget(m_pClose);
    layout->addLayout(bottom);
    connect(m_pDatabase->GetLoadButton(), &QPushButton::clicked, this, &CSePa_Selector::OnLoadSet);
    connect(m_pDatabase->GetSaveButton(), &QPushButton::clicked, this, &CSePa_Selector::OnSaveSet);
    connect(m_pDatabase->GetResetButton(), &QPushButton::clicked, this, &CSePa_Selector::OnResetSet);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_Selector::OnClose);
    m_DimTimer.setSingleShot(true);
    m_DimTimer.setInterval(kDimInterval);
    connect(&m_DimTimer, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

bool CSePa_Selector::TextureExists(int iSlot)
{
    const HDRMainWindowBase* w = HDRMainWindowBase::Instance();
    return w && w->PaintTextureExists(iSlot);
}

bool CSePa_Selector::IsCorner(int i, int iRows, int iColumns)
{
    return i == 0 || i == iColumns - 1 || i == iRows * (iColumns - 1) || i == iRows * iColumns - 1;
}

void CSePa_Selector::Update()
{
    const uint32_t line = MP_UI_GetLineColor(1);
    m_strBorderStyle = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                           .arg((line >> 16) & 0xFF)
                           .arg((line >> 8) & 0xFF)
                           .arg(line & 0xFF);
    m_bAnyTexture = false;
    for (size_t i = 0; i < m_vecThumbnails.size(); ++i) {
        CSePa_TextureThumbnail* t = m_vecThumbnails[i];
        const int slot = SePa::kFirstTextureSlot + int(i);
        t->SetOpacity(1.0f);
        if (slot > SePa::kLastTextureSlot) {
            t->SetNone();
            t->setEnabled(false);
            continue;
        }
        const bool exists = TextureExists(slot);
        m_bAnyTexture = m_bAnyTexture || exists;
        const QString style = exists ? m_strBorderStyle : QString();
        if (t->styleSheet() != style) t->setStyleSheet(style);
        t->SetTexture(slot, slot == m_iSelectedSlot, exists);
        t->setEnabled(true);
    }
    m_pDatabase->Refresh(m_bAnyTexture);
    // The empty slots fade back so the set's own textures stand out.
    m_fDimCurrent = 1.0f;
    m_fDimTarget = kDimTarget;
    m_DimTimer.start();
}

void CSePa_Selector::CloseAllMenus()
{
    for (CSePa_TextureThumbnail* t : m_vecThumbnails) t->CloseAllButtons();
}

void CSePa_Selector::OnDimTimeot()
{
    if (m_fDimCurrent == m_fDimTarget) return;
    if (m_fDimCurrent > m_fDimTarget)
        m_fDimCurrent = std::max(m_fDimTarget, m_fDimCurrent - 0.2f);
    else
        m_fDimCurrent = std::min(m_fDimTarget, m_fDimCurrent + 0.2f);
    for (size_t i = 0; i < m_vecThumbnails.size(); ++i) {
        CSePa_TextureThumbnail* t = m_vecThumbnails[i];
        if (t->Exists()) continue;
        const float o = IsCorner(int(i), m_iRows, m_iColumns) ? 1.0f : m_fDimCurrent;
        if (std::isnan(t->GetOpacity()) || t->GetOpacity() != o) {
            t->SetOpacity(o);
            t->update();
        }
    }
    update();
    m_DimTimer.start();
}

void CSePa_Selector::OnTextureSelect(int i)
{
    std::cout << "CSePa_Selector::OnTextureSelect() -> " << i << std::endl;
    if (IsValidThumbnail(i)) emit SigTextureSelect(SePa::kFirstTextureSlot + i);
    emit SigClose();
}

void CSePa_Selector::OnClose()
{
    std::cout << "CSePa_Selector::OnClose()" << std::endl;
    if (m_iSelectedSlot >= 0) emit SigTextureSelect(m_iSelectedSlot);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int i)
{
    std::cout << "CSePa_Selector::OnTextureLoad() -> " << i << std::endl;
    if (!IsValidThumbnail(i) || !m_pHost) return;
    const int slot = SePa::kFirstTextureSlot + i;
    const QString file = m_pHost->GetOpenImageFileName();
    if (file.isEmpty()) return;
    std::cout << "CSePa_Selector::OnTextureLoad() -> Index: " << slot << " / " << file.toStdString() << std::endl;
    if (m_pHost->ImportTexture(file, slot) == 0) Update();
}

void CSePa_Selector::OnTextureSave(int i)
{
    std::cout << "CSePa_Selector::OnTextureSave() -> " << i << std::endl;
    if (!IsValidThumbnail(i) || !m_pHost) return;
    const int slot = SePa::kFirstTextureSlot + i;
    std::cout << "CSePa_Selector::OnTextureSave() -> Index: " << slot << std::endl;
    m_pHost->SaveTextureAsImage(QString(), slot);
}

void CSePa_Selector::OnTextureDelete(int i)
{
    std::cout << "CSePa_Selector::OnTextureDelete() -> " << i << std::endl;
    if (!IsValidThumbnail(i) || !m_pHost) return;
    const int slot = SePa::kFirstTextureSlot + i;
    std::cout << "CSePa_Selector::OnTextureDelete() -> Index: " << slot << std::endl;
    HDRMainWindowBase* w = HDRMainWindowBase::Instance();
    if (!w || w->RemovePaintTexture(slot) != 0) return;
    m_pHost->ReloadUserTextures();
    Update();
}

void CSePa_Selector::OnSaveSet()
{
    std::cout << "CSePa_Selector::OnSaveSet()" << std::endl;
    if (!m_pHost) return;
    QString path = m_pHost->SaveTextureDatabase();
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive)) path += QStringLiteral(".tdb");
    m_pHost->SaveTextureDatabaseTo(path);
}

void CSePa_Selector::OnLoadSet()
{
    std::cout << "CSePa_Selector::OnLoadSet()" << std::endl;
    if (!m_pHost) return;
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"), tr("Nein"),
                            m_bAnyTexture, true))
        return;
    // A cancelled file dialog ends here; the loader would ask a second time.
    const QString path = m_pHost->LoadTextureDatabase();
    if (path.isEmpty()) return;
    if (m_pHost->LoadTextureDatabaseFrom(path) != 0) return;
    Update();
    CloseAllMenus();
}

void CSePa_Selector::OnResetSet()
{
    std::cout << "CSePa_Selector::OnResetSet()" << std::endl;
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    if (HDRMainWindowBase* w = HDRMainWindowBase::Instance()) w->RemoveAllPaintTextures();
    if (m_pHost) m_pHost->ReloadUserTextures();
    Update();
    CloseAllMenus();
}
