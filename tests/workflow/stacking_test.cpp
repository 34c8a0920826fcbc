// The arithmetic of image stacking: frame lists and sharpness limits.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

#include "workflow/stacking.h"

namespace stacking_test {

TEST(StackingSharpness, LimitsRemoveFramesBelowThemButNeverTheLastOne)
{
    struct SCase
    {
        QVector<float> m_Values;
        int m_iChoice;
        QStringList m_Kept;
    };
    const SCase cases[] = {
        {{0.2f, 1.0f}, 2, {"b"}},                  // the mean is the 50 % limit at once
        {{0.2f, 1.0f}, 3, {"a"}},                  // search ends above 1.0; the last entry stays
        {{0.2f, 1.0f}, 0, {"a", "b"}},             // no limit
        {{0.7f, 0.7f, 0.7f}, 1, {"a", "b", "c"}},  // equal sharpness: every limit keeps all
        {{0.7f, 0.7f, 0.7f}, 4, {"a", "b", "c"}},
        {{1.0f}, 3, {"a"}},
    };
    for (const SCase& tc : cases) {
        QVector<float> x = tc.m_Values;
        Stacking::NormaliseSharpness(x);
        QStringList frames;
        for (int i = 0; i < x.size(); ++i) frames << QString(QChar('a' + i));
        const auto stats = Stacking::SharpnessStatistics(x);
        if (tc.m_iChoice > 0) Stacking::RemoveBelowLimit(frames, x, Stacking::LimitOfChoice(stats, tc.m_iChoice));
        EXPECT_EQ(frames, tc.m_Kept) << tc.m_iChoice << " " << x.size();
    }
    QVector<float> equal{0.5f, 0.5f, 0.5f, 0.5f};
    Stacking::NormaliseSharpness(equal);
    const auto s = Stacking::SharpnessStatistics(equal);
    EXPECT_EQ(s.m_fDeviation, 0.0f);
    EXPECT_EQ(s.m_iCountSigma, 4);
    EXPECT_EQ(s.m_iCount10, 4);
    // 0.2 and 1.0: mean 0.6, summed squares 0.32, deviation sqrt(0.32) / 2.
    const auto two = Stacking::SharpnessStatistics({0.2f, 1.0f});
    EXPECT_FLOAT_EQ(two.m_fLimit50, 0.6f);
    EXPECT_NEAR(two.m_fDeviation, std::sqrt(0.32f) / 2.0f, 1e-6f);
    EXPECT_GT(two.m_fLimit10, 1.0f);
}

TEST(StackingList, NotesAreDroppedOnlyBesideFrames)
{
    struct SCase
    {
        QStringList m_In;
        QStringList m_Out;
    };
    const SCase cases[] = {
        {{"/p/notes.txt"}, {"/p/notes.txt"}},
        {{"/p/a.tif", "/p/notes.TXT"}, {"/p/a.tif", "/p/notes.TXT"}},
        {{"C:\\p\\a.tif", "C:\\p\\run.log", "C:\\p\\b.dat"}, {"C:/p/a.tif"}},
        {{"/p/x.log", "/p/y.txt"}, {"/p/x.log"}},
    };
    for (const SCase& tc : cases) {
        QStringList list = tc.m_In;
        Stacking::CleanFrameList(list);
        EXPECT_EQ(list, tc.m_Out) << tc.m_In.join(',').toStdString();
    }
}

}  // namespace stacking_test
