#pragma once
// The presets dock: every post-processing preset as a tile with a picture of
// the open image finished by it, the preset files behind the tiles and the
// category filter.
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>
#include <QVector>
#include <functional>

#include "document/project.h"
#include "gui/foundation/basedialogs.h"

class CPostProcessing;
class HDRImagePreview;
class HDRExposureLabel;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QScrollArea;

// Size step of the preset sizes: 50, 100 or 150 by the engine's screen width.
int PresetSizeStep();

// One preset: a titled picture of the open image finished with it.
class HDRPresetGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* pParent, bool bEditable);
    ~HDRPresetGroupBox() override;

    void LoadPresetFile(const QString& strPath);
    void HideButtons();
    // Runs the preset over the open document's preview at the picture's size;
    // without an open document the picture stays as it is.
    void CalculatePreviewImage();
    // Shows the post-processing preview slot of the last run.
    void UpdatePreviewImage();
    void ClearPreviewImage();
    void SetHighlighted(bool bOn);
    void SetResetEnabled(bool bOn);
    // The picture size for a size step.
    static QSize PictureSize(int iSizeStep);

    HDRExposureLabel* m_pImageLabel = nullptr;
    QPushButton* m_pRenameButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCopyButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pMoveUpButton = nullptr;
    QPushButton* m_pMoveDownButton = nullptr;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bUserPreset = false;
    bool m_bCalculated = false;
    bool m_bPreviewDone = false;
    bool m_bVisible = true;
    bool m_bEditable = false;
    bool m_bInvalid = false;

signals:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);

public slots:
    void labelClicked();
    void renameClicked();
    void reloadButtonClicked();
    void reloadClicked(bool bForceUpdate, bool askforreload);
    void saveClicked();
    void copyClicked();
    void deleteClicked();
    void moveUpClicked();
    void moveDownClicked();

private:
    QPushButton* CreateButton(const char* szIcon, const char* szToolTip);
};

// A category filter button: the category key of the presets and its label.
class _QPushButton : public QPushButton
{
    Q_OBJECT
public:
    _QPushButton(QWidget* pParent, const QString& strLabel, const QString& strKey);
    ~_QPushButton() override;

    QString m_strKey;
    QString m_strLabel;
};

// Result of the header check of a foreign preset file.
enum EPresetCheckResult : int {
    eVALID = 0,
    eNO_TIMESTAMP = 1,
    eNO_DISPLAYNAME = 2,
    eNO_CATEGORY = 3,
    eINCOMPATIBLE = 4,
    eALREADY_PRESENT = 5,
    eADDON_PRESET = 6,
};

// What the browser and the gallery need of the main window: its finished
// and source pictures (RGB48), the picture writer and the image preview.
struct SPresetRunHost
{
    std::function<const quint16*(int* pWidth, int* pHeight)> m_CurrentImage;
    std::function<const quint16*(int* pWidth, int* pHeight)> m_MasterImage;
    // Writes a JPEG of quality 100, no caption, no crop.
    std::function<bool(const QString& strPath, const quint16* pImage, int iWidth, int iHeight)> m_SaveImage;
    std::function<HDRImagePreview*()> m_ImagePreview;
};

// Gallery page parts: the file name of picture k (separators and control
// characters become "_") and the page's lines; texts are HTML-escaped.
QString PresetGalleryFileName(int iNumber, const QString& strFullName);
QStringList PresetGalleryPage(const QString& strCategory, const QStringList& files, const QStringList& captions,
                              const QString& strCamera, const QString& strDate);

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRPresetsDockWidget() override;

    void GetHelpText(QString& strText) override;
    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;

    // ---- preset folders
    static QString SystemPresetFolder();
    static QString UserPresetFolder();
    // Files of the folder matching the pattern: files only, no hidden ones,
    // by name in character-code order.
    static QStringList PresetFilesOfFolder(const QString& strFolder, const QString& strPattern);
    int CheckPresetFile(const QString& strPath);

    HDRPresetGroupBox* CreatePresetGroupBox(const QString& strPath, bool bEditable);
    void ArrangePresetGroupBoxes();
    void ScrollToEnd();
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // The tile applied last when several are highlighted (the previews'
    // recalculation applies the last one): what export and the preset runs
    // work on and give back.
    HDRPresetGroupBox* GetLastHighlightedPresetGroupBox() const;
    HDRPresetGroupBox* GetPresetGroupBox(int iIndex) const { return m_PresetGroupBoxes[iIndex]; }
    void ReloadAllPresets();

    // Global settings of the post-processing dock, copied into every preset.
    void SetGreyScale(float fColor, float fIntensity);
    void SetFilmType(int iFilmType);
    void SetStructure(int iType, float f1, float f2, float f3, float f4, float f5, uint8_t uiFlag, uint32_t c1,
                      uint32_t c2, uint32_t c3, uint32_t c4);
    void SetGreyScaleForAllPresets(float fColor, float fIntensity) { SetGreyScale(fColor, fIntensity); }
    void SetFilmTypeForAllPresets(int iFilmType) { SetFilmType(iFilmType); }
    void SetStructureForAllPresets(int iType, float f1, float f2, float f3, float f4, float f5, uint8_t uiFlag,
                                   uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4)
    {
        SetStructure(iType, f1, f2, f3, f4, f5, uiFlag, c1, c2, c3, c4);
    }

    // ---- category filter
    QWidget* CreateFilterButtons();
    _QPushButton* CreateFilterButton(QWidget* pParent, const QString& strLabel, const QString& strKey, int iHeight);
    void EnableFilterButtons();
    void UpdateFilterButtonTexts();
    void ActivateFirstVisiblePreset();
    void EnsureSelectedPresetVisible();
    QString GetCheckedFilterLabel() const;
    void SetRunHost(const SPresetRunHost& host) { m_RunHost = host; }

    // ---- pictures
    // Stops the timer; from inside a running picture it makes that picture stop.
    void StopPreviewCreation();
    void RecalculatePreviews(bool bAll);
    void ClearPreviews();

    QWidget* m_pFilterWidget = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_FilterButtons;
    QStringList m_FilterLabels;
    QComboBox* m_pSearchTagComboBox = nullptr;
    QLineEdit* m_pSearchTextEdit = nullptr;
    QStringList m_SearchTags;
    QPushButton* m_pPresetBrowserButton = nullptr;
    QScrollArea* m_pPresetScrollArea = nullptr;
    QGridLayout* m_pPresetGridLayout = nullptr;
    QVector<HDRPresetGroupBox*> m_PresetGroupBoxes;
    int m_iSavedScrollVer = -1;
    int m_iSavedScrollHor = -1;
    QString m_strHelpText;
    bool m_bAutoActivate = true;
    QTimer m_PreviewTimer;
    int m_iPreviewBusy = 0;
    bool m_bStopPreviewRequested = false;
    SPresetRunHost m_RunHost;
    // Context menu of the tile area: import, export, gallery, combine.
    QMenu* m_pTileMenu = nullptr;

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bTileOnly);
    void combineClicked();
    // The tile pictures were started anew for the current image.
    void previewsRecalculated();

public slots:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void createNewPresetFromFilePath(QString strPath);
    QString createNewPresetFilePath();
    void combineButtonClicked();
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void setAllVisibleStates();
    void filterButtonClicked();
    void updateSearchFilterList();
    void createOnePreview();
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();

protected:
    static bool HasOpenDocument();
    // "lastDialogPath", or the options' presets folder when one is set.
    static QString TransferStartFolder();
    // List indices of the tiles the dock shows.
    QVector<int> ShownTiles() const;
    // Un-highlights all, applies the tile's preset, highlights and reveals it.
    void SelectTile(HDRPresetGroupBox* pTile);
    void TogglePreviewMode();
    HDRImagePreview* ImagePreview() const;
    virtual void CalculateTilePicture(HDRPresetGroupBox* pTile);
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DiscoverPresets();
    // Writes the tile's preset as a new user preset; the path, or empty when
    // nothing could be written.
    QString WritePresetCopy(HDRPresetGroupBox* pTile, const QString& strName);
    bool SwapPresetFiles(HDRPresetGroupBox* pFirst, HDRPresetGroupBox* pSecond);
    void MovePreset(HDRPresetGroupBox* pTile, int iDirection);
};

extern HDRPresetsDockWidget* g_PresetsDockWidget;
// Set at program start; the first visibility pass arranges nothing.
extern bool g_bPresetsFirstVisibilityPass;
