#pragma once
// Keyboard shortcuts from "shortcuts.ini" (INI, one group per window). Every
// sequence handed out is also registered in a table, from which the
// shortcut overview lists them.
#include <QKeySequence>
#include <QString>
#include <QVector>

class QSettings;
class QShortcut;
class QWidget;

struct SShortcutAction
{
    QString m_strName;
    QVector<QKeySequence> m_vecKeySequences;
};

struct SShortcutGroup
{
    QString m_strName;
    QVector<SShortcutAction*> m_vecActions;
};

class CShortcutSettings
{
public:
    explicit CShortcutSettings(const QString& strFileName);
    ~CShortcutSettings();
    CShortcutSettings(const CShortcutSettings&) = delete;
    CShortcutSettings& operator=(const CShortcutSettings&) = delete;

    void SetGroup(const QString& strGroup);
    // Modifier 1 adds Shift, 2 adds Ctrl, anything else nothing.
    QKeySequence GetKeySequence(const QString& strAction, int iModifier);
    // A shortcut on the parent (owned by it), or null without a sequence.
    QShortcut* CreateShortcut(QWidget* pParent, const QString& strAction, int iModifier);

    // The table of handed-out sequences.
    int GetKeySequenceCount(const QString& strGroup, const QString& strAction) const;
    QKeySequence GetRegisteredKeySequence(const QString& strGroup, const QString& strAction, int iIndex) const;
    void Clear();

    static int KeyFromName(const QString& strName);
    static int StandardKeyFromName(const QString& strName);

private:
    SShortcutGroup* FindGroup(const QString& strGroup) const;
    static SShortcutAction* FindAction(const SShortcutGroup* pGroup, const QString& strAction);
    void RegisterKeySequence(const QString& strAction, const QKeySequence& sequence);

    QSettings* m_pSettings = nullptr;
    QString m_strGroup;
    QVector<SShortcutGroup*> m_vecGroups;
};
