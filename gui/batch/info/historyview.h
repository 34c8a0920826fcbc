#pragma once
// The history view: earlier processed images ("Bilder") and projects
// ("Projekte") as an animated strip of thumbnails, filtered by age and by a
// search text, with buttons, dragging, a scrub bar and an automatic swing.
// The caller fills the two entry lists (paths of "hist*.ini" files).
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <functional>

#include "gui/foundation/basedialogs.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

class historyviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit historyviewQScrollArea(QWidget* pParent);

    QPoint m_LatestPos{-1, -1};
    QPoint m_PreviousPos;
    bool m_bDragging = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDx, qint32 iDy);
    void mousePressed(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

class historyviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget* pParent) : QLabel(pParent) {}
    // Duration of the last frame in milliseconds.
    float m_fFrameMs = 0.0f;
};

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kCacheSize = 500;
    enum EPage { eIMAGES = 0, ePROJECTS = 1 };

    explicit HDRHistoryView(QWidget* pParent);
    ~HDRHistoryView() override;

    // The main window's image-list reader and history clearing. Unregistered:
    // the list is read from the entry file, and nothing is deleted.
    static void SetMainWindowCalls(std::function<QStringList(const QString&)> readImageList,
                                   std::function<void()> clearHistoryFolder);

    // The thumbnail beside an entry: "hist" and ".ini" replaced in the file name.
    static QString ThumbnailPath(const QString& strEntryPath);
    // A title longer than W / 14 characters keeps its ends around " ... ".
    static QString ShortTitle(const QString& strTitle, int iWidth);

    void ClearImageCache();
    int FindCachedImage(const QString& strPath) const;
    int GetCachedImage(const QString& strPath);

    int CurrentPage() const;
    int Count(int iPage) const;

    historyviewQScrollArea* m_pView = nullptr;
    historyviewQLabel* m_pPicture = nullptr;
    QLineEdit* m_pSearch = nullptr;
    QPushButton* m_pImageButton = nullptr;
    QPushButton* m_pProjectButton = nullptr;
    QComboBox* m_pDaysBack = nullptr;
    QPushButton* m_pSwingButton = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QStringList m_FilteredImages;
    QStringList m_FilteredProjects;
    QStringList m_AllImages;
    QStringList m_AllProjects;
    QImage m_CacheImages[kCacheSize];
    QString m_CacheKeys[kCacheSize];
    int m_iCacheNext = 0;
    QString m_strHovered;
    QString m_strChosen;
    QString m_strTitle;
    float m_fTitleOpacity = 0.0f;
    float m_fSwingPhase = 0.0f;
    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fShown[2] = {-1.0f, -1.0f};
    float m_fLast[2] = {-1.0f, -1.0f};
    float m_fTarget[2] = {0.0f, 0.0f};
    int m_aiScrub[4] = {0, 0, 0, 0};
    float m_fTimeStep = 30.0f;
    QTimer* m_pFrameTimer = nullptr;

public slots:
    void filterEntryLists();
    void daysBackIndexChanged();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void previousPage();
    void nextPage();
    void toPrev();
    void toNext();
    void toStart();
    void toEnd();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDx, qint32 iDy);
    void mousePressed(qint32 x, qint32 y);
    void clearClicked();
    void exitClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QStringList ImageList(const QString& strEntry) const;
    void ClampTargets();
    void SetTarget(float fTarget);
    void SwingOff();
};
