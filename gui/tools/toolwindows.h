#pragma once
// The tool windows and the undo timeline dock.
#include <QDialog>
#include <QDockWidget>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

#include "gui/tools/stencilpainter.h"

// Keys of the stencil painter's correction files and stencil list.
namespace StencilFileKeys {
inline constexpr const char* kStencils = "Stencils";
inline constexpr const char* kStencil = "Stencil%1";
inline constexpr const char* kSeconds = "sec";
inline constexpr const char* kVersionMajor = "VersionMajor";
inline constexpr const char* kVersionMinor = "VersionMinor";
}  // namespace StencilFileKeys

class HDRTMStyleWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* pParent);
    ~HDRTMStyleWindow() override;
};

class HDRPanoramaView : public QDialog
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* pParent);
    ~HDRPanoramaView() override;
public slots:
    void resetClicked();
};

class CSequencePlayer : public QDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* pParent);
    ~CSequencePlayer() override;
    void Reset();

    int m_iFrame = 0;
};

class HDRSlider;
class QButtonGroup;
class QPushButton;

// A modal grid of the textures in a slider's range of texture slots; returns
// the slot number the user clicks.
class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* pParent);
    ~CTextureSelector() override;

    struct STextureLayout
    {
        int iColumns = 0, iRows = 0, iTileSize = 0, iMargin = 0;
    };
    // The chosen texture number, or the slider's value when nothing was
    // chosen or the range or value is not usable.
    int Show(HDRSlider* pSlider);

    int m_iLayout = 0;
    int m_iAreaWidth = 0;
    int m_iAreaHeight = 0;
    int m_iValue = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    std::vector<unsigned int> m_bufTile;
    STextureLayout m_aLayouts[17];
    QPushButton* m_pButtons[5][10] = {};
    QButtonGroup* m_pButtonGroup = nullptr;

public slots:
    void OnTextureSelected(int iId);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Screen area and layout table, range and value from the slider.
    void Prepare(HDRSlider* pSlider);
    bool IsUsable() const;
    void FillGrid();
};

// The interface style dialog; the main window reads the confirmed choice
// after exec().
class HDRStyleSelectWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* pParent);
    ~HDRStyleSelectWindow() override;
    void SetStyle(int iColor, bool bRound);

    int m_iResultColor = 0;
    bool m_bResultRound = false;
    int m_iPendingColor = 0;
    bool m_bPendingRound = false;
};

class HDRExposureLabel;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

// The undo points of the current work as a strip of entries, oldest on the
// left; entry i shows level i, kept in the folder "temp<i>" of the per-user
// folder.
class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRTimelineDockWidget() override;

    // thumbnail: 160 x 120 RGB48, owned by the caller.
    void AddUndoPoint(const quint16* pThumbnail, int iLevel, const QString& strCaption, bool bUpdateTitle);
    void RemoveUndoPoint(int iIndex);
    void Clear();
    void ResetLabelHighlights();
    void UpdateWindowTitle();
    double GetUndoDataSizeGB();
    int GetNumberOfPointsToRemove(int iMaxLevels, double dWantedFreeGB);
    void CleanUpUndoPoints(int iMaxLevels, double dWantedFreeGB, int iExpectedCount);
    void RemoveOldestUndoPoints(int iMaxLevels, double dWantedFreeGB, int iExpectedCount)
    {
        CleanUpUndoPoints(iMaxLevels, dWantedFreeGB, iExpectedCount);
    }
    QString BuildToolTipHtml(int iLevel, const QString& strCaption) const;
    void UpdateToolTips();
    void HighlightEntry(int iIndex);

    // The rule of GetNumberOfPointsToRemove for measured values: c the
    // current level, S the undo data and F the free space in GB (F < 0:
    // unknown).
    static int PointsToRemove(int iCurrentLevel, double dUndoGB, double dFreeGB, int iMaxLevels,
                              double dWantedFreeGB);
    // The frame title of a caption.
    static QString FrameTitle(const QString& strCaption);
    // Per-user folder ending in "/" and a level's snapshot folder.
    static QString SettingsFolder();
    static QString LevelFolder(int iLevel);

    // Free space of the per-user folder's drive in GB, -1 when unknown.
    // Tests may replace the measurement.
    using FreeSpaceProbe = double (*)();
    static void SetFreeSpaceProbe(FreeSpaceProbe pfnProbe);
    static double FreeSpaceGB();

    // The main window's undo level setter, called when a point goes.
    std::function<void(int)> m_fnSetUndoLevel;
    // The main window's current undo level.
    std::function<int()> m_fnUndoLevel;

    QString m_strTitle;
    int m_iCurrentLevel = -1;
    bool m_bLoadPending = false;
    QHBoxLayout* m_pEntryLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContainer = nullptr;
    QVector<HDRExposureLabel*> m_vecLabels;
    QVector<QString> m_vecCaptions;
    QVector<QPushButton*> m_vecLoadButtons;
    QVector<QPushButton*> m_vecDeleteButtons;
    QVector<QGroupBox*> m_vecFrames;
    QVector<QString> m_vecToolTips;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};
