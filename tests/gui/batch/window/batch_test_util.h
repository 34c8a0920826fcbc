#pragma once
// The batch window as the main window builds it, and series rows made of
// real photos.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "gui/foundation/modalseam.h"

class CExposure;
class HDRBatchExposureWidget;
class HDRBatchWindow;
class HDRMainWindow;

namespace batchtest {

// Photos cut from real pictures, written once per run into a temporary
// folder: a bracket of three of one photo (dark, middle, bright; the first
// named "IMG_1.JPG"), and one of another size from a second photo.
struct SPhotos
{
    QStringList bracket;
    QString other;
};
const SPhotos& Photos();

// A batch exposure of the file at the current size mode (the caller owns it).
CExposure* LoadBatchExposure(const QString& strPath);

// Writes a real photo (scaled to w x h, brightness times f) as a JPEG; with a
// capture time when one is given ("2024:05:01 10:00:00").
void WritePhoto(const QString& strSource, const QString& strPath, int w, int h, float f = 1.0f,
                const QString& strDateTime = QString());

// Opens the row's context menu at pos and clicks the entry with the text;
// returns whether the entry was there and enabled.
bool ClickRowAction(HDRBatchExposureWidget* pRow, QPoint pos, const QString& strText);

class WindowTest : public ::testing::Test
{
protected:
    // Engine threads the test runs with.
    virtual int EngineThreads() const { return 2; }
    void SetUp() override;
    void TearDown() override;
    HDRBatchWindow* Batch() const;
    // A row with the files, put into the window's list (the window owns it).
    HDRBatchExposureWidget* AddRow(const QStringList& files, bool bBrowser = false);

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    GUI::UnansweredHandler m_oldAnswerMode;
    QStringList m_unanswered;
};

}  // namespace batchtest
