#pragma once
// Clone-stamp corrections of the stencil painter: the record, the slots with
// their two drag handles, the packed arrays handed to the stencil engine and
// the ".sec" correction files.
#include <QPointF>
#include <QString>

#include <functional>

class QSettings;
class CStencilLabel;
class CStencilSlot;

struct SStencilCorrection
{
    bool bFindBestMatch = true;
    float fRadiusRel = 0.025f;
    float fOpacity = 1.0f;
    QPointF fPntDstPosRel{0.5, 0.5};
    QPointF fPntSrcPosRel{0.5, 0.5};

    void WriteToSettings(QSettings& settings) const;
    // Missing keys keep the current values.
    void ReadFromSettings(QSettings& settings);
};

class CStencilHandle
{
public:
    enum EKind : unsigned { eDESTINATION = 1, eSOURCE = 2 };
    CStencilHandle(CStencilSlot* pSlot, unsigned uiKind) : m_pSlot(pSlot), m_uiKind(uiKind) {}

    QPointF Point() const;
    void Update(QPoint pos, QPointF picturePos, bool bLeftHeld);
    void Grab(QPointF picturePos, bool bGrab);
    void Clear();

    CStencilSlot* m_pSlot;
    unsigned m_uiKind;
    bool m_bHovered = false;
    bool m_bSelected = false;
    double m_dGrabX = 0.0;
    double m_dGrabY = 0.0;
};

class CStencilSlot
{
public:
    explicit CStencilSlot(CStencilLabel* pLabel);
    ~CStencilSlot();
    CStencilSlot(const CStencilSlot&) = delete;
    CStencilSlot& operator=(const CStencilSlot&) = delete;

    void Reset();
    void WriteToSettings(int iIndex, QSettings& settings) const;
    void ReadFromSettings(int iIndex, QSettings& settings);
    void ClampToPicture();
    void StartDrag(QPointF picturePos, bool bGrab);
    // 0 none, 1 destination, 2 source (the source wins when both are hovered).
    int GetHoveredHandle() const;
    bool IsHovered() const { return m_pDst->m_bHovered || m_pSrc->m_bHovered; }
    bool IsSelected() const { return m_pDst->m_bSelected || m_pSrc->m_bSelected; }

    CStencilLabel* m_pLabel;
    bool m_bInUse = false;
    SStencilCorrection m_Record;
    CStencilHandle* m_pDst;
    CStencilHandle* m_pSrc;
};

inline constexpr int eMAX_STENCILS = 500;

struct SPackedStencils
{
    unsigned uiCount = 0;
    float fDstX[eMAX_STENCILS] = {};
    float fDstY[eMAX_STENCILS] = {};
    float fSrcX[eMAX_STENCILS] = {};
    float fSrcY[eMAX_STENCILS] = {};
    float fRadius[eMAX_STENCILS] = {};
};

// The project folder of the options window, or the last dialog folder when
// that is empty. The main window installs the project folder's source.
QString GetDefaultDialogFolder();
void SetProjectFolderSource(std::function<QString()> fnSource);

namespace StencilFiles {
inline constexpr qint64 kMaxFileBytes = 1024 * 1024;
// Writes every slot in use; the target is replaced only when the whole file
// was written. Empty result: success; else the error text.
QString Export(const CStencilLabel& label, const QString& strPath);
enum EImport { eIMPORTED, eIGNORED, eREFUSED };
// Reads a correction file into the label's slots. Nothing changes unless the
// file is usable; the slots in use are compacted to 0..n-1.
EImport Import(CStencilLabel& label, const QString& strPath, QString* pError);
}  // namespace StencilFiles
