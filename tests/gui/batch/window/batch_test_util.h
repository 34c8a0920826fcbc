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

class WindowTest : public ::testing::Test
{
protected:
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
