#pragma once
// The docks of the series: exposures, EXIF data, histogram and information.
#include <QDockWidget>
#include <QGroupBox>
#include <QMap>
#include <QSize>

#include <functional>

#include "document/project.h"
#include "gui/foundation/basedialogs.h"

class QTextBrowser;
class QCheckBox;
class QLabel;
class _QLabel;
class QPushButton;
class QSettings;
class HDRExposureLabel;
class HDRSlider;
class HDRCollapsible;
namespace GUI {
class CComboBox;
}
class CExposure;
class CExposureSeries;

// One exposure of the series: switch on or off, picture and weight-map tiles,
// delete, global weight and exposure value. The main window does the work in
// its slots of the same names.
class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRExposureGroupBox(QWidget* pParent);
    ~HDRExposureGroupBox() override;

    void SetExposure(CExposure* pExposure, bool bPicturesOnly);
    void SetLabelHighlights(bool bColour, bool bWeight);

    CExposure* m_pExposure = nullptr;
    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pColourLabel = nullptr;
    HDRExposureLabel* m_pWeightLabel = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pEVSlider = nullptr;
    QWidget* m_pSpacer = nullptr;
    bool m_bMapShown = false;
    bool m_bStyled = false;

    // What the box asks of the main window above it: the exposure dock's
    // refresh and the series' recalculation.
    static void SetWindowCalls(std::function<void()> updateExposureDock,
                               std::function<void(bool, bool)> recalculateSeries);

signals:
    void activateExposure(CExposure* pExposure, bool bOn);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, float fWeight);
    void synExposureValueChanged(CExposure* pExposure, float fValue);

public slots:
    void activateClicked(bool bChecked);
    void setMasterClicked();
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* e) override;
};

// The exposure series dock: one group box for the series' first exposure and
// a hidden choice of weight presets stored in projects.
class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRExposureDockWidget() override;
    void GetHelpText(QString& strText) override;
    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;

    // picturesOnly: only the tiles' pictures are renewed.
    void UpdateFromSeries(CExposureSeries* pSeries, bool bPicturesOnly);
    void ResetExposureDisplay(CExposureSeries* pSeries);
    void ScrollToTop();
    int GetGroupBoxIndex(HDRExposureGroupBox* pBox) const { return pBox == m_pGroupBox ? 0 : -1; }
    int ExposureCount() const { return m_iShownExposures; }
    int PresetIndex() const;

    HDRExposureGroupBox* m_pGroupBox = nullptr;
    int m_iShownExposures = 0;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QGroupBox* m_pPresetGroupBox = nullptr;

public slots:
    void resetLabelHighlights();
    void ResetPresetToIndex(int iIndex);
    // Thresholds of the series analysis; null pointers are skipped.
    void GetAnalyseExposureValues(float* pSharpnessTolerance, float* pDarkLimit, float* pBrightLimit);
    void comboBoxIndexChanged(int iIndex);
    // Ask the main window for the series operation of the same meaning.
    void invertOrder();
    void skipImagesNone();
    void skipImagesSecond();
    void skipImagesThird();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void removeUnused();
    void selectWeightColor() {}
    void weightPresetButtonClicked() {}
    void SetWeightPresetButtonByComboBoxIndex() {}
};

// The metadata of an image in eight collapsible sections, one per metadata
// group, each an HTML table of its tags.
class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRExifDockwidget() override;
    void GetHelpText(QString& strText) override;
    // Expands the first two sections, collapses the others, without resizing.
    void ResetSections();
    // Shows the exposure's metadata (null: the sections stay as they are).
    void SetExposure(CExposure* pExposure);
    // The map page of the master image's position.
    static QString GpsAddress(const CExposure* pExposure);
    // Base address of the map service ("ExifDock/MapServiceURL"); only https
    // addresses are taken, anything else gives the default.
    static QString MapServiceAddress();

    static constexpr int kSections = 8;
    HDRCollapsible* m_pSections[kSections] = {};
    QTextBrowser* m_pTables[kSections] = {};
    QPushButton* m_pGpsButton = nullptr;
    // Copies of the shown exposure's section maps: the series may be deleted
    // while the dock still shows them.
    QMap<int, QString> m_mapTitles;
    QMap<int, QString> m_mapTables;
    bool m_bHasMetadata = false;

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

// The histogram picture of the current image with its five switches. The
// dock computes nothing: the main window renders with the switch states.
class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRHistogramDockWidget() override;
    void GetHelpText(QString& strText) override;
    // Size of the picture, the size histograms are drawn at.
    QSize HistogramSize() const;
    void SetHistogramPixmap(const QPixmap& pixmap);
    // Whether switch i (0..4, order below) is on.
    bool IsChannelShown(int i) const;

    // Switches in order: "Luminanz", "R", "G", "B", "kumulativ".
    QCheckBox* m_pChannelCheckBoxes[5] = {};
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    // A new style sheet: the channel names take inks that read on its fill.
    void changeEvent(QEvent* e) override;

private:
    void ColourChannelNames();
};

// Shows an HTML text: help texts of the windows, the start page. A dialog
// that shows its own help keeps the current text as the saved text and
// puts it back when it closes.
class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRInfoDockWidget() override;
    void GetHelpText(QString& strText) override;

    void SetInfoText(const QString& strHtml);
    QString GetHtml() const { return m_strHtml; }
    QString GetInfoText() const { return m_strHtml; }
    QString GetSavedText() const { return m_strSavedText; }
    void SetSavedText(const QString& strHtml) { m_strSavedText = strHtml; }
    // Centred content keeps the browser scrolled to the middle, scroll bars
    // hidden; it takes effect at the next show or resize.
    void SetCenteredContent(bool bCentered);
    // On: the dock keeps a fixed size where it is docked; off: no size limits.
    void SetFixedSizeMode(bool bFixed);
    bool IsFixedSizeMode() const { return m_bFixedSize; }
    bool IsCenteredContent() const { return m_bCentered; }
    QSize sizeHint() const override { return QSize(1, 1); }

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strHtml;
    QString m_strSavedText;

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CentreScrollBars();
    void ApplyFixedSizes();

    bool m_bFixedSize = false;
    bool m_bCentered = false;
};
