// A refused file names what is wrong with it. Several decoders give no
// bitmap and no word for a broken signature, a missing chunk, a type or a
// depth they do not read; others only a word of their own ("Parsing
// error"). The load names the cause the header shows, or the part of the
// file the decoder read last.
//
// The fixtures in data/causes/ are a 16 x 12 cut of a photo written by the
// encoders themselves: pal.iff by netpbm (ppmtoilbm of an 8-colour
// picture); colour.jng, colour.mng, colour.jp2, colour.j2k, colour.tga,
// colour.png (8-bit palette), colour.pcx, dxt1.dds, rgb.dds
// (-define dds:compression=none), grey.pgm and BMP3:colour.bmp by
// ImageMagick 6.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagecause.h"
#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace refusalcause_test {

namespace {

using formatfiles::Bytes;

std::string Fixture(const std::string& name)
{
    return testutil::SourceDir() + "/tests/engine/imaging/data/causes/" + name;
}

using formatfiles::ReadAll;
using formatfiles::WriteFile;

uint32_t BE32(const Bytes& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}

// PNG, JNG and MNG chunks carry a CRC of their name and data: an edit
// inside one keeps it right, so that the decoder trips over the edit alone.
void MendCrc(Bytes& b, size_t chunk)
{
    const uint32_t length = BE32(b, chunk);
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = chunk + 4; i < chunk + 8 + length; ++i) {
        crc ^= uint8_t(b[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int k = 0; k < 4; ++k) b[chunk + 8 + length + size_t(k)] = char(crc >> (24 - 8 * k));
}

using Edit = std::function<void(Bytes&)>;

Edit Set(size_t at, std::vector<uint8_t> bytes)
{
    return [at, bytes](Bytes& b) {
        for (size_t i = 0; i < bytes.size(); ++i) b[at + i] = char(bytes[i]);
    };
}

// The first chunk (or box, marker) of that name gets another one; a PNG
// family chunk its CRC anew.
Edit Rename(const char* from, const char* to, bool crc = false)
{
    return [from, to, crc](Bytes& b) {
        for (size_t at = 8; at + 4 <= b.size(); ++at) {
            if (std::memcmp(&b[at], from, 4) != 0) continue;
            std::memcpy(&b[at], to, 4);
            if (crc) MendCrc(b, at - 4);
            return;
        }
        ADD_FAILURE() << "no " << from << " in the fixture";
    };
}

Edit Cut(size_t bytes)
{
    return [bytes](Bytes& b) { b.resize(bytes); };
}

FREE_IMAGE_FORMAT FormatOf(const std::string& path)
{
    // As the loader asks: by the content, else by the name.
    FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
    return fif != FIF_UNKNOWN ? fif : FreeImage_GetFIFFromFilename(path.c_str());
}

struct SCase
{
    const char* fixture;
    const char* what;
    Edit edit;
    const char* cause;
};

}  // namespace

// Damaged files of each format whose decoder gives up without a word (or
// with one that names nothing): each is still refused, and its refusal
// names the cause.
TEST(RefusalCause, EveryRefusalNamesWhatIsWrong)
{
    FreeImage_Initialise(FALSE);
    const SCase cases[] = {
        {"pal.iff", "a broken bitmap header id", Rename("BMHD", "BMHd"), "IFF: the file has no bitmap header"},
        {"pal.iff", "a broken form id", Set(0, {'F', 'O', 'R', 'N'}),
         "IFF: the file begins with 'FORN', not with a FORM chunk"},
        {"pal.iff", "a form of another type", Set(8, {'A', 'N', 'I', 'M'}),
         "IFF: a form of type 'ANIM', neither an ILBM nor a PBM picture"},
        {"pal.iff", "twelve planes", Set(28, {12}), "IFF: a bitmap header of 12 planes"},
        {"pal.iff", "no width", Set(20, {0, 0}), "IFF: a bitmap header of 0 x 12 pixels"},
        {"pal.iff", "a broken body id", Rename("BODY", "BOD?"), "IFF: the file has no picture body, no BODY chunk"},
        {"pal.iff", "a colour map and a body that lie beyond a short form", Set(4, {0, 0, 0, 32}),
         "IFF: the file has no picture body, no BODY chunk"},
        {"colour.tga", "a depth of 13 bits", Set(16, {13}), "TGA: pixels of 13 bits"},
        {"colour.tga", "a colour-mapped type of 24-bit pixels", Set(2, {1}),
         "TGA: image type 1, colour-mapped, with pixels of 24 bits"},
        {"colour.tga", "an image type the format does not have", Set(2, {7}),
         "TGA: image type 7, which the format does not have"},
        {"dxt1.dds", "DXT2 blocks", Set(84, {'D', 'X', 'T', '2'}), "DDS: compression 'DXT2'"},
        {"dxt1.dds", "neither the RGB nor the compression flag", Set(80, {0, 0, 0, 0}),
         "DDS: a pixel format that is neither RGB nor compressed"},
        {"dxt1.dds", "no width", Set(16, {0, 0, 0, 0}), "DDS: a compressed picture of 0 x 12 pixels"},
        {"rgb.dds", "no width", Set(16, {0, 0, 0, 0}), "DDS: a picture of 0 x 12 pixels"},
        {"grey.pgm", "a broken mark", Set(1, {'X'}), "PNM: the file does not begin with the mark"},
        {"grey.pgm", "one byte", Cut(1), "PNM: the file ends after 1 byte, inside its header"},
        {"colour.png", "a broken signature", Set(1, {'Q'}), "PNG: the file does not begin with the PNG signature"},
        {"colour.jng", "a broken signature", Set(3, {'X'}), "JNG: the file does not begin with the JNG signature"},
        {"colour.jng", "a broken JPEG data id", Rename("JDAT", "JDAx", true),
         "JNG: the file holds no JDAT chunk, the JPEG picture, before its IEND chunk"},
        {"colour.mng", "a broken signature", Set(1, {'N'}), "MNG: the file does not begin with the MNG signature"},
        {"colour.mng", "a broken picture header id", Rename("IHDR", "IHDx", true),
         "MNG: the file holds no picture, neither an IHDR nor a JDAT chunk, before its IEND chunk"},
        {"colour.jp2", "a broken signature box", Set(5, {'Q'}),
         "JP2: the file does not begin with the JPEG 2000 signature box"},
        {"colour.j2k", "a broken start marker", Set(1, {0x50}),
         "J2K: the file does not begin with the start marker SOC of a JPEG 2000 code stream"},
        {"colour.bmp", "eight bytes", Cut(8), "BMP: the file ends after 8 bytes, inside its header"},
        // The decoder's own word names nothing: where it gave up goes with it.
        {"colour.bmp", "pixels of 7 bits", Set(28, {7}),
         "BMP: Invalid file format; the decoder last read the 40-byte info header at byte 14"},
        {"colour.pcx", "a header cut short", Cut(22), "PCX: Parsing error; the decoder last read the 128-byte header"},
    };
    const std::string dir = testutil::MakeTempDir("refusal_cause");
    int i = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + ", " + c.what);
        Bytes bytes = ReadAll(Fixture(c.fixture));
        ASSERT_FALSE(bytes.empty());
        c.edit(bytes);
        const std::string path = WriteFile(dir + "/" + std::to_string(i++) + "_" + c.fixture, bytes);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FormatOf(path), path.c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        if (dib) FreeImage_Unload(dib);
        EXPECT_NE(r.status, MP_LOAD_OK);
        EXPECT_NE(r.message.find(c.cause), std::string::npos) << MP_LoadReportText(r);
        EXPECT_NE(MP_LoadReportText(r).find(c.cause), std::string::npos) << MP_LoadReportText(r);
    }
    // The sound files load: the edits alone made the refusals.
    for (const char* name : {"pal.iff", "colour.tga", "dxt1.dds", "rgb.dds", "grey.pgm", "colour.png", "colour.jng",
                             "colour.mng", "colour.jp2", "colour.j2k", "colour.bmp", "colour.pcx"}) {
        const std::string path = Fixture(name);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FormatOf(path), path.c_str(), 0, &r);
        EXPECT_NE(dib, nullptr) << name << ": " << MP_LoadReportText(r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << name;
        if (dib) {
            EXPECT_EQ(FreeImage_GetWidth(dib), 16u) << name;
            EXPECT_EQ(FreeImage_GetHeight(dib), 12u) << name;
            FreeImage_Unload(dib);
        }
    }
}

// Where nothing in the header tells, the refusal names the format and the
// part of the file the decoder read last: its chunk, box or marker segment,
// its header, its picture data, or the end of the file.
TEST(RefusalCause, ThePartReadLastIsNamedByTheFormatsLayout)
{
    FreeImage_Initialise(FALSE);
    struct SPart
    {
        const char* fixture;
        FREE_IMAGE_FORMAT fif;
        uint64_t offset;
        const char* part;
    } parts[] = {
        {"colour.png", FIF_PNG, 3, "the signature"},
        {"colour.png", FIF_PNG, 20, "the IHDR chunk at byte 8"},
        {"colour.png", FIF_PNG, 37, "the gAMA chunk at byte 33"},
        {"colour.png", FIF_PNG, 800, "the IDAT chunk at byte 710"},
        {"pal.iff", FIF_IFF, 4, "the form header"},
        {"pal.iff", FIF_IFF, 30, "the BMHD chunk at byte 12"},
        {"pal.iff", FIF_IFF, 80, "the BODY chunk at byte 72"},
        {"colour.jng", FIF_JNG, 20, "the JHDR chunk at byte 8"},
        {"colour.jp2", FIF_JP2, 2, "the 'jP  ' box at byte 0"},
        {"colour.jp2", FIF_JP2, 45, "the 'ihdr' box at byte 40"},
        {"colour.jp2", FIF_JP2, 70, "the 'colr' box at byte 62"},
        {"colour.j2k", FIF_J2K, 1, "the code stream's start marker SOC at byte 0"},
        {"colour.j2k", FIF_J2K, 10, "the SIZ marker segment at byte 2"},
        {"colour.tga", FIF_TARGA, 12, "the 18-byte header"},
        {"colour.tga", FIF_TARGA, 400, "the picture data at byte 400 of 663"},
        {"colour.tga", FIF_TARGA, 663, "the end of the file, after 663 bytes"},
        {"colour.tga", FIF_TARGA, MP_kUnknownOffset, ""},
    };
    for (const SPart& p : parts) {
        SCOPED_TRACE(std::string(p.fixture) + " at " + std::to_string(p.offset));
        EXPECT_EQ(MP_ImageFilePart(p.fif, Fixture(p.fixture).c_str(), p.offset), p.part);
    }
    // Code stream parts of a JPEG 2000 file: the marker segments of its main
    // header up to the first tile part, then that tile part's data.
    const std::string jp2 = Fixture("colour.jp2");
    const Bytes b = ReadAll(jp2);
    size_t codestream = 0, tile = 0;
    for (size_t at = 0; at + 4 <= b.size(); ++at) {
        if (!codestream && std::memcmp(&b[at], "jp2c", 4) == 0) codestream = at + 4;
        if (codestream && !tile && uint8_t(b[at]) == 0xFF && uint8_t(b[at + 1]) == 0x90) tile = at;
    }
    ASSERT_GT(codestream, 0u);
    ASSERT_GT(tile, codestream);
    EXPECT_EQ(MP_ImageFilePart(FIF_JP2, jp2.c_str(), codestream + 5), "the SIZ marker segment at byte " +
                                                                          std::to_string(codestream + 2));
    EXPECT_EQ(MP_ImageFilePart(FIF_JP2, jp2.c_str(), tile + 4),
              "the SOT marker segment at byte " + std::to_string(tile));
    EXPECT_EQ(MP_ImageFilePart(FIF_JP2, jp2.c_str(), tile + 40), "the data of tile part 0 at byte " +
                                                                      std::to_string(tile + 12));
    // A decoder that gave up on a file whose header shows nothing wrong.
    EXPECT_EQ(MP_ImageRefusalCause(FIF_TARGA, Fixture("colour.tga").c_str(), 400),
              "TARGA: the decoder gave no picture and no reason; it last read the picture data at byte 400 of 663");
    EXPECT_EQ(MP_ImageRefusalCause(FIF_TARGA, Fixture("colour.tga").c_str(), MP_kUnknownOffset),
              "TARGA: the decoder gave no picture and no reason");
}

}  // namespace refusalcause_test
