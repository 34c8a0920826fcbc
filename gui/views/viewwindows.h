#pragma once
// The compare dock, the crop window and the geometry painter of the image
// views, in the form the main window creates and reaches them.
#include <QDialog>
#include <QDockWidget>

class QMainWindow;

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CCompareDockWidget(QMainWindow* pParent, Qt::WindowFlags flags = {});
    ~CCompareDockWidget() override;

    // Refreshes the dock when it is visible; returns whether it did.
    bool UpdateIfVisible();
    void UpdateDockLayout(bool bAdjustSize);
    void SetUpdateLocked(bool bLocked, bool bRefresh);
    void Reset();

    bool m_bUpdateLocked = false;
    float m_fSplitPosition = 0.5f;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class CCropWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CCropWindow(QWidget* pParent);
    ~CCropWindow() override;
    void Reset(bool bResetData, bool bCreation);

    // Relative crop rectangle (0..1) and the image aspect it was made for.
    QRectF m_CropRect{0.0, 0.0, 1.0, 1.0};
    double m_dImageAspect = 1.0;
};

class CGeometryPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* pParent);
    ~CGeometryPainter() override;
};
