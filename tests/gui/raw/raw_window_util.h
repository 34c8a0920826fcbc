#pragma once
// The RAW adjust window under test: a fresh profile folder, answers through
// the modal seam, a series of a real photo, and helpers that wait for the
// window's calculations and drive its sliders and profile list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <memory>

#include "document/docservices.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/modalseam.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmodulecontrols.h"
#include "gui/raw/module/rawmoduleexposure.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "gui/raw/module/rawmodulelowercontrols.h"
#include "gui/raw/module/rawmoduleprofile.h"
#include "gui/raw/module/rawmoduleprofilecontrols.h"
#include "tests/common/modal_test_util.h"
#include "tests/gui/raw/raw_panel_util.h"
#include "tests/common/test_util.h"

namespace rawtest {

// Answer: types the text into the dialog's line edit and clicks "OK".
inline GUI::ModalAnswer EnterText(const QString& text, QString* seenTitle = nullptr, QString* seenText = nullptr)
{
    return [=](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (seenTitle) *seenTitle = r.m_pDialog->windowTitle();
        auto* edit = r.m_pDialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        if (seenText) *seenText = edit->text();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QAbstractButton* ok = testutil::FindButton(r.m_pDialog, "OK");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

inline QString g_strFreeImageMessages;

inline void OnFreeImageMessage(FREE_IMAGE_FORMAT fif, const char* szMessage)
{
    g_strFreeImageMessages += QString("[%1] %2\n").arg(int(fif)).arg(QString::fromLocal8Bit(szMessage));
}

// What the program's loader does for a RAW file: the format from the
// content, FreeImage's reader with default flags.
inline FIBITMAP* LoadLikeTheProgram(QString strPath, float* pPreviewLuminance)
{
    if (pPreviewLuminance) *pPreviewLuminance = -1.0f;
    FREE_IMAGE_FORMAT fif = HDRMainWindowBase::FiGetFileTypeU(strPath, 0);
    if (fif == FIF_UNKNOWN) fif = HDRMainWindowBase::FiGetFIFFromFilenameU(strPath);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return nullptr;
    return HDRMainWindowBase::FiLoadU(fif, strPath, fif == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0);
}

// The series reads its files through that loader; FreeImage's messages are kept.
inline void UseProgramLoader(Doc::SSeriesHost& host)
{
    host.pfnLoadBitmap = &LoadLikeTheProgram;
    Doc::SetSeriesHost(&host);
    g_strFreeImageMessages.clear();
    FreeImage_SetOutputMessage(OnFreeImageMessage);
}

inline void DropProgramLoader()
{
    Doc::SetSeriesHost(nullptr);
    FreeImage_SetOutputMessage(nullptr);
}

// A series of that one file, loaded as the program loads images.
inline std::unique_ptr<CExposureSeries> OpenSeries(const QString& path)
{
    auto series = std::make_unique<CExposureSeries>();
    VecSExp files;
    SExp e;
    e.m_strFilePath = path;
    files.append(e);
    series->LoadImages(files);
    return series;
}

class RawWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4, 1920, 1080);
        QDir(GetProjectDataFolder()).removeRecursively();
        m_previousModalMode = GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
            ADD_FAILURE() << "unanswered: " << (r.m_pDialog ? r.m_pDialog->windowTitle().toStdString() : "");
        });
        m_pOldSeries = g_pCurrentExposureSeries;
        m_pSeries = std::make_unique<CExposureSeries>();
        CExposure* e = PhotoExposure(480, 320);
        e->m_bMaster = true;
        e->m_strMake = "Kavo";
        e->m_strModel = "K1";
        AddExposure(*m_pSeries, e);
        m_pSeries->m_pMaster = e;
        g_pCurrentExposureSeries = m_pSeries.get();
        m_pModule = std::make_unique<CRawModule>(nullptr);
        m_pModule->setFixedSize(1920, 1080);
        m_pModule->m_fnVideoLoaded = [this] { return m_bVideo; };
        m_pModule->m_fnApplyRawDevelopment = [this](const uint32_t* p) {
            ++m_iApplied;
            std::memcpy(m_Applied, p, sizeof m_Applied);
        };
    }
    void TearDown() override
    {
        WaitIdle();
        m_pModule.reset();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        g_pCurrentExposureSeries = m_pOldSeries;
    }

    CRawModule& W() { return *m_pModule; }
    CRawModuleProfileControls& Bar() { return *m_pModule->m_pProfileControls; }
    GUI::CComboBox& List() { return *m_pModule->m_pProfileControls->m_pProfileList; }
    QString Camera() const { return "Kavo K1"; }

    // Runs Show; the answer acts on the open window and must close it.
    bool RunWindow(const std::function<void()>& inside)
    {
        bool ran = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            ran = true;
            EXPECT_EQ(r.m_pDialog, m_pModule.get());
            inside();
            WaitIdle();
        });
        const bool ok = m_pModule->Show();
        EXPECT_TRUE(ran);
        return ok;
    }

    // No calculation runs and none is waiting.
    bool Idle() const
    {
        if (m_pModule->m_bInputLocked || g_RawModuleCalcThread) return false;
        if (m_pModule->m_pImage->m_bBusy) return false;
        for (CRawModuleExposure* e : m_pModule->m_pExposureSeries->m_Entries)
            if (e->m_pThumbnail->m_bBusy && e->m_pThumbnail->isVisible()) return false;
        return true;
    }
    void WaitIdle() { EXPECT_TRUE(QTest::qWaitFor([this] { return Idle(); }, testutil::kPatienceMs)); }

    void Click(QAbstractButton* b)
    {
        WaitIdle();
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    }

    CRawModuleSlider* EvSlider()
    {
        for (CRawModuleGroup* g : W().m_pControls->m_pGroups)
            if (g->isVisible() && !g->IsExpanded()) g->SetExpanded(true);
        return dynamic_cast<CRawModuleSlider*>(W().m_pControls->FindControlById(24));
    }

    // Drags the slider's handle until it shows the value.
    void DragTo(CRawModuleSlider* s, int value)
    {
        WaitIdle();
        QSlider* q = s->GetSlider();
        const int span = q->width() - HandleOf(q).width();
        for (int i = 0; i < 6 && s->GetValue() != value; ++i) {
            const int dx = QStyle::sliderPositionFromValue(q->minimum(), q->maximum(), value, span) -
                           QStyle::sliderPositionFromValue(q->minimum(), q->maximum(), s->GetValue(), span);
            DragHandle(q, dx);
            WaitIdle();
        }
        ASSERT_EQ(s->GetValue(), value);
    }

    int ItemOf(const QString& text) { return List().findText(text); }

    // A right click on the entry of the open list; the menu's entries with
    // their enabled states, and the one chosen (if any) triggered.
    QVector<std::pair<QString, bool>> RightClick(int index, const QString& choose = QString())
    {
        WaitIdle();
        QVector<std::pair<QString, bool>> seen;
        List().showPopup();
        QAbstractItemView* view = List().view();
        const QRect entry = view->visualRect(List().model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, entry.center());
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no menu open";
                return;
            }
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                seen.append({a->text(), a->isEnabled()});
                if (a->text() == choose) chosen = a;
            }
            if (chosen) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, entry.center(), view->viewport()->mapToGlobal(entry.center()));
        QApplication::sendEvent(view->viewport(), &request);
        if (List().view()->isVisible()) List().hidePopup();
        return seen;
    }

    QStringList Items()
    {
        QStringList t;
        for (int i = 0; i < List().count(); ++i)
            t << (List().itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator" ? "-" : List().itemText(i));
        return t;
    }

    std::unique_ptr<CExposureSeries> m_pSeries;
    CExposureSeries* m_pOldSeries = nullptr;
    std::unique_ptr<CRawModule> m_pModule;
    GUI::UnansweredHandler m_previousModalMode;
    bool m_bVideo = false;
    int m_iApplied = 0;
    uint32_t m_Applied[SRawModuleData::eVALUE_WORDS] = {};
};

// A profile file written as the program writes it.
inline void WriteProfile(const QString& fileStem, const QString& display, int type, float ev = 0.5f)
{
    // Every value goes into the file, whatever the current image activates.
    const QVector<int> oldFloats = g_ActiveFloatValues;
    g_ActiveFloatValues.clear();
    for (int i = 0; i < SRawModuleData::eVALUE_FLOAT_COUNT; ++i) g_ActiveFloatValues << i;
    SRawModuleProfileEntry e;
    e.strName = fileStem;
    e.sData.SetFloat(SRawModuleData::eEXPOSE_EV, ev);
    e.sData.strName = display;
    e.sData.strHash = CalcProfileHash(AddProfileExtension(fileStem));
    e.sData.iType = type;
    SaveProfileEntry(e);
    g_ActiveFloatValues = oldFloats;
}

}  // namespace rawtest
