#pragma once
// Every object that keeps part of the document is a project participant: it
// enters the process-wide registry when constructed and writes or reads its
// own keys and files when a project is saved or loaded.
#include <QSettings>
#include <QString>
#include <QVector>

class IProject
{
public:
    // bRegister false: an object of the same kind that is not part of the
    // document (a batch row's series) stays out of the registry.
    explicit IProject(bool bRegister = true);
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // The data folder path has no trailing separator. Both return whether
    // the participant succeeded.
    virtual bool SaveProject(QSettings& settings, const QString& strDataPath) = 0;
    virtual bool LoadProject(QSettings& settings, const QString& strDataPath) = 0;

    // Walk the registry in order; the count is read again before every call,
    // as a participant may create or destroy others. Every participant is
    // called; the result is true only when all succeeded.
    static bool SaveAll(QSettings& settings, const QString& strDataPath);
    static bool LoadAll(QSettings& settings, const QString& strDataPath);
};

extern QVector<IProject*> g_vecProjectParticipants;
// True while IProject::LoadAll runs.
extern bool g_bProjectLoading;
