// The painter window with its side panels over a real photo of the main
// window: display and paint controls, the scrolling column, and whole edits
// from the control column to the result picture.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include "document/exposureseries.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/selectivepainting/sepaimage.h"
#include "gui/selectivepainting/sepamaskcontrols.h"
#include "gui/selectivepainting/sepaselector.h"
#include "gui/selectivepainting/sepawindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/selectivepainting/sepa_painterwindow_util.h"

namespace sepa_window_test {

namespace {

const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");

GUI::ModalAnswer Click(const QString& text)
{
    return [text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, text);
        ASSERT_NE(b, nullptr) << "no button " << text.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

// The pointer moving over a widget with no button held. Sent to the widget
// itself: with the main window open too, a moved cursor may land on that one.
void Hover(QWidget* w, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

double Luminance(const quint16* p) { return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]; }

class SePaWindow : public sepatest::PainterWindowTest
{
protected:
    CSePa_MaskControls* C() { return m_pPainter->GetMaskControls(); }
    CSePa_MaskContainer* Box() { return m_pPainter->GetMaskContainer(); }
    CSePa_Image* View() { return m_pPainter->GetCentralControls()->GetImage(); }

    // Chooses type and entry with the keyboard, as a user picks from the lists.
    void Choose(int type, int entry)
    {
        QComboBox* t = C()->GetTypeSelector();
        while (t->currentIndex() < type) QTest::keyClick(t, Qt::Key_Down);
        while (t->currentIndex() > type) QTest::keyClick(t, Qt::Key_Up);
        QComboBox* s = C()->GetSubTypeSelector();
        while (s->currentIndex() < entry) QTest::keyClick(s, Qt::Key_Down);
    }
    void Drag()
    {
        const QRect r = View()->GetPictureRect();
        const QPoint from(r.left() + r.width() / 5, r.center().y());
        const QPoint to(r.right() - r.width() / 5, r.center().y());
        QTest::mousePress(View(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 30; ++i) QTest::mouseMove(View(), from + (to - from) * i / 30);
        QTest::mouseRelease(View(), Qt::LeftButton, {}, to);
    }
    std::vector<quint16> Mask()
    {
        CSePa_Mask& m = Box()->GetSelectedMask();
        return std::vector<quint16>(m.GetData(), m.GetData() + m.Count());
    }
    std::vector<quint16> Result()
    {
        const QSize s = m_pPainter->GetPainter()->GetResultSize();
        const quint16* r = m_pPainter->GetPainter()->GetResult();
        return std::vector<quint16>(r, r + size_t(s.width()) * size_t(s.height()) * 3);
    }
    std::vector<quint16> Source()
    {
        int w = 0, h = 0;
        const quint16* p = m_pPainter->GetPostProcessedImage(&w, &h);
        return std::vector<quint16>(p, p + size_t(w) * size_t(h) * 3);
    }
};

TEST_F(SePaWindow, OpensOnTheMainWindowsPicture)
{
    int w = 0, h = 0;
    ASSERT_NE(m_pPainter->GetPostProcessedImage(&w, &h), nullptr);
    EXPECT_EQ(QSize(w, h), QSize(240, 180));
    EXPECT_EQ(m_pPainter->GetPainter()->GetResultSize(), QSize(240, 180));
    EXPECT_EQ(Result(), Source());
    EXPECT_EQ(View()->GetDisplayImage().size(), QSize(240, 180));
    EXPECT_TRUE(Box()->IsSelectedValid());
    // Without a picture the window opens empty.
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = nullptr;
    EXPECT_FALSE(m_pPainter->Open());
}

TEST_F(SePaWindow, OverwriteButtonsSwitchAndKeepTheOverwrite)
{
    CSePa_MaskDisplayControls* d = m_pPainter->GetDisplayControls();
    struct SRow
    {
        const char* m_pszName;
        std::vector<int> m_Presses;  // 0 minimum, 1 maximum
        bool m_bOn;
        float m_fValue;
    };
    const SRow rows[] = {{"minimum once", {0}, true, 0.0f},
                         {"minimum twice", {0, 0}, false, 0.0f},
                         {"minimum then maximum", {0, 1}, true, 1.0f},
                         {"maximum twice", {1, 1}, false, 1.0f},
                         {"maximum then minimum", {1, 0}, true, 0.0f}};
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_pszName);
        if (d->IsOverwrite()) QTest::mouseClick(d->IsOverwrite() && d->GetOverwriteValue() == 0.0f ? d->GetMinButton() : d->GetMaxButton(), Qt::LeftButton);
        ASSERT_FALSE(d->IsOverwrite());
        for (int p : r.m_Presses) QTest::mouseClick(p == 0 ? d->GetMinButton() : d->GetMaxButton(), Qt::LeftButton);
        EXPECT_EQ(d->IsOverwrite(), r.m_bOn);
        if (r.m_bOn) {
            EXPECT_FLOAT_EQ(d->GetOverwriteValue(), r.m_fValue);
            EXPECT_FLOAT_EQ(m_pPainter->GetOverlayOpacity(), r.m_fValue);
            EXPECT_FALSE(d->GetOpacitySlider()->GetSlider()->isEnabled());
        } else {
            EXPECT_FLOAT_EQ(m_pPainter->GetOverlayOpacity(), d->GetOpacity());
            EXPECT_TRUE(d->GetOpacitySlider()->GetSlider()->isEnabled());
        }
    }
}

TEST_F(SePaWindow, OverlayColoursAndGroove)
{
    CSePa_MaskDisplayControls* d = m_pPainter->GetDisplayControls();
    struct SRow
    {
        int m_iIndex;
        QColor m_Color;
        const char* m_pszGroove;
    };
    const SRow rows[] = {{0, QColor(255, 255, 255), "stop:0 #3f3f3f, stop:1 #bfbfbf"},
                         {1, QColor(255, 32, 32), "stop:0 #3f3f3f, stop:1 #bf1818"},
                         {6, QColor(64, 64, 255), "stop:0 #3f3f3f, stop:1 #3030bf"},
                         {8, QColor(255, 255, 255), "stop:0 #3f3f3f, stop:1 #bfbfbf"}};
    for (const SRow& r : rows) {
        d->SetColorIndex(r.m_iIndex);
        EXPECT_EQ(m_pPainter->GetOverlayColor(), r.m_Color) << r.m_iIndex;
        EXPECT_EQ(d->GrooveGradient(), QString::fromLatin1(r.m_pszGroove)) << r.m_iIndex;
    }
    // Index 8 draws the overlay in white: a filled mask shows white pixels.
    d->SetColorIndex(8);
    C()->OnTypeSelected(0, true);
    ASSERT_TRUE(Box()->FillSelectedMask(65535));
    const QImage& overlay = Box()->GetOverlayImage();
    ASSERT_FALSE(overlay.isNull());
    // The tint scales each channel by colour / 256, so full white is 254.
    const QRgb px = overlay.pixel(overlay.width() / 2, overlay.height() / 2);
    EXPECT_EQ(QColor(qRed(px), qGreen(px), qBlue(px)), QColor(254, 254, 254));
}

TEST_F(SePaWindow, EditButtonsSetModesAndFlags)
{
    CSePa_PaintControls* pc = m_pPainter->GetPaintControls();
    struct SRow
    {
        int m_iButton, m_iMode;
        quint32 m_uiFlags;
    };
    const SRow rows[] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 8}, {6, 8, 0}};
    for (const SRow& r : rows) {
        QSignalSpy spy(pc, &CSePa_PaintControls::SigUpdate);
        QTest::mouseClick(pc->GetEditButton(r.m_iButton), Qt::LeftButton);
        ASSERT_EQ(spy.size(), 1) << r.m_iButton;
        EXPECT_EQ(spy.at(0).at(0).toUInt(), r.m_uiFlags) << r.m_iButton;
        EXPECT_EQ(m_pPainter->GetPainter()->GetMode(), r.m_iMode) << r.m_iButton;
        EXPECT_TRUE(pc->GetEditButton(r.m_iButton)->isChecked());
        EXPECT_TRUE(pc->GetStopShortcut()->isEnabled());
    }
    // The panels follow the mode: tolerance in pick mode, opacity when filling.
    EXPECT_EQ(pc->GetSliderCapsule(1)->currentIndex(), 1);
    EXPECT_EQ(pc->GetSliderCapsule(0)->currentIndex(), 0);
    QTest::mouseClick(pc->GetEditButton(5), Qt::LeftButton);
    EXPECT_EQ(pc->GetSliderCapsule(0)->currentIndex(), 2);
    EXPECT_EQ(pc->GetOptionCapsule(2)->currentIndex(), 1);
    // Stopping leaves no button checked and mode 0.
    pc->OnStopPainting();
    EXPECT_EQ(m_pPainter->GetPainter()->GetMode(), 0);
    for (int i = 0; i < CSePa_PaintControls::kEditCount; ++i) EXPECT_FALSE(pc->GetEditButton(i)->isChecked());
    EXPECT_FALSE(pc->GetStopShortcut()->isEnabled());
}

TEST_F(SePaWindow, PickModeIdsAndUnknownIds)
{
    CSePa_PaintControls* pc = m_pPainter->GetPaintControls();
    C()->OnTypeSelected(0, true);
    CSePa_PaintParam& p = m_pPainter->GetPaintParam(Box()->GetSelected());
    QSignalSpy spy(pc, &CSePa_PaintControls::SigUpdate);
    pc->OnPickMode(3);
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(p.m_Current.m_iPickMode, 1);
    QTest::mouseClick(pc->GetEditButton(5), Qt::LeftButton);
    spy.clear();
    QTest::mouseClick(pc->GetOptionButton(1, 2), Qt::LeftButton);
    EXPECT_EQ(p.m_Current.m_iPickMode, 3);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 0u);
    EXPECT_TRUE(pc->GetOptionButton(1, 2)->isChecked());
}

TEST(SePaScrollArea, DisablingKeepsThePositionUnlessTheRangeChanges)
{
    CSePa_ScrollArea area(nullptr);
    auto* content = new QWidget();
    content->setFixedSize(200, 2000);
    area.setWidget(content);
    area.resize(240, 300);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area, testutil::kPatienceMs));
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(700);
    area.SetColumnEnabled(false);
    EXPECT_FALSE(area.isEnabled());
    EXPECT_EQ(area.GetStoredPosition(), 700);
    bar->setValue(0);
    area.SetColumnEnabled(true);
    EXPECT_TRUE(area.isEnabled());
    EXPECT_EQ(bar->value(), 700);

    area.SetColumnEnabled(false);
    content->setFixedSize(200, 1500);
    QCoreApplication::processEvents();
    EXPECT_EQ(area.GetStoredPosition(), -1);
    bar->setValue(100);
    area.SetColumnEnabled(true);
    EXPECT_EQ(bar->value(), 100);
}

TEST_F(SePaWindow, ExposeStrokeBrightensOnlyThePaintedPixelsAndUndoRestores)
{
    Choose(0, 2);
    ASSERT_EQ(Box()->GetSelected(), CSePa_MaskDescription(0, 2));
    QTest::mouseClick(C()->GetCommandButton(CSePa_MaskControls::eACTIVATE), Qt::LeftButton);
    ASSERT_TRUE(Box()->GetSelectedMask().m_pState->m_bActive);
    QTest::mouseClick(m_pPainter->GetPaintControls()->GetEditButton(0), Qt::LeftButton);
    ASSERT_EQ(m_pPainter->GetPainter()->GetMode(), 1);
    const std::vector<quint16> source = Source();
    Drag();
    const std::vector<quint16> mask = Mask();
    const std::vector<quint16> result = Result();
    size_t painted = 0, zeros = 0, kept = 0;
    double lumSrc = 0, lumRes = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        if (mask[i] == 0) {
            ++zeros;
            kept += std::equal(&source[i * 3], &source[i * 3] + 3, &result[i * 3]);
        } else if (mask[i] >= 32768) {
            // The soft brush reaches full strength only on the stroke's line.
            ++painted;
            lumSrc += Luminance(&source[i * 3]);
            lumRes += Luminance(&result[i * 3]);
        }
    }
    ASSERT_GT(painted, 200u);
    EXPECT_EQ(kept, zeros);
    EXPECT_GT(lumRes, lumSrc * 1.05);
    // The undo button brings back the empty mask and the picture.
    QPushButton* undo = C()->GetCommandButton(CSePa_MaskControls::eUNDO);
    ASSERT_TRUE(undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    const std::vector<quint16> undone = Mask();
    EXPECT_EQ(*std::max_element(undone.begin(), undone.end()), 0);
    EXPECT_EQ(Result(), source);
    EXPECT_TRUE(C()->GetCommandButton(CSePa_MaskControls::eREDO)->isEnabled());
}

TEST_F(SePaWindow, AnImportedTextureChangesOnlyThePixelsOfItsMask)
{
    Choose(2, 0);
    ASSERT_EQ(Box()->GetSelected().m_uiType, 2u);
    QTest::mouseClick(C()->GetCommandButton(CSePa_MaskControls::eACTIVATE), Qt::LeftButton);
    ASSERT_EQ(C()->GetPageStack()->currentIndex(), 3);
    // The texture button opens the selector; the column and page panel rest.
    QTest::mouseClick(C()->GetTextureButton(), Qt::LeftButton);
    CSePa_CentralControls* central = m_pPainter->GetCentralControls();
    ASSERT_EQ(central->GetPage(), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(C()->isEnabled());
    EXPECT_FALSE(m_pPainter->GetPageControls()->isEnabled());
    CSePa_TextureThumbnail* t = central->GetSelector()->GetThumbnail(5);
    // Opening the page closed every menu; the pointer brings the open button.
    const QPoint open = t->GetButton(CSePa_TextureThumbnail::eOPEN)->GetRect().center();
    EXPECT_FALSE(t->GetButton(CSePa_TextureThumbnail::eOPEN)->IsShown());
    Hover(t, open);
    ASSERT_TRUE(t->GetButton(CSePa_TextureThumbnail::eOPEN)->IsShown());
    QTest::mouseClick(t, Qt::LeftButton, {}, open);
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, kPhoto));
    GUI::PushModalAnswer(Click(QStringLiteral("Kein Kantenangleich")));
    GUI::PushModalAnswer(Click(QStringLiteral("nicht angleichen")));
    QTest::mouseClick(t, Qt::LeftButton, {}, t->GetButton(CSePa_TextureThumbnail::eLOAD)->GetRect().center());
    ASSERT_TRUE(QFile::exists(SlotFile(805)));
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 3, t->height() * 2 / 3));
    EXPECT_EQ(central->GetPage(), 0);
    EXPECT_TRUE(C()->isEnabled());
    EXPECT_EQ(Box()->GetParam(Box()->GetSelected()).m_iTextureSlot, 805);
    EXPECT_EQ(C()->GetTextureButton()->GetShownIcon(), CSePa_Thumbnail::eICON_TEXTURE);

    QTest::mouseClick(m_pPainter->GetPaintControls()->GetEditButton(0), Qt::LeftButton);
    const std::vector<quint16> source = Source();
    Drag();
    const std::vector<quint16> mask = Mask();
    const std::vector<quint16> result = Result();
    size_t zeros = 0, kept = 0, full = 0, changed = 0;
    for (size_t i = 0; i < mask.size(); ++i) {
        const bool same = std::equal(&source[i * 3], &source[i * 3] + 3, &result[i * 3]);
        if (mask[i] == 0) {
            ++zeros;
            kept += same;
        } else if (mask[i] >= 32768) {
            ++full;
            changed += !same;
        }
    }
    ASSERT_GT(full, 200u);
    EXPECT_EQ(kept, zeros);
    EXPECT_GT(changed, full / 2);
    m_pPainter->OnUpdate(1);
    testutil::SaveScreen(m_pPainter.get(), "selective_painter");
}

}  // namespace

namespace {

const QString kComposite = QStringLiteral("/usr/share/backgrounds/mate/nature/GreenMeadow.jpg");

// The composite page over the first composite mask, switched on.
class SePaComposite : public SePaWindow
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SePaWindow::SetUp());
        Choose(1, 0);
        ASSERT_EQ(Box()->GetSelected().m_uiType, 1u);
        m_iSlot = CSePa_MaskDescription::IdToIndex(1, int(Box()->GetSelected().m_uiSubType));
        QTest::mouseClick(C()->GetCommandButton(CSePa_MaskControls::eACTIVATE), Qt::LeftButton);
        ASSERT_EQ(C()->GetPageStack()->currentIndex(), 2);
    }
    Helper::CRGB48Buffer& Slot() { return m_pPainter->GetImageContainer()->GetImage(m_iSlot); }
    std::vector<quint16> SlotPixels()
    {
        Helper::CRGB48Buffer& b = Slot();
        const size_t n = size_t(b.m_Size.width()) * size_t(b.m_Size.height()) * 3;
        return b.m_pData ? std::vector<quint16>(b.GetData(), b.GetData() + n) : std::vector<quint16>();
    }
    CSePa_MaskParam& Param() { return Box()->GetParam(Box()->GetSelected()); }
    // The user picks a picture for the slot; a refused one is answered at its message.
    void LoadPicture(const QString& path, QString* message = nullptr)
    {
        GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, path));
        if (message)
            GUI::PushModalAnswer([message](GUI::SModalRequest& r) {
                auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
                ASSERT_NE(box, nullptr);
                *message = box->windowTitle() + " | " + box->text();
                QTest::mouseClick(testutil::FindButton(r.m_pDialog, QStringLiteral("OK")), Qt::LeftButton);
            });
        QTest::mouseClick(C()->GetImageButton(), Qt::LeftButton);
    }
    // Whether the picture's controls can be used.
    bool ControlsEnabled()
    {
        bool all = true, none = true;
        for (int i = 0; i < CSePa_MaskControls::kComSliderCount - 1; ++i) {
            const bool on = C()->GetComSlider(i)->GetSlider()->isEnabled();
            all = all && on;
            none = none && !on;
        }
        for (int i = 0; i < 2; ++i) {
            all = all && C()->GetFlipButton(i)->isEnabled();
            none = none && !C()->GetFlipButton(i)->isEnabled();
        }
        EXPECT_TRUE(all || none) << "some controls on, some off";
        return all;
    }
    // Largest difference per sample between the result and the picture.
    int DistanceToResult(const std::vector<quint16>& picture)
    {
        const std::vector<quint16> r = Result();
        if (r.size() != picture.size()) return 65535;
        int d = 0;
        for (size_t i = 0; i < r.size(); ++i) d = std::max(d, std::abs(int(r[i]) - int(picture[i])));
        return d;
    }
    int m_iSlot = -1;
};

// The picture as the user expects it in the slot: the file at the mask's size.
std::vector<quint16> Scaled(const QString& path, QSize size)
{
    const QImage img = QImage(path).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB888);
    std::vector<quint16> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width() * 3; ++x) out.push_back(quint16(img.constScanLine(y)[x] * 257));
    return out;
}

double MeanDistance(const std::vector<quint16>& a, const std::vector<quint16>& b)
{
    if (a.size() != b.size() || a.empty()) return 65535.0;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size()) / 257.0;
}

std::vector<quint16> Mirrored(const std::vector<quint16>& p, QSize s, bool horizontal)
{
    std::vector<quint16> out(p.size());
    const int w = s.width(), h = s.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = horizontal ? w - 1 - x : x, sy = horizontal ? y : h - 1 - y;
            for (int c = 0; c < 3; ++c) out[(size_t(y) * w + x) * 3 + c] = p[(size_t(sy) * w + sx) * 3 + c];
        }
    return out;
}

TEST_F(SePaComposite, ALoadedPictureIsBlendedFlippedAndRemoved)
{
    EXPECT_FALSE(ControlsEnabled());
    LoadPicture(kComposite);
    // The slot holds the picture at the mask's size; the record keeps the file's own.
    const QSize mask = Box()->GetResolution();
    ASSERT_EQ(mask, QSize(240, 180));
    ASSERT_EQ(Slot().m_Size, mask);
    EXPECT_TRUE(m_pPainter->GetImageContainer()->GetState(m_iSlot).m_bHasContent);
    EXPECT_EQ(Param().m_strImageFile, kComposite);
    const QSize own = QImage(kComposite).size();
    EXPECT_EQ(QSize(Param().m_iImageWidth, Param().m_iImageHeight), own);
    const std::vector<quint16> picture = SlotPixels();
    EXPECT_LT(MeanDistance(picture, Scaled(kComposite, mask)), 3.0);
    EXPECT_EQ(C()->GetImageButton()->GetShownIcon(), CSePa_Thumbnail::eICON_PICTURE);
    EXPECT_TRUE(ControlsEnabled());

    // The whole mask filled: the result is the picture, not the checkerboard.
    QTest::mouseClick(m_pPainter->GetPaintControls()->GetEditButton(6), Qt::LeftButton);
    QTest::mouseClick(View(), Qt::LeftButton, {}, View()->GetPictureRect().center());
    const std::vector<quint16> mk = Mask();
    ASSERT_EQ(*std::min_element(mk.begin(), mk.end()), 65535);
    EXPECT_LE(DistanceToResult(picture), 16);
    // Seen with the mask overlay switched off.
    QTest::mouseClick(m_pPainter->GetDisplayControls()->GetMinButton(), Qt::LeftButton);
    m_pPainter->OnUpdate(1 | 2);
    testutil::SaveScreen(m_pPainter.get(), "selective_painter_composite");

    // Each flip mirrors the slot's picture, and the result with it.
    const struct
    {
        int button;
        bool horizontal;
    } flips[] = {{0, true}, {1, false}};
    std::vector<quint16> expected = picture;
    for (const auto& f : flips) {
        SCOPED_TRACE(f.horizontal ? "horizontal" : "vertical");
        expected = Mirrored(expected, mask, f.horizontal);
        QTest::mouseClick(C()->GetFlipButton(f.button), Qt::LeftButton);
        EXPECT_EQ(SlotPixels(), expected);
        EXPECT_LE(DistanceToResult(expected), 16);
    }

    // Removing the mask puts the checkerboard into the slot and gives back the photo.
    GUI::PushModalAnswer(Click(QStringLiteral("Ja")));
    QTest::mouseClick(C()->GetCommandButton(CSePa_MaskControls::eREMOVE), Qt::LeftButton);
    Helper::CRGB48Buffer board;
    board.Create(mask, Helper::eCP_ON_CREATE);
    ASSERT_TRUE(board.SetCheckerboard());
    EXPECT_EQ(SlotPixels(), std::vector<quint16>(board.GetData(), board.GetData() + mask.width() * mask.height() * 3));
    EXPECT_TRUE(Param().m_strImageFile.isEmpty());
    EXPECT_EQ(C()->GetImageButton()->GetShownIcon(), CSePa_Thumbnail::eICON_CHECKERBOARD);
    EXPECT_FALSE(ControlsEnabled());
    EXPECT_EQ(Result(), Source());
}

TEST_F(SePaComposite, AFailedLoadIsToldAndKeepsWhatWasThere)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("kaputt.jpg");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF\xE0 this is no picture");
    f.close();

    // First picture refused: nothing there, nothing to adjust.
    QString message;
    LoadPicture(broken, &message);
    EXPECT_EQ(message, QStringLiteral("Bild einladen | Das Bild kaputt.jpg konnte nicht eingeladen werden."));
    EXPECT_FALSE(m_pPainter->GetImageContainer()->GetState(m_iSlot).m_bHasContent);
    EXPECT_TRUE(Param().m_strImageFile.isEmpty());
    EXPECT_FALSE(ControlsEnabled());
    EXPECT_NE(C()->GetImageButton()->GetShownIcon(), CSePa_Thumbnail::eICON_PICTURE);

    // A refused second picture keeps the first one, its name and its controls.
    LoadPicture(kComposite);
    const std::vector<quint16> picture = SlotPixels();
    const int width = Param().m_iImageWidth;
    message.clear();
    LoadPicture(broken, &message);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(Param().m_strImageFile, kComposite);
    EXPECT_EQ(Param().m_iImageWidth, width);
    EXPECT_EQ(SlotPixels(), picture);
    EXPECT_TRUE(ControlsEnabled());
    EXPECT_EQ(C()->GetImageButton()->GetShownIcon(), CSePa_Thumbnail::eICON_PICTURE);
}

TEST_F(SePaWindow, TheSubTypeListShowsEverySlotOfItsType)
{
    // A style whose open list keeps to the list's visible count (the
    // program's own style opens a menu as long as the list).
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(style, nullptr);
    GUI::CComboBox* list = C()->GetSubTypeSelector();
    list->setStyle(style.get());
    ASSERT_FALSE(list->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, list));
    for (int type = 0; type < CSePa_MaskControls::kTypeCount; ++type) {
        SCOPED_TRACE(type);
        C()->OnTypeSelected(type, true);
        EXPECT_EQ(list->maxVisibleItems(), CSePa_MaskDescription::SubTypeCount(type));
        if (list->count() == 0) continue;
        // Opened, every entry is in view without scrolling.
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window(), testutil::kPatienceMs));
        const int height = view->viewport()->height();
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = view->visualRect(list->model()->index(i, 0));
            EXPECT_TRUE(r.top() >= 0 && r.bottom() < height) << i << ": " << r.top() << ".." << r.bottom() << " of " << height;
        }
        if (type == 2) testutil::SaveScreen(view->window(), "selective_painter_texture_list");
        list->hidePopup();
    }
    list->setStyle(nullptr);
}

TEST_F(SePaWindow, FillAndPickClicksEnableUndoAtOnce)
{
    Choose(0, 2);
    QTest::mouseClick(C()->GetCommandButton(CSePa_MaskControls::eACTIVATE), Qt::LeftButton);
    ASSERT_TRUE(Box()->GetSelectedMask().m_pState->m_bActive);
    QPushButton* undo = C()->GetCommandButton(CSePa_MaskControls::eUNDO);
    struct SRow
    {
        const char* m_pszName;
        int m_iButton;
    };
    const SRow rows[] = {{"fill", 6}, {"pick", 5}};
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_pszName);
        for (int i = 0; i < 10 && undo->isEnabled(); ++i) QTest::mouseClick(undo, Qt::LeftButton);
        ASSERT_FALSE(undo->isEnabled());
        QTest::mouseClick(m_pPainter->GetPaintControls()->GetEditButton(r.m_iButton), Qt::LeftButton);
        const std::vector<quint16> before = Mask();
        QTest::mouseClick(View(), Qt::LeftButton, {}, View()->GetPictureRect().center());
        ASSERT_NE(Mask(), before);
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_TRUE(C()->GetCommandButton(CSePa_MaskControls::eCLEAR)->isEnabled());
    }
}

}  // namespace

}  // namespace sepa_window_test
