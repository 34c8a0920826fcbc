#pragma once
// Small dialog with the welcome page and the choice to show it at every
// start; the choice lives in "welcome.ini" of the per-user folder.
#include <QColor>
#include <QString>

#include "gui/foundation/basedialogs.h"

class QCheckBox;
class QPushButton;
class QShowEvent;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The folder ends with "/".
    HDRWelcomeWindow(const QString& strText, const QString& strSettingsFolder, QWidget* pParent);

    QString IniPath() const { return m_strSettingsFolder + QStringLiteral("welcome.ini"); }
    void ReadShowAlways();
    void ResetShowAlways();
    // Colours the page from the interface style (its links readable on its
    // background) and fits the page's height to its content.
    void ApplyStyle();

    QString m_strText;
    QString m_strSettingsFolder;
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;

public slots:
    void showAlwaysClicked();
    void confirmClicked();

protected:
    void showEvent(QShowEvent* e) override;
};
