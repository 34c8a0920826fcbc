// The main window's keyboard shortcuts from the program's "shortcuts.ini",
// and the quit command.
#include <QAction>
#include <QDir>
#include <QShortcut>

#include <iostream>

#include "gui/widgets/algorithmbrowser.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/raw/crawmodule.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

void HDRMainWindow::createShortCuts()
{
    m_pShortcutSettings =
        new CShortcutSettings(QDir::currentPath() + QStringLiteral("/settings/") + QStringLiteral("shortcuts.ini"));

    m_pShortcutSettings->SetGroup(QStringLiteral("Menu"));
    const struct
    {
        const char* m_pKey;
        QAction* m_pAction;
    } menu[] = {
        {"newProjectAct", newProjectAct},
        {"loadVideoAct", loadVideoAct},
        {"saveResultVideoAct", saveResultVideoAct},
        {"exitAct", exitAct},
        {"postProcessingAct", postProcessingAct},
        {"restoreDefaultWindowStateAct", restoreDefaultWindowStateAct},
        {"propertiesAct", propertiesAct},
        {"homepageAct", homepageAct},
        {"aboutAct", aboutAct},
        {"showExifAct", showExifAct},
        {"showHistogramMenuAct", showHistogramMenuAct},
        {"showFullscreenAct", showFullscreenAct},
        {"frameColorAct", frameColorAct},
        {"rawDevelopmentAct", rawModuleAct},
        {"welcomeAct", welcomeAct},
    };
    for (const auto& row : menu) {
        const QKeySequence sequence = m_pShortcutSettings->GetKeySequence(QLatin1String(row.m_pKey), 0);
        if (sequence.isEmpty() || !row.m_pAction) continue;
        row.m_pAction->setShortcut(sequence);
        // A key fires only for an action some widget of the window holds: the
        // Exif switch is in no menu, and the menu bar is gone while the
        // interface is hidden. The window itself holds every keyed action.
        addAction(row.m_pAction);
    }

    m_pShortcutSettings->SetGroup(QStringLiteral("Other"));
    const struct
    {
        const char* m_pKey;
        QShortcut** m_ppShortcut;
        void (HDRImagePreview::*m_pSlot)();
    } other[] = {
        {"zoomIn", &m_pShortcutZoomIn, &HDRImagePreview::zoomInClicked},
        {"zoomOut", &m_pShortcutZoomOut, &HDRImagePreview::zoomOutClicked},
        {"zoomFitToScreen", &m_pShortcutZoomFitToScreen, &HDRImagePreview::fitToScreenClicked},
        {"zoomActualSize", &m_pShortcutZoomActualSize, &HDRImagePreview::actualSizeClicked},
    };
    for (const auto& row : other) {
        *row.m_ppShortcut = m_pShortcutSettings->CreateShortcut(this, QLatin1String(row.m_pKey), 0);
        if (*row.m_ppShortcut && m_pImagePreview)
            connect(*row.m_ppShortcut, &QShortcut::activated, m_pImagePreview, row.m_pSlot);
    }

    if (m_pRawModule) m_pRawModule->CreateShortcuts(m_pShortcutSettings);
    if (m_pAlgorithmBrowser) m_pAlgorithmBrowser->CreateShortcuts(m_pShortcutSettings);
    if (m_pCropWindow) m_pCropWindow->LoadShortcuts(m_pShortcutSettings);
    if (m_pSRCompareWindow) m_pSRCompareWindow->LoadShortcuts(m_pShortcutSettings);
    // Last: the overview lists what the windows before it registered.
    if (m_pShortcutWindow) m_pShortcutWindow->BuildShortcutHtml(m_pShortcutSettings);

    delete m_pShortcutSettings;
    m_pShortcutSettings = nullptr;
}

void HDRMainWindow::exit()
{
    std::cout << "HDRMainWindow::exit()" << std::endl;
    close();
}
