#include "tests/document/dng_writer.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

namespace doctest {

namespace {

using Bytes = std::vector<uint8_t>;

void Put16(Bytes& b, uint32_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

struct Entry
{
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    Bytes value;
};

Bytes Shorts(std::initializer_list<uint32_t> v)
{
    Bytes b;
    for (uint32_t x : v) Put16(b, x);
    return b;
}
Bytes Longs(std::initializer_list<uint32_t> v)
{
    Bytes b;
    for (uint32_t x : v) Put32(b, x);
    return b;
}
Bytes Ascii(const char* s)
{
    Bytes b(s, s + std::char_traits<char>::length(s));
    b.push_back(0);
    return b;
}

// An IFD at `base`, values longer than four bytes placed right behind it.
Bytes Ifd(std::vector<Entry> entries, uint32_t base)
{
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
    const uint32_t size = 2 + uint32_t(entries.size()) * 12 + 4;
    Bytes out, extra;
    Put16(out, uint32_t(entries.size()));
    for (const Entry& e : entries) {
        Put16(out, e.tag);
        Put16(out, e.type);
        Put32(out, e.count);
        if (e.value.size() <= 4) {
            Bytes v = e.value;
            v.resize(4, 0);
            out.insert(out.end(), v.begin(), v.end());
        } else {
            Put32(out, base + size + uint32_t(extra.size()));
            extra.insert(extra.end(), e.value.begin(), e.value.end());
            if (extra.size() % 2) extra.push_back(0);
        }
    }
    Put32(out, 0);
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

}  // namespace

bool WriteDng(const QString& path, uint8_t previewGrey, uint16_t rawLevel)
{
    constexpr uint32_t pw = 16, ph = 16, rw = 32, rh = 32;
    const Bytes preview(pw * ph * 3, previewGrey);
    Bytes raw;
    for (uint32_t i = 0; i < rw * rh; ++i) Put16(raw, rawLevel);
    Bytes identity;
    for (int i = 0; i < 9; ++i) {
        Put32(identity, i % 4 == 0 ? 10000 : 0);
        Put32(identity, 10000);
    }

    auto build = [&](uint32_t previewAt, uint32_t rawAt, uint32_t subAt, Bytes* ifd0, Bytes* ifd1) {
        *ifd0 = Ifd({{254, 4, 1, Longs({1})},
                     {256, 3, 1, Shorts({pw})},
                     {257, 3, 1, Shorts({ph})},
                     {258, 3, 3, Shorts({8, 8, 8})},
                     {259, 3, 1, Shorts({1})},
                     {262, 3, 1, Shorts({2})},
                     {271, 2, 7, Ascii("Brivex")},
                     {272, 2, 5, Ascii("Test")},
                     {273, 4, 1, Longs({previewAt})},
                     {277, 3, 1, Shorts({3})},
                     {278, 3, 1, Shorts({ph})},
                     {279, 4, 1, Longs({uint32_t(preview.size())})},
                     {284, 3, 1, Shorts({1})},
                     {330, 4, 1, Longs({subAt})},
                     {50706, 1, 4, Bytes{1, 4, 0, 0}},
                     {50708, 2, 12, Ascii("Brivex Test")},
                     {50721, 10, 9, identity},
                     {50778, 3, 1, Shorts({21})}},
                    8);
        *ifd1 = Ifd({{254, 4, 1, Longs({0})},
                     {256, 3, 1, Shorts({rw})},
                     {257, 3, 1, Shorts({rh})},
                     {258, 3, 1, Shorts({16})},
                     {259, 3, 1, Shorts({1})},
                     {262, 3, 1, Shorts({32803})},
                     {273, 4, 1, Longs({rawAt})},
                     {277, 3, 1, Shorts({1})},
                     {278, 3, 1, Shorts({rh})},
                     {279, 4, 1, Longs({uint32_t(raw.size())})},
                     {284, 3, 1, Shorts({1})},
                     {33421, 3, 2, Shorts({2, 2})},
                     {33422, 1, 4, Bytes{0, 1, 1, 2}},
                     {50717, 4, 1, Longs({65535})}},
                    subAt);
    };
    // Offsets do not change the sizes: a first pass measures, the second places.
    Bytes ifd0, ifd1;
    build(0, 0, 0, &ifd0, &ifd1);
    const uint32_t subAt = 8 + uint32_t(ifd0.size());
    const uint32_t previewAt = subAt + uint32_t(ifd1.size());
    build(previewAt, previewAt + uint32_t(preview.size()), subAt, &ifd0, &ifd1);

    Bytes file{'I', 'I', 42, 0};
    Put32(file, 8);
    for (const Bytes* part : std::initializer_list<const Bytes*>{&ifd0, &ifd1, &preview, &raw}) file.insert(file.end(), part->begin(), part->end());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(reinterpret_cast<const char*>(file.data()), qint64(file.size())) == qint64(file.size());
}

}  // namespace doctest
