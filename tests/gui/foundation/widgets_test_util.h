#pragma once
// Shared pieces of the widget-library tests: engine start at a chosen screen
// width, window activation for keyboard focus, and wheel delivery as the
// application does it for a real wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "tests/common/test_util.h"

namespace widgettest {

// The engine started at a screen width (sizes and fonts follow it).
class EngineFixture : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_UI_Exit(); }
};

// Shows the window and makes it active, so clicks give keyboard focus.
inline bool ShowActive(QWidget* pWindow)
{
    pWindow->show();
    pWindow->activateWindow();
    QApplication::setActiveWindow(pWindow);
    return QTest::qWaitForWindowActive(pWindow, testutil::kPatienceMs);
}

// A wheel turn over the centre of the widget: delivered to the widget first
// and, while ignored, to its parents in turn, as the application propagates a
// wheel event from the mouse. Returns the widget that took it, or null.
inline QWidget* TurnWheel(QWidget* pWidget, int iAngleDelta)
{
    QPointF pos = QPointF(pWidget->rect().center());
    const QPointF global = QPointF(pWidget->mapToGlobal(pWidget->rect().center()));
    for (QWidget* w = pWidget; w; w = w->parentWidget()) {
        QWheelEvent e(pos, global, QPoint(), QPoint(0, iAngleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        e.setAccepted(true);
        QApplication::sendEvent(w, &e);
        if (e.isAccepted()) return w;
        if (w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation)) break;
        pos += QPointF(w->pos());
    }
    return nullptr;
}

// A scroll area much taller than its view with the control at the top.
struct ScrollPanel
{
    std::unique_ptr<QScrollArea> area;
    QWidget* content = nullptr;
    QVBoxLayout* layout = nullptr;

    ScrollPanel()
    {
        area = std::make_unique<QScrollArea>();
        area->resize(400, 300);
        content = new QWidget();
        layout = new QVBoxLayout(content);
        content->setMinimumHeight(3000);
        area->setWidget(content);
        area->setWidgetResizable(true);
    }
    void Add(QWidget* pControl)
    {
        layout->insertWidget(layout->count(), pControl);
    }
    int ScrollValue() const { return area->verticalScrollBar()->value(); }
};

}  // namespace widgettest
