#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <vector>

#include "engine/mp_values.h"
#include "gui/foundation/gui_slider.h"
#include "gui/widgets/positionpicker.h"
#include "gui/views/geometry.h"
#include "gui/views/geometrypainter.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace geometry_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

// A real photo as the main window's current picture (16-bit RGB).
struct SPhoto
{
    int w = 0, h = 0;
    std::vector<quint16> pixels;
    SPhoto()
    {
        QImage img("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
        img = img.convertToFormat(QImage::Format_RGB888);
        w = img.width();
        h = img.height();
        pixels.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
        {
            const uchar* p = img.constScanLine(y);
            for (int x = 0; x < w * 3; ++x)
                pixels[size_t(y) * w * 3 + x] = quint16(p[x] * 257);
        }
    }
};

SPhoto& Photo()
{
    static SPhoto s;
    return s;
}

class Geometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(Photo().w, 0);
        CGeometryPainter::SetCurrentImageSource([](int* w, int* h) -> const quint16* {
            *w = Photo().w;
            *h = Photo().h;
            return Photo().pixels.data();
        });
        QCursor::setPos(-5000, -5000);
    }
    void TearDown() override { CGeometryPainter::SetCurrentImageSource({}); }
};


// The painter shown non-modally with its picture rendered and the mouse inside.
void ShowPainter(CGeometryPainter& painter)
{
    painter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&painter, testutil::kPatienceMs));
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&painter, &enter);
    ASSERT_FALSE(painter.Label()->pixmap().isNull());
    ASSERT_GT(painter.Label()->PictureArea().Width(), 100);
}

// A mouse move with the left button held.
void DragMove(QWidget* pWidget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &move);
}

}  // namespace

TEST_F(Geometry, StoredShapesAreReadAsOutsideInput)
{
    struct SCase
    {
        float af[8];
        int type;
        float v0;
        float v5;
    } cases[] = {
        {{1.4f, 0.3f, 0.2f, 0.5f, 0.5f, 1, 0.1f, 0.9f}, GeometryShapeData::ePositive, 0.3f, 0.1f},
        {{1.6f, 1.7f, 0.2f, 0.5f, 0.5f, 1, -3.0f, 0.9f}, GeometryShapeData::eNegative, 1.0f, 0.0f},
        {{3.0f, 0.3f, 0, 0, 0, 0, 0.5f, 0.5f}, GeometryShapeData::eNone, 0.3f, 0.5f},
        {{0.49f, 0.3f, 0, 0, 0, 0, 0.5f, 0.5f}, GeometryShapeData::eNone, 0.3f, 0.5f},
        {{2.49f, NAN, 0, 0, 0, 0, INFINITY, 0.5f}, GeometryShapeData::eNegative, 0.0f, 0.0f},
        {{NAN, 0.3f, 0, 0, 0, 0, 0.5f, 0.5f}, GeometryShapeData::eNone, 0.3f, 0.5f},
        {{1e30f, 0.3f, 0, 0, 0, 0, 0.5f, 0.5f}, GeometryShapeData::eNone, 0.3f, 0.5f},
    };
    for (const SCase& c : cases)
    {
        GeometryShapeData d;
        d.FromFloats(c.af);
        EXPECT_EQ(d.iType, c.type) << c.af[0];
        EXPECT_FLOAT_EQ(d.Value(0), c.v0) << c.af[0];
        EXPECT_FLOAT_EQ(d.Value(5), c.v5) << c.af[0];
    }

    GeometryShapeData fresh;
    fresh.InitNew(false);
    float af[8];
    fresh.ToFloats(af);
    const float want[8] = {2.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(af[i], want[i]) << i;
}

TEST_F(Geometry, ThirtyTwoShapesRoundTripThroughAPicker)
{
    CGeometryLabel label(nullptr);
    HDRPositionPicker picker(5, QString(), nullptr);
    for (int g = 0; g < 32; ++g)
    {
        CGeometry* s = label.Shape(g);
        s->m_Data.InitNew(g % 2 == 0);
        for (int i = 0; i < 7; ++i)
            s->m_Data.SetValue(i, float((g * 7 + i) % 97) / 96.0f);
        s->WriteToPositionGroup(&picker);
    }
    float x0 = 0, y3 = 0;
    picker.GetPositionGroup(&x0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &y3, 31);
    EXPECT_EQ(x0, 2.0f);
    EXPECT_FLOAT_EQ(y3, float((31 * 7 + 6) % 97) / 96.0f);

    CGeometryLabel other(nullptr);
    for (int g = 0; g < 32; ++g)
    {
        other.Shape(g)->SetFromPositionGroup(&picker);
        float a[8], b[8];
        label.Shape(g)->m_Data.ToFloats(a);
        other.Shape(g)->m_Data.ToFloats(b);
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(a[i], b[i]) << "shape " << g << " float " << i;
    }
    // Reading from no picker clears.
    other.Shape(0)->SetFromPositionGroup(nullptr);
    EXPECT_FALSE(other.Shape(0)->IsUsed());
}

TEST_F(Geometry, ListOperationsKeepSlotsPackedAndOneSelected)
{
    CGeometryLabel label(nullptr);
    for (int i = 0; i < 5; ++i)
        label.AddGeometry(i != 2);
    label.Shape(4)->m_Data.SetValue(0, 0.9f);
    EXPECT_EQ(label.CountGeometries(), 5);
    EXPECT_EQ(label.FirstSelected(), 4);

    label.SelectGeometry(3);
    label.DeleteSelected();
    EXPECT_EQ(label.CountGeometries(), 4);
    EXPECT_FALSE(label.Shape(4)->IsUsed());
    EXPECT_FLOAT_EQ(label.Shape(3)->m_Data.Value(0), 0.9f);
    EXPECT_EQ(label.FirstSelected(), 3);
    EXPECT_EQ(label.GetSelectedShape().Value(0), 0.9f);

    struct SStep
    {
        int from;
        bool next;
        int want;
    } steps[] = {{0, false, 3}, {3, true, 0}, {1, true, 2}, {2, false, 1}};
    for (const SStep& s : steps)
    {
        label.SelectGeometry(s.from);
        label.SelectOther(s.next);
        EXPECT_EQ(label.FirstSelected(), s.want) << s.from << (s.next ? " next" : " previous");
        int selected = 0;
        for (int i = 0; i < 32; ++i)
            selected += label.Shape(i)->IsSelected() ? 1 : 0;
        EXPECT_EQ(selected, 1);
    }

    // Duplicate: centre of the picture, the original's size and settings.
    label.Shape(1)->m_Data.SetValue(5, 0.1f);
    label.Shape(1)->m_Data.SetValue(3, 0.8f);
    label.SelectGeometry(1);
    label.DuplicateSelected();
    EXPECT_EQ(label.FirstSelected(), 4);
    const GeometryShapeData& d = label.Shape(4)->m_Data;
    EXPECT_EQ(d.iType, label.Shape(1)->m_Data.iType);
    EXPECT_FLOAT_EQ(d.Value(5), 0.5f);
    EXPECT_FLOAT_EQ(d.Value(6), 0.5f);
    for (int i : {0, 1, 2, 3, 4})
        EXPECT_FLOAT_EQ(d.Value(i), label.Shape(1)->m_Data.Value(i)) << i;

    label.InvertGeometry(2);
    EXPECT_EQ(label.Shape(2)->m_Data.iType, GeometryShapeData::ePositive);
    EXPECT_EQ(label.FirstSelected(), 4);  // inverting keeps the selection

    while (label.CountGeometries() < 32)
        label.AddGeometry(true);
    label.AddGeometry(false);
    label.DuplicateSelected();
    EXPECT_EQ(label.CountGeometries(), 32);
    while (label.CountGeometries() > 0)
        label.DeleteSelected();
    EXPECT_EQ(label.FirstSelected(), -1);
    label.SelectOther(true);
    EXPECT_EQ(label.FirstSelected(), -1);
}

TEST_F(Geometry, HandlesResizeSymmetricallyAndVanishOnSmallShapes)
{
    CGeometryPainter painter(nullptr);
    ShowPainter(painter);
    CGeometryLabel* pLabel = painter.Label();
    pLabel->AddGeometry(true);
    CGeometry* s = pLabel->Shape(0);
    painter.UpdateIfVisible();
    for (const SGeometryHandle& h : s->m_Handles.aHandles)
        EXPECT_TRUE(h.bVisible) << h.uiFlags;

    // Left edge handle dragged far past the centre: half width stays 11 pixels.
    const SGeometryHandle& left = s->m_Handles.aHandles[4];
    ASSERT_EQ(left.uiFlags, 1u);
    const QPoint c = s->Center();
    const int halfHeight = s->HalfSize().y();
    testutil::HoverTo(pLabel, left.position);
    ASSERT_TRUE(left.bHovered);
    QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, left.position);
    EXPECT_EQ(s->m_uiState, quint32(CGeometry::eResizing));
    DragMove(pLabel, c + QPoint(150, 0));
    QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, c + QPoint(150, 0));
    EXPECT_EQ(s->m_uiState, quint32(CGeometry::eSelected));
    EXPECT_NEAR(s->HalfSize().x(), 11, 1);
    EXPECT_EQ(s->HalfSize().y(), halfHeight);
    EXPECT_EQ(s->Center(), c);

    // A small shape keeps no corner handles.
    s->SetHalfSize(6, 6);
    painter.UpdateIfVisible();
    for (const SGeometryHandle& h : s->m_Handles.aHandles)
    {
        EXPECT_TRUE(!h.IsCorner() || !h.bVisible) << h.uiFlags;
    }

    // Body drag moves the centre.
    QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, c);
    EXPECT_EQ(s->m_uiState, quint32(CGeometry::eMoving));
    DragMove(pLabel, c + QPoint(-40, 25));
    QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, c + QPoint(-40, 25));
    EXPECT_LE((s->Center() - (c + QPoint(-40, 25))).manhattanLength(), 2);
    painter.hide();
}

TEST_F(Geometry, PainterWritesEveryEditIntoThePicker)
{
    CGeometryPainter painter(nullptr);
    HDRPositionPicker picker(5, QString(), nullptr);
    for (int i = 0; i < 128; ++i)
        picker.SetDefaultPosition(0, 0, i);
    picker.ResetPositions(false);
    QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
    CGePaBottomControls* pBottom = painter.BottomControls();

    bool bRan = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_pDialog, &painter);
        bRan = true;
        QTest::mouseClick(pBottom->m_pAddPos, Qt::LeftButton);
        EXPECT_EQ(updates.count(), 1);
        EXPECT_FALSE(pBottom->m_pSelectNext->isEnabled());
        EXPECT_FALSE(pBottom->m_pSelectPrevious->isEnabled());
        EXPECT_TRUE(pBottom->m_pDelete->isEnabled());
        float t = 0;
        picker.GetPositionGroup(&t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
        EXPECT_EQ(t, 1.0f);

        QTest::mouseClick(pBottom->m_pAddNeg, Qt::LeftButton);
        EXPECT_TRUE(pBottom->m_pSelectNext->isEnabled());
        while (painter.Label()->CountGeometries() < 32 && pBottom->m_pAddPos->isEnabled())
            QTest::mouseClick(pBottom->m_pAddPos, Qt::LeftButton);
        EXPECT_EQ(painter.Label()->CountGeometries(), 32);
        EXPECT_FALSE(pBottom->m_pAddPos->isEnabled());
        EXPECT_FALSE(pBottom->m_pAddNeg->isEnabled());
        EXPECT_FALSE(pBottom->m_pDuplicate->isEnabled());
        picker.GetPositionGroup(&t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
        EXPECT_EQ(t, 2.0f);

        // Delete the selected (last) one: the picker loses group 31.
        QTest::mouseClick(pBottom->m_pDelete, Qt::LeftButton);
        picker.GetPositionGroup(&t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 31);
        EXPECT_EQ(t, 0.0f);
        EXPECT_TRUE(pBottom->m_pAddPos->isEnabled());

        // Slider: the drag only re-renders, the release writes once.
        QSlider* pSlider = painter.TopControls()->m_pIntensity->GetSlider();
        const int before = updates.count();
        ASSERT_EQ(pSlider->value(), 100);  // loaded from the new shape
        // The slider's own drag path: held down, moved, released.
        pSlider->setSliderDown(true);
        pSlider->setSliderPosition(70);
        pSlider->setSliderPosition(40);
        EXPECT_EQ(updates.count(), before);
        EXPECT_FLOAT_EQ(painter.Label()->GetSelectedShape().Value(4), 0.4f);
        pSlider->setSliderDown(false);
        EXPECT_EQ(updates.count(), before + 1);
        float intensity = 1.0f;
        picker.GetPositionGroup(nullptr, nullptr, nullptr, nullptr, nullptr, &intensity, nullptr, nullptr, 30);
        EXPECT_FLOAT_EQ(intensity, painter.Label()->GetSelectedShape().Value(4));

        QTest::mouseClick(painter.findChild<QPushButton*>("geometryFinish"), Qt::LeftButton);
    });
    EXPECT_TRUE(painter.Show(&picker, "Maske"));
    EXPECT_TRUE(bRan);
    EXPECT_FALSE(painter.isVisible());
}

TEST_F(Geometry, ResetQuestionRestoresThePickerDefaults)
{
    struct SCase
    {
        const char* answer;  // null: the box is closed without a button
        bool restored;
    } cases[] = {{"Ja", true}, {"Nein", false}, {nullptr, false}};
    for (const SCase& c : cases)
    {
        CGeometryPainter painter(nullptr);
        HDRPositionPicker picker(5, QString(), nullptr);
        // One default shape: negative at (0.2, 0.3).
        picker.SetDefaultPosition(2.0f, 0.1f, 0);
        picker.SetDefaultPosition(0.1f, 0.5f, 1);
        picker.SetDefaultPosition(0.5f, 1.0f, 2);
        picker.SetDefaultPosition(0.2f, 0.3f, 3);
        picker.ResetPositions(false);
        for (int g = 0; g < 3; ++g)
            picker.SetPositionGroup(1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f, g);
        QSignalSpy updates(&picker, &HDRPositionPicker::valueUpdated);
        QString title;
        GUI::PushModalAnswer([&](GUI::SModalRequest&) {
            EXPECT_EQ(painter.Label()->CountGeometries(), 3);
            if (c.answer)
                GUI::PushModalAnswer(testutil::ClickButton(c.answer, &title));
            else
                GUI::PushModalAnswer([](GUI::SModalRequest& r) { r.m_pDialog->close(); });
            QTest::mouseClick(painter.BottomControls()->m_pReset, Qt::LeftButton);
            painter.accept();
        });
        painter.Show(&picker, "t");
        EXPECT_EQ(painter.Label()->CountGeometries(), c.restored ? 1 : 3) << (c.answer ? c.answer : "closed");
        EXPECT_EQ(updates.count(), c.restored ? 1 : 0);
        if (c.answer)
        {
            EXPECT_EQ(title, "Alle Geometrien löschen");
        }
        float t = 0, cx = 0;
        picker.GetPositionGroup(&t, nullptr, nullptr, nullptr, nullptr, nullptr, &cx, nullptr, 0);
        EXPECT_EQ(t, c.restored ? 2.0f : 1.0f);
        EXPECT_FLOAT_EQ(cx, c.restored ? 0.2f : 0.5f);
        picker.GetPositionGroup(&t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 2);
        EXPECT_EQ(t, c.restored ? 0.0f : 1.0f);
    }
}

TEST_F(Geometry, ShapesShowOnlyWhileTheMouseIsInside)
{
    CGeometryPainter painter(nullptr);
    ShowPainter(painter);
    painter.Label()->AddGeometry(true);
    QTest::mouseClick(painter.BottomControls()->m_apDisplay[2], Qt::LeftButton);
    EXPECT_EQ(painter.DisplayMode(), 2);
    EXPECT_TRUE(painter.Label()->RenderedWithSets());
    const QImage inside = painter.Label()->pixmap().toImage();

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&painter, &leave);
    EXPECT_FALSE(painter.MouseInside());
    EXPECT_FALSE(painter.Label()->RenderedWithSets());
    const QImage outside = painter.Label()->pixmap().toImage();
    EXPECT_NE(inside, outside);

    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(&painter, &enter);
    EXPECT_TRUE(painter.Label()->RenderedWithSets());
    EXPECT_EQ(painter.Label()->pixmap().toImage(), inside);

    QTest::mouseClick(painter.BottomControls()->m_apDisplay[0], Qt::LeftButton);
    EXPECT_FALSE(painter.Label()->RenderedWithSets());
    painter.hide();
}

TEST_F(Geometry, ShowWithoutPickerFails)
{
    CGeometryPainter painter(nullptr);
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(painter.Show(nullptr, "x"));
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CGeometryPainter::Show() -> Return value: 0"), std::string::npos) << out;
    EXPECT_FALSE(painter.isVisible());
}

TEST_F(Geometry, Screenshot)
{
    CGeometryPainter painter(nullptr);
    HDRPositionPicker picker(5, QString(), nullptr);
    picker.SetPositionGroup(1.0f, 0.18f, 0.22f, 0.6f, 0.5f, 1.0f, 0.4f, 0.45f, 0);
    picker.SetPositionGroup(2.0f, 0.07f, 0.06f, 0.7f, 0.9f, 1.0f, 0.45f, 0.36f, 1);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&painter, &enter);
        QTest::mouseClick(painter.BottomControls()->m_apDisplay[2], Qt::LeftButton);
        painter.Label()->SelectGeometry(0);
        painter.UpdateIfVisible();
        testutil::SaveScreen(&painter, "geometry_painter");
        painter.accept();
    });
    EXPECT_TRUE(painter.Show(&picker, "Geometrie"));
}

}  // namespace geometry_test
