#pragma once
// Reader of the INI text that ffprobe writes. Sections and keys match without
// regard to case; values are taken as they stand (no list or quote rules).
// The file is outside input: its size is bounded and every number checked.
#include <QHash>
#include <QString>
#include <QStringList>

class CProbeIni
{
public:
    // Files above this size are not read (they hold no probe of ours).
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

    // False when the file cannot be read or is too large.
    bool Load(const QString& strPath);
    void Clear() { m_Sections.clear(); }

    bool HasSection(const QString& strSection) const;
    // The value, or "N/A" when the section or key is missing.
    QString Value(const QString& strSection, const QString& strKey) const;

    // A value is present when it is neither empty nor "N/A".
    static bool IsPresent(const QString& strValue);
    // Decimal integer; false for anything else.
    static bool ToInt(const QString& strValue, int* pValue);

private:
    QHash<QString, QHash<QString, QString>> m_Sections;
};
