// The generated corpus fed to the readers that live above the document:
// the video layer and the windows. Built in the normal tree only.
#include <gtest/gtest.h>

#include <QString>

#include <ostream>

#include "tests/hostile/hostile_util.h"
#include "video/probeini.h"

using hostile::ForEachCase;
using hostile::IsValid;

namespace {

// ---- ffprobe replies

void ReplayProbes()
{
    ForEachCase("probe", [](const QString& c, const QString& path) {
        CProbeIni ini;
        const bool ok = ini.Load(path);
        if (IsValid(c)) {
            ASSERT_TRUE(ok);
            EXPECT_EQ(ini.Value(QStringLiteral("streams.stream.0"), QStringLiteral("width")), QStringLiteral("320"));
            EXPECT_EQ(ini.Value(QStringLiteral("format"), QStringLiteral("nb_streams")), QStringLiteral("2"));
        }
        if (c.startsWith(QLatin1String("too_large"))) { EXPECT_FALSE(ok); }
        if (!ok) {
            // A refused file leaves nothing of an earlier one.
            EXPECT_FALSE(ini.HasSection(QStringLiteral("format")));
            return;
        }
        for (const char* key : {"nb_streams", "width", "height", "nb_frames", "index"}) {
            int v = 0;
            const QString s = ini.Value(QStringLiteral("streams.stream.0"), QString::fromLatin1(key));
            if (CProbeIni::ToInt(s, &v)) { EXPECT_EQ(QString::number(v), s.trimmed().remove(QLatin1Char('+'))); }
        }
        int streams = 0;
        if (c.startsWith(QLatin1String("counts_huge"))) {
            EXPECT_FALSE(CProbeIni::ToInt(ini.Value(QStringLiteral("format"), QStringLiteral("nb_streams")), &streams));
        }
    });
}

struct SReaderRow
{
    const char* pszName;
    void (*fnReplay)();
};

void PrintTo(const SReaderRow& row, std::ostream* os) { *os << row.pszName; }

// One row per reader. Readers still being built add their rows here: the
// colour-module layer files, the selective painter's files, the batch
// window's save formats and lists.
const SReaderRow kReaders[] = {
    {"probe", ReplayProbes},
};

class HostileWindows : public ::testing::TestWithParam<SReaderRow>
{
};

TEST_P(HostileWindows, EveryCaseEndsCleanly) { GetParam().fnReplay(); }

INSTANTIATE_TEST_SUITE_P(Readers, HostileWindows, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<SReaderRow>& info) { return info.param.pszName; });

}  // namespace
