#include "document/project.h"

QVector<IProject*> g_vecProjectParticipants;
bool g_bProjectLoading = false;

IProject::IProject(bool bRegister)
{
    if (bRegister && !g_vecProjectParticipants.contains(this)) g_vecProjectParticipants.append(this);
}

IProject::~IProject()
{
    g_vecProjectParticipants.removeOne(this);
}

bool IProject::SaveAll(QSettings& settings, const QString& strDataPath)
{
    bool ok = true;
    for (qsizetype i = 0; i < g_vecProjectParticipants.size(); ++i)
        ok = g_vecProjectParticipants[i]->SaveProject(settings, strDataPath) && ok;
    return ok;
}

bool IProject::LoadAll(QSettings& settings, const QString& strDataPath)
{
    // Cleared on every way out, also when a participant throws.
    struct Flag
    {
        Flag() { g_bProjectLoading = true; }
        ~Flag() { g_bProjectLoading = false; }
    } flag;
    bool ok = true;
    for (qsizetype i = 0; i < g_vecProjectParticipants.size(); ++i)
        ok = g_vecProjectParticipants[i]->LoadProject(settings, strDataPath) && ok;
    return ok;
}
