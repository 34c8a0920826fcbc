#pragma once
// The compare dock, the crop window and the geometry painter of the image
// views, in the form the main window creates and reaches them.
#include <QDialog>
#include <QDockWidget>
#include <QString>

#include "gui/views/geometrypainter.h"

class QMainWindow;
class QPainter;

// A crop: the rectangle relative to the picture, the aspect to keep and the
// caption painted into the result.
struct SCropData
{
    bool bCrop = false;
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 1.0f;
    float y1 = 1.0f;
    // <= 0 free, within 0.001 of 1 square, else width / height.
    float aspect = -1.0f;
    bool bTextBottom = true;
    bool bTextBackground = false;
    int iTextSize = 1;
    QString strText;
    QString strFontName = QStringLiteral("Arial");
};

struct SCropWindowResult
{
    quint8 bCancelled = 1;
    SCropData data;
};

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

    // ---- used by the main window's cropping and result writer
    // Runs the dialog (mode 1: cropping the source images, no caption);
    // accepted: bCancelled 0 and the edited record.
    SCropWindowResult Show(int iWindowMode);
    // White caption over the whole device, centred, at the top or bottom.
    static void PaintCaption(QPainter* pPainter, const SCropData* pData);
    SCropData m_CropData;
    int m_iWindowMode = 0;

    // Relative crop rectangle (0..1) and the image aspect it was made for.
    QRectF m_CropRect{0.0, 0.0, 1.0, 1.0};
    double m_dImageAspect = 1.0;
};


