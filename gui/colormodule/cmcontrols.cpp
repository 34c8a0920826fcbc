#include "gui/colormodule/cmcontrols.h"

#include <QCursor>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <iostream>

#include "gui/colormodule/cmcolorimage.h"
#include "gui/colormodule/cmimage.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/colormodule/colormodule.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/plainsettings.h"
#include "gui/tools/stencilcorrection.h"

namespace ColorModule {

namespace {

bool Ask(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    return GUI::SecurityQuery(pParent, strTitle, strText, CColorControls::tr("Ja"), CColorControls::tr("Nein"), true,
                              true);
}

void RememberFolder(const QString& strFile)
{
    if (HDRMainWindowBase* pMain = HDRMainWindowBase::Instance())
        pMain->SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
}

}  // namespace

// ---- CScrollArea -----------------------------------------------------------------

CScrollArea::CScrollArea(QWidget* pParent) : GUI::CScrollArea(pParent, false)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CScrollArea::VerticalRangeChanged);
}

void CScrollArea::VerticalRangeChanged(int, int) { m_iScrollPosition = -1; }

void CScrollArea::RestoreScrollPosition()
{
    QScrollBar* b = verticalScrollBar();
    if (m_iScrollPosition >= 0 && m_iScrollPosition >= b->minimum() && m_iScrollPosition <= b->maximum() &&
        m_iScrollPosition != b->value())
        b->setValue(m_iScrollPosition);
}

// ---- CColorControls --------------------------------------------------------------

CColorControls::CColorControls(CColorModule* pDialog, QWidget* pParent) : CScrollArea(pParent), m_pDialog(pDialog)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContainer = new QWidget(this);
    auto* pOuter = new QVBoxLayout(m_pContainer);
    pOuter->setContentsMargins(2, 2, 2, 2);
    m_pLayerLayout = new QVBoxLayout();
    m_pLayerLayout->setSpacing(4);
    pOuter->addLayout(m_pLayerLayout);
    pOuter->addStretch(1);
    setWidget(m_pContainer);
}

CColorControls::~CColorControls()
{
    // Panels go before the scroll area's children so their wheels release in order.
    for (int i = m_iLayerCount - 1; i >= 0; --i) {
        delete m_apLayers[i];
        m_apLayers[i] = nullptr;
    }
    m_iLayerCount = 0;
}

CColorLayer* CColorControls::GetLayer(int i) const { return (i >= 0 && i < m_iLayerCount) ? m_apLayers[i] : nullptr; }

CColorLayer* CColorControls::GetOpenLayer() const
{
    for (int i = 0; i < m_iLayerCount; ++i)
        if (m_apLayers[i]->IsOpen()) return m_apLayers[i];
    return nullptr;
}

int CColorControls::GetOpenLayerIndex() const
{
    const CColorLayer* p = GetOpenLayer();
    return p ? p->GetIndex() : -1;
}

int CColorControls::GetPickingSourceIndex() const
{
    for (int i = 0; i < m_iLayerCount; ++i)
        if (m_apLayers[i]->IsPickingSource()) return i;
    return -1;
}

CColorLayer* CColorControls::ActiveOpenLayer() const
{
    CColorLayer* p = GetOpenLayer();
    return (p && p->Settings().m_bActive) ? p : nullptr;
}

void CColorControls::Renumber()
{
    for (int i = 0; i < m_iLayerCount; ++i) m_apLayers[i]->SetIndex(i);
}

bool CColorControls::AddLayer()
{
    if (m_iLayerCount >= kMaxLayers) return false;
    auto* p = new CColorLayer(this);
    p->setParent(m_pContainer);
    connect(p, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    // Queued: the panel's own button must not be deleted inside its click.
    connect(p, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer, Qt::QueuedConnection);
    connect(p, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(p, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    if (m_pDialog && m_pDialog->GetImageView())
        connect(p, &CColorLayer::SigSaveModifiedMask, m_pDialog->GetImageView(), &CImage::OnSaveModifiedMask);
    m_apLayers[m_iLayerCount++] = p;
    Renumber();
    UpdateLayout();
    // Shown now, not when the layout's queued show arrives.
    p->show();
    return true;
}

bool CColorControls::RemoveLayer(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_iLayerCount) return false;
    CColorLayer* p = m_apLayers[iIndex];
    disconnect(p, nullptr, this, nullptr);
    if (m_pDialog && m_pDialog->GetImageView()) disconnect(p, nullptr, m_pDialog->GetImageView(), nullptr);
    for (int i = iIndex; i < m_iLayerCount - 1; ++i) m_apLayers[i] = m_apLayers[i + 1];
    m_apLayers[--m_iLayerCount] = nullptr;
    Renumber();
    m_pLayerLayout->removeWidget(p);
    UpdateLayout();
    delete p;
    return true;
}

bool CColorControls::SwapLayers(int a, int b)
{
    if (!Helper::IsValidIndex(a, uint(m_iLayerCount)) || !Helper::IsValidIndex(b, uint(m_iLayerCount))) return false;
    std::swap(m_apLayers[a], m_apLayers[b]);
    return true;
}

namespace {

// Moves the cursor by one pixel so the hover under it is re-evaluated.
void NudgeCursor()
{
    static bool s_bDown = true;
    const QPoint pos = QCursor::pos();
    QCursor::setPos(pos + QPoint(0, s_bDown ? 1 : -1));
    s_bDown = !s_bDown;
}

}  // namespace

bool CColorControls::MoveLayerUp(int iIndex)
{
    if (!SwapLayers(iIndex - 1, iIndex)) return false;
    Renumber();
    UpdateLayout();
    NudgeCursor();
    return true;
}

bool CColorControls::MoveLayerDown(int iIndex)
{
    if (!SwapLayers(iIndex, iIndex + 1)) return false;
    Renumber();
    UpdateLayout();
    NudgeCursor();
    return true;
}

void CColorControls::RemoveAllLayers()
{
    while (m_iLayerCount > 0) RemoveLayer(m_iLayerCount - 1);
    m_Clipboard.Reset();
    m_bClipboardValid = false;
}

void CColorControls::UpdateLayout()
{
    while (m_pLayerLayout->count() > 0) delete m_pLayerLayout->takeAt(0);
    for (int i = 0; i < m_iLayerCount; ++i) m_pLayerLayout->addWidget(m_apLayers[i], 0, Qt::AlignLeft);
    m_pLayerLayout->update();
}

bool CColorControls::IsPickingSource() const { return GetPickingSourceIndex() >= 0; }

bool CColorControls::IsPickingDestination() const
{
    for (int i = 0; i < m_iLayerCount; ++i)
        if (m_apLayers[i]->IsPickingDestination()) return true;
    return false;
}

bool CColorControls::IsModifiedMaskShown() const
{
    const CColorLayer* p = GetOpenLayer();
    return p && p->Settings().m_bActive && p->Settings().m_bShowModifiedMask;
}

void CColorControls::StopPicking()
{
    for (int i = 0; i < m_iLayerCount; ++i) m_apLayers[i]->StopPicking();
}

QVarLengthArray<SLayerSettings, 256> CColorControls::GetLayerSettings() const
{
    QVarLengthArray<SLayerSettings, 256> a;
    for (int i = 0; i < m_iLayerCount; ++i) a.append(m_apLayers[i]->Settings());
    return a;
}

void CColorControls::SetPickingShortcutEnabled(bool bEnabled)
{
    if (m_pDialog) m_pDialog->SetPickingShortcutEnabled(bEnabled);
}

void CColorControls::SetDestinationPicking(bool bOn)
{
    if (m_pDialog && m_pDialog->GetImageView()) m_pDialog->GetImageView()->SetDestinationPicking(bOn);
}

bool CColorControls::IsRealtime() const { return m_pDialog && m_pDialog->IsRealtime(); }

void CColorControls::SetButtons(QPushButton* pAdd, QPushButton* pSave)
{
    m_pAddButton = pAdd;
    m_pSaveButton = pSave;
}

void CColorControls::UpdateLayers(uint uiCode)
{
    for (int i = 0; i < m_iLayerCount; ++i) {
        CColorLayer* p = m_apLayers[i];
        if (p->IsOpen() && p->GetColorImage()) {
            CColorImage* w = p->GetColorImage();
            const bool bHover = w->UpdateHover();
            const bool bDragged = w->DragHandle();
            bool bRepaint = bHover || bDragged;
            if (uiCode & eUPD_WHEEL) {
                const bool bBack = w->CreateBackgroundImage();
                const bool bImage = w->UpdateImage();
                bRepaint = bRepaint || bBack || bImage;
            }
            if (bRepaint) w->update();
        }
        p->UpdateControls();
    }
    if (m_pAddButton) m_pAddButton->setEnabled(m_iLayerCount < kMaxLayers);
    if (m_pSaveButton) m_pSaveButton->setEnabled(m_iLayerCount > 0);
    const bool bPicking = m_bDisableWhilePicking && IsPicking();
    if (isEnabled() == !bPicking) return;
    if (bPicking) m_iScrollPosition = verticalScrollBar()->value();
    setEnabled(!bPicking);
    RestoreScrollPosition();
}

// ---- files ---------------------------------------------------------------------

void CColorControls::tSave(QSettings* s)
{
    std::cout << "ColorModule::CColorControls::tSave()" << std::endl;
    s->setValue("Layer", m_iLayerCount);
    for (int i = 0; i < m_iLayerCount; ++i) {
        const QString strGroup = m_apLayers[i]->GetGroupName();
        if (strGroup.isEmpty()) continue;
        s->beginGroup(strGroup);
        m_apLayers[i]->Settings().Save(s);
        s->endGroup();
    }
}

void CColorControls::tLoad(QSettings* s)
{
    std::cout << "ColorModule::CColorControls::tLoad()" << std::endl;
    RemoveAllLayers();
    const int n = s->value("Layer", 0).toInt();
    // The count is outside input: more than the list can hold adds nothing.
    for (int i = 0; i < n && i < kMaxLayers; ++i) {
        if (!AddLayer()) break;
        m_apLayers[m_iLayerCount - 1]->LoadSettings(s);
    }
}

bool CColorControls::LoadLayerFile(const QString& strFile)
{
    // A layer file is outside input; a large one is not a layer file.
    if (QFileInfo(strFile).size() > kMaxFileBytes) {
        std::cout << "ColorModule::CColorControls::OnLoadLayerSettings() -> File too large." << std::endl;
        return false;
    }
    // Plain values only: the file is the user's, not ours.
    QSettings s(strFile, GUI::PlainIniFormat());
    const int iMajor = s.value("VersionMajor", -1).toInt();
    s.value("VersionMinor", -1).toInt();
    if (iMajor != 1) return false;
    RemoveAllLayers();
    tLoad(&s);
    return true;
}

void CColorControls::OnSaveLayerSettings()
{
    try {
        const QString strFolder = GetDefaultDialogFolder();
        const QString strFile = GUI::GetSaveFileName(this, tr("Layer speichern"), strFolder + "/" + tr("Meine Layer"),
                                                     QStringLiteral("*.%1").arg("cml"), nullptr, 0);
        if (strFile.isEmpty()) return;
        RememberFolder(strFile);
        QSettings s(strFile, QSettings::IniFormat);
        s.setValue("VersionMajor", 1);
        s.setValue("VersionMinor", 0);
        tSave(&s);
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
}

void CColorControls::OnLoadLayerSettings()
{
    try {
        if (m_iLayerCount > 0 &&
            !Ask(this, tr("Layer laden"), tr("Sollen bestehende Layer wirklich überschrieben werden?")))
            return;
        const QString strFolder = GetDefaultDialogFolder();
        const QString strFile = GUI::GetOpenFileName(this, tr("Layer einladen"), strFolder,
                                                     tr("Layer (*.%1)").arg("cml"), nullptr, 0);
        if (strFile.isEmpty()) return;
        RememberFolder(strFile);
        if (LoadLayerFile(strFile)) emit SigUpdate(35);
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
}

// ---- slots ---------------------------------------------------------------------

void CColorControls::OnUpdate(uint uiCode) { emit SigUpdate(uiCode); }

void CColorControls::OnAddLayer()
{
    if (AddLayer()) m_apLayers[m_iLayerCount - 1]->Open();
}

void CColorControls::OnSCNewLayer() { OnAddLayer(); }

void CColorControls::OnRemoveLayer(int iIndex)
{
    if (!Ask(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"))) return;
    if (RemoveLayer(iIndex)) emit SigUpdate(35);
}

void CColorControls::OnMoveLayerUp(int iIndex)
{
    if (MoveLayerUp(iIndex)) emit SigUpdate(35);
}

void CColorControls::OnMoveLayerDown(int iIndex)
{
    if (MoveLayerDown(iIndex)) emit SigUpdate(35);
}

void CColorControls::OnSetSrcColor(QColor color, QPointF posRel)
{
    for (int i = 0; i < m_iLayerCount; ++i) {
        CColorLayer* p = m_apLayers[i];
        if (!p->IsPickingSource()) continue;
        SLayerSettings& s = p->Settings();
        if (s.m_bSrcFirstSet) {
            s.SetPickedSource(color, posRel);
            p->SetSrcResetValues();
            s.m_bActive = true;
            if (s.m_bDstFirstSet) {
                s.m_fDstHue = ClampUnit(s.m_fSrcHue);
                s.m_fDstSat = ClampUnit(s.m_fSrcSat);
                s.m_fDstVal = ClampUnit(s.m_fSrcVal);
                p->SetDstResetValues();
                s.m_bDstFirstSet = false;
            }
            s.m_bSrcFirstSet = false;
        } else {
            p->SetSrcResetValues();
            s.SetPickedSource(color, posRel);
        }
        break;
    }
    StopPicking();
    emit SigUpdate(115);
}

void CColorControls::OnSetDstColor(QColor color, QPointF posRel)
{
    for (int i = 0; i < m_iLayerCount; ++i) {
        CColorLayer* p = m_apLayers[i];
        if (!p->IsPickingDestination()) continue;
        SLayerSettings& s = p->Settings();
        if (s.m_bDstFirstSet) {
            s.SetPickedDestination(color, posRel);
            p->SetDstResetValues();
            s.m_bDstFirstSet = false;
        } else {
            p->SetDstResetValues();
            s.SetPickedDestination(color, posRel);
        }
        break;
    }
    StopPicking();
    emit SigUpdate(115);
}

void CColorControls::OnSCOpenLayer(int iIndex)
{
    if (CColorLayer* p = GetLayer(iIndex)) p->OnOpen(!p->IsOpen());
}

void CColorControls::OnSCDeleteLayer()
{
    if (CColorLayer* p = GetOpenLayer()) OnRemoveLayer(p->GetIndex());
}

void CColorControls::OnSCPickSourceColor()
{
    CColorLayer* p = GetOpenLayer();
    if (p && !p->IsPickingSource()) p->StartPicking(false);
}

void CColorControls::OnSCPickDestinationColor()
{
    CColorLayer* p = ActiveOpenLayer();
    if (p && !p->IsPickingDestination()) p->StartPicking(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer* p = ActiveOpenLayer()) {
        p->Settings().m_bInverted = !p->Settings().m_bInverted;
        emit p->SigUpdate(115);
    }
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer* p = ActiveOpenLayer()) {
        m_Clipboard = p->Settings();
        m_bClipboardValid = true;
        emit p->SigUpdate(0);
    }
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer* p = ActiveOpenLayer()) p->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer* p = ActiveOpenLayer()) {
        bool& b = p->Settings().m_bShowModifiedMask;
        b = !b;
        emit p->SigUpdate(b ? 64 : 4);
    }
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer* p = ActiveOpenLayer()) emit p->SigSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer* p = ActiveOpenLayer()) p->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    if (CColorLayer* p = GetOpenLayer()) emit p->SigMoveUp(p->GetIndex());
}

void CColorControls::OnSCMoveLayerDown()
{
    if (CColorLayer* p = GetOpenLayer()) emit p->SigMoveDown(p->GetIndex());
}

}  // namespace ColorModule
