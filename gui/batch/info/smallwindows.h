#pragma once
// The About window and the two preset choosers of the main window.
#include <QByteArray>
#include <QString>

#include <functional>

#include "gui/foundation/basedialogs.h"

class QPushButton;
class QLabel;
class QProcess;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* pParent);
    ~HDRAboutWindow() override;
    // The main window's homepage address, read when a window is built.
    static void SetHomepageSource(std::function<QString()> source);

    // The licence the output of `ffmpeg -L` states, as shown; empty when
    // the text names none this window knows.
    static QString FFmpegLicence(const QString& strOutput);

    QPushButton* m_pOkButton = nullptr;
    QTextBrowser* m_pLicenseBrowser = nullptr;
    // `ffmpeg -L` while it runs: asked each time the window opens (the
    // ffmpeg found may have changed), stopped when it closes.
    QProcess* m_pFFmpegProbe = nullptr;

public slots:
    void confirmClicked();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void AskFFmpegLicence();
    void StopFFmpegProbe();
    void SetFFmpegText(const QString& strHtml);

    QByteArray m_FFmpegOutput;
};

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* pParent);
    ~HDRGradientWindow() override;

    static constexpr int kPresets = 56;
    // -1 until the first choice.
    int m_iChosenIndex = -1;
    QPushButton* m_pPresetButtons[kPresets] = {};
    QPushButton* m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked();
};

class HDRGrainDefaultWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* pParent);
    ~HDRGrainDefaultWindow() override;

    int m_iChosenIndex = -1;
    QLabel* m_pQuestionLabel = nullptr;
    QLabel* m_pNameLabels[2] = {};
    QPushButton* m_pPresetButtons[2] = {};

public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
};
