// Metadata FreeImage's readers parse while they read a file: the three
// JPEGs of data/metadata (cjpeg's picture with an Exif block of rationals
// and counts at the ends of their ranges, one whose first directory is cut
// short with its resolution tags past the segment, one with resolution
// tags of the wrong type and count) open as the same picture without it,
// and the Exif mends keep what the reader can read.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagemeta.h"
#include "tests/common/test_util.h"

namespace imagemeta_test {

namespace {

std::string Fixture(const char* name) { return testutil::SourceDir() + "/tests/engine/imaging/data/metadata/" + name; }

uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) { return uint32_t(Le16(b, at)) | uint32_t(Le16(b, at + 2)) << 16; }

// A little-endian Exif block: the header, then directories as they are added.
struct SBlock
{
    std::vector<uint8_t> b{'I', 'I', 42, 0, 8, 0, 0, 0};
    struct SEntry
    {
        uint16_t tag, type;
        uint32_t count, value;
    };
    void Put16(uint32_t v)
    {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    void Put32(uint32_t v)
    {
        Put16(v & 0xFFFF);
        Put16(v >> 16);
    }
    // A directory stating `stated` entries (the entries' count when 0).
    size_t Directory(const std::vector<SEntry>& entries, uint32_t next = 0, uint32_t stated = 0)
    {
        const size_t at = b.size();
        Put16(stated ? stated : uint32_t(entries.size()));
        for (const SEntry& e : entries) {
            Put16(e.tag);
            Put16(e.type);
            Put32(e.count);
            Put32(e.value);
        }
        Put32(next);
        return at;
    }
    size_t Data(const std::vector<uint8_t>& bytes)
    {
        const size_t at = b.size();
        b.insert(b.end(), bytes.begin(), bytes.end());
        return at;
    }
};

// The entries' tags of the directory at `at`.
std::vector<uint16_t> Tags(const std::vector<uint8_t>& b, size_t at)
{
    std::vector<uint16_t> tags;
    for (unsigned i = 0; i < Le16(b, at); ++i) tags.push_back(Le16(b, at + 2 + 12 * i));
    return tags;
}

// Pixels and size of a 24-bit load, bottom row first as FreeImage keeps them.
std::vector<uint8_t> Pixels(FIBITMAP* dib)
{
    std::vector<uint8_t> out;
    if (!dib) return out;
    for (unsigned y = 0; y < FreeImage_GetHeight(dib); ++y) {
        const BYTE* line = FreeImage_GetScanLine(dib, int(y));
        out.insert(out.end(), line, line + FreeImage_GetLine(dib));
    }
    return out;
}

}  // namespace

// Each loads whole and header-only as the picture it is without its Exif,
// the same as libjpeg's own decode of it; the picture without Exif needs
// no mend and is read as it is.
TEST(ImageMeta, ReportedJpegsOpenAsThePictureWithoutTheirExif)
{
    MP_FI_InstallMessageHandlers();
    EXPECT_TRUE(MP_MetaEdits(FIF_JPEG, Fixture("plain.jpg").c_str()).empty());
    MP_LoadReport plainReport;
    FIBITMAP* plain = MP_FI_Load(FIF_JPEG, Fixture("plain.jpg").c_str(), 0, &plainReport);
    ASSERT_NE(plain, nullptr);
    uint16_t* rgb48 = nullptr;
    int32_t width = 0, height = 0;
    ASSERT_EQ(MP_ReadJPEGRGB48(
                  Fixture("plain.jpg").c_str(), [](size_t bytes, void*) { return static_cast<uint16_t*>(std::malloc(bytes)); },
                  nullptr, &rgb48, &width, &height),
              MP_LOAD_OK);
    ASSERT_EQ(width, int32_t(FreeImage_GetWidth(plain)));
    // libjpeg's samples (x 256) against FreeImage's, top row first.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const BYTE* p = FreeImage_GetScanLine(plain, height - 1 - y) + 3 * x;
            const uint16_t* q = rgb48 + 3 * (size_t(y) * width + x);
            ASSERT_EQ(q[0] >> 8, p[FI_RGBA_RED]);
            ASSERT_EQ(q[2] >> 8, p[FI_RGBA_BLUE]);
        }
    std::free(rgb48);
    // The rationals trouble only FreeImage's text of them (see the Exif
    // panel's test); the directories need mending before the reader.
    const std::pair<const char*, bool> fixtures[] = {
        {"exif_extreme_rationals.jpg", false}, {"exif_cut_directory.jpg", true}, {"exif_broken_resolution.jpg", true}};
    for (const auto& [name, mended] : fixtures) {
        SCOPED_TRACE(name);
        const std::string path = Fixture(name);
        EXPECT_EQ(!MP_MetaEdits(FIF_JPEG, path.c_str()).empty(), mended);
        MP_LoadReport whole, header;
        FIBITMAP* dib = MP_FI_Load(FIF_JPEG, path.c_str(), JPEG_EXIFROTATE, &whole);
        FIBITMAP* head = MP_FI_Load(FIF_JPEG, path.c_str(), FIF_LOAD_NOPIXELS, &header);
        EXPECT_EQ(whole.status, MP_LOAD_OK) << whole.message;
        EXPECT_EQ(header.status, MP_LOAD_OK) << header.message;
        ASSERT_NE(dib, nullptr);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(Pixels(dib), Pixels(plain));
        EXPECT_EQ(FreeImage_GetWidth(head), FreeImage_GetWidth(plain));
        // The camera's name is kept.
        FITAG* make = nullptr;
        ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, head, "Make", &make));
        EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(make)), "Brivextest");
        FreeImage_Unload(head);
        FreeImage_Unload(dib);
    }
    FreeImage_Unload(plain);
}

// A sound block stays as it is; each fault is mended so that a second walk
// finds nothing left to mend, keeping the entries the reader can read.
TEST(ImageMeta, ExifMendsKeepWhatCanBeRead)
{
    constexpr uint16_t kMake = 0x010F, kOrientation = 0x0112, kXRes = 0x011A, kExif = 0x8769;
    struct SCase
    {
        const char* name;
        SBlock block;
        // The first directory's tags after the mend.
        std::vector<uint16_t> kept;
    };
    std::vector<SCase> cases;
    const auto add = [&cases](const char* name, SBlock block, std::vector<uint16_t> kept) {
        cases.push_back({name, std::move(block), std::move(kept)});
    };
    {
        SBlock s;
        const size_t make = s.Data({'C', 'a', 'm', 0});
        s.b[4] = uint8_t(s.b.size());
        s.Directory({{kMake, 2, 4, uint32_t(make)}, {kOrientation, 3, 1, 6}});
        add("sound", s, {kMake, kOrientation});
    }
    {
        // 0x7FFF entries stated, three there; XResolution past the block.
        SBlock s;
        s.Directory({{kMake, 2, 3, 'A' | 'B' << 8}, {kXRes, 5, 1, 0x7FFFFFF0}, {kOrientation, 3, 1, 3}}, 0, 0x7FFF);
        add("cut short", s, {kMake, kOrientation});
    }
    {
        // The Exif link leads back to the first directory, Make is no text,
        // the orientation a byte, a type the reader does not know, a count
        // of none: an empty first directory is left.
        SBlock s;
        s.Directory({{kMake, 1, 3, 0x414141}, {kOrientation, 1, 1, 6}, {0x0131, 99, 1, 0}, {kExif, 4, 1, 8},
                     {kXRes, 5, 0, 0}});
        add("unreadable entries", s, {});
    }
    {
        // A thumbnail whose offset and length wrap round the block's end.
        SBlock s;
        s.Directory({{kOrientation, 3, 1, 1}}, 26);
        s.Directory({{0x0201, 4, 1, 0xFFFFFFF0}, {0x0202, 4, 1, 0x20}});
        add("thumbnail wraps", s, {kOrientation});
    }
    for (SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> block = c.block.b;
        const bool mended = MP_MetaMendExif(block);
        EXPECT_EQ(mended, std::string(c.name) != "sound");
        ASSERT_EQ(block.size(), c.block.b.size());
        std::vector<uint8_t> again = block;
        EXPECT_FALSE(MP_MetaMendExif(again));
        const uint32_t first = Le32(block, 4);
        ASSERT_LT(first, block.size());
        EXPECT_EQ(Tags(block, first), c.kept);
        if (std::string(c.name) == "thumbnail wraps") {
            const size_t link = first + 2 + 12 * Le16(block, first);
            EXPECT_EQ(Le32(block, link), 0u);
        }
    }
    // Too short to hold its header: nothing the reader could take.
    std::vector<uint8_t> stub{'I', 'I', 42, 0, 8};
    EXPECT_TRUE(MP_MetaMendExif(stub));
    EXPECT_TRUE(stub.empty());
}

// IPTC: a record version of another length than 2 (read 2 bytes long,
// past the block at its end) is left out, the datasets behind it move up;
// one that moving brings to the walk's start goes too, so that a second
// mend finds nothing.
TEST(ImageMeta, IptcRecordVersionsOfOtherLengthsAreLeftOut)
{
    struct SCase
    {
        const char* name;
        std::vector<uint8_t> block, mended;
    };
    const SCase cases[] = {
        {"sound", {0x1C, 2, 0, 0, 2, 0, 4, 0x1C, 2, 5, 0, 1, 'T'}, {0x1C, 2, 0, 0, 2, 0, 4, 0x1C, 2, 5, 0, 1, 'T'}},
        {"one byte at the end", {0x1C, 2, 5, 0, 1, 'T', 0x1C, 2, 0, 0, 1, 4}, {0x1C, 2, 5, 0, 1, 'T', 0, 0, 0, 0, 0, 0}},
        {"three bytes first", {0x1C, 2, 0, 0, 3, 0, 4, 0, 0x1C, 2, 5, 0, 1, 'T'},
         {0x1C, 2, 5, 0, 1, 'T', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"moved to the walk's start", {0x1C, 0x1C, 2, 0, 0, 1, 'A', 2, 0, 0, 1, 'B'}, std::vector<uint8_t>(12, 0)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> block = c.block;
        EXPECT_EQ(MP_MetaMendIptc(block), std::string(c.name) != "sound");
        EXPECT_EQ(block, c.mended);
        EXPECT_FALSE(MP_MetaMendIptc(block));
    }
}

}  // namespace imagemeta_test
