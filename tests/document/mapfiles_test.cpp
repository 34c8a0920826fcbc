#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "document/dcttransform.h"
#include "document/mapfiles.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/document/doc_test_util.h"

namespace mapfiles_test {

namespace {

// Sets the engine's compression flag for one test and restores it.
class CompressionFlag
{
public:
    explicit CompressionFlag(bool on) : m_old(MP_UI_GetCompression()) { MP_UI_SetCompression(on ? 1 : 0); }
    ~CompressionFlag() { MP_UI_SetCompression(m_old); }

private:
    int32_t m_old;
};

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = uint8_t(rng());
    return v;
}

// Sizes of the files P, P1, P2, ... that exist, in order.
std::vector<qint64> PieceSizes(const QString& path)
{
    std::vector<qint64> sizes;
    for (int i = 0;; ++i) {
        const QFileInfo f(i == 0 ? path : path + QString::number(i));
        if (!f.exists()) break;
        sizes.push_back(f.size());
    }
    return sizes;
}

// Orthonormal 2-D DCT-II of an 8x8 block, in double precision.
double ReferenceDct(const uint16_t* block, int stride, int v, int u)
{
    double sum = 0.0;
    for (int r = 0; r < 8; ++r)
        for (int j = 0; j < 8; ++j)
            sum += block[r * stride + j] * std::cos((2 * r + 1) * v * M_PI / 16) * std::cos((2 * j + 1) * u * M_PI / 16);
    const double cv = v == 0 ? std::sqrt(0.5) : 1.0, cu = u == 0 ? std::sqrt(0.5) : 1.0;
    return 0.25 * cv * cu * sum;
}

// The JPEG zig-zag walk over the anti-diagonals: (row, column) of position k.
std::vector<std::pair<int, int>> ZigZag()
{
    std::vector<std::pair<int, int>> order;
    for (int d = 0; d < 15; ++d) {
        std::vector<std::pair<int, int>> diag;
        for (int r = 0; r < 8; ++r) {
            const int c = d - r;
            if (c >= 0 && c < 8) diag.push_back({r, c});
        }
        // Even diagonals run upwards (row falling), odd ones downwards.
        if (d % 2 == 0) std::reverse(diag.begin(), diag.end());
        order.insert(order.end(), diag.begin(), diag.end());
    }
    return order;
}

}  // namespace

// ---------------------------------------------------------------- file sets

TEST(MapFiles, PieceLayoutOfSequentialAndParallelWriting)
{
    CompressionFlag raw(false);
    struct Case
    {
        const char* name;
        bool parallel;
        int threads;
        uint32_t limit;
        uint32_t bytes;
        int result;
        std::vector<qint64> sizes;
    };
    const std::vector<Case> cases = {
        {"parallel_8", true, 8, kMapPieceLimit, 100, 0, {13, 13, 13, 13, 13, 13, 13, 9}},
        {"parallel_1", true, 1, kMapPieceLimit, 100, 0, {100}},
        {"parallel_limit", true, 2, 40, 100, 0, {40, 40, 20}},
        {"parallel_more_threads_than_bytes", true, 8, kMapPieceLimit, 3, 0, {1, 1, 1}},
        {"sequential_one", false, 8, kMapPieceLimit, 100, 0, {100}},
        {"sequential_limit", false, 8, 64, 65, 0, {64, 1}},
        {"sequential_exact", false, 8, 64, 128, 0, {64, 64}},
        {"sequential_empty", false, 8, kMapPieceLimit, 0, 1, {}},
        {"parallel_empty", true, 8, kMapPieceLimit, 0, 0, {}},
    };
    const QString dir = doctest::TempDir("pieces");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir + "/" + c.name + ".dat";
        const std::vector<uint8_t> data = RandomBytes(c.bytes, c.bytes);
        EXPECT_EQ(WriteBufferToFiles(data.data(), c.bytes, path, c.parallel, c.threads, c.limit), c.result);
        EXPECT_EQ(PieceSizes(path), c.sizes);
        if (c.bytes == 0) continue;
        std::vector<uint8_t> back(c.bytes, 0xEE);
        EXPECT_TRUE(ReadBufferChunks(back.data(), c.bytes, path));
        EXPECT_EQ(back, data);
    }
}

TEST(MapFiles, CompressedPiecesRoundTripAndCarryTheirLength)
{
    CompressionFlag packed(true);
    const QString dir = doctest::TempDir("compressed");
    // Smooth data compresses; random data does not, and must still fit.
    std::vector<uint8_t> smooth(200000);
    for (size_t i = 0; i < smooth.size(); ++i) smooth[i] = uint8_t(i / 1000);
    for (const auto& data : {smooth, RandomBytes(100001, 7)}) {
        for (bool parallel : {false, true}) {
            const QString path = dir + QString("/set%1_%2.dat").arg(data.size()).arg(parallel);
            ASSERT_EQ(WriteBufferToFiles(data.data(), uint32_t(data.size()), path, parallel, 3, 64000), 0);
            QFile first(path);
            ASSERT_TRUE(first.open(QIODevice::ReadOnly));
            const QByteArray head = first.read(4);
            const uint32_t stated = (uint8_t(head[0]) << 24) | (uint8_t(head[1]) << 16) | (uint8_t(head[2]) << 8) |
                                    uint8_t(head[3]);
            EXPECT_EQ(stated, parallel ? std::min<uint32_t>(64000, uint32_t((data.size() + 2) / 3)) : 64000u);
            std::vector<uint8_t> back(data.size());
            EXPECT_TRUE(ReadBufferChunks(back.data(), uint32_t(back.size()), path));
            EXPECT_EQ(back, data);
        }
    }
    std::vector<uint8_t> back(smooth.size());
    EXPECT_FALSE(ReadBufferChunks(back.data(), uint32_t(back.size()), dir + "/none.dat"));
}

TEST(MapFiles, APieceThatCannotBeWrittenFailsTheSetAndTheOthersAreWritten)
{
    CompressionFlag packed(true);
    const QString dir = doctest::TempDir("unwritable");
    const std::vector<uint8_t> data = RandomBytes(100, 3);
    for (bool parallel : {false, true}) {
        SCOPED_TRACE(parallel ? "parallel" : "sequential");
        const QString path = dir + (parallel ? "/p.dat" : "/s.dat");
        // The second piece's name is taken by a folder.
        ASSERT_TRUE(QDir().mkpath(path + "1"));
        EXPECT_EQ(WriteBufferToFiles(data.data(), 100, path, parallel, 2, 50), 1);
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_TRUE(QFileInfo(path + "1").isDir());
        EXPECT_EQ(WriteBufferChunk(data.data(), 0, 10, dir), 1);
    }
}

// ---------------------------------------------------------------- cosine transform

TEST(PixelTransform, ConstantBlocksStoreOnlyTheirMean)
{
    struct Case
    {
        uint16_t value;
        uint16_t dc;
        uint16_t decoded;
    };
    for (const Case c : {Case{1000, 32892, 999}, Case{0, 32767, 0}}) {
        SCOPED_TRACE(c.value);
        std::vector<uint16_t> block(64, c.value), coef(64, 1), back(64, 1);
        MP_DCTCompressRGB48Worker(block.data(), coef.data(), 8, 8);
        EXPECT_EQ(coef[0], c.dc);
        EXPECT_EQ(std::count(coef.begin() + 1, coef.end(), 32767), 63);
        MP_DCTDecompressRGB48Worker(coef.data(), back.data(), 8, 8);
        EXPECT_EQ(std::count(back.begin(), back.end(), c.decoded), 64);
    }
}

TEST(PixelTransform, ForwardBlocksMatchTheOrthonormalDctInZigZagOrder)
{
    std::mt19937 rng(11);
    const int w = 16, h = 8;  // two blocks side by side
    std::vector<uint16_t> rgb(size_t(w) * h * 3);
    for (auto& v : rgb) v = uint16_t(rng());
    std::vector<uint16_t> coded = rgb;
    ASSERT_TRUE(MP_DCTCompressRGB48(coded.data(), w, h, 8));
    const auto zz = ZigZag();
    const size_t n = size_t(w) * h;
    for (int plane = 0; plane < 3; ++plane) {
        std::vector<uint16_t> p(n);
        for (size_t i = 0; i < n; ++i) p[i] = rgb[3 * i + plane];
        for (int k = 0; k < 64; ++k)
            for (int b = 0; b < 2; ++b) {
                const double expected = ReferenceDct(p.data() + 8 * b, w, zz[k].first, zz[k].second) / 64.0;
                const int got = int(coded[plane * n + size_t(k) * 2 + b]) - 32767;
                ASSERT_LE(std::fabs(got - expected), 1.0) << "plane " << plane << " k " << k << " block " << b;
            }
    }
}

TEST(PixelTransform, EdgeSamplesFollowTheCoefficients)
{
    struct Case
    {
        int w, h, mode;
    };
    // 9 x 9: one block, then column 8 of rows 0..7, then row 8. Below 8 in
    // one direction nothing is transformed: the planes come out as they are.
    for (const Case c : {Case{9, 9, 8}, Case{7, 12, 8}, Case{12, 5, 4}, Case{3, 3, 8}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " mode " << c.mode);
        const size_t n = size_t(c.w) * c.h;
        std::vector<uint16_t> rgb = testutil::MakeRGB48(c.w, c.h, 5);
        std::vector<uint16_t> coded = rgb;
        ASSERT_TRUE(MP_DCTCompressRGB48(coded.data(), c.w, c.h, c.mode));
        for (int plane = 0; plane < 3; ++plane) {
            const uint16_t* out = coded.data() + plane * n;
            auto sample = [&](int x, int y) { return rgb[(size_t(y) * c.w + x) * 3 + plane]; };
            if (c.w < 8 || c.h < 8) {
                for (int y = 0; y < c.h; ++y)
                    for (int x = 0; x < c.w; ++x) ASSERT_EQ(out[y * c.w + x], sample(x, y));
                continue;
            }
            size_t at = 64;
            for (int y = 0; y < 8; ++y) ASSERT_EQ(out[at++], sample(8, y));
            for (int x = 0; x < 9; ++x) ASSERT_EQ(out[at++], sample(x, 8));
        }
    }
}

TEST(PixelTransform, ModesUndoInReverseOrder)
{
    const int w = 37, h = 21;
    const std::vector<uint16_t> rgb = testutil::MakeRGB48(w, h, 9);
    // Mode 1 is lossless; mode 3 keeps every sample but its low bit, which
    // comes from the first sample of its row and channel.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        std::vector<uint16_t> buf = rgb;
        ASSERT_TRUE(MP_DCTCompressRGB48(buf.data(), w, h, mode));
        EXPECT_NE(buf, rgb);
        ASSERT_TRUE(MP_DCTDecompressRGB48(buf.data(), w, h, mode));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * w + x) * 3 + ch;
                    const uint16_t first = rgb[size_t(y) * w * 3 + ch];
                    const uint16_t expected = (mode == 1 || x == 0) ? rgb[i] : uint16_t((rgb[i] & ~1) | (first & 1));
                    ASSERT_EQ(buf[i], expected) << x << "," << y << " ch " << ch;
                }
    }
    // The cosine modes lose little on a smooth picture; the edge samples
    // come back exactly.
    for (int mode : {4, 8}) {
        SCOPED_TRACE(mode);
        std::vector<uint16_t> buf = rgb;
        ASSERT_TRUE(MP_DCTCompressRGB48(buf.data(), w, h, mode));
        ASSERT_TRUE(MP_DCTDecompressRGB48(buf.data(), w, h, mode));
        double sum = 0;
        for (size_t i = 0; i < buf.size(); ++i) sum += std::abs(int(buf[i]) - int(rgb[i]));
        EXPECT_LT(sum / double(buf.size()), 64.0);
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (size_t(h - 1) * w + x) * 3 + ch;
                EXPECT_EQ(buf[i], rgb[i]);
            }
    }
}

// Damaged pieces: reading stops with false and never writes past the bytes
// it was asked for (the guard bytes behind them stay).
TEST(MapFiles, DamagedPiecesStopTheReaderInsideTheBuffer)
{
    const uint32_t n = 1000;
    const QByteArray content(int(2 * n), 'x');
    auto packed = [](const QByteArray& data, uint32_t stated) {
        QByteArray p = qCompress(data);
        p[0] = char(stated >> 24);
        p[1] = char(stated >> 16);
        p[2] = char(stated >> 8);
        p[3] = char(stated);
        return p;
    };
    struct Case
    {
        const char* name;
        bool compressed;
        std::vector<QByteArray> pieces;
    };
    const std::vector<Case> cases = {
        {"stream_longer_than_buffer", true, {packed(content, 2 * n)}},
        {"second_piece_overshoots", true, {packed(content.left(600), 600), packed(content.left(600), 600)}},
        {"prefix_smaller_than_stream", true, {packed(content.left(n), 10)}},
        {"prefix_larger_than_stream", true, {packed(content.left(10), n)}},
        {"prefix_zero", true, {packed(content.left(n), 0)}},
        {"prefix_only", true, {QByteArray("\0\0\3\350", 4)}},
        {"garbage_stream", true, {QByteArray("\0\0\3\350garbage-garbage", 19)}},
        {"empty_piece", true, {QByteArray()}},
        {"raw_longer_than_buffer", false, {content}},
        {"raw_second_overshoots", false, {content.left(600), content.left(600)}},
        {"raw_empty_second", false, {content.left(600), QByteArray()}},
        {"raw_missing_second", false, {content.left(600)}},
    };
    const QString dir = doctest::TempDir("damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompressionFlag flag(c.compressed);
        const QString path = dir + "/" + c.name + ".dat";
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            QFile f(i == 0 ? path : path + QString::number(i));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.pieces[i]);
        }
        std::vector<uint8_t> guarded(n + 4096, 0xA5);
        EXPECT_FALSE(ReadBufferChunks(guarded.data(), n, path));
        EXPECT_TRUE(std::all_of(guarded.begin() + n, guarded.end(), [](uint8_t b) { return b == 0xA5; }));
    }
}

}  // namespace mapfiles_test
