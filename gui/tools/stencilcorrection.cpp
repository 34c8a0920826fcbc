#include "gui/tools/stencilcorrection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/tools/stencilfileformat.h"
#include "gui/tools/stencillabel.h"
#include "gui/tools/stencilpainter.h"

namespace {
using namespace StencilFiles;

std::function<QString()>& ProjectFolderSource()
{
    static std::function<QString()> s_fn;
    return s_fn;
}

}  // namespace

void SStencilCorrection::WriteToSettings(QSettings& s) const
{
    s.setValue(kKeyBestMatch, bFindBestMatch);
    s.setValue(kKeyRadius, QVariant::fromValue(fRadiusRel));
    s.setValue(kKeyOpacity, QVariant::fromValue(fOpacity));
    s.setValue(kKeyDst, QVariant::fromValue(fPntDstPosRel));
    s.setValue(kKeySrc, QVariant::fromValue(fPntSrcPosRel));
}

void SStencilCorrection::ReadFromSettings(QSettings& s)
{
    bFindBestMatch = s.value(kKeyBestMatch, bFindBestMatch).toBool();
    fRadiusRel = s.value(kKeyRadius, fRadiusRel).toFloat();
    fOpacity = s.value(kKeyOpacity, fOpacity).toFloat();
    fPntDstPosRel = s.value(kKeyDst, fPntDstPosRel).toPointF();
    fPntSrcPosRel = s.value(kKeySrc, fPntSrcPosRel).toPointF();
}

// ---- handles ----------------------------------------------------------------

QPointF CStencilHandle::Point() const
{
    return m_uiKind == eDESTINATION ? m_pSlot->m_Record.fPntDstPosRel : m_pSlot->m_Record.fPntSrcPosRel;
}

void CStencilHandle::Update(QPoint pos, QPointF picturePos, bool bLeftHeld)
{
    const CStencilLabel* pLabel = m_pSlot->m_pLabel;
    const bool bOutside = picturePos.x() < 0.0 || picturePos.y() < 0.0 || picturePos.x() > 1.0 || picturePos.y() > 1.0;
    const bool bSkip = (m_uiKind == eSOURCE || bOutside) && !pLabel->m_pPainter->m_bSourcesShown &&
                       !m_pSlot->IsSelected();
    if (!bSkip) {
        const QPointF c = pLabel->ToView(Point());
        const QPointF d = QPointF(pos) - c;
        m_bHovered = std::hypot(d.x(), d.y()) <= pLabel->ViewRadius(m_pSlot->m_Record.fRadiusRel);
    }
    if (m_bSelected && bLeftHeld) {
        const QPointF p(picturePos.x() - m_dGrabX, picturePos.y() - m_dGrabY);
        if (m_uiKind == eDESTINATION) {
            m_pSlot->m_Record.fPntDstPosRel = p;
        } else {
            m_pSlot->m_Record.fPntSrcPosRel = p;
            m_pSlot->m_Record.bFindBestMatch = false;
        }
    }
}

void CStencilHandle::Grab(QPointF picturePos, bool bGrab)
{
    if (m_bHovered && bGrab) {
        m_bSelected = true;
        const QPointF d = picturePos - Point();
        m_dGrabX = d.x();
        m_dGrabY = d.y();
    } else if (!m_bHovered) {
        m_bSelected = false;
        m_dGrabX = m_dGrabY = 0.0;
    }
}

void CStencilHandle::Clear()
{
    m_bHovered = m_bSelected = false;
    m_dGrabX = m_dGrabY = 0.0;
}

// ---- slots ------------------------------------------------------------------

CStencilSlot::CStencilSlot(CStencilLabel* pLabel)
    : m_pLabel(pLabel),
      m_pDst(new CStencilHandle(this, CStencilHandle::eDESTINATION)),
      m_pSrc(new CStencilHandle(this, CStencilHandle::eSOURCE))
{
}

CStencilSlot::~CStencilSlot()
{
    delete m_pDst;
    delete m_pSrc;
}

void CStencilSlot::Reset()
{
    m_bInUse = false;
    m_Record = SStencilCorrection();
    m_pDst->Clear();
    m_pSrc->Clear();
}

void CStencilSlot::WriteToSettings(int iIndex, QSettings& s) const
{
    if (!m_bInUse) return;
    s.beginGroup(GroupName(iIndex));
    s.setValue(kKeyInUse, true);
    m_Record.WriteToSettings(s);
    s.endGroup();
}

void CStencilSlot::ReadFromSettings(int iIndex, QSettings& s)
{
    s.beginGroup(GroupName(iIndex));
    m_bInUse = s.value(kKeyInUse, m_bInUse).toBool();
    if (m_bInUse) m_Record.ReadFromSettings(s);
    s.endGroup();
}

void CStencilSlot::ClampToPicture()
{
    if (!m_bInUse) return;
    const SImageView& pic = m_pLabel->m_pPainter->m_Picture;
    const double w = std::max(1, pic.m_Size.width()), h = std::max(1, pic.m_Size.height());
    SStencilCorrection& r = m_Record;
    // A non-finite radius would survive std::clamp; take the smallest.
    if (!std::isfinite(r.fRadiusRel)) r.fRadiusRel = 0.009f;
    r.fRadiusRel = std::clamp(r.fRadiusRel, 0.009f, 0.05f);
    r.fPntDstPosRel.setX(std::clamp(r.fPntDstPosRel.x(), 0.0, (w - 1.0) / w));
    r.fPntDstPosRel.setY(std::clamp(r.fPntDstPosRel.y(), 0.0, (h - 1.0) / h));
    const double m = std::min(w, h);
    const double rx = r.fRadiusRel * m / w, ry = r.fRadiusRel * m / h;
    r.fPntSrcPosRel.setX(std::clamp(r.fPntSrcPosRel.x(), rx, std::max(rx, 1.0 - rx)));
    r.fPntSrcPosRel.setY(std::clamp(r.fPntSrcPosRel.y(), ry, std::max(ry, 1.0 - ry)));
}

void CStencilSlot::StartDrag(QPointF picturePos, bool bGrab)
{
    for (CStencilHandle* h : {m_pDst, m_pSrc})
        if (!m_pLabel->HasSelectedStencil()) h->Grab(picturePos, bGrab);
}

int CStencilSlot::GetHoveredHandle() const
{
    if (m_pSrc->m_bHovered) return 2;
    if (m_pDst->m_bHovered) return 1;
    return 0;
}

// ---- dialog folder ----------------------------------------------------------

void SetProjectFolderSource(std::function<QString()> fnSource) { ProjectFolderSource() = std::move(fnSource); }

QString GetDefaultDialogFolder()
{
    const QString strProject = ProjectFolderSource() ? ProjectFolderSource()() : QString();
    if (!strProject.isEmpty()) return strProject;
    HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    return pMain ? pMain->LoadLastPath(QStringLiteral("lastDialogPath")) : QString();
}

// ---- files ------------------------------------------------------------------

namespace StencilFiles {

QString Export(const CStencilLabel& label, const QString& strPath)
{
    const QString strTemp = strPath + QStringLiteral(".part");
    QFile::remove(strTemp);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings s(strTemp, QSettings::IniFormat);
        s.setValue("VersionMajor", 1);
        s.setValue("VersionMinor", 0);
        s.beginGroup("Stencils");
        s.setValue("eMAX_STENCILS", eMAX_STENCILS);
        for (int i = 0; i < eMAX_STENCILS; ++i) label.Slot(i)->WriteToSettings(i, s);
        s.endGroup();
        s.sync();
        status = s.status();
    }
    if (status != QSettings::NoError || !QFileInfo(strTemp).isFile()) {
        if (QFileInfo(strTemp).isFile()) QFile::remove(strTemp);
        return QObject::tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(strPath));
    }
    // rename() replaces the target in one step; the old file stays until then.
    if (std::rename(QFile::encodeName(strTemp).constData(), QFile::encodeName(strPath).constData()) != 0) {
        QFile::remove(strTemp);
        return QObject::tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(strPath));
    }
    return QString();
}

EImport Import(CStencilLabel& label, const QString& strPath, QString* pError)
{
    std::vector<SStencilCorrection> read;
    const EImport result = Read(strPath, &read, pError);
    // A file of this version with no record in use clears the slots, as its
    // writer had none; anything else keeps them.
    if (result != eIMPORTED) return result;
    label.ResetStencils();
    for (size_t i = 0; i < read.size(); ++i) {
        CStencilSlot* pSlot = label.Slot(static_cast<int>(i));
        pSlot->m_bInUse = true;
        pSlot->m_Record = read[i];
        if (label.m_pPainter->m_Picture.IsValid())
            pSlot->ClampToPicture();
        else
            pSlot->m_Record.fRadiusRel = std::clamp(pSlot->m_Record.fRadiusRel, 0.009f, 0.05f);
    }
    return eIMPORTED;
}

}  // namespace StencilFiles
