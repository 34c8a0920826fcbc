#pragma once
// Windows of batch processing's neighbours: variant browser, benchmark.
#include <QDialog>
#include <QStringList>

#include "document/exposureseries.h"

class CShortcutSettings;
class QLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;
    explicit HDRAlgorithmBrowser(QWidget* pParent);
    ~HDRAlgorithmBrowser() override;
    // Tile i shows the 8-bit RGB picture (rows of 3 x width bytes, not
    // owned: it must stay valid while the dialog runs). Null pictures and
    // tiles outside 0..511 are ignored.
    void SetVariantImage(const unsigned char* pPicture, int i, int iWidth, int iHeight);
    void SetNumberOfVariants(int n);
    void SetVariantNames(const QStringList& names);
    // Sets the selected variant to "cancelled" (-2) and rejects the dialog.
    void CancelSelection();
    // The tile under a point of the view; -1 for none.
    int TileAt(QPoint pos) const;
    QRect TileRect(int i) const;

    QLabel* m_pViewLabel = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    int m_iNumVariants = 0;
    const unsigned char* m_pImages[kMaxVariants] = {};
    int m_iImageWidth[kMaxVariants] = {};
    int m_iImageHeight[kMaxVariants] = {};
    QStringList m_Names;
    int m_iCurrent = 0;
    // -1: nothing chosen, -2: cancelled, else the chosen tile.
    int m_iSelectedVariant = -1;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* pObject, QEvent* e) override;

private:
    void Render();
};

class HDRBenchmarkWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* pParent);
    ~HDRBenchmarkWindow() override;
};
