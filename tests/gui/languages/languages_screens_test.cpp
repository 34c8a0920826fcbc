// The windows in each language: the language is stored the way the
// installer does it and installed the way start-up does; every text a user
// sees is checked for untranslated keys, German left in other languages and
// texts cut off by their control or covered by another control; the compare
// window's display-mode tooltips must say what each mode shows. Besides a
// fixed set of windows, every window a user can open is opened by the
// readability test's crawl (tests/gui/readability/window_crawl.h) and
// checked the same way, also as small as a user can make it. The screen is
// 1920 x 1080, or the smallest the main window fits on (g_screen below).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progresswindow.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmodulecontrols.h"
#include "gui/raw/module/rawmoduleprofilecontrols.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/tools/styleselectwindow.h"
#include "gui/video/videodockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/quiet_stdout.h"
#include "tests/common/test_util.h"
#include "tests/gui/readability/window_crawl.h"

namespace languages_screens_test {

namespace {

// The windows at the sizes the program gives them on a 1920 x 1080 screen
// (the offscreen platform's own screen is 800 x 600), or on the smallest
// screen its main window fits on (BRIVEX_LANGUAGE_SCREEN=1366x768): the
// platform is told before the test main makes the application.
const QString g_screen = [] {
    QByteArray size = qgetenv("BRIVEX_LANGUAGE_SCREEN");
    if (size.isEmpty()) size = "1920x1080";
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BRIVEX_SCREEN_CONFIG_DIR "/screen_" + size + ".json");
    return QString::fromLatin1(size);
}();
// Pictures of the crawl on another screen than the usual one are named by it.
QString ScreenTag() { return g_screen == QLatin1String("1920x1080") ? QString() : g_screen + QLatin1Char('_'); }

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);
const QString kPhoto = QStringLiteral("/usr/share/backgrounds/mate/nature/Garden.jpg");
const bool g_modalMode = testutil::InstallModalAnswerMode();

struct SLanguage
{
    const char* m_pFlag;
    const char* m_pLocale;
    // What the RAW window's section selectors show while a section is at its defaults.
    const char* m_pRawDefaults;
    // Qt's own texts: a file dialog's open button and label, a Cancel button.
    const char* m_pOpen;
    const char* m_pLookIn;
    const char* m_pCancel;
    // What the compare window's display-mode tooltips say: the layout (one
    // split picture, the two side by side) and the side of the enlarged picture.
    const char* m_pSplit;
    const char* m_pSideBySide;
    const char* m_pEnlargedLeft;
    const char* m_pEnlargedRight;
    // ... and the zoom-mode tooltips: where the magnifier appears.
    const char* m_pMagnifierCentred;
    const char* m_pMagnifierBeside;
    // The tooltip of the colour-temperature operator in the operator lists.
    const char* m_pTemperatureTip;
    // The enlargement panel's button, which enlarges and saves.
    const char* m_pEnlargeAndSave;
    // The RAW window's profile of a camera without a name.
    const char* m_pUnknownCamera;
    // The save dialog: a file type ("Jpeg 8-Bit (*.jpg)"), and its file list:
    // the type of a folder and of a JPEG file, the unit of a few kilobytes.
    const char* m_pJpegFilter;
    const char* m_pFolder;
    const char* m_pJpegType;
    const char* m_pKiB;
};

// Stores the language with the program's installer mode and installs the
// translator as the program's start does.
void SelectLanguage(const SLanguage& lang)
{
    QProcess p;
    p.start(kBin + "/brivex-kavo", {"-InitializeAndExit", lang.m_pFlag});
    ASSERT_TRUE(p.waitForFinished(testutil::kPatienceMs));
    ASSERT_EQ(p.exitCode(), 0);
    // The program's file, rewritten by another process, is read here again.
    ASSERT_TRUE(testutil::GiveOwnTimeStamp(Helper::GetUserFolder() + "language.ini"));
    CRuntimeState::instance()->SelectLanguage();
    QCoreApplication::installTranslator(&CRuntimeState::instance()->m_translator);
    ASSERT_EQ(CRuntimeState::instance()->m_strLocale, QString(lang.m_pLocale));
    EXPECT_TRUE(InstallQtTranslations(CRuntimeState::instance()->m_strLocale));
}

QString PlainText(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// A key shown raw, and German words left in another language.
const QRegularExpression& KeyPattern()
{
    static const QRegularExpression key(
        QStringLiteral("FAMILY_|VERSION_|CODE_|Infotext|^Tooltip |^SR [A-Z]|^KEY_|[A-Za-z]+_[A-Z][A-Za-z]+ "));
    return key;
}

const QRegularExpression& GermanPattern()
{
    static const QRegularExpression german(QStringLiteral(
        "\\b(Minuten|Sekunden|Stunden|Datei|Öffnen|Speichern|Abbrechen|Einstellungen|Bild|Vergrößern|Schließen|"
        "Fortfahren|wird|und|oder|mit)\\b|[äöüÄÖÜß]"));
    return german;
}

QStringList WordFaults(const QString& s, const QString& where, const QString& locale)
{
    QStringList faults;
    if (s.isEmpty()) return faults;
    if (KeyPattern().match(s).hasMatch()) faults << QStringLiteral("key: %1 (%2)").arg(s, where);
    if (locale != QLatin1String("de_DE") && GermanPattern().match(s).hasMatch())
        faults << QStringLiteral("German: %1 (%2)").arg(s, where);
    return faults;
}

QString Describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.simplified().left(40));
}

// A button's text as shown: a single "&" underlines the next letter.
QString Shown(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The part of a control its text takes, in the control's coordinates (a
// label's text where its alignment puts it, a check box's box and text, the
// whole of a button, a combo or spin box, a button's icon), and the text;
// empty for a control that shows neither text nor icon.
QRect TextPlace(QWidget* w, QString* text)
{
    static const QRegularExpression letter(QStringLiteral("[\\p{L}\\p{N}]"));
    if (auto* l = qobject_cast<QLabel*>(w)) {
        QString plain = PlainText(l->text());
        if (l->buddy()) plain = Shown(plain);
        if (!l->pixmap().isNull() || !plain.contains(letter)) return {};
        *text = plain;
        const QRect room = l->contentsRect();
        if (l->wordWrap() || plain.contains(QLatin1Char('\n'))) return room;
        const QSize size(l->fontMetrics().horizontalAdvance(plain), l->fontMetrics().height());
        return QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                   size.boundedTo(room.size()), room);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // A button that shows only its icon is named by its tooltip.
        const bool bIconOnly = !b->text().contains(letter) || (qobject_cast<QToolButton*>(w) &&
                                                                 static_cast<QToolButton*>(w)->toolButtonStyle() ==
                                                                     Qt::ToolButtonIconOnly);
        if (bIconOnly) {
            if (b->icon().isNull()) return {};
            *text = QStringLiteral("icon: ") + PlainText(b->toolTip()).simplified();
            return b->rect();
        }
        *text = Shown(b->text());
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            return QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                       b->sizeHint().boundedTo(b->size()), b->rect());
        return b->rect();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (!c->currentText().contains(letter) && !c->isEditable()) return {};
        *text = c->currentText();
        return c->rect();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The line of a spin or combo box is part of it.
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget())) return {};
        *text = e->text().isEmpty() ? e->placeholderText() : e->text();
        return text->isEmpty() ? QRect() : e->rect();
    }
    if (auto* b = qobject_cast<QAbstractSpinBox*>(w)) {
        *text = b->text();
        return b->rect();
    }
    return {};
}

// A rectangle of `w` in the coordinates of `root`, cut to what the parents
// between them and the root show. With pEdge: the first parent (or the
// root) whose edge cuts it, but a scroll area's view (a part scrolled away
// is there to be scrolled to).
QRect InRoot(const QWidget* w, QRect r, const QWidget* root, const QWidget** pEdge = nullptr)
{
    if (pEdge) *pEdge = nullptr;
    for (const QWidget* c = w; c && c != root; c = c->parentWidget()) {
        r.translate(c->pos());
        const QWidget* p = c->parentWidget();
        if (!p) break;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (pEdge && !*pEdge && !p->rect().contains(r) && !(area && area->viewport() == p)) *pEdge = p;
        r &= p->rect();
        // Wholly out of view (scrolled away): nothing shown to cut.
        if (r.isEmpty()) break;
    }
    return r;
}

// Controls of one window whose texts or icons lie on each other: a control
// pushed over its neighbour by a layout that has less room than its
// fixed-size parts need, or placed by hand.
QStringList Overlaps(QWidget* root)
{
    struct SPlace
    {
        QWidget* m_pWidget;
        QRect m_Rect;
        QString m_strText;
    };
    std::vector<SPlace> places;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root) || w->window() != root->window()) continue;
        QString text;
        const QRect r = TextPlace(w, &text);
        if (r.isEmpty()) continue;
        const QRect shown = InRoot(w, r, root);
        if (!shown.isEmpty()) places.push_back({w, shown, text});
    }
    QStringList faults;
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j) {
            const SPlace &a = places[i], &b = places[j];
            if (a.m_pWidget->isAncestorOf(b.m_pWidget) || b.m_pWidget->isAncestorOf(a.m_pWidget)) continue;
            const QRect both = a.m_Rect & b.m_Rect;
            if (both.width() < 2 || both.height() < 2) continue;
            faults << QStringLiteral("overlap (%1 x %2 px): %3 and %4")
                          .arg(both.width())
                          .arg(both.height())
                          .arg(Describe(a.m_pWidget, a.m_strText), Describe(b.m_pWidget, b.m_strText));
        }
    return faults;
}

// What a user would see wrong in the texts of a window and its children;
// with bFolded the texts of folded sections are read too (their sizes are
// not measured).
QStringList TextFaults(QWidget* root, const QString& locale, bool bFolded = false)
{
    QStringList faults;
    QList<QPair<QWidget*, QString>> texts;
    texts.append({root, root->windowTitle()});
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Words only: a symbol (an arrow) may reach a pixel past its narrow box.
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    const auto cut = [&faults](QWidget* w, int need, int room, const QString& text) {
        faults << QStringLiteral("cut off (%1 > %2): %3").arg(need).arg(room).arg(Describe(w, text));
    };
    for (QWidget* w : widgets) {
        const bool bShown = w == root || w->isVisibleTo(root);
        if (!bShown && !bFolded) continue;
        const bool bMeasured = bShown && w->width() > 0;
        // A control that reaches past the edge of what holds it (a dock
        // wider than its window, a row lower than its buttons).
        if (QString text; bMeasured && w != root && w->window() == root->window()) {
            const QRect place = TextPlace(w, &text);
            const QWidget* edge = nullptr;
            if (!place.isEmpty() && InRoot(w, place, root, &edge).size() != place.size() && edge)
                faults << QStringLiteral("cut off by the edge of %1: %2")
                              .arg(QString::fromLatin1(edge->metaObject()->className()) + " " + edge->objectName(),
                                   Describe(w, text));
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            texts.append({w, PlainText(l->text())});
            // A single line wider than its label is cut off. A label with a
            // buddy shows its "&" as the underline of the next letter.
            QString plain = PlainText(l->text());
            if (l->buddy()) plain = Shown(plain);
            const int need = l->fontMetrics().horizontalAdvance(plain);
            if (bMeasured && !l->wordWrap() && !plain.contains('\n') && plain.contains(letter) &&
                l->pixmap().isNull() && need > l->contentsRect().width())
                cut(w, need, l->contentsRect().width(), plain);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            texts.append({w, b->text()});
            const QString shown = Shown(b->text());
            if (!bMeasured || !shown.contains(letter)) continue;
            if (auto* p = qobject_cast<QPushButton*>(w)) {
                // The text and icon within the room the button's frame and
                // padding leave.
                QStyleOptionButton opt;
                opt.initFrom(p);
                opt.text = p->text();
                opt.icon = p->icon();
                opt.iconSize = p->iconSize();
                if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
                if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
                if (p->menu()) opt.features |= QStyleOptionButton::HasMenu;
                const int room = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p).width();
                const int need =
                    p->fontMetrics().horizontalAdvance(shown) + (p->icon().isNull() ? 0 : p->iconSize().width() + 4);
                if (need > room) cut(w, need, room, shown);
            } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
                // The box, the gap and the whole text.
                if (b->sizeHint().width() > b->width()) cut(w, b->sizeHint().width(), b->width(), shown);
            } else if (auto* t = qobject_cast<QToolButton*>(w); t && t->toolButtonStyle() != Qt::ToolButtonIconOnly) {
                if (t->sizeHint().width() > t->width()) cut(w, t->sizeHint().width(), t->width(), shown);
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            texts.append({w, g->title()});
        } else if (auto* d = qobject_cast<QDockWidget*>(w)) {
            texts.append({w, d->windowTitle()});
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) texts.append({w, c->itemText(i)});
            // The chosen entry: the box as wide as its style makes a box
            // for that text (as a box sized to its contents is).
            if (bMeasured && !c->isEditable() && c->currentText().contains(letter)) {
                QStyleOptionComboBox opt;
                opt.initFrom(c);
                opt.currentText = c->currentText();
                opt.currentIcon = c->itemIcon(c->currentIndex());
                opt.iconSize = c->iconSize();
                opt.frame = c->hasFrame();
                // Measured as Qt sizes a box to its contents.
                const QSize text(c->fontMetrics().boundingRect(c->currentText()).width() +
                                     (opt.currentIcon.isNull() ? 0 : opt.iconSize.width() + 4),
                                 c->fontMetrics().height());
                const int need = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, c).width();
                if (need > c->width()) cut(w, need, c->width(), c->currentText());
            }
        }
    }
    for (const auto& t : texts)
        faults << WordFaults(t.second, t.first->metaObject()->className() + QStringLiteral(" ") + t.first->objectName(),
                             locale);
    if (!bFolded) faults << Overlaps(root);
    return faults;
}

// The entries of a menu, its submenus' too.
QStringList MenuFaults(QMenu* menu, const QString& locale)
{
    QStringList faults;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        faults << WordFaults(Shown(a->text()), QStringLiteral("entry of ") + Shown(menu->title()), locale);
        if (a->menu() && a->menu() != menu) faults << MenuFaults(a->menu(), locale);
    }
    return faults;
}

// A smaller copy of the photo keeps the enlargement short.
QString SmallPhoto()
{
    const QString path = QDir::home().filePath("garden_small.jpg");
    if (!QFile::exists(path)) QImage(kPhoto).scaledToWidth(640, Qt::SmoothTransformation).save(path, "JPG", 95);
    return path;
}

class LanguageScreens : public ::testing::TestWithParam<SLanguage>
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        SelectLanguage(GetParam());
        m_locale = QString::fromLatin1(GetParam().m_pLocale);
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        if (m_pWindow) {
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow.reset();
        }
        QCoreApplication::removeTranslator(&CRuntimeState::instance()->m_translator);
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    void Check(QWidget* w, const QString& name)
    {
        EXPECT_FALSE(testutil::SaveScreen(w, "lang_" + m_locale + "_" + name).isEmpty());
        const QStringList faults = TextFaults(w, m_locale);
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
    // The main window of the given size with a small photo and its
    // enlargement panel, whose button enlarges and then asks where to save.
    void OpenPhotoToEnlarge(HDRPostProcessingDockWidget** ppDock, const QSize& size = QSize(1600, 1000),
                            bool bShowPreview = false)
    {
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(size);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        auto* series = new CExposureSeries();
        VecSExp files;
        SExp e;
        e.m_strFilePath = SmallPhoto();
        files.append(e);
        series->LoadImages(files);
        m_pWindow->m_pExposureSeries = series;
        ASSERT_EQ(series->m_vecExposures.size(), 1);
        if (bShowPreview) m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
        HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
        dock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock, testutil::kPatienceMs));
        *ppDock = dock;
    }
    // The compare window the enlargement opens: accepted.
    static void AcceptTheEnlargement()
    {
        GUI::PushModalAnswer([](GUI::SModalRequest& r) {
            auto* w = qobject_cast<CSRCompareWindow*>(r.m_pDialog);
            ASSERT_NE(w, nullptr);
            auto* page = w->findChild<CSuRe_PageControls*>();
            ASSERT_NE(page, nullptr);
            QTest::mouseClick(page->m_pAcceptButton, Qt::LeftButton);
        });
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    QString m_locale;
};

TEST_P(LanguageScreens, WindowsShowTranslatedTextsThatFit)
{
    HDRPostProcessingDockWidget* dock = nullptr;
    OpenPhotoToEnlarge(&dock, QSize(1920, 1080), true);
    if (HasFatalFailure()) return;
    dock->SRZoomSliderChanged();
    QCoreApplication::processEvents();
    Check(m_pWindow.get(), "main");
    Check(dock, "enlargement");

    // An operator list describes the operator under the mouse in the chosen language.
    {
        QListWidgetItem* item = nullptr;
        for (size_t i = 0; i < dock->m_vecOperators.size(); ++i)
            if (dock->m_vecOperators[i].Kernel == QLatin1String("MP_calcPixelColorTemperature"))
                item = dock->m_vecOperatorItems[qsizetype(i)];
        ASSERT_NE(item, nullptr);
        QListWidget* list = item->listWidget();
        ASSERT_NE(list, nullptr);
        emit list->itemEntered(item);
        EXPECT_EQ(PlainText(list->toolTip()).trimmed().toStdString(), std::string(GetParam().m_pTemperatureTip));
    }

    // The film types: their group lies below what the dock shows, so it is
    // brought into view and its list opened, as a user scrolls and clicks.
    {
        QGroupBox* group = dock->m_pFilmTypGroupBox;
        GUI::CComboBox* films = dock->m_pFilmTypComboBox;
        // The program reads its film types beside its executable; this test
        // program lives elsewhere, so the list is filled from the program's file.
        const QString filmFile = kBin + "/settings/filmtypes_brivex.xml";
        dock->LoadFilmTypes(filmFile);
        group->show();
        dock->m_pScrollArea->ensureWidgetVisible(films);
        QCoreApplication::processEvents();
        ASSERT_GT(films->count(), 5);
        Check(group, "filmtypes");
        films->showPopup();
        QWidget* list = films->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list, testutil::kPatienceMs));
        EXPECT_FALSE(testutil::SaveScreen(list, "lang_" + m_locale + "_filmtypes_list").isEmpty());
        films->hidePopup();
        group->hide();
        // The names as the file stores them are English; German and French
        // show their own words (a name may be the same word, as "Neutral").
        QFile xml(filmFile);
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
        QStringList stored;
        static const QRegularExpression name(QStringLiteral("name=\"([^\"]*)\""));
        for (auto it = name.globalMatch(QString::fromUtf8(xml.readAll())); it.hasNext();) {
            const QString n = it.next().captured(1);
            if (!n.startsWith("Separator")) stored << n;
        }
        QStringList shown;
        for (int i = 0; i < films->count(); ++i)
            if (!films->itemText(i).isEmpty()) shown << films->itemText(i);
        ASSERT_EQ(shown.size(), stored.size());
        int same = 0;
        for (int i = 0; i < int(shown.size()); ++i) {
            EXPECT_FALSE(shown[i].isEmpty());
            same += shown[i] == stored[i];
        }
        if (m_locale != QLatin1String("en_GB")) {
            EXPECT_LE(same, 1) << shown.join(", ").toStdString();
        }
    }

    // The presets' browser button says it opens the variant browser, by the
    // name the shortcut overview gives that window.
    const QString browser = QCoreApplication::translate("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]");
    const QString browserTip = PlainText(m_pWindow->m_pPresetsDockWidget->m_pPresetBrowserButton->toolTip());
    EXPECT_TRUE(browserTip.contains(browser, Qt::CaseInsensitive)) << browserTip.toStdString();

    // The button says what it does: enlarge, then save.
    EXPECT_EQ(dock->m_pSRSaveButton->text().toStdString(), std::string(GetParam().m_pEnlargeAndSave));

    // The compare window opens when the enlarged picture is saved.
    const int width = m_pWindow->m_pExposureSeries->CurrentWidth();
    QSpinBox* box = dock->m_pSRDestWidthSpinBox;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(2 * width));
    QTest::keyClick(box, Qt::Key_Return);
    bool compared = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* w = qobject_cast<CSRCompareWindow*>(r.m_pDialog);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
        compared = true;
        Check(w, "compare");
        w->close();
    });
    QTest::mouseClick(dock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_TRUE(compared);

    m_pWindow->m_pOptionsWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow->m_pOptionsWindow, testutil::kPatienceMs));
    Check(m_pWindow->m_pOptionsWindow, "options");
    m_pWindow->m_pOptionsWindow->hide();

    // The RAW window, opened as the menu does; its section selectors are
    // filled through a helper that takes the context as an argument.
    bool developed = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* w = qobject_cast<CRawModule*>(r.m_pDialog);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
        developed = true;
        // Nine tenths of the 1920 x 1080 screen.
        EXPECT_EQ(w->size(), QSize(1728, 972));
        Check(w, "raw");
        // The sections are folded when the window opens; their texts count too.
        const QStringList folded = TextFaults(w, m_locale, true);
        EXPECT_TRUE(folded.isEmpty()) << "raw sections:\n  " << folded.join("\n  ").toStdString();
        // The photo names no camera: its profile says so in the language.
        EXPECT_EQ(w->m_pProfileControls->m_pProfileList->currentText().toStdString(),
                  std::string(GetParam().m_pUnknownCamera));
        const auto& selectors = w->m_pControls->m_groupPresetSelectors;
        ASSERT_FALSE(selectors.isEmpty());
        for (GUI::CComboBox* c : selectors) {
            EXPECT_EQ(c->currentText().toStdString(), std::string(GetParam().m_pRawDefaults));
            EXPECT_FALSE(c->toolTip().contains("tooltip")) << c->toolTip().toStdString();
        }
        // A locked window ignores closing: the picture is still being worked on.
        EXPECT_TRUE(QTest::qWaitFor([w] { return !w->m_bInputLocked; }, testutil::kPatienceMs));
        w->reject();
    });
    m_pWindow->rawModuleAct->setEnabled(true);
    m_pWindow->rawModuleAct->trigger();
    EXPECT_TRUE(developed);

    // The overview's buttons hold the longer French and German texts.
    m_pWindow->m_pShortcutWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow->m_pShortcutWindow, testutil::kPatienceMs));
    Check(m_pWindow->m_pShortcutWindow, "shortcuts");
    m_pWindow->m_pShortcutWindow->hide();

    m_pWindow->m_pAboutWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow->m_pAboutWindow, testutil::kPatienceMs));
    Check(m_pWindow->m_pAboutWindow, "about");
    m_pWindow->m_pAboutWindow->hide();

    // The free style's window: its buttons hold their texts with the
    // padding their style sheet gives them.
    HDRStyleSelectWindow* style = m_pWindow->m_pStyleSelectWindow;
    style->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(style, testutil::kPatienceMs));
    Check(style, "style");
    for (QPushButton* b : {style->m_pConfirmButton, style->m_pDiscardButton})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    style->hide();

    HDRProgressWindow progress;
    QString elapsed, remaining;
    ASSERT_TRUE(HDRProgressWindow::FormatTimes(95000.0f, 0.35f, &elapsed, &remaining));
    progress.m_pElapsedLabel->setText(elapsed);
    progress.m_pRemainingLabel->setText(remaining);
    progress.m_pProgressBar->setValue(35);
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress, testutil::kPatienceMs));
    Check(&progress, "progress");
}

// Every window a user can open from the main window, found as the
// readability test finds them (the crawl of tests/gui/readability/
// window_crawl.h: a small photo with a damaged file, then a short video;
// each menu entry, key, button and dock context menu and one level of the
// buttons of what opens), the main window at the size the program opens it
// at: each window, dock and tab page and each menu shows no key, no German
// in English or French, no text cut off by its control and no two controls
// over each other.
TEST_P(LanguageScreens, EveryWindowAUserCanOpenShowsWholeTexts)
{
    m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    QApplication::setActiveWindow(m_pWindow.get());
    HDRMainWindow* w = m_pWindow.get();
    QTemporaryDir dir;
    QStringList faults;
    int windows = 0;
    readability::CCrawl::SHooks readers;
    readers.m_Read = [&](QWidget* win, const QString& name) {
        ++windows;
        testutil::SaveScreen(win, "lang_" + m_locale + "_" + ScreenTag() + name);
        for (const QString& f : TextFaults(win, m_locale)) faults << name + ": " + f;
        // As small as a user can make it (but Qt's own file dialog, whose
        // folder path may be longer than any window).
        if (!win->isWindow() || win->minimumSize() == win->maximumSize() || win->minimumSize().isEmpty() ||
            qobject_cast<QFileDialog*>(win))
            return;
        const QSize size = win->size();
        win->resize(win->minimumSize());
        QCoreApplication::processEvents();
        if (win->size() != size) {
            testutil::SaveScreen(win, "lang_" + m_locale + "_" + ScreenTag() + name + "_smallest");
            for (const QString& f : TextFaults(win, m_locale))
                faults << QStringLiteral("%1 at its smallest (%2 x %3): %4")
                              .arg(name)
                              .arg(win->width())
                              .arg(win->height())
                              .arg(f);
        }
        win->resize(size);
        QCoreApplication::processEvents();
    };
    readers.m_ReadMenu = [&](QMenu* menu, const QString& name) {
        for (const QString& f : MenuFaults(menu, m_locale)) faults << name + ": " + f;
    };
    {
        testutil::QuietStdout quiet;
        readability::CProgramCrawl program(w, dir.path(), readers);
        program.Run();
        if (HasFatalFailure()) return;
        ASSERT_GT(program.Crawl().Log().size(), 40) << "the crawl opened too little to mean something";
    }
    // The menu bar's menus as a video leaves them.
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && a->isVisible())
            for (const QString& f : MenuFaults(a->menu(), m_locale)) faults << "menus: " + f;
    // The main window as the crawl leaves it, with the video's dock, and
    // as small as a user can make it.
    Check(w, ScreenTag() + "crawl_main_video");
    w->resize(1, 1);
    QCoreApplication::processEvents();
    Check(w, ScreenTag() + "crawl_main_video_smallest");
    // The video's dock floated and made as narrow as it goes.
    CVideoDockWidget* video = w->m_pVideoDock;
    video->setFloating(true);
    video->resize(1, video->height());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    Check(video, ScreenTag() + "crawl_video_dock_narrowest");
    video->setFloating(false);
    EXPECT_GT(windows, 25);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  " << faults.join("\n  ").toStdString();
}

// The save dialog of the enlarged picture as the program shows it: its file
// types and its file list (types and sizes, formatted by Qt) in the language.
TEST_P(LanguageScreens, SaveDialogSpeaksTheLanguage)
{
    const SLanguage& lang = GetParam();
    HDRPostProcessingDockWidget* dock = nullptr;
    OpenPhotoToEnlarge(&dock);
    if (HasFatalFailure()) return;

    // A folder beside a photo, as the dialog lists them.
    const QString folder = QDir::home().filePath("save_dialog_" + m_locale);
    QDir().mkpath(folder + "/Holiday");
    ASSERT_TRUE(QFile::copy(SmallPhoto(), folder + "/garden.jpg"));

    AcceptTheEnlargement();
    bool asked = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        asked = true;
        EXPECT_TRUE(r.m_strFilter.split(";;").contains(QString::fromUtf8(lang.m_pJpegFilter)))
            << r.m_strFilter.toStdString();
        // The dialog the user gets for this request.
        std::unique_ptr<QFileDialog> dialog = GUI::MakeFileDialog(r, folder + "/picture");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->selectNameFilter(QString::fromUtf8(lang.m_pJpegFilter));
        dialog->resize(900, 500);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), testutil::kPatienceMs));
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* list = view->model();
        const QModelIndex root = view->rootIndex();
        // The rows, and the file's type and size, come from a worker thread.
        auto text = [&](const QString& name, int column) {
            for (int row = 0; row < list->rowCount(root); ++row)
                if (list->index(row, 0, root).data().toString() == name)
                    return list->index(row, column, root).data().toString();
            return QString();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !text("garden.jpg", 2).isEmpty() && !text("Holiday", 2).isEmpty(); },
                                    testutil::kPatienceMs));
        QCoreApplication::processEvents();
        testutil::SaveScreen(dialog.get(), "lang_" + m_locale + "_save_dialog");
        EXPECT_EQ(text("Holiday", 2).toStdString(), std::string(lang.m_pFolder));
        EXPECT_EQ(text("garden.jpg", 2).toStdString(), std::string(lang.m_pJpegType));
        EXPECT_TRUE(text("garden.jpg", 1).endsWith(QString(" ") + QString::fromUtf8(lang.m_pKiB)))
            << text("garden.jpg", 1).toStdString();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->currentText().toStdString(), std::string(lang.m_pJpegFilter));
        const QStringList faults = TextFaults(dialog.get(), m_locale);
        EXPECT_TRUE(faults.isEmpty()) << faults.join("\n  ").toStdString();
        dialog->hide();
        r.m_strResult.clear();
    });
    QTest::mouseClick(dock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

// The save dialog as it opens for that request, at its own size, on a
// folder with a photo: the titles of the size, type and date columns and
// what each row shows there are whole (Qt's dialog sized those columns by
// English samples and cut "258...KiB", "JPE...age", "Dernière modifica"),
// all of them beside the name without scrolling, the dialog on the screen.
TEST_P(LanguageScreens, SaveDialogOpensWideEnoughForItsColumns)
{
    HDRPostProcessingDockWidget* dock = nullptr;
    OpenPhotoToEnlarge(&dock);
    if (HasFatalFailure()) return;
    const QString folder = QDir::home().filePath("save_columns_" + m_locale);
    QDir().mkpath(folder + "/Holiday");
    ASSERT_TRUE(QFile::copy(kPhoto, folder + "/Garden.jpg"));
    ASSERT_TRUE(QFile::copy(SmallPhoto(), folder + "/garden_small.jpg"));

    AcceptTheEnlargement();
    bool asked = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        asked = true;
        // The dialog the user gets for this request, as it opens.
        std::unique_ptr<QFileDialog> dialog = GUI::MakeFileDialog(r, folder + "/picture");
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), testutil::kPatienceMs));
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible()) << "the list shows its details";
        QAbstractItemModel* list = view->model();
        const QModelIndex root = view->rootIndex();
        // The rows, their types and sizes come from a worker thread.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            if (list->rowCount(root) < 3) return false;
            for (int row = 0; row < list->rowCount(root); ++row)
                if (list->index(row, 2, root).data().toString().isEmpty()) return false;
            return true;
        }, testutil::kPatienceMs));
        // The dialog fits its columns on a timer of no interval that each
        // change of its rows starts: one started now times out behind it.
        QTimer fitted;
        fitted.setSingleShot(true);
        fitted.start(0);
        ASSERT_TRUE(QTest::qWaitFor([&fitted] { return !fitted.isActive(); }, testutil::kPatienceMs));
        testutil::SaveScreen(dialog.get(), "lang_" + m_locale + "_save_dialog_columns");

        QHeaderView* header = view->header();
        const int headerMargin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int cellMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int room = view->viewport()->width();
        for (int c = 1; c <= 3; ++c) {
            const QString title = list->headerData(c, Qt::Horizontal).toString();
            SCOPED_TRACE(title.toStdString());
            int need = header->fontMetrics().horizontalAdvance(title) + 2 * headerMargin;
            EXPECT_LE(need, header->sectionSize(c)) << "the column's title is cut";
            for (int row = 0; row < list->rowCount(root); ++row) {
                const QModelIndex index = list->index(row, c, root);
                const QString text = index.data().toString();
                const int width = view->fontMetrics().horizontalAdvance(text) + 2 * cellMargin;
                need = std::max(need, width);
                EXPECT_LE(width, view->visualRect(index).width())
                    << "cut: " << text.toStdString() << " (" << index.siblingAtColumn(0).data().toString().toStdString()
                    << ")";
            }
            EXPECT_LE(header->sectionViewportPosition(c) + need, room) << "the column lies beyond the list's edge";
        }
        if (const QScreen* screen = dialog->screen()) {
            EXPECT_LE(dialog->frameGeometry().width(), screen->availableGeometry().width());
        }
        dialog->hide();
        r.m_strResult.clear();
    });
    QTest::mouseClick(dock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

// Qt's own dialogs speak the chosen language too: the widget file dialog
// (its label and open button as shown) and a standard Cancel button.
TEST_P(LanguageScreens, QtOwnDialogsAndButtonsAreTranslated)
{
    const SLanguage& lang = GetParam();
    QFileDialog dialog(nullptr, QString(), QDir::homePath());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testutil::kPatienceMs));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Open), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().remove('&'), QString::fromUtf8(lang.m_pOpen));
    ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8(lang.m_pCancel));
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(lookIn->text().remove('&'), QString::fromUtf8(lang.m_pLookIn));
    EXPECT_FALSE(testutil::SaveScreen(&dialog, "lang_" + m_locale + "_qt_filedialog").isEmpty());
    dialog.hide();

    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), QString::fromUtf8(lang.m_pCancel));
}

// The display-mode buttons of the compare window: each mode is shown with a
// white enlarged picture and a black original, and the tooltip of its button
// must name the layout and the side where the white picture appears. The
// zoom-mode tooltips must say where the magnifier opens at the mouse.
TEST_P(LanguageScreens, CompareModeTooltipsSayWhatTheModesShow)
{
    const SLanguage& lang = GetParam();
    const int ow = 120, oh = 60, pw = 240, ph = 120;
    const std::vector<uint16_t> original(size_t(ow) * oh * 3, 0);
    const std::vector<uint16_t> processed(size_t(pw) * ph * 3, 65535);
    SCompareData d;
    d.m_pOriginal = original.data();
    d.m_iOriginalWidth = ow;
    d.m_iOriginalHeight = oh;
    d.m_pProcessed = processed.data();
    d.m_iProcessedWidth = pw;
    d.m_iProcessedHeight = ph;

    CSRCompareWindow window(nullptr);
    bool shown = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* w = qobject_cast<CSRCompareWindow*>(r.m_pDialog);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
        shown = true;
        for (int mode = 0; mode < 4; ++mode) {
            SCOPED_TRACE("display mode " + std::to_string(mode));
            QAbstractButton* button = w->m_pTopControls->m_pDisplayModeGroup->button(mode);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(w->m_pTopControls->m_iDisplayMode, mode);
            const QImage view = w->m_pImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
            testutil::SaveScreen(view, QStringLiteral("lang_%1_compare_mode%2").arg(m_locale).arg(mode));
            // Where the pure white and pure black columns lie on the middle row.
            const int y = view.height() / 2;
            int white = 0, black = 0;
            double whiteX = 0, blackX = 0;
            for (int x = 0; x < view.width(); ++x) {
                const QRgb c = view.pixel(x, y) & 0xFFFFFF;
                if (c == 0xFFFFFF) {
                    ++white;
                    whiteX += x;
                } else if (c == 0) {
                    ++black;
                    blackX += x;
                }
            }
            ASSERT_GT(white, pw / 4);
            ASSERT_GT(black, pw / 4);
            // Split, each picture fills half the enlarged width; side by side, all of it.
            const bool sideBySide = white > pw * 3 / 4;
            EXPECT_EQ(sideBySide, black > pw * 3 / 4) << white << " white, " << black << " black columns";
            const bool enlargedLeft = whiteX / white < blackX / black;

            const QString tip = PlainText(button->toolTip());
            const QString layout = QString::fromUtf8(sideBySide ? lang.m_pSideBySide : lang.m_pSplit);
            const QString otherLayout = QString::fromUtf8(sideBySide ? lang.m_pSplit : lang.m_pSideBySide);
            const QString side = QString::fromUtf8(enlargedLeft ? lang.m_pEnlargedLeft : lang.m_pEnlargedRight);
            const QString otherSide = QString::fromUtf8(enlargedLeft ? lang.m_pEnlargedRight : lang.m_pEnlargedLeft);
            EXPECT_TRUE(tip.contains(layout) && !tip.contains(otherLayout))
                << tip.toStdString() << " (shows " << (sideBySide ? "side by side" : "split") << ")";
            EXPECT_TRUE(tip.contains(side) && !tip.contains(otherSide))
                << tip.toStdString() << " (enlarged picture " << (enlargedLeft ? "left" : "right") << ")";
        }

        QTest::mouseClick(w->m_pTopControls->m_pZoomButton, Qt::LeftButton);
        ASSERT_TRUE(w->m_pTopControls->m_bZoom);
        CSuRe_Image* image = w->m_pImage;
        const QPoint mouse = image->rect().center();
        for (int mode = 0; mode < 2; ++mode) {
            SCOPED_TRACE("zoom mode " + std::to_string(mode));
            QAbstractButton* button = w->m_pTopControls->m_pZoomModeGroup->button(mode);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(w->m_pTopControls->m_iZoomMode, mode);
            QMouseEvent move(QEvent::MouseMove, QPointF(mouse), QPointF(image->mapToGlobal(mouse)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(image, &move);
            ASSERT_TRUE(image->m_bMagnifierVisible);
            const QRect frame = image->m_rcMagnifierFrame;
            const bool centred = frame.contains(mouse) && (frame.center() - mouse).manhattanLength() <= 2;
            EXPECT_TRUE(centred || !frame.contains(mouse)) << "magnifier neither centred on nor beside the mouse";
            const QString tip = PlainText(button->toolTip());
            const QString where = QString::fromUtf8(centred ? lang.m_pMagnifierCentred : lang.m_pMagnifierBeside);
            const QString other = QString::fromUtf8(centred ? lang.m_pMagnifierBeside : lang.m_pMagnifierCentred);
            EXPECT_TRUE(tip.contains(where) && !tip.contains(other))
                << tip.toStdString() << " (magnifier " << (centred ? "centred" : "beside") << ")";
        }
        w->close();
    });
    window.Show(d);
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageScreens,
    ::testing::Values(SLanguage{"-Lang_EN", "en_GB", "Defaults", "Open", "Look in:", "Cancel", "Split picture",
                                "Side by side", "enlarged image on the left", "enlarged image on the right",
                                "centred on the mouse", "beside the mouse", "Makes the image warmer or colder",
                                "Enlarge and save...", "Unknown camera", "Jpeg 8-bit (*.jpg)", "Folder",
                                "JPEG image", "KiB"},
                      SLanguage{"-Lang_DE", "de_DE", "Standard", "Öffnen", "Suchen in:", "Abbrechen",
                                "Geteiltes Bild", "Nebeneinander", "links das vergrößerte Bild",
                                "rechts das vergrößerte Bild", "mittig über der Maus", "neben der Maus",
                                "Macht das Bild wärmer oder kälter", "Vergrößern und speichern...",
                                "Unbekannte Kamera", "Jpeg 8-Bit (*.jpg)", "Verzeichnis", "JPEG-Bild", "KiB"},
                      SLanguage{"-Lang_FR", "fr_FR", "Par défaut", "Ouvrir", "Voir dans :", "Annuler",
                                "Image partagée", "Côte à côte", "image agrandie à gauche",
                                "image agrandie à droite", "centrée sur la souris", "à côté de la souris",
                                "Rend l'image plus chaude ou plus froide", "Agrandir et enregistrer...",
                                "Appareil photo inconnu", "Jpeg 8 bits (*.jpg)", "Dossier", "image JPEG", "Kio"}),
    [](const auto& info) { return std::string(info.param.m_pLocale); });

}  // namespace

}  // namespace languages_screens_test
