// The main window's actions, the publisher logo button, the family
// application box and the menus.
#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <iostream>
#include <iterator>
#include <optional>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/icontheme.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/tools/toolwindows.h"

namespace {

const char* const kAcceptWords[] = {"arial",   "calibri", "courier", "lucida", "verdana",        "vrinda",
                                    "tahoma",  "times",   "bold",    "regular", "sans",          "century gothic",
                                    "myriad pro", "trebuchet ms"};
const char* const kRejectWords[] = {"book",   "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",
                                    "Mono",   "ms outlook",       "curlz",   "light",   "black",    "semi",
                                    "italic", "outline",          "serif",   "hand",    "script",   "brush",
                                    "ultra",  "extra",            "symbol",  "calligraphy", "adobe", "rosewood",
                                    "cond",   "narrow"};

bool ContainsAny(const QString& name, const char* const* words, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (name.contains(QLatin1String(words[i]), Qt::CaseInsensitive)) return true;
    return false;
}

std::optional<QStringList> g_fontFamiliesOverride;

}  // namespace

QStringList HDRMainWindow::FontFamiliesForMenu()
{
    return g_fontFamiliesOverride ? *g_fontFamiliesOverride : QFontDatabase::families();
}

void HDRMainWindow::OverrideFontFamilies(const QStringList* pFamilies)
{
    if (pFamilies)
        g_fontFamiliesOverride = *pFamilies;
    else
        g_fontFamiliesOverride.reset();
}

QStringList HDRMainWindow::AcceptedFontFamilies(const QStringList& families)
{
    QStringList accepted;
    for (const QString& family : families) {
        if (accepted.size() >= kFontFamilyActions - 1) break;
        if (ContainsAny(family, kAcceptWords, std::size(kAcceptWords)) &&
            !ContainsAny(family, kRejectWords, std::size(kRejectWords)))
            accepted << family;
    }
    return accepted;
}

void HDRMainWindow::createActions()
{
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;

    m_pLogoButton = new QPushButton(GUI::ThemeIcon(QStringLiteral("NeutralLogo")), QString(), this);
    m_pLogoButton->setCheckable(false);
    m_pLogoButton->setEnabled(true);
    m_pLogoButton->setFixedSize(68, bLarge ? 46 : 38);
    connect(m_pLogoButton, &QPushButton::clicked, this, &HDRMainWindow::ostradaLogo);

    enum : int { kDefault = 0, kEnabled = 1, kDisabled = 2, kCheckable = 4, kUnchecked = 8, kChecked = 16, kHidden = 32 };
    auto make = [this](const char* pszIcon, const QString& text, int state, void (HDRMainWindow::*slot)()) {
        auto* pAction = new QAction(GUI::ThemeIcon(QLatin1String(pszIcon)), text, this);
        // Docks and the document find their actions by this name ("saveProject").
        pAction->setObjectName(QLatin1String(pszIcon));
        if (state & kEnabled) pAction->setEnabled(true);
        if (state & kDisabled) pAction->setEnabled(false);
        if (state & kCheckable) pAction->setCheckable(true);
        if (state & kUnchecked) pAction->setChecked(false);
        if (state & kChecked) pAction->setChecked(true);
        if (state & kHidden) pAction->setVisible(false);
        if (slot) connect(pAction, &QAction::triggered, this, slot);
        return pAction;
    };

    newProjectAct = make("newProject", tr("Startseite"), kEnabled, nullptr);
    connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProjectFromAction);
    openProjectAct = make("openProject", tr("Projekt öffnen..."), kEnabled, qOverload<>(&HDRMainWindow::openProjectFromAction));
    for (int i = 0; i < 3; ++i)
        exampleProjectActs[i] = make(i == 0 ? "Example1" : i == 1 ? "Example2" : "Example3", tr("Beispiel laden"),
                                     kEnabled, &HDRMainWindow::exampleProject);
    saveProjectAct = make("saveProject", tr("Projekt speichern"), kDisabled, nullptr);
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    saveProjectAsAct = make("saveProjectAs", tr("Projekt speichern unter..."), kDisabled, &HDRMainWindow::saveProjectAs);
    loadVideoAct = make("loadVideo", tr("Video einladen..."), kEnabled, qOverload<>(&HDRMainWindow::loadVideo));
    exposureSeriesBrowseAct =
        make("batchbrowser", tr("Bilddaten-Browser..."), kEnabled, &HDRMainWindow::exposureSeriesBrowse);
    saveResultImageAct =
        make("saveResultImage", tr("Videoframe speichern..."), kDisabled, &HDRMainWindow::saveResultImage);
    saveResultVideoAct = make("saveVideo", tr("Video speichern..."), kDisabled, &HDRMainWindow::saveVideo);
    printResultImageAct =
        make("ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), kDisabled, &HDRMainWindow::printResultImage);
    clipboardResultImageAct = make("Clipboard", tr("Ergebnisbild in die Zwischenablage..."), kDisabled,
                                   &HDRMainWindow::clipboardResultImage);
    sendResultImageToKelvaraAct =
        make("sendResultImageToKelvara",
             QStringLiteral("<H4><p>") +
                 tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'kelvara'-Produktfamilie.") +
                 QStringLiteral("</p></H4><p></p>"),
             kDisabled | kHidden, &HDRMainWindow::sendResultImageToKelvara);

    // The send-to box. It has no parent, so the window deletes it; its
    // index handler is connected only after the stored choice is restored.
    delete m_pSelectedKelvaraBox;
    m_pSelectedKelvaraBox = new GUI::CComboBox(nullptr, false);
    m_pSelectedKelvaraComboBox = m_pSelectedKelvaraBox;
    for (const QString& name : m_FamilyApplicationNames) m_pSelectedKelvaraBox->addItem(QIcon(), name, QVariant());
    m_pSelectedKelvaraBox->setToolTip(
        QStringLiteral("<H4><p>") +
        tr("Wählen Sie eine Anwendung der 'kelvara'-Produktfamilie für die Übertragung.") +
        QStringLiteral("</p></H4><p></p>"));
    m_pSelectedKelvaraBox->adjustSize();
    m_pSelectedKelvaraBox->setFixedWidth(m_pSelectedKelvaraBox->width());
    m_pSelectedKelvaraBox->setFixedHeight(bLarge ? 32 : 24);
    m_pSelectedKelvaraBox->setMaxVisibleItems(30);
    GetSelectedExternal();
    connect(m_pSelectedKelvaraBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedKelvaraComboBoxChanged);

    sendResultImageToAct = make("sendResultImageTo", tr("Ergebnisbild extern öffnen"), kDisabled | kHidden,
                                &HDRMainWindow::sendResultImageToAction);
    setUndoAct = make("UndoSpeichern", tr("Undopunkt setzen"), kDisabled, &HDRMainWindow::setUndo);
    getUndoAct = make("UndoLaden", tr("Undopunkt holen"), kDisabled, &HDRMainWindow::getUndo);
    timelineAct = make("Timeline", tr("Timeline"), kCheckable | kUnchecked | kDisabled,
                       &HDRMainWindow::OnTimelineWindowAct);
    rawModuleAct = make("Raw_Cat00_All", tr("RAW-Entwicklung..."), kDisabled, &HDRMainWindow::rawModule);
    welcomeAct = make("newProject", tr("Willkommensfenster..."), kEnabled, &HDRMainWindow::OnWelcomeWindowAct);
    sequencePlayerAct = make("SequencePlayer", tr("Bildsequenz Player"), kDisabled, &HDRMainWindow::sequencePlayer);
    panoramaAct = make("panorama", tr("Panorama Viewer"), kEnabled, &HDRMainWindow::panoramaView);
    compareWindowAct = make("CompareWindow", tr("Compare Window"), kCheckable | kUnchecked | kEnabled,
                            &HDRMainWindow::OnCompareWindowAct);
    exitAct = make("ProgramQuit", tr("Beenden"), kDefault, &HDRMainWindow::exit);
    postProcessingAct =
        make("postProcessing", tr("Tonemapping/Post-Processing"), kCheckable | kDisabled, &HDRMainWindow::postProcessing);
    restoreDefaultWindowStateAct =
        make("ResetWindowPositions", tr("Fenster zurücksetzen"), kDefault, &HDRMainWindow::resetWindowState);
    propertiesAct = make("properties", tr("Einstellungen..."), kDefault, &HDRMainWindow::properties);
    homepageAct = make("Web", tr("Neutral Homepage"), kEnabled, &HDRMainWindow::homepage);
    orderAct = make("Web", tr("Bestellen"), kDefault, &HDRMainWindow::orderpage);
    statisticAct = make("Statistic", tr("Statistik"), kEnabled, &HDRMainWindow::statistic);
    benchmarkAct = make("Benchmark", tr("Benchmark"), kEnabled, &HDRMainWindow::benchmark);
    updateCheckAct = make("UpdateCheck", tr("Updateprüfung"), kEnabled, &HDRMainWindow::updateCheckOnMenu);
    aboutAct = make("About", tr("Über dieses Programm..."), kEnabled, &HDRMainWindow::about);
    shortcutAct = make("ShortCutWindow", tr("Shortcut Window..."), kEnabled, &HDRMainWindow::shortcut);
    infoAct = make("help", tr("Informationsfenster"), kCheckable | kDisabled, &HDRMainWindow::showInfoClicked);
    showExifAct =
        make("showExifInfo", tr("Exif"), kCheckable | kUnchecked | kDisabled, &HDRMainWindow::showExifClicked);
    showHistogramAct = make("histogramm", tr("Histogramm"), kCheckable | kUnchecked | kDisabled,
                            &HDRMainWindow::showHistogramClicked);
    showFullscreenAct = make("HideInterface", tr("Interface ein/ausblenden"), kCheckable | kUnchecked | kDisabled,
                             &HDRMainWindow::showFullscreenClicked);
    showHistogramMenuAct = make("histogramm", tr("Histogramm"), kCheckable | kUnchecked | kDisabled,
                                &HDRMainWindow::showHistogramClicked);

    static const char* const kStyleTexts[8] = {"StyleSheet 1", "StyleSheet 2", "StyleSheet 3", "StyleSheet 4",
                                               "StyleSheet 5", "StyleSheet 6", "StyleSheet 7", "StyleSheet free"};
    for (int i = 0; i < 8; ++i) {
        const QString icon = i < 7 ? QStringLiteral("StyleSheet%1").arg(i + 1) : QStringLiteral("StyleSheetFree");
        m_apStyleActions[i] = make(icon.toLatin1().constData(), tr(kStyleTexts[i]), kCheckable,
                                   &HDRMainWindow::styleSheetActClicked);
    }
    static const char* const kFontSizeTexts[5] = {"Fontsize 1", "Fontsize 2", "Fontsize 3", "Fontsize 4",
                                                  "Fontsize 5"};
    for (int i = 0; i < 5; ++i)
        m_apFontSizeActions[i] = make(QStringLiteral("FontSize%1").arg(i + 1).toLatin1().constData(),
                                      tr(kFontSizeTexts[i]), kCheckable, &HDRMainWindow::styleSheetActClicked);

    frameColorAct = make("FrameColor", QString(), kCheckable | kChecked | kDisabled, nullptr);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);

    importAddonAct = make("AddonImport", tr("Addon importieren"), kUnchecked | kEnabled,
                          &HDRMainWindow::importAddonClicked);
    removeAddonAct = make("AddonRemove", tr("Addon entfernen"), kUnchecked | kEnabled,
                          &HDRMainWindow::removeAddonClicked);
    infoAddonAct = make("AddonInfo", tr("Addon Informationen"), kUnchecked | kEnabled,
                        &HDRMainWindow::infoAddonClicked);
}

void HDRMainWindow::createFontFamilyActions()
{
    QAction* pDefault = new QAction(GUI::ThemeIcon(QStringLiteral("FontFamilyMenu_Reset")), tr("Defaultfont"), this);
    connect(pDefault, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    m_apFontFamilyActions[0] = pDefault;
    m_astrFontFamilyNames[0] = QString();
    m_pFontMenu->addAction(pDefault);
    m_pFontMenu->addSeparator();

    const QStringList accepted = AcceptedFontFamilies(FontFamiliesForMenu());
    for (int k = 1; k <= accepted.size(); ++k) {
        const QString& family = accepted[k - 1];
        auto* pAction =
            new QAction(GUI::ThemeIcon(QStringLiteral("FontFamilyMenu_Entry")), QStringLiteral("%1").arg(family), this);
        connect(pAction, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        m_apFontFamilyActions[k] = pAction;
        m_astrFontFamilyNames[k] = family;
        m_pFontMenu->addAction(pAction);
    }
}

void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadVideoAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(saveResultVideoAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);
    editMenu->addAction(rawModuleAct);
    // The RAW window works on the open picture only.
    connect(editMenu, &QMenu::aboutToShow, this,
            [this] { rawModuleAct->setEnabled(m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty()); });

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    viewMenu->addSeparator();

    m_pStyleMenu = viewMenu->addMenu(GUI::ThemeIcon(QStringLiteral("StyleMenu")), tr("Styles..."));
    m_pStyleMenu->addAction(m_apStyleActions[7]);
    for (int i = 0; i < 7; ++i) m_pStyleMenu->addAction(m_apStyleActions[i]);
    UpdateStyleMenu();

    m_pFontMenu = viewMenu->addMenu(GUI::ThemeIcon(QStringLiteral("FontFamilyMenu")), tr("Font..."));
    createFontFamilyActions();

    m_pFontSizeMenu = viewMenu->addMenu(GUI::ThemeIcon(QStringLiteral("FontMenu")), tr("Fontsize..."));
    for (QAction* pAction : m_apFontSizeActions) m_pFontSizeMenu->addAction(pAction);
    UpdateFontSizeIcon();

    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);

    infoMenu = new QMenu(tr("Information"), this);
    infoMenu->addAction(homepageAct);
    infoMenu->addAction(welcomeAct);
    infoMenu->addAction(shortcutAct);
    infoMenu->addSeparator();
    infoMenu->addAction(updateCheckAct);
    infoMenu->addAction(aboutAct);

    // Built but kept off the bar.
    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addAction(importAddonAct);
    addonMenu->addAction(removeAddonAct);
    addonMenu->addAction(infoAddonAct);

    for (QMenu* pMenu : {fileMenu, editMenu, viewMenu, extrasMenu, infoMenu}) menuBar()->addMenu(pMenu);
}

void HDRMainWindow::SelectedKelvaraComboBoxChanged(int) { SaveSelectedExternalProduct(); }

void HDRMainWindow::frameColorClicked(bool bOn)
{
    if (frameColorAct) frameColorAct->setText(bOn ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::OnTimelineWindowAct()
{
    if (!m_pTimelineDock || !timelineAct) return;
    m_pTimelineDock->setVisible(timelineAct->isChecked());
    if (m_pTimelineDock->isVisible()) m_pTimelineDock->raise();
}
