#include "gui/shortcuts/hdrshortcutwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/shortcutsettings.h"

namespace {

struct SEntry
{
    const char* m_pAction;
    const char* m_pDescription;  // null: "[group]" + action
};

const SEntry kMenuEntries[] = {
    {"helpAct", nullptr},           {"htmlhelpAct", nullptr},        {"newProjectAct", "[Menu]newprojectact"},
    {"openProjectAct", nullptr},    {"saveProjectAct", nullptr},     {"saveProjectAsAct", nullptr},
    {"loadVideoAct", nullptr},      {"saveResultVideoAct", nullptr}, {"sendResultImageToAct", nullptr},
    {"exportExposureSeriesAct", nullptr}, {"exitAct", nullptr},      {"postProcessingAct", nullptr},
    {"rawDevelopmentAct", nullptr}, {"restoreDefaultWindowStateAct", nullptr}, {"propertiesAct", nullptr},
    {"homepageAct", nullptr},       {"aboutAct", nullptr},           {"showHistogramMenuAct", nullptr},
    {"showFullscreenAct", nullptr}, {"frameColorAct", nullptr},    {"welcomeAct", nullptr},
    {"showExifAct", nullptr},
};
const SEntry kOtherEntries[] = {
    {"zoomIn", nullptr}, {"zoomOut", nullptr}, {"zoomFitToScreen", nullptr}, {"zoomActualSize", nullptr}};
const SEntry kBrowserEntries[] = {
    {"zoomIn", nullptr},  {"zoomOut", nullptr},  {"moveLeft", nullptr}, {"moveRight", nullptr},
    {"moveUp", nullptr},  {"moveDown", nullptr}, {"toStart", nullptr},  {"toCenter", nullptr},
    {"select", nullptr},  {"delete", nullptr},   {"compress", nullptr}, {"reset", nullptr},
};
const SEntry kRawEntries[] = {{"zoomIn", nullptr}, {"zoomOut", nullptr}};
const SEntry kCropEntries[] = {
    {"moveLeft", nullptr}, {"moveRight", nullptr}, {"moveUp", nullptr}, {"moveDown", nullptr}};
const SEntry kCompareEntries[] = {{"toggleZoom", nullptr}};

struct SCategory
{
    const char* m_pHeading;
    const char* m_pGroup;
    const SEntry* m_pEntries;
    int m_iCount;
};

const SCategory kCategories[] = {
    {"Category [Menu]", "Menu", kMenuEntries, int(std::size(kMenuEntries))},
    {"Category [Other]", "Other", kOtherEntries, int(std::size(kOtherEntries))},
    {"Category [HDRAlgorithmBrowser]", "HDRAlgorithmBrowser", kBrowserEntries, int(std::size(kBrowserEntries))},
    {"Category [RawModule]", "RawModule", kRawEntries, int(std::size(kRawEntries))},
    {"Category [CropWindow]", "CropWindow", kCropEntries, int(std::size(kCropEntries))},
    {"Category [SRCompareWindow]", "SRCompareWindow", kCompareEntries, int(std::size(kCompareEntries))},
};

}  // namespace

void HDRShortcutWindow::CalcBrowserSize(int iScreenWidth, int iScreenHeight, int* piWidth, int* piHeight)
{
    const float W = float(iScreenWidth);
    const float H = float(iScreenHeight);
    float f = 0.7f;
    int w = 0, h = 0;
    do {
        w = int(W * f);
        h = int(W * f * 0.5f);
        f -= 0.05f;
    } while (!(float(h) < H) && f > 0.05f);
    *piWidth = w;
    *piHeight = h;
}

QString HDRShortcutWindow::HtmlFilePath()
{
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    const QString folder = pMain ? pMain->GetSettingsFolder() : Helper::GetUserFolder();
    return folder + QStringLiteral("shortcuts.html");
}

HDRShortcutWindow::HDRShortcutWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1920, 1080);
    CalcBrowserSize(screen.width(), screen.height(), &m_iBrowserWidth, &m_iBrowserHeight);

    auto* pLayout = new QVBoxLayout;
    pLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pLayout);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    pLayout->addWidget(m_pTextBrowser);

    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    for (QPushButton* b : {m_pBrowserButton, m_pCloseButton}) {
        // The width is a minimum: French and German run longer than the button.
        b->setFixedHeight(bLarge ? 40 : 34);
        b->setMinimumWidth(bLarge ? 206 : 126);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setAutoDefault(false);
    }
    m_pBrowserButton->setToolTip(QStringLiteral("<H4><p>") + tr("Tooltip im Browser öffnen") +
                                 QStringLiteral("</p></H4><p></p>"));
    m_pCloseButton->setToolTip(QStringLiteral("<H4><p>") + tr("Shortcut Window verlassen") +
                               QStringLiteral("</p></H4><p></p>"));
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    pButtons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    pLayout->addLayout(pButtons);

    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// The overview has no help column: straight to QDialog.
void HDRShortcutWindow::showEvent(QShowEvent* e) { QDialog::showEvent(e); }
void HDRShortcutWindow::done(int r) { QDialog::done(r); }

QString HDRShortcutWindow::KeySequenceText(const QKeySequence& sequence)
{
    // Each key by its own translated name: a key the table lacks (letters,
    // digits, F-keys, signs) keeps Qt's portable name, which reads the same in
    // every language.
    static const struct
    {
        Qt::KeyboardModifier m_eModifier;
        const char* m_pName;
    } kModifiers[] = {{Qt::ControlModifier, "KEY_Ctrl"}, {Qt::AltModifier, "KEY_Alt"}, {Qt::ShiftModifier, "KEY_Shift"},
                      {Qt::MetaModifier, "KEY_Meta"},    {Qt::KeypadModifier, "KEY_Num"}};
    static const struct
    {
        Qt::Key m_eKey;
        const char* m_pName;
    } kKeys[] = {
        {Qt::Key_PageUp, "KEY_PgU"},  {Qt::Key_PageDown, "KEY_PgD"},     {Qt::Key_Up, "KEY_Up"},
        {Qt::Key_Down, "KEY_Down"},   {Qt::Key_Left, "KEY_Left"},        {Qt::Key_Right, "KEY_Right"},
        {Qt::Key_Delete, "KEY_Del"},  {Qt::Key_Insert, "KEY_Ins"},       {Qt::Key_Space, "KEY_Space"},
        {Qt::Key_Return, "KEY_Return"}, {Qt::Key_Enter, "KEY_Enter"},    {Qt::Key_Home, "KEY_Home"},
        {Qt::Key_End, "KEY_End"},     {Qt::Key_Escape, "KEY_Esc"},       {Qt::Key_Tab, "KEY_Tab"},
        {Qt::Key_Backtab, "KEY_Tab"}, {Qt::Key_Backspace, "KEY_Backspace"}, {Qt::Key_Print, "KEY_Print"},
        {Qt::Key_Pause, "KEY_Pause"},
    };
    QStringList combinations;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QStringList parts;
        for (const auto& m : kModifiers)
            if (combination.keyboardModifiers() & m.m_eModifier) parts << tr(m.m_pName);
        QString key = QKeySequence(combination.key()).toString(QKeySequence::PortableText);
        for (const auto& k : kKeys)
            if (combination.key() == k.m_eKey) key = tr(k.m_pName);
        parts << key;
        combinations << parts.join(QLatin1Char(' '));
    }
    return combinations.join(QStringLiteral(", "));
}

void HDRShortcutWindow::FormatKeyText(const QString& strGroup, const QString& strAction,
                                      const QString& strDescription, const CShortcutSettings* pSettings)
{
    const int n = pSettings ? pSettings->GetKeySequenceCount(strGroup, strAction) : 0;
    if (n == 0) return;
    m_strHtml += QStringLiteral("<center><p><font size=5>") + strDescription + QStringLiteral("</font><br><font size=4><b>");
    for (int i = 0; i < n; ++i) {
        if (i > 0) m_strHtml += QStringLiteral(", ");
        m_strHtml += KeySequenceText(pSettings->GetRegisteredKeySequence(strGroup, strAction, i));
    }
    m_strHtml += QStringLiteral("</b></font></p></center>");
}

void HDRShortcutWindow::BuildShortcutHtml(const CShortcutSettings* pSettings)
{
    m_strHtml.clear();
    if (!pSettings) return;
    const QString product = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX") +
                            QStringLiteral(" ") + QCoreApplication::translate("Program", "BRIVEX VERSION_KAVO") +
                            QStringLiteral(" - ") + QStringLiteral("V1.16.03734");
    m_strHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
                 QStringLiteral("</b></font></p></center>");
    m_strHtml += QStringLiteral("<center><p><font size=5>") + product + QStringLiteral("</font></p></center>");
    for (const SCategory& c : kCategories) {
        m_strHtml += QStringLiteral("<br><center><p><font size=6><u>") + tr(c.m_pHeading) +
                     QStringLiteral("</u></font></p></center>");
        const QString group = QLatin1String(c.m_pGroup);
        for (int i = 0; i < c.m_iCount; ++i) {
            const SEntry& e = c.m_pEntries[i];
            const QByteArray key = e.m_pDescription
                                       ? QByteArray(e.m_pDescription)
                                       : (QByteArray("[") + c.m_pGroup + "]" + e.m_pAction);
            FormatKeyText(group, QLatin1String(e.m_pAction), tr(key.constData()), pSettings);
        }
    }
    m_strHtml += QStringLiteral("<br>");
    m_pTextBrowser->setHtml(m_strHtml);
}

void HDRShortcutWindow::browserClicked()
{
    const QString path = HtmlFilePath();
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return;
    {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::System);
        stream << "<font face=Arial,Verdana>" << m_strHtml << Qt::endl;
    }
    file.close();
    GUI::OpenUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked() { close(); }
