#include "gui/foundation/shortcutsettings.h"

#include <QMetaEnum>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

CShortcutSettings::CShortcutSettings(const QString& strFileName)
    : m_pSettings(new QSettings(strFileName, QSettings::IniFormat))
{
}

CShortcutSettings::~CShortcutSettings()
{
    Clear();
    delete m_pSettings;
}

void CShortcutSettings::SetGroup(const QString& strGroup) { m_strGroup = strGroup; }

int CShortcutSettings::KeyFromName(const QString& strName)
{
    static const struct
    {
        const char* m_pName;
        int m_iKey;
    } kKeys[] = {{"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
                 {"Key_Down", Qt::Key_Down}, {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
                 {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter}};
    for (const auto& k : kKeys)
        if (strName == QLatin1String(k.m_pName)) return k.m_iKey;
    return 0;
}

int CShortcutSettings::StandardKeyFromName(const QString& strName)
{
    const QMetaEnum e = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool bOk = false;
    const int v = e.keyToValue(strName.toLatin1().constData(), &bOk);
    if (!bOk || v < int(QKeySequence::HelpContents) || v > int(QKeySequence::Quit)) return 0;
    return v;
}

QKeySequence CShortcutSettings::GetKeySequence(const QString& strAction, int iModifier)
{
    if (m_strGroup.isEmpty() || !m_pSettings) return QKeySequence();
    const QString key = QStringLiteral("%1/%2").arg(m_strGroup, strAction);
    if (!m_pSettings->contains(key)) return QKeySequence();
    const QString value = m_pSettings->value(key).toString();
    if (value.isEmpty()) return QKeySequence();

    QKeySequence sequence;
    if (value.startsWith(QLatin1String("QKeySequence::"))) {
        sequence = QKeySequence(QKeySequence::StandardKey(StandardKeyFromName(value.mid(14))));
    } else if (value.startsWith(QLatin1String("Qt::"))) {
        // An unknown name gives no shortcut at all, not a bare modifier.
        int k = KeyFromName(value.mid(4));
        if (k != 0 && iModifier == 1) k += int(Qt::SHIFT);
        if (k != 0 && iModifier == 2) k += int(Qt::CTRL);
        sequence = k != 0 ? QKeySequence(k) : QKeySequence();
    } else if (iModifier == 1 || iModifier == 2) {
        const QString mod = iModifier == 1 ? QStringLiteral("Shift+") : QStringLiteral("Ctrl+");
        sequence = QKeySequence::fromString(QStringLiteral("%1%2").arg(mod, value), QKeySequence::PortableText);
    } else {
        sequence = QKeySequence::fromString(value, QKeySequence::PortableText);
    }
    RegisterKeySequence(strAction, sequence);
    return sequence;
}

QShortcut* CShortcutSettings::CreateShortcut(QWidget* pParent, const QString& strAction, int iModifier)
{
    const QKeySequence sequence = GetKeySequence(strAction, iModifier);
    if (sequence.isEmpty()) return nullptr;
    auto* pShortcut = new QShortcut(sequence, pParent);
    pShortcut->setContext(Qt::WindowShortcut);
    return pShortcut;
}

SShortcutGroup* CShortcutSettings::FindGroup(const QString& strGroup) const
{
    for (SShortcutGroup* g : m_vecGroups)
        if (g->m_strName == strGroup) return g;
    return nullptr;
}

SShortcutAction* CShortcutSettings::FindAction(const SShortcutGroup* pGroup, const QString& strAction)
{
    if (!pGroup) return nullptr;
    for (SShortcutAction* a : pGroup->m_vecActions)
        if (a->m_strName == strAction) return a;
    return nullptr;
}

void CShortcutSettings::RegisterKeySequence(const QString& strAction, const QKeySequence& sequence)
{
    if (m_strGroup.isEmpty() || strAction.isEmpty() || sequence.isEmpty()) return;
    SShortcutGroup* pGroup = FindGroup(m_strGroup);
    if (!pGroup) {
        pGroup = new SShortcutGroup{m_strGroup, {}};
        m_vecGroups.append(pGroup);
    }
    SShortcutAction* pAction = FindAction(pGroup, strAction);
    if (!pAction) {
        pAction = new SShortcutAction{strAction, {}};
        pGroup->m_vecActions.append(pAction);
    }
    if (!pAction->m_vecKeySequences.contains(sequence)) pAction->m_vecKeySequences.append(sequence);
}

int CShortcutSettings::GetKeySequenceCount(const QString& strGroup, const QString& strAction) const
{
    const SShortcutAction* a = FindAction(FindGroup(strGroup), strAction);
    return a ? int(a->m_vecKeySequences.size()) : 0;
}

QKeySequence CShortcutSettings::GetRegisteredKeySequence(const QString& strGroup, const QString& strAction,
                                                         int iIndex) const
{
    const SShortcutAction* a = FindAction(FindGroup(strGroup), strAction);
    if (!a || iIndex < 0 || iIndex >= a->m_vecKeySequences.size()) return QKeySequence();
    return a->m_vecKeySequences[iIndex];
}

void CShortcutSettings::Clear()
{
    for (SShortcutGroup* g : m_vecGroups) {
        qDeleteAll(g->m_vecActions);
        delete g;
    }
    m_vecGroups.clear();
}
