#pragma once
// Helpers of the presets dock tests: a temporary program folder with preset
// files written by the tests, the per-user folder of the temporary HOME, and
// a main window that records what the dock asks it to apply.
#include <QMainWindow>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVector>
#include <memory>

#include "gui/foundation/modalseam.h"

class CPostProcessing;
class HDRPresetGroupBox;
class HDRPresetsDockWidget;

namespace presettest {

struct SPreset
{
    QString m_strFile;
    qint64 m_iTimeStamp = 1700000000;
    QString m_strName;
    QString m_strCategory;
    QString m_strKernel = QStringLiteral("MP_calcPixelColorVibrance");
    float m_fStrength = 0.7f;
};

// A preset file with a complete header and one operator (slider, curve,
// layer and geometry rows).
void WritePreset(const QString& strPath, const SPreset& preset);
QString ReadKey(const QString& strPath, const char* szKey);
// Removes every file of the per-user folder that names a preset.
void ClearUserPresets();

// Receives the dock's apply signals as the program's main window does and
// marks the tile as the one applied.
class CApplyHost : public QMainWindow
{
    Q_OBJECT
public:
    struct SCall
    {
        CPostProcessing* m_pStack;
        HDRPresetGroupBox* m_pTile;
    };
    QVector<SCall> m_Calls;
    // The three-argument form: the tile and whether only its picture was asked.
    QVector<QPair<HDRPresetGroupBox*, bool>> m_TileCalls;

public slots:
    void updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile);
    void updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile, bool bTileOnly);
};

// A program folder with settings/ that becomes the current directory, the
// safety questions on, modal requests answered by the test.
class CPresetFolders
{
public:
    CPresetFolders();
    ~CPresetFolders();
    QString System(const QString& strName) const { return m_Program.path() + "/settings/" + strName; }
    static QString User(const QString& strName);
    QStringList m_Unanswered;

private:
    QTemporaryDir m_Program;
    QString m_strOldCurrent;
    GUI::UnansweredHandler m_PreviousMode;
};

// Accepts the next input dialog with the given text (null: as shown) and
// stores the text it showed.
void AnswerInput(const QString& strText, QString* pShown = nullptr);
// Clicks "Ja" or "Nein" in the next question.
void AnswerQuestion(bool bYes, QString* pText = nullptr);

}  // namespace presettest
