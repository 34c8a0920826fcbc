// The small INI readers: RAW module profiles, add-on descriptions, shortcuts
// and the style file, all on the same input.
#include <QSettings>

#include "document/rawmoduledata.h"
#include "fuzz/fuzz_util.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/shortcutsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzutil::Dir();
    const fuzzutil::UniqueFile file("ini", data, size);
    const QString& path = file.Path();
    {
        QSettings settings(path, QSettings::IniFormat);
        SRawModuleData defaults, raw;
        SRawModuleData::Load(raw, settings, defaults);
        for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
            const float v = raw.GetFloat(id);
            if (!(v >= 0.0f && v <= 1.0f)) __builtin_trap();
        }
    }
    // The add-on reader takes plain values only: it gets a file of its own,
    // since QSettings shares what it parsed among all readers of one path.
    const fuzzutil::UniqueFile description("praddon", data, size);
    SAddonInfo info;
    HDRMainWindowBase::ReadAddonInfo(description.Path(), info);
    CShortcutSettings shortcuts(path);
    shortcuts.SetGroup(QStringLiteral("Shortcuts"));
    shortcuts.GetKeySequence(QStringLiteral("Open"), 1);
    SStyleSettings style;
    style.m_iStyleCode = info.m_iHash;
    style.m_iStyleColor = info.m_iFamily;
    style.m_iStyleFontSize = info.m_iAddonVersion;
    HDRMainWindowBase::PrepareStyleSheetWith(style, QStringLiteral("a{color:#STYLE_MAINCOLOR;}"));
    return 0;
}
