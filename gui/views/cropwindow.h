#pragma once
// The crop dialog: a crop frame drawn on a preview of the current picture,
// optionally at a fixed aspect and, for a single picture, with a caption.
#include <QWidget>

#include "document/project.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/views/cropdata.h"

class QButtonGroup;
class QLabel;
class QPainter;
class CCropLabel;
class CCropWindow;
class CShortcutSettings;
namespace GUI {
class CLineEdit;
}

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    explicit CCropSubtitleControls(CCropWindow* pWindow);
    void SetFromData();
    void Reset();

    CCropWindow* m_pWindow = nullptr;
    GUI::CLineEdit* m_pLineEdit = nullptr;
    QPushButton* m_pBackgroundButton = nullptr;
    QPushButton* m_pBottomButton = nullptr;
    QPushButton* m_pTopButton = nullptr;
    QPushButton* m_apSizeButtons[3] = {};

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(const QString& strText);
    void OnBackgroundChanged(bool bOn);
    void OnSizeChanged(int i);
    void OnPositionChanged(int i);

private:
    void SetButtons();
    QButtonGroup* m_pSizeGroup = nullptr;
    QButtonGroup* m_pPositionGroup = nullptr;
};

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow* pWindow);
    void ShowMode(int iMode);
    void Update();
    QPushButton* AcceptButton(int iMode) const;
    QPushButton* CancelButton(int iMode) const;
    QPushButton* ResetButton() const { return m_pReset; }

    int m_iPictureAccept = -1;
    int m_iSeriesAccept = -1;
    int m_iPictureCancel = -1;
    int m_iSeriesCancel = -1;
    GUI::CPushButtonHideCapsule* m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule* m_pCancelCapsule = nullptr;
    CCropWindow* m_pWindow = nullptr;

private:
    QPushButton* m_pReset = nullptr;
};

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    static constexpr int kAspectPresets = 72;

    explicit CCropWindow(QWidget* pParent);
    ~CCropWindow() override;

    SCropWindowResult Show(int iWindowMode);
    void Reset(bool bResetData, bool bCreation);
    void SetAspect(int iIndex);
    void LoadShortcuts(CShortcutSettings* pSettings);
    // The caption of the record over the painter's whole device, no box.
    static void PaintCaption(QPainter* pPainter, const SCropData* pData);

    bool SaveProject(QSettings&, const QString&) override { return true; }
    bool LoadProject(QSettings&, const QString&) override { return true; }

    int HandleScale() const { return m_iHandleScale; }
    int WindowMode() const { return m_iWindowMode; }
    SCropData& Data() { return m_Data; }
    const SCropData& Data() const { return m_Data; }
    CCropLabel* CropLabel() const { return m_pCropLabel; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }
    bool IsFilterInstalled() const { return m_bFilterInstalled; }

public slots:
    void OnUpdate(quint32 flags);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void UpdateStatus();

    QWidget* m_pParent = nullptr;
    int m_iDialogWidth = 0;
    int m_iDialogHeight = 0;
    int m_iHandleScale = 3;
    int m_iWindowMode = 0;
    SCropData m_Data;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    CCropLabel* m_pCropLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
    QString m_strStatusSheet;
    QString m_strSeparatorSheet;
    bool m_bFilterInstalled = false;
};
