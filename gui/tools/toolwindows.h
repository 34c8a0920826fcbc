#pragma once
// The tool windows and the undo timeline dock.
#include <QDialog>
#include <QDockWidget>
#include <QString>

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

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* pParent);
    ~CStencilPainter() override;
    void Reset();

    int m_iStencilCount = 0;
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

class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    explicit CTextureSelector(QWidget* pParent);
    ~CTextureSelector() override;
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

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRTimelineDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRTimelineDockWidget() override;
    void Clear();
    void UpdateWindowTitle();

    // Set while an undo point loads; the highest point index.
    bool m_bPending = false;
    int m_iHighestPoint = -1;
    QString m_strBaseTitle;

signals:
    void SigClosed();

protected:
    void closeEvent(QCloseEvent* e) override;
};
