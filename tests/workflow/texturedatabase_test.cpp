// Reading whole texture databases: what reaches the sink, and that a damaged
// file reaches it not at all.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <utility>
#include <vector>

#include "workflow/texturedatabase.h"

namespace texturedatabase_test {

namespace {

// Count, presence bytes, then each present entry filled from its slot.
QByteArray Database(const std::vector<char>& flags, qint32 iCount)
{
    QByteArray bytes;
    for (int b = 0; b < 4; ++b) bytes.append(char((uint32_t(iCount) >> (8 * b)) & 0xFF));
    for (char f : flags) bytes.append(f);
    for (size_t slot = 0; slot < flags.size(); ++slot) {
        if (!flags[slot]) continue;
        QByteArray entry(int(TextureDatabase::kEntryBytes), 0);
        for (int k = 0; k < entry.size(); ++k) entry[k] = char((k * 7 + int(slot) * 31) & 0xFF);
        bytes += entry;
    }
    return bytes;
}

class CRecordingSink : public TextureDatabase::IEntrySink
{
public:
    void Begin() override { ++m_iBegins; }
    bool Store(int iEntry, const uint16_t* pRGB48) override
    {
        m_Stored.push_back(iEntry);
        // A few samples of each entry, enough to see the widening.
        m_Samples.push_back({pRGB48[0], pRGB48[1], pRGB48[size_t(TextureDatabase::kEntryBytes) - 1]});
        return iEntry != m_iRefused;
    }
    void Progress(float fFraction) override { m_Progress.push_back(fFraction); }

    int m_iBegins = 0;
    int m_iRefused = -1;
    std::vector<int> m_Stored;
    std::vector<std::vector<uint16_t>> m_Samples;
    std::vector<float> m_Progress;
};

bool ReadAll(QByteArray bytes, CRecordingSink& sink)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    return TextureDatabase::Read(device, sink);
}

}  // namespace

TEST(TextureDatabaseRead, PresentEntriesAreWidenedIntoTheirSlots)
{
    CRecordingSink sink;
    ASSERT_TRUE(ReadAll(Database({1, 0, 1}, 3), sink));
    EXPECT_EQ(sink.m_iBegins, 1);
    EXPECT_EQ(sink.m_Stored, (std::vector<int>{0, 2}));
    const auto widened = [](int slot, qint64 k) { return uint16_t(((k * 7 + slot * 31) & 0xFF) * 257); };
    const qint64 last = TextureDatabase::kEntryBytes - 1;
    EXPECT_EQ(sink.m_Samples[0], (std::vector<uint16_t>{widened(0, 0), widened(0, 1), widened(0, last)}));
    EXPECT_EQ(sink.m_Samples[1], (std::vector<uint16_t>{widened(2, 0), widened(2, 1), widened(2, last)}));
    EXPECT_EQ(sink.m_Progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));

    // An empty database is whole too: the old textures go, none come.
    CRecordingSink empty;
    EXPECT_TRUE(ReadAll(Database({}, 0), empty));
    EXPECT_EQ(empty.m_iBegins, 1);
    EXPECT_TRUE(empty.m_Stored.empty());
}

TEST(TextureDatabaseRead, DamagedFilesReachNothing)
{
    const QByteArray good = Database({0, 1}, 2);
    const std::pair<const char*, QByteArray> cases[] = {
        {"one byte short", good.left(good.size() - 1)},
        {"one byte more", good + QByteArray(1, 'x')},
        {"count above 64", Database(std::vector<char>(65, 0), 65)},
        {"negative count", Database({}, -1)},
        {"count larger than the flags", Database({1}, 2)},
        {"no header", QByteArray(3, 0)},
    };
    for (const auto& [name, bytes] : cases) {
        CRecordingSink sink;
        EXPECT_FALSE(ReadAll(bytes, sink)) << name;
        EXPECT_EQ(sink.m_iBegins, 0) << name;
        EXPECT_TRUE(sink.m_Stored.empty()) << name;
    }
}

TEST(TextureDatabaseRead, AnEntryThatCannotBeKeptFailsTheReadButNotTheOthers)
{
    CRecordingSink sink;
    sink.m_iRefused = 0;
    EXPECT_FALSE(ReadAll(Database({1, 1}, 2), sink));
    EXPECT_EQ(sink.m_Stored, (std::vector<int>{0, 1}));
    EXPECT_EQ(sink.m_Progress.size(), 2u);
}

}  // namespace texturedatabase_test
