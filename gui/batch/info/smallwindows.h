#pragma once
// The About window and the two preset choosers of the main window.
#include <QString>

#include <functional>

#include "gui/foundation/basedialogs.h"

class QPushButton;
class QLabel;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* pParent);
    ~HDRAboutWindow() override;
    // The main window's homepage address, read when a window is built.
    static void SetHomepageSource(std::function<QString()> source);

    QPushButton* m_pOkButton = nullptr;

public slots:
    void confirmClicked();

protected:
    void showEvent(QShowEvent* e) override;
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
