#pragma once
// The progress window of a long operation: bar, elapsed and remaining time,
// a coloured message log and the continue and stop buttons. A progress guard
// (HDRProgressThread) owns it and feeds it through queued signals.
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

// One progress message. m_uiType: 0 normal, 1 warning, 2 error.
// m_fProgress < 0 leaves the step's fraction as it is.
struct SMessage
{
    uint32_t m_uiStepID = 0;
    QString m_strText;
    uint32_t m_uiType = 0;
    float m_fProgress = -1.0f;
};
Q_DECLARE_METATYPE(SMessage)

// Where progress windows open: the first place any window stood and the
// place the user last moved one to (for the whole run of the program).
extern QRect g_ProgressWindowFirstGeometry;
extern QRect g_ProgressWindowGeometry;

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    HDRProgressWindow();

    // Adjusts the size and moves the window to its remembered or default place.
    void RestorePosition();
    // Errors occurred: shows the log and the continue button.
    void ShowErrorPrompt();
    // Cancellable state; the caller connects the returned stop button.
    QPushButton* EnableStop(bool bShowLog);

    // The two time texts for `fElapsedMs` at total `fTotal` (0..1). Returns
    // false when the total is 0 or less (the labels stay as they are).
    static bool FormatTimes(float fElapsedMs, float fTotal, QString* pElapsed, QString* pRemaining);

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pElapsedCaption = nullptr;
    QLabel* m_pElapsedLabel = nullptr;
    QLabel* m_pRemainingCaption = nullptr;
    QLabel* m_pRemainingLabel = nullptr;
    double m_dStartTime = 0.0;
    QLabel* m_pWaitLabel = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    uint32_t m_uiHighestType = 0;
    QString m_strTitle;
    float m_fProgress = 0.0f;

public slots:
    void receiveMessage(SMessage message, f32 fTotal);
    void updateWindowTitle(QString strText);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
