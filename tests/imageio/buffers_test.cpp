#include <gtest/gtest.h>

#include <QImage>
#include <iostream>
#include <memory>
#include <sstream>

#include "imageio/helper_buffers.h"

namespace buffers_test {

using namespace Helper;

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_Buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    std::string Take()
    {
        std::string s = m_Buffer.str();
        m_Buffer.str("");
        return s;
    }

private:
    std::ostringstream m_Buffer;
    std::streambuf* m_pOld;
};

}  // namespace

TEST(HelperBuffers, GrowOnlyAndKeepPolicyOfTheAllocation)
{
    CoutCapture cap;
    CGrowingBuffer<unsigned short> b;
    EXPECT_EQ(b.GetData(), nullptr);
    ASSERT_TRUE(b.tCreate(100, eCP_ON_CREATE));
    EXPECT_EQ(cap.Take(), "CGrowingBuffer::tCreate() -> Size: 200 - Clear policy: eCP_ON_CREATE\n");
    unsigned short* p = b.GetData();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(p[i], 0) << i;
    p[7] = 1234;

    // A smaller request keeps allocation, contents and policy.
    EXPECT_FALSE(b.tCreate(50, eCP_NO_CLEAR));
    EXPECT_EQ(b.m_uiSize, 100u);
    EXPECT_EQ(b.GetData(), p);
    EXPECT_EQ(p[7], 1234);
    EXPECT_EQ(b.m_eClearPolicy, eCP_ON_CREATE);
    EXPECT_EQ(cap.Take(), "");

    // A larger one reallocates under the new policy, logging the old size first.
    EXPECT_TRUE(b.tCreate(101, eCP_NO_CLEAR));
    EXPECT_EQ(cap.Take(), "CGrowingBuffer::Destroy() -> Size: 200\n"
                          "CGrowingBuffer::tCreate() -> Size: 202 - Clear policy: eCP_NO_CLEAR\n");
    EXPECT_EQ(b.m_eClearPolicy, eCP_NO_CLEAR);
    EXPECT_FALSE(b.m_bCleared);

    b.Destroy();
    EXPECT_EQ(cap.Take(), "CGrowingBuffer::Destroy() -> Size: 202\n");
    EXPECT_EQ(b.m_eClearPolicy, eCP_ON_CREATE);
    b.Destroy();  // empty: silent
    EXPECT_EQ(cap.Take(), "");

    // A zero-size allocation gives no data.
    CGrowingBuffer<unsigned char> z;
    EXPECT_TRUE(z.tCreate(0, eCP_ON_CREATE));
    EXPECT_EQ(z.GetData(), nullptr);
}

TEST(HelperBuffers, ClearOnFirstUseOnlyOnce)
{
    CoutCapture cap;
    CGrowingBuffer<unsigned int> b;
    ASSERT_TRUE(b.tCreate(64, eCP_ON_FIRST_USE));
    EXPECT_EQ(cap.Take(), "CGrowingBuffer::tCreate() -> Size: 256 - Clear policy: eCP_ON_FIRST_USE\n");
    EXPECT_FALSE(b.m_bCleared);
    unsigned int* p = b.GetData();
    EXPECT_EQ(cap.Take(), "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    for (int i = 0; i < 64; ++i) ASSERT_EQ(p[i], 0u);
    p[3] = 99;
    EXPECT_EQ(b.GetData(), p);
    EXPECT_EQ(p[3], 99u);
    EXPECT_EQ(cap.Take(), "");
    EXPECT_STREQ(ClearPolicyName(7), "eCP_ON_FIRST_USE");
}

TEST(HelperBuffers, ImageCreateChecksItsMetric)
{
    CoutCapture cap;
    CRGB48Buffer b;
    EXPECT_TRUE(b.Create(QSize(640, 480), eCP_NO_CLEAR));
    EXPECT_EQ(b.m_uiSize, 921600u);
    EXPECT_FALSE(b.Create(QSize(320, 240), eCP_ON_CREATE));
    EXPECT_EQ(b.m_Size, QSize(320, 240));
    EXPECT_EQ(b.m_uiSize, 921600u);

    struct Bad {
        QSize size;
        bool metric;
    } bad[] = {
        {{0, 10}, false}, {{10, -1}, false},
        {{65536, 65536}, true},  // 3 x 2^32 samples: does not fit the 32-bit size
        {{37838, 37838}, true},  // just above 2^32 / 3 pixels
    };
    for (const Bad& c : bad) {
        if (c.metric)
            EXPECT_THROW(b.Create(c.size, eCP_NO_CLEAR), CExceptionInvalidImageMetric);
        else
            EXPECT_THROW(b.Create(c.size, eCP_NO_CLEAR), CExceptionInvalidParameter);
        EXPECT_EQ(b.m_Size, QSize(320, 240));  // unchanged
        EXPECT_EQ(b.m_uiSize, 921600u);
    }
    EXPECT_STREQ(CExceptionInvalidParameter().what(), "Invalid parameter detected");
    EXPECT_STREQ(CExceptionInvalidImageMetric().what(), "Invalid image metric detected");

    // Destroy through the virtual call clears the image size as well.
    CGrowingBuffer<unsigned short>& base = b;
    base.Destroy();
    EXPECT_EQ(b.m_Size, QSize(0, 0));
    EXPECT_EQ(b.GetData(), nullptr);

    // Deleting through the common base frees the allocation (checked by the
    // sanitizer run).
    std::unique_ptr<CGrowingBufferBase> owned = std::make_unique<CARGB32Buffer>();
    static_cast<CARGB32Buffer*>(owned.get())->Create(QSize(8, 8), eCP_ON_CREATE);
    owned.reset();
}

TEST(HelperBuffers, CheckerboardFillsTheImage)
{
    CoutCapture cap;
    CRGB48Buffer b;
    EXPECT_FALSE(b.SetCheckerboard());
    EXPECT_EQ(cap.Take(), "CRGB48Buffer::SetCheckerboard()\n");

    ASSERT_TRUE(b.Create(QSize(100, 50), eCP_NO_CLEAR));
    ASSERT_TRUE(b.SetCheckerboard());
    auto px = [&](int x, int y) { return b.m_pData + (size_t(y) * 100 + x) * 3; };
    // 16-pixel cells (100 / 24 is below 16): background first, square next.
    EXPECT_EQ(px(0, 0)[0], 0x5858);
    EXPECT_EQ(px(15, 15)[1], 0x5858);
    EXPECT_EQ(px(16, 0)[2], 0xA8A8);
    EXPECT_EQ(px(0, 16)[0], 0xA8A8);
    EXPECT_EQ(px(16, 16)[0], 0x5858);
    EXPECT_EQ(px(99, 49)[0], 0xA8A8);  // cell (6, 3), cut at the border
}

}  // namespace buffers_test
