#pragma once
// The tool windows and the undo timeline dock.
#include <QDialog>
#include <QDockWidget>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

#include "gui/tools/panoramaview.h"
#include "gui/tools/sequenceplayer.h"
#include "gui/tools/stencilpainter.h"
#include "gui/tools/styleselectwindow.h"
#include "gui/tools/tmstylewindow.h"

// Keys of the stencil painter's correction files and stencil list.
namespace StencilFileKeys {
inline constexpr const char* kStencils = "Stencils";
inline constexpr const char* kStencil = "Stencil%1";
inline constexpr const char* kSeconds = "sec";
inline constexpr const char* kVersionMajor = "VersionMajor";
inline constexpr const char* kVersionMinor = "VersionMinor";
}  // namespace StencilFileKeys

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
    // The layout table for an area, and the first entry holding a count of
    // textures (the last entry when none does).
    static void BuildLayouts(int iAreaWidth, int iAreaHeight, STextureLayout* pLayouts);
    static int ChooseLayout(int iCount);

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
    // The main window's result counter, its saving of the present result as
    // a new point, and its loading of a point.
    std::function<int()> m_fnResultCounter;
    std::function<void()> m_fnSaveUndoLevel;
    std::function<void(int)> m_fnLoadUndoLevel;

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

    // The point where the hover preview is shown: a box of the preview size
    // (screen width / 3, three quarters of it high, plus a margin) centred
    // on the main window.
    static QPoint HoverTextPosition(const QRect& screen, const QRect& mainWindow);

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft() {}
    void loadButtonClicked();
    void noteButtonClicked() {}
    void deleteButtonClicked();
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Marks entry index as loading and has the main window load its point.
    void LoadEntry(int iIndex);
};
