// Each header field of a small valid file set, one at a time, to the
// extremes of its width and to values of its own. A field marked "refused"
// is one the length check judges: every value but the file's own is refused
// before any decoder runs. A field marked "safe" is left to the decoder:
// the program's load, whole and header-only, ends with a picture of the size
// the header gives or with a refusal, and never touches memory it does not
// own (the sanitizer stage runs this program).
//
// One table a format in data/fields/, one line a field:
//   <base file> <offset> <bytes 1|2|4> <le|be> <refused|safe> [values]  # name
// values: comma separated numbers, or 0x7f.., 0x80.., 0xff.. (the largest
// positive, the smallest negative and all ones of the field's width) and
// double (the field's own value times two); by default
// 0,1,0x7f..,0x80..,0xff..,double.
// A line of a combination sets several fields at once (the decoder
// multiplies or adds them, so their extremes lie in the combination, not in
// one field): offsets joined by "+", their widths likewise (or one width for
// all), and each value either one token for every field or the fields'
// tokens joined by "/":
//   rle.sgi 8+10 2 be refused 12000/40000,0xff..  # rows x channels
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagelength.h"
#include "tests/common/test_util.h"

namespace fieldextremes_test {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

std::string TableDir() { return testutil::SourceDir() + "/tests/engine/imaging/data/fields"; }

std::vector<std::string> Tables()
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(TableDir(), ec))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

Bytes ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// One field of a line (a line of a combination has several).
struct SPart
{
    size_t offset = 0;
    unsigned width = 0;  // bytes
    bool bigEndian = false;
};

struct SField
{
    int line = 0;
    std::string base, name;
    std::vector<SPart> parts;
    bool refused = false;
    std::vector<std::string> values;
};

uint64_t Mask(unsigned width) { return width >= 8 ? UINT64_MAX : (uint64_t(1) << (8 * width)) - 1; }

uint64_t Get(const Bytes& b, const SPart& f)
{
    uint64_t v = 0;
    for (unsigned i = 0; i < f.width; ++i) {
        const uint64_t byte = uint8_t(b[f.offset + i]);
        v |= byte << 8 * (f.bigEndian ? f.width - 1 - i : i);
    }
    return v;
}

void Put(Bytes& b, const SPart& f, uint64_t v)
{
    for (unsigned i = 0; i < f.width; ++i)
        b[f.offset + i] = char(uint8_t(v >> 8 * (f.bigEndian ? f.width - 1 - i : i)));
}

std::vector<std::string> Split(const std::string& s, char separator)
{
    std::vector<std::string> parts;
    std::stringstream list(s);
    for (std::string token; std::getline(list, token, separator);) parts.push_back(token);
    return parts;
}

// The value a token of the table stands for; false for a token it does not know.
bool Value(const std::string& token, const SPart& f, uint64_t original, uint64_t& v)
{
    const uint64_t top = uint64_t(1) << (8 * f.width - 1);
    if (token == "0x7f..") v = top - 1;
    else if (token == "0x80..") v = top;
    else if (token == "0xff..") v = Mask(f.width);
    else if (token == "double") v = original * 2;
    else {
        char* end = nullptr;
        v = std::strtoull(token.c_str(), &end, 0);
        if (token.empty() || *end != '\0') return false;
    }
    v &= Mask(f.width);
    return true;
}

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The table's fields; a line it cannot read is a failure of its own.
std::vector<SField> ReadTable(const std::string& path)
{
    std::vector<SField> fields;
    std::ifstream in(path);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        SField f;
        f.line = line;
        const size_t hash = text.find('#');
        if (hash != std::string::npos) {
            f.name = Trim(text.substr(hash + 1));
            text.erase(hash);
        }
        std::istringstream words(text);
        std::string offset, width, order, expect, values;
        if (!(words >> f.base)) continue;
        words >> offset >> width >> order >> expect >> values;
        const std::vector<std::string> offsets = Split(offset, '+'), widths = Split(width, '+');
        bool ok = !offsets.empty() && (widths.size() == 1 || widths.size() == offsets.size());
        for (size_t i = 0; ok && i < offsets.size(); ++i) {
            SPart part;
            char* end = nullptr;
            part.offset = size_t(std::strtoull(offsets[i].c_str(), &end, 0));
            ok = !offsets[i].empty() && *end == '\0';
            part.width = unsigned(std::atoi(widths[widths.size() == 1 ? 0 : i].c_str()));
            part.bigEndian = order == "be";
            ok = ok && (part.width == 1 || part.width == 2 || part.width == 4);
            f.parts.push_back(part);
        }
        f.refused = expect == "refused";
        std::string extra;
        if (!ok || (order != "le" && order != "be") || (expect != "refused" && expect != "safe") || (words >> extra)) {
            ADD_FAILURE() << path << ":" << line << ": cannot read \"" << text << "\"";
            continue;
        }
        if (values.empty()) values = "0,1,0x7f..,0x80..,0xff..,double";
        f.values = Split(values, ',');
        fields.push_back(f);
    }
    return fields;
}

std::string Loaded(FIBITMAP* dib, const MP_LoadReport& r)
{
    if (!dib) return "refused: " + MP_LoadReportText(r);
    return std::to_string(FreeImage_GetWidth(dib)) + " x " + std::to_string(FreeImage_GetHeight(dib)) + " @ " +
           std::to_string(FreeImage_GetBPP(dib)) + (r.status == MP_LOAD_OK ? "" : " (" + MP_LoadReportText(r) + ")");
}

const char* CheckName(MP_ImageLength::EResult result)
{
    switch (result) {
    case MP_ImageLength::eFits: return "fits";
    case MP_ImageLength::eHeaderCut: return "header cut";
    case MP_ImageLength::eShort: return "short";
    case MP_ImageLength::eWrong: return "wrong";
    }
    return "?";
}

struct SBase
{
    bool ok = false;
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    Bytes bytes;
};

class FieldExtremes : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_strDir = testutil::MakeTempDir("fields-" + GetParam());
        MP_ImageLoadSetMemory(uint64_t(2) << 30);
    }
    void TearDown() override { MP_ImageLoadSetMemory(0); }

    // The base file, once: the program's format for it (from the content,
    // then from the ending), and it loads whole as it is.
    const SBase& Base(const std::string& name)
    {
        auto it = m_bases.find(name);
        if (it != m_bases.end()) return it->second;
        SBase& b = m_bases[name];
        const std::string path = TableDir() + "/" + name;
        b.bytes = ReadAll(path);
        b.fif = FreeImage_GetFileType(path.c_str(), 0);
        if (b.fif == FIF_UNKNOWN) b.fif = FreeImage_GetFIFFromFilename(path.c_str());
        const MP_ImageLength check = MP_CheckImageLength(b.fif, path.c_str(), 0);
        MP_LoadReport r;
        FIBITMAP* dib = b.bytes.empty() || b.fif == FIF_UNKNOWN ? nullptr : MP_FI_Load(b.fif, path.c_str(), 0, &r);
        EXPECT_EQ(check.result, MP_ImageLength::eFits) << name << ": " << check.why;
        EXPECT_TRUE(dib && r.status == MP_LOAD_OK) << name << ": " << Loaded(dib, r);
        b.ok = dib && check.result == MP_ImageLength::eFits;
        if (dib) FreeImage_Unload(dib);
        return b;
    }

    std::string m_strDir;
    std::map<std::string, SBase> m_bases;
};

}  // namespace

TEST_P(FieldExtremes, RefusedBeforeDecodingOrLoadedSafely)
{
    const std::string table = TableDir() + "/" + GetParam() + ".txt";
    const std::vector<SField> fields = ReadTable(table);
    EXPECT_FALSE(fields.empty()) << table;
    for (const SField& f : fields) {
        const std::string where = GetParam() + ".txt:" + std::to_string(f.line) + " " + f.name;
        const SBase& base = Base(f.base);
        if (!base.ok) continue;
        if (std::any_of(f.parts.begin(), f.parts.end(),
                        [&](const SPart& p) { return p.offset + p.width > base.bytes.size(); })) {
            ADD_FAILURE() << where << ": the field lies past the end of " << f.base;
            continue;
        }
        const std::string path = m_strDir + "/field" + fs::path(f.base).extension().string();
        for (const std::string& token : f.values) {
            // One token for every field of a combination, or one each.
            const std::vector<std::string> tokens = Split(token, '/');
            if (tokens.size() != 1 && tokens.size() != f.parts.size()) {
                ADD_FAILURE() << where << ": \"" << token << "\" gives no value for each of its fields";
                continue;
            }
            Bytes bytes = base.bytes;
            bool changed = false, known = true;
            std::string values = " =";
            for (size_t i = 0; i < f.parts.size(); ++i) {
                const uint64_t original = Get(base.bytes, f.parts[i]);
                uint64_t v = 0;
                const std::string& t = tokens[tokens.size() == 1 ? 0 : i];
                if (!Value(t, f.parts[i], original, v)) {
                    ADD_FAILURE() << where << ": unknown value \"" << t << "\"";
                    known = false;
                    break;
                }
                Put(bytes, f.parts[i], v);
                changed = changed || v != original;
                char text[64];
                std::snprintf(text, sizeof text, " 0x%llx (was 0x%llx)", static_cast<unsigned long long>(v),
                              static_cast<unsigned long long>(original));
                values += (i > 0 ? "," : "") + std::string(text);
            }
            if (!known) continue;
            WriteAll(path, bytes);
            const MP_ImageLength check = MP_CheckImageLength(base.fif, path.c_str(), 0);
            MP_LoadReport whole, header;
            FIBITMAP* dib = MP_FI_Load(base.fif, path.c_str(), 0, &whole);
            FIBITMAP* head = MP_FI_Load(base.fif, path.c_str(), FIF_LOAD_NOPIXELS, &header);
            const std::string result = where + values + ": check " + CheckName(check.result) +
                                       (check.why.empty() ? "" : " (" + check.why + ")") + "; whole " +
                                       Loaded(dib, whole) + "; header " + Loaded(head, header);
            if (f.refused && changed) {
                EXPECT_NE(check.result, MP_ImageLength::eFits) << result;
                EXPECT_EQ(dib, nullptr) << result;
                EXPECT_NE(whole.status, MP_LOAD_OK) << result;
            }
            if (dib) {
                EXPECT_TRUE(FreeImage_HasPixels(dib)) << result;
                // The picture is the one its header declares.
                EXPECT_TRUE(head && FreeImage_GetWidth(head) == FreeImage_GetWidth(dib) &&
                            FreeImage_GetHeight(head) == FreeImage_GetHeight(dib) &&
                            FreeImage_GetBPP(head) == FreeImage_GetBPP(dib))
                    << result;
            }
            if (head) FreeImage_Unload(head);
            if (dib) FreeImage_Unload(dib);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, FieldExtremes, ::testing::ValuesIn(Tables()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FieldExtremes);

}  // namespace fieldextremes_test
