#pragma once
// A real main window holding a real photo as its series, the selective
// painter's host it made, and the modal seam in answering mode.
#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/sepamainhost.h"

class CExposureSeries;
class HDRProgressWindow;
class QTimer;

namespace sepatest {

// A JPEG cut from a real photo at the given size (made once per size).
QString PhotoFile(int width, int height);

// The user at a progress window that ends with an error: clicks "continue"
// once it is offered and keeps the log shown at that moment.
class ContinueAfterError
{
public:
    ContinueAfterError();
    ~ContinueAfterError();
    int Clicks() const { return m_iClicks; }
    QString Log() const { return m_strLog; }

private:
    std::unique_ptr<QTimer> m_pTimer;
    QPointer<HDRProgressWindow> m_pAnswered;
    int m_iClicks = 0;
    QString m_strLog;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the photo file as the window's series.
    void OpenSeries(const QString& path);
    // The user texture file of a painter slot.
    QString SlotFile(int iSlot) const;

    std::unique_ptr<HDRMainWindow> m_pWindow;
    // The window's own host for the painter.
    ISePa_Host* m_pHost = nullptr;
    QStringList m_unanswered;

private:
    QString m_oldCurrent;
    GUI::UnansweredHandler m_previousModalMode;
};

}  // namespace sepatest
