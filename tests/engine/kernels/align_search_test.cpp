#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_align_search.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace align_search_test {

namespace {

using alignphoto::Picture;

class AlignSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        photo = new Picture(alignphoto::Load(alignphoto::kHopper));
    }
    static void TearDownTestSuite()
    {
        delete photo;
        photo = nullptr;
    }
    void SetUp() override
    {
        ASSERT_GT(photo->w, 0);
        MP_InitValues(8);
        MP_UI_SetLogOutput(0);
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetAlignQuality(1);
    }
    void TearDown() override { MP_UI_SetAlignQuality(1); }

    // Reference bitmap as the series builds it.
    static std::vector<uint8_t> RefBitmap(const Picture& p)
    {
        std::vector<uint8_t> b(size_t(p.w) * p.h), temp(b.size());
        MP_AlignBuildBitmap(-1, p.data(), b.data(), p.w, p.h, nullptr, nullptr, nullptr);
        MP_AlignSmoothBitmap(-1, 2, p.w, p.h, b.data(), temp.data());
        return b;
    }

    static Picture* photo;
};
Picture* AlignSearch::photo = nullptr;

// Bilinear sample of the photo at (x, y).
void SamplePhoto(const Picture& p, float x, float y, uint16_t* out)
{
    x = std::clamp(x, 0.0f, float(p.w - 1) - 0.001f);
    y = std::clamp(y, 0.0f, float(p.h - 1) - 0.001f);
    const int ix = int(x), iy = int(y);
    const float fx = x - float(ix), fy = y - float(iy);
    for (int c = 0; c < 3; ++c) {
        auto at = [&](int xx, int yy) { return float(p.px[(size_t(yy) * size_t(p.w) + size_t(xx)) * 3 + size_t(c)]); };
        const float v = (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) +
                        (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
        out[c] = uint16_t(std::lround(v));
    }
}

// A w x h window at (x0, y0) of the photo seen through a rotation by `deg`
// and a scale about the window's centre.
Picture Transformed(const Picture& p, int x0, int y0, int w, int h, float deg, float scale)
{
    Picture out;
    out.w = w;
    out.h = h;
    out.px.resize(size_t(w) * size_t(h) * 3);
    const float a = deg * float(M_PI) / 180.0f;
    const float cx = float(w) / 2.0f, cy = float(h) / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (float(x) - cx) / scale, dy = (float(y) - cy) / scale;
            const float sx = cx + dx * std::cos(a) - dy * std::sin(a);
            const float sy = cy + dx * std::sin(a) + dy * std::cos(a);
            SamplePhoto(p, float(x0) + sx, float(y0) + sy, out.px.data() + (size_t(y) * size_t(w) + size_t(x)) * 3);
        }
    return out;
}

// Mean absolute difference over the central half of two pictures.
double CentralDifference(const Picture& a, const Picture& b)
{
    double sum = 0;
    size_t n = 0;
    for (int y = a.h / 4; y < 3 * a.h / 4; ++y)
        for (int x = a.w / 4; x < 3 * a.w / 4; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * size_t(a.w) + size_t(x)) * 3 + size_t(c);
                sum += std::abs(int(a.px[i]) - int(b.px[i]));
                ++n;
            }
    return sum / double(n);
}

struct Outcome {
    int result;
    float before, after;
    int rect[4];
};

enum class Search { Scroll, Rotate, Zoom, Detail, Mikro };

Outcome RunSearch(Search s, Picture& p, const std::vector<uint8_t>* ref, int group = 0, uint8_t* work = nullptr,
            bool nullSecond = false, bool nullPicture = false, int mode = 1)
{
    Outcome o{99, -7.0f, -7.0f, {-9, -9, -9, -9}};
    int dummy = 0;
    const void* second = nullSecond ? nullptr : &dummy;
    uint16_t* pic = nullPicture ? nullptr : p.data();
    const uint8_t* r = ref ? ref->data() : nullptr;
    switch (s) {
    case Search::Scroll:
        o.result = MP_AlignScroll(group, work, second, pic, p.w, p.h, 0.0f, 1.0f, &o.before, &o.after, &o.rect[0],
                                  &o.rect[1], &o.rect[2], &o.rect[3], r);
        break;
    case Search::Rotate:
        o.result = MP_AlignRotate(0, group, work, second, pic, p.w, p.h, mode, 0, 0, 0, &o.before, &o.after,
                                  &o.rect[0], &o.rect[1], &o.rect[2], &o.rect[3], r);
        break;
    case Search::Zoom:
        o.result = MP_AlignZoom(0, group, work, second, pic, p.w, p.h, mode, 0, 0, 0, &o.before, &o.after, &o.rect[0],
                                &o.rect[1], &o.rect[2], &o.rect[3], r);
        break;
    case Search::Detail:
        o.result = MP_AlignDetail(group, work, second, pic, p.w, p.h, mode, 0.3f, 1.0f, 40, 0.85f, &o.before,
                                  &o.after, r);
        break;
    case Search::Mikro:
        o.result = MP_AlignMikro(group, work, second, pic, p.w, p.h, mode, &o.before, &o.after, r);
        break;
    }
    return o;
}

const Search kAll[] = {Search::Scroll, Search::Rotate, Search::Zoom, Search::Detail, Search::Mikro};

TEST_F(AlignSearch, ScrollFindsTheShiftWhateverTheBrightness)
{
    const int w = 300, h = 240, x0 = 100, y0 = 150;
    const Picture ref = alignphoto::Cut(*photo, x0, y0, w, h);
    const auto refBits = RefBitmap(ref);
    for (int divisor : {1, 3}) {
        // exposure(x, y) = reference(x - 3, y + 2), darker by the divisor.
        Picture exp = alignphoto::Cut(*photo, x0 - 3, y0 + 2, w, h);
        for (auto& v : exp.px) v = uint16_t(v / divisor);
        std::vector<uint8_t> work(size_t(w) * h * 8);
        const Outcome o = RunSearch(Search::Scroll, exp, &refBits, 4, divisor == 1 ? nullptr : work.data());
        ASSERT_EQ(o.result, 0) << divisor;
        EXPECT_GT(o.after, o.before);
        EXPECT_EQ(o.rect[0], -3);
        EXPECT_EQ(o.rect[1], 2);
        EXPECT_EQ(o.rect[2], w - 3);
        EXPECT_EQ(o.rect[3], h + 2);
        // The shifted picture now lies on the reference.
        for (int y = 2; y < h; ++y)
            for (int x = 0; x < w - 3; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(c);
                    ASSERT_EQ(exp.px[i], uint16_t(ref.px[i] / divisor)) << x << "," << y;
                }
    }
}

TEST_F(AlignSearch, IdenticalExposureIsLeftAlone)
{
    const Picture ref = alignphoto::Cut(*photo, 50, 60, 200, 160);
    const auto refBits = RefBitmap(ref);
    for (Search s : kAll) {
        Picture exp = ref;
        const Outcome o = RunSearch(s, exp, &refBits);
        EXPECT_EQ(o.result, -4) << int(s);
        EXPECT_EQ(o.before, 1.0f) << int(s);
        EXPECT_EQ(o.after, -7.0f) << int(s);
        EXPECT_EQ(exp.px, ref.px) << int(s);
    }
}

TEST_F(AlignSearch, FailuresLeaveThePictureAndSaySoClearly)
{
    const Picture ref = alignphoto::Cut(*photo, 50, 60, 160, 120);
    const auto refBits = RefBitmap(ref);
    Picture dark = ref;
    for (auto& v : dark.px) v = uint16_t(v % 50);  // high level below 0.001
    Picture shifted = alignphoto::Cut(*photo, 52, 61, 160, 120);
    MP_UI_SetLogOutput(1);
    for (Search s : kAll) {
        {
            Picture d = dark;
            const Outcome o = RunSearch(s, d, &refBits);
            EXPECT_EQ(o.result, -3) << int(s);
            EXPECT_EQ(o.before, -7.0f);
            EXPECT_EQ(d.px, dark.px);
        }
        for (bool nullSecond : {true, false}) {
            Picture p = shifted;
            testing::internal::CaptureStdout();
            const Outcome o = RunSearch(s, p, &refBits, 0, nullptr, nullSecond, !nullSecond);
            const std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(o.result, -2) << int(s);
            EXPECT_EQ(out, "") << int(s);
            EXPECT_EQ(o.rect[0], -9);
            EXPECT_EQ(o.before, -7.0f);
        }
        {
            Picture p = shifted;
            const Outcome o = RunSearch(s, p, nullptr);
            EXPECT_EQ(o.result, -1) << int(s);
            EXPECT_EQ(o.before, -7.0f);
            EXPECT_EQ(p.px, shifted.px);
        }
    }
    MP_UI_SetLogOutput(0);
}

TEST_F(AlignSearch, LogLines)
{
    const Picture ref = alignphoto::Cut(*photo, 50, 60, 160, 120);
    const auto refBits = RefBitmap(ref);
    MP_UI_SetLogOutput(1);
    struct Case {
        Search s;
        const char* prefix;
    };
    for (Case c : {Case{Search::Scroll, "AlignScroll 1.000000 -> "}, Case{Search::Rotate, "AlignRotate 1.000000 -> "},
                   Case{Search::Zoom, "AlignZoom   1.000000 -> "}, Case{Search::Mikro, ""}}) {
        Picture p = ref;
        testing::internal::CaptureStdout();
        RunSearch(c.s, p, &refBits);
        const std::string out = testing::internal::GetCapturedStdout();
        if (!*c.prefix) {
            EXPECT_EQ(out, "");
            continue;
        }
        EXPECT_EQ(out.rfind(c.prefix, 0), 0u) << out;
        EXPECT_NE(out.find(" | Time:"), std::string::npos) << out;
        EXPECT_EQ(out.substr(out.size() >= 6 ? out.size() - 6 : 0), " ms \r\n") << out;
    }
    MP_UI_SetLogOutput(0);
}

TEST_F(AlignSearch, RotationAndZoomAreUndone)
{
    const int w = 320, h = 240, x0 = 90, y0 = 160;
    const Picture ref = alignphoto::Cut(*photo, x0, y0, w, h);
    const auto refBits = RefBitmap(ref);
    struct Case {
        Search s;
        float deg, scale;
        int mode;
    };
    for (Case c : {Case{Search::Rotate, 1.5f, 1.0f, 1}, Case{Search::Rotate, -1.5f, 1.0f, 0},
                   Case{Search::Zoom, 0.0f, 1.03f, 1}, Case{Search::Zoom, 0.0f, 1.0f / 1.03f, 0}}) {
        Picture exp = Transformed(*photo, x0, y0, w, h, c.deg, c.scale);
        const double differenceBefore = CentralDifference(exp, ref);
        Outcome o;
        int rect[4] = {-9, -9, -9, -9};
        if (c.s == Search::Rotate)
            o.result = MP_AlignRotate(0, 2, nullptr, &rect, exp.data(), w, h, c.mode, 0, 0, 0, &o.before, &o.after,
                                      &rect[0], &rect[1], &rect[2], &rect[3], refBits.data());
        else
            o.result = MP_AlignZoom(0, 2, nullptr, &rect, exp.data(), w, h, c.mode, 0, 0, 0, &o.before, &o.after,
                                    &rect[0], &rect[1], &rect[2], &rect[3], refBits.data());
        ASSERT_EQ(o.result, 0) << c.deg << " " << c.scale;
        EXPECT_GT(o.after, o.before + 0.001f);
        EXPECT_LT(CentralDifference(exp, ref), differenceBefore * 0.7) << c.deg << " " << c.scale;
        if (c.s == Search::Rotate) {
            EXPECT_GT(rect[0], 0);
            EXPECT_GT(rect[1], 0);
            EXPECT_LT(rect[2], w);
            EXPECT_LT(rect[3], h);
        } else if (c.scale > 1.0f) {
            // An enlarged exposure is reduced, which leaves a frame.
            EXPECT_GT(rect[0], 0);
            EXPECT_GT(rect[1], 0);
            EXPECT_LT(rect[2], w);
            EXPECT_LT(rect[3], h);
        } else {
            EXPECT_EQ(rect[0], -9);
        }
    }
}

TEST_F(AlignSearch, NothingBetterThanTheIdentity)
{
    const Picture ref = alignphoto::Cut(*photo, 60, 80, 240, 200);
    const auto refBits = RefBitmap(ref);
    // A quarter of the exposure shows a chequered object that is not in the
    // reference; the rest lies exactly on the reference.
    Picture noisy = ref;
    for (int y = 40; y < 140; ++y)
        for (int x = 60; x < 180; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * 240 + size_t(x)) * 3 + size_t(c);
                noisy.px[i] = ((x / 6 + y / 6) % 2) ? 64000 : 500;
            }
    for (Search s : {Search::Scroll, Search::Zoom}) {
        Picture p = noisy;
        const Outcome o = RunSearch(s, p, &refBits);
        EXPECT_EQ(o.result, -5) << int(s);
        EXPECT_LT(o.before, 0.99f);
        EXPECT_EQ(p.px, noisy.px) << int(s);
    }
    // A grid so dense that its nodes have no room to move: every triangle is
    // skipped and the agreement stays as it was.
    Picture p = alignphoto::Cut(noisy, 50, 30, 48, 40);
    const Picture small = p;
    const auto smallBits = RefBitmap(alignphoto::Cut(ref, 50, 30, 48, 40));
    float before = -7, after = -7;
    int dummy = 0;
    EXPECT_EQ(MP_AlignDetail(3, nullptr, &dummy, p.data(), p.w, p.h, 1, 0.0f, 1.0f, 1, 0.9f, &before, &after,
                             smallBits.data()),
              -5);
    EXPECT_LT(before, 0.99f);
    EXPECT_EQ(after, before);
    EXPECT_EQ(p.px, small.px);
}

TEST_F(AlignSearch, GridNodeCount)
{
    EXPECT_EQ(MP_AlignDetailNodeCount(100, 100, 10), 10);
    EXPECT_EQ(MP_AlignDetailNodeCount(4000, 3000, 10), 101);
    EXPECT_EQ(MP_AlignDetailNodeCount(20, 20, 10), 2);
    EXPECT_EQ(MP_AlignDetailNodeCount(3, 3, 0), 3);
}

TEST_F(AlignSearch, DetailCorrectsALocallyMovedPatch)
{
    const int w = 320, h = 240, x0 = 90, y0 = 160;
    const Picture ref = alignphoto::Cut(*photo, x0, y0, w, h);
    const Picture moved = alignphoto::Cut(*photo, x0 + 3, y0 - 2, w, h);
    const auto refBits = RefBitmap(ref);
    for (int mode : {0, 1}) {
        // The left half of the exposure moved; the right half is in place.
        Picture exp = ref;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(c);
                    exp.px[i] = moved.px[i];
                }
        const Picture original = exp;
        const Outcome o = RunSearch(Search::Detail, exp, &refBits, 6, nullptr, false, false, mode);
        ASSERT_EQ(o.result, 0) << mode;
        EXPECT_GT(o.after, o.before + 0.001f);
        double leftBefore = 0, leftAfter = 0, rightChange = 0;
        for (int y = h / 4; y < 3 * h / 4; ++y)
            for (int x = 20; x < w - 20; ++x) {
                const size_t i = (size_t(y) * w + size_t(x)) * 3 + 1;
                if (x < w / 2 - 40) {
                    leftBefore += std::abs(int(original.px[i]) - int(ref.px[i]));
                    leftAfter += std::abs(int(exp.px[i]) - int(ref.px[i]));
                } else if (x > w / 2 + 40) {
                    rightChange += std::abs(int(exp.px[i]) - int(ref.px[i]));
                }
            }
        EXPECT_LT(leftAfter, leftBefore * 0.6) << mode;
        EXPECT_LT(rightChange, leftBefore * 0.1) << mode;
    }
}

TEST_F(AlignSearch, EightThreadsOnTheirOwnGroupsMatchOneByOne)
{
    const int w = 240, h = 200;
    const Picture ref = alignphoto::Cut(*photo, 100, 150, w, h);
    const auto refBits = RefBitmap(ref);
    std::vector<Picture> inputs;
    for (int k = 0; k < 8; ++k) inputs.push_back(alignphoto::Cut(*photo, 100 + (k % 4) - 2, 150 + k / 2 - 1, w, h));
    const Search searches[] = {Search::Scroll, Search::Zoom, Search::Mikro, Search::Scroll,
                               Search::Rotate, Search::Scroll, Search::Zoom, Search::Mikro};
    std::vector<Picture> sequential = inputs, parallel = inputs;
    std::vector<Outcome> seqOut(8), parOut(8);
    for (int k = 0; k < 8; ++k) seqOut[size_t(k)] = RunSearch(searches[k], sequential[size_t(k)], &refBits, 10 + k);
    std::vector<std::thread> threads;
    for (int k = 0; k < 8; ++k)
        threads.emplace_back([&, k] { parOut[size_t(k)] = RunSearch(searches[k], parallel[size_t(k)], &refBits, 10 + k); });
    for (auto& t : threads) t.join();
    int applied = 0;
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(parOut[size_t(k)].result, seqOut[size_t(k)].result) << k;
        EXPECT_EQ(parOut[size_t(k)].before, seqOut[size_t(k)].before) << k;
        EXPECT_EQ(parOut[size_t(k)].after, seqOut[size_t(k)].after) << k;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(parOut[size_t(k)].rect[i], seqOut[size_t(k)].rect[i]) << k;
        EXPECT_EQ(parallel[size_t(k)].px, sequential[size_t(k)].px) << k;
        applied += seqOut[size_t(k)].result == 0;
    }
    EXPECT_GE(applied, 4);
}

}  // namespace

}  // namespace align_search_test
