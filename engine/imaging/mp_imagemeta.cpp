// The walks here follow FreeImage 3.18's readers step by step (Exif.cpp,
// IPTC.cpp, PluginJPEG.cpp's markers, PSDParser.cpp's resources, the WebP
// reader's chunks): what they would read past, trip over or take from a
// wrong place is mended in a copy of the block, the same size as before.
#include "engine/imaging/mp_imagemeta.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/imaging/mp_filebytes.h"

namespace {

using namespace mp_filebytes;
using Bytes = std::vector<uint8_t>;
// Reads `bytes` at `at` of a file or of a block in memory; false when they
// are not all there.
using ReadAt = std::function<bool(uint64_t at, void* out, uint64_t bytes)>;

// A thumbnail is decoded beside the picture, whole, also for a header-only
// read: one of more pixels than this, or with a thumbnail of its own, is
// unlinked.
constexpr uint64_t kThumbnailPixels = uint64_t(1024) * 1024;
constexpr int kThumbnailDepth = 1;
// Directories reached through links and maker notes, one inside the other.
constexpr int kDirectoryDepth = 8;
// The marker FreeImage saves but never reads: a segment renamed to it is
// passed over whole.
constexpr uint8_t kPassedMarker = 0xEF;

enum class EMend { eSound, eMended, eHidden };

bool JpegThumbnailReadable(const uint8_t* p, uint64_t size, int depth);

// ---- Exif ---------------------------------------------------------------------
// jpeg_read_exif_dir: a directory is a count, 12-byte entries and the link
// to the next one (read for the first directory only, to its thumbnail).
// The reader checks 12 bytes an entry against the block's end but reads the
// count and the entries two bytes further, and the link behind the entries
// even of a directory it passed over as too long; it follows the links of
// the Exif, GPS and interoperability tags and the directory of a maker note
// it knows anywhere in the block, decodes the thumbnail's JPEG from an
// offset and length whose sum may wrap, and its maker-note, Make and
// orientation reads assume a length and a type. A directory here must hold
// its count, entries and link; what does not fit is left out, a link to
// what does not fit or that leads into a directory already read is cut.

enum class EMaker { eNone, eCanon, eOther };

struct SEntry
{
    uint8_t bytes[12];
    uint16_t id;
};

class CExifMender
{
public:
    CExifMender(Bytes& b, int depth) : m_b(b), m_depth(depth) {}

    EMend Run()
    {
        const uint64_t len = m_b.size();
        if (len < 4) return EMend::eHidden;
        if (std::memcmp(m_b.data(), "II*\0", 4) == 0)
            m_msb = false;
        else if (std::memcmp(m_b.data(), "MM\0*", 4) == 0)
            m_msb = true;
        else
            return EMend::eSound;
        if (len < 8) return EMend::eHidden;
        const uint32_t first = U32(4);
        if (first > len) return EMend::eSound;
        if (!MendDirectory(first, eMain, EMaker::eNone, 0)) {
            // Nothing to keep: a first directory past the end, which the
            // reader gives up on at once.
            Put32(4, 0xFFFFFFFF);
            return EMend::eMended;
        }
        MendThumbnailLink(first);
        return m_changed ? EMend::eMended : EMend::eSound;
    }

private:
    enum EKind { eMain, eSub, eMakerNote };

    uint16_t U16(uint64_t at) const { return m_msb ? BE16(&m_b[at]) : LE16(&m_b[at]); }
    uint32_t U32(uint64_t at) const { return m_msb ? BE32(&m_b[at]) : LE32(&m_b[at]); }
    void Put16(uint64_t at, uint16_t v)
    {
        const uint8_t hi = uint8_t(v >> 8), lo = uint8_t(v);
        m_b[at] = m_msb ? hi : lo;
        m_b[at + 1] = m_msb ? lo : hi;
    }
    void Put32(uint64_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) m_b[at + uint64_t(i)] = uint8_t(v >> (m_msb ? 24 - 8 * i : 8 * i));
    }

    static unsigned Width(uint16_t type)
    {
        static constexpr unsigned kWidths[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
        return type < sizeof kWidths / sizeof kWidths[0] ? kWidths[type] : 0;
    }

    // Directories do not share a byte.
    bool Claim(uint64_t from, uint64_t to)
    {
        for (const auto& r : m_claimed)
            if (from < r.second && r.first < to) return false;
        m_claimed.emplace_back(from, to);
        return true;
    }

    // Where an entry's value lies: in the entry itself up to 4 bytes, else
    // at its offset; false when it does not lie within the block.
    bool ValueAt(const SEntry& e, uint64_t entryAt, uint64_t& at, uint64_t& length) const
    {
        const uint16_t type = m_msb ? BE16(e.bytes + 2) : LE16(e.bytes + 2);
        const uint32_t count = m_msb ? BE32(e.bytes + 4) : LE32(e.bytes + 4);
        length = uint64_t(count) * Width(type);
        if (length <= 4) {
            at = entryAt + 8;
            return true;
        }
        at = m_msb ? BE32(e.bytes + 8) : LE32(e.bytes + 8);
        return at <= m_b.size() && length <= m_b.size() - at;
    }

    // The entries the reader can take as they are (checked before any link
    // is followed).
    bool Readable(const SEntry& e, EKind kind, EMaker maker) const
    {
        const uint16_t type = m_msb ? BE16(e.bytes + 2) : LE16(e.bytes + 2);
        const uint32_t count = m_msb ? BE32(e.bytes + 4) : LE32(e.bytes + 4);
        // A type it does not know ends its walk of the directory; an empty
        // value is an allocation of nothing that the readers of the value
        // read on from.
        if (type < 1 || type > 12 || count == 0) return false;
        if (uint64_t(count) * Width(type) > 0xFFFFFFFFu) return false;
        uint64_t at = 0, length = 0;
        if (!ValueAt(e, 0, at, length)) return false;
        if (kind == eMain) {
            // Make and Model are compared as strings, the orientation read
            // as a 16-bit number.
            if ((e.id == 0x010F || e.id == 0x0110) && type != 2) return false;
            if (e.id == 0x0112 && Width(type) < 2) return false;
        }
        // Canon's camera state tags are read as 16-bit arrays of their count.
        if (kind == eMakerNote && maker == EMaker::eCanon &&
            (e.id == 0x0001 || e.id == 0x0002 || e.id == 0x0004 || e.id == 0x0012 || e.id == 0x00A0 ||
             e.id == 0x00E0) &&
            Width(type) < 2)
            return false;
        return true;
    }

    std::string Text(const SEntry& e) const
    {
        uint64_t at = 0, length = 0;
        if (!ValueAt(e, 0, at, length)) return {};
        const uint8_t* p = length <= 4 ? e.bytes + 8 : &m_b[at];
        std::string s(reinterpret_cast<const char*>(p), size_t(length));
        return s.substr(0, s.find('\0'));
    }

    static bool StartsNoCase(const std::string& s, const char* prefix)
    {
        const size_t n = std::strlen(prefix);
        return s.size() >= n && strncasecmp(s.c_str(), prefix, n) == 0;
    }

    // processMakerNote: which maker notes the reader walks, and where their
    // directory starts (from the note's start).
    EMaker MakerNote(const uint8_t* p, uint32_t& offset) const
    {
        offset = 0;
        const auto is = [p](const char* text, size_t n) { return std::memcmp(p, text, n) == 0; };
        const std::string& make = m_make;
        const bool hasMake = m_hasMake;
        if (is("OLYMP\x00\x01", 7) || is("OLYMP\x00\x02", 7) || is("EPSON", 5) || is("AGFA", 4)) return offset = 8, EMaker::eOther;
        if (is("OLYMPUS\x00\x49\x49\x03\x00", 12)) return EMaker::eNone;
        if (is("Nikon", 5)) {
            if (p[6] == 1) return offset = 8, EMaker::eOther;
            if (p[6] == 2) return offset = 18, EMaker::eOther;
            return EMaker::eNone;
        }
        if (hasMake && StartsNoCase(make, "NIKON")) return EMaker::eOther;
        if (hasMake && StartsNoCase(make, "Canon")) return EMaker::eCanon;
        if (hasMake && StartsNoCase(make, "Casio")) {
            if (is("QVC\x00\x00\x00", 6)) offset = 6;
            return EMaker::eOther;
        }
        if (is("FUJIFILM", 8) || (hasMake && StartsNoCase(make, "Fujifilm"))) {
            offset = m_msb ? BE32(p + 8) : LE32(p + 8);
            return EMaker::eOther;
        }
        if (is("KYOCERA            \x00\x00\x00", 22)) return offset = 22, EMaker::eOther;
        if (hasMake && StartsNoCase(make, "Minolta")) return EMaker::eOther;
        if (is("Panasonic\x00\x00\x00", 12)) return offset = 12, EMaker::eOther;
        if (hasMake && StartsNoCase(make, "LEICA")) return EMaker::eNone;
        if (hasMake && (StartsNoCase(make, "Pentax") || StartsNoCase(make, "Asahi"))) {
            if (is("AOC\x00", 4)) offset = 6;
            return EMaker::eOther;
        }
        if (is("SONY CAM\x20\x00\x00\x00", 12) || is("SONY DSC\x20\x00\x00\x00", 12)) return offset = 12, EMaker::eOther;
        if (is("SIGMA\x00\x00\x00", 8) || is("FOVEON\x00\x00", 8)) return offset = 10, EMaker::eOther;
        return EMaker::eNone;
    }

    // A link or maker note kept, with the directory it leads to mended; false
    // when the entry has to go.
    bool Follow(const SEntry& e, int level)
    {
        const uint64_t len = m_b.size();
        uint64_t at = 0, length = 0;
        ValueAt(e, 0, at, length);
        if (e.id == 0x8769 || e.id == 0x8825 || e.id == 0xA005) {
            // The offset is read from the value's first 4 bytes: kept in the
            // entry, it moves with it.
            if (length > 4) return false;
            const uint32_t sub = m_msb ? BE32(e.bytes + 8) : LE32(e.bytes + 8);
            // Past the end: read as a plain value.
            if (sub >= len) return true;
            return MendDirectory(sub, eSub, EMaker::eNone, level + 1);
        }
        if (e.id != 0x927C) return true;
        // The note's signature is compared over up to 22 bytes, whatever
        // its length.
        if (length <= 4 || at + 22 > len) return false;
        uint32_t offset = 0;
        const EMaker maker = MakerNote(&m_b[at], offset);
        if (maker == EMaker::eNone || offset >= len) return true;
        // Sigma's: the model is compared over 10 bytes.
        if ((std::memcmp(&m_b[at], "SIGMA", 5) == 0 || std::memcmp(&m_b[at], "FOVEON", 6) == 0) && m_hasModel &&
            m_modelLength + 1 < 10)
            return false;
        return MendDirectory(at + offset, eMakerNote, maker, level + 1);
    }

    bool MendDirectory(uint64_t at, EKind kind, EMaker maker, int level)
    {
        const uint64_t len = m_b.size();
        if (level > kDirectoryDepth || at > len || len - at < 6) return false;
        const uint32_t stated = U16(at);
        const uint32_t fits = uint32_t(std::min<uint64_t>(stated, (len - at - 6) / 12));
        if (!Claim(at, at + 2 + 12 * uint64_t(fits) + 4)) return false;
        const uint32_t link = fits == stated ? U32(at + 2 + 12 * uint64_t(stated)) : 0;
        std::vector<SEntry> entries;
        for (uint32_t i = 0; i < fits; ++i) {
            SEntry e;
            std::memcpy(e.bytes, &m_b[at + 2 + 12 * uint64_t(i)], 12);
            e.id = m_msb ? BE16(e.bytes) : LE16(e.bytes);
            entries.push_back(e);
        }
        // Entries move up over the ones left out: a value of up to 4 bytes
        // moves with its entry, a longer one stays where its offset says.
        std::vector<SEntry> kept;
        for (SEntry& e : entries) {
            if (!Readable(e, kind, maker)) continue;
            if (kind == eMain && std::any_of(kept.begin(), kept.end(), [&e](const SEntry& k) { return k.id == e.id; }))
                continue;
            kept.push_back(e);
        }
        if (kind == eMain) {
            // In the order of their tags, as the format has them: Make comes
            // before the links, which the reader follows at once.
            std::stable_sort(kept.begin(), kept.end(), [](const SEntry& a, const SEntry& b) { return a.id < b.id; });
            for (const SEntry& e : kept) {
                if (e.id == 0x010F) m_make = Text(e), m_hasMake = true;
                if (e.id == 0x0110) {
                    m_hasModel = true;
                    uint64_t valueAt = 0;
                    ValueAt(e, 0, valueAt, m_modelLength);
                }
            }
        }
        std::vector<SEntry> followed;
        for (const SEntry& e : kept)
            if (Follow(e, level)) followed.push_back(e);
        // Written back only when something changed.
        Bytes out(2 + 12 * followed.size() + 4);
        const bool msb = m_msb;
        out[msb ? 0 : 1] = uint8_t(followed.size() >> 8);
        out[msb ? 1 : 0] = uint8_t(followed.size());
        for (size_t i = 0; i < followed.size(); ++i) std::memcpy(&out[2 + 12 * i], followed[i].bytes, 12);
        for (int i = 0; i < 4; ++i) out[2 + 12 * followed.size() + size_t(i)] = uint8_t(link >> (msb ? 24 - 8 * i : 8 * i));
        if (std::memcmp(out.data(), &m_b[at], out.size()) != 0 || followed.size() != stated) {
            std::memcpy(&m_b[at], out.data(), out.size());
            m_changed = true;
        }
        return true;
    }

    // The first directory's link to the thumbnail's (the reader reads it
    // whatever it made of the first directory).
    void MendThumbnailLink(uint64_t first)
    {
        const uint64_t len = m_b.size();
        const uint64_t linkAt = first + 2 + 12 * uint64_t(U16(first));
        const uint32_t next = U32(linkAt);
        if (next == 0 || next >= len || ThumbnailReadable(next)) return;
        Put32(linkAt, 0);
        m_changed = true;
    }

    bool ThumbnailReadable(uint64_t at) const
    {
        const uint64_t len = m_b.size();
        if (len - at < 2) return false;
        const uint32_t entries = U16(at);
        uint32_t offset = 0, size = 0;
        for (uint32_t e = 0; e < entries; ++e) {
            const uint64_t base = at + 2 + 12 * uint64_t(e);
            // The reader stops without a thumbnail at an entry past the end.
            if (base + 12 >= len) return true;
            const uint16_t tag = U16(base);
            if (tag == 0x0201) offset = U32(base + 8);
            if (tag == 0x0202) size = U32(base + 8);
        }
        if (offset == 0 || size == 0 || uint32_t(offset + size) > len) return true;
        if (uint64_t(offset) + size > len) return false;
        return JpegThumbnailReadable(&m_b[offset], size, m_depth + 1);
    }

    Bytes& m_b;
    const int m_depth;
    bool m_msb = false;
    bool m_changed = false;
    std::vector<std::pair<uint64_t, uint64_t>> m_claimed;
    std::string m_make;
    bool m_hasMake = false, m_hasModel = false;
    uint64_t m_modelLength = 0;
};

EMend MendExif(Bytes& block, int depth)
{
    Bytes mended = block;
    const EMend first = CExifMender(mended, depth).Run();
    if (first != EMend::eMended) return first;
    // A mend that a second walk would mend again (a value that lay in a
    // directory that moved) leaves nothing to trust.
    Bytes again = mended;
    if (CExifMender(again, depth).Run() != EMend::eSound) {
        if (block.size() < 8) return EMend::eHidden;
        mended = block;
        for (size_t i = 4; i < 8; ++i) mended[i] = 0xFF;
    }
    block.swap(mended);
    return EMend::eMended;
}

// ---- IPTC ---------------------------------------------------------------------
// read_iptc_profile: datasets from the first 0x1C 0x02 on, each 0x1C, record,
// tag, a 16-bit length and the data. The record version (2:00) is read as 2
// bytes whatever its length (the last byte of the block and one past it
// when it has one), and a length other than 2 leaves the tag with the value
// of the dataset before it. Such a dataset is left out: the ones behind it
// move up, zeros after them end the reader's walk.
bool MendIptcPass(Bytes& b)
{
    const size_t length = b.size();
    if (length == 0) return false;
    if (length > 8 && std::memcmp(b.data(), "Adobe_CM", 8) == 0) return false;
    size_t offset = 0;
    while (offset < length - 1 && !(b[offset] == 0x1C && b[offset + 1] == 0x02)) ++offset;
    bool changed = false;
    while (offset < length) {
        if (b[offset] != 0x1C || offset + 5 >= length) break;
        const unsigned record = b[offset + 1], tag = b[offset + 2];
        const size_t count = size_t(b[offset + 3]) << 8 | b[offset + 4];
        const size_t data = offset + 5;
        if (data + count > length) break;
        if (record == 2 && tag == 0 && count != 2 && count != 0) {
            const size_t end = data + count;
            std::move(b.begin() + ptrdiff_t(end), b.end(), b.begin() + ptrdiff_t(offset));
            std::fill(b.end() - ptrdiff_t(end - offset), b.end(), uint8_t(0));
            changed = true;
            continue;
        }
        offset = data + count;
    }
    return changed;
}

// Until a walk finds nothing to leave out: a dataset that moves up may
// meet the start of the walk differently.
bool MendIptcBlock(Bytes& b)
{
    bool changed = false;
    while (MendIptcPass(b)) changed = true;
    return changed;
}

// ---- JPEG ---------------------------------------------------------------------
// The segments FreeImage reads after libjpeg's header read (those before the
// first scan): APP0 (JFIF and JFXX, compared over 5 bytes), COM, APP1 (Exif,
// compared over 6 bytes, and XMP) and APP13 (IPTC). The walk is libjpeg's:
// bytes before a marker are skipped, 0xFF fill bytes too, and a marker it
// does not know ends FreeImage's header read no more than one without a
// length does.

struct SJpegWalk
{
    std::vector<MP_MetaEdit> edits;
    bool frame = false;
    uint8_t frameType = 0;
    uint64_t width = 0, height = 0;
    bool scan = false;
};


void Hide(SJpegWalk& w, uint64_t markerAt) { w.edits.push_back({markerAt, {kPassedMarker}}); }

bool IsFrame(uint8_t c) { return c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC; }

SJpegWalk WalkJpeg(const ReadAt& read, uint64_t size, int depth)
{
    SJpegWalk w;
    uint8_t b[16];
    if (!read(0, b, 2) || b[0] != 0xFF || b[1] != 0xD8) return w;
    uint64_t pos = 2;
    // libjpeg notes the JFIF marker; FreeImage warns of a JFXX without one
    // of version 1.02 (a note that would make the picture damaged).
    bool jfif = false;
    unsigned jfifMinor = 0;
    struct SJfxx
    {
        uint64_t marker, data, length;
    };
    std::vector<SJfxx> jfxx;
    // ICC profile chunks: where their marker is, their number, the count
    // they state and their length.
    struct SIcc
    {
        uint64_t marker;
        unsigned number, count;
        uint64_t length;
    };
    std::vector<SIcc> icc;
    for (;;) {
        uint8_t c = 0;
        if (!read(pos, &c, 1)) break;
        bool end = false;
        while (!end && c != 0xFF) end = !read(++pos, &c, 1);
        do
            end = end || !read(++pos, &c, 1);
        while (!end && c == 0xFF);
        if (end) break;
        const uint64_t markerAt = pos++;
        if (c == 0) continue;
        if (c == 0xD8 || c == 0xD9) break;
        if (c == 0xDA) {
            w.scan = true;
            break;
        }
        // Restart markers and TEM have no length; so has every marker libjpeg
        // does not know, which FreeImage lets it pass over (with a warning).
        const bool known = (c >= 0xC0 && c <= 0xCF) || (c >= 0xDB && c <= 0xDD) || (c >= 0xE0 && c <= 0xEF) || c == 0xFE;
        if (!known) continue;
        if (!read(pos, b, 2)) break;
        const uint64_t length = BE16(b);
        if (length < 2) break;
        const uint64_t data = pos + 2, dataLength = length - 2;
        if (data > size || dataLength > size - data) {
            // Its reader would get it filled up with the end-of-file
            // markers the source hands libjpeg.
            if (c == 0xE0 || c == 0xE1 || c == 0xED) Hide(w, markerAt);
            break;
        }
        if (IsFrame(c) && !w.frame && dataLength >= 5 && read(data, b, 5)) {
            w.frame = true;
            w.frameType = c;
            w.height = BE16(b + 1);
            w.width = BE16(b + 3);
        }
        if (c == 0xE0) {
            if (dataLength < 5) {
                Hide(w, markerAt);
            } else if (read(data, b, std::min<uint64_t>(dataLength, 14))) {
                if (std::memcmp(b, "JFIF\0", 5) == 0 && dataLength >= 14) {
                    jfif = true;
                    jfifMinor = b[6];
                } else if (std::memcmp(b, "JFXX\0", 5) == 0) {
                    jfxx.push_back({markerAt, data, dataLength});
                }
            }
        } else if (c == 0xE1) {
            if (dataLength < 6) {
                Hide(w, markerAt);
            } else if (read(data, b, 6) && std::memcmp(b, "Exif\0\0", 6) == 0) {
                Bytes block(static_cast<size_t>(dataLength - 6));
                if (read(data + 6, block.data(), block.size())) {
                    const EMend m = MendExif(block, depth);
                    if (m == EMend::eHidden) Hide(w, markerAt);
                    if (m == EMend::eMended) w.edits.push_back({data + 6, std::move(block)});
                }
            }
        } else if (c == 0xE2 && dataLength >= 14 && read(data, b, 14) && std::memcmp(b, "ICC_PROFILE\0", 12) == 0) {
            icc.push_back({markerAt, b[12], b[13], dataLength - 14});
        } else if (c == 0xED) {
            Bytes block(static_cast<size_t>(dataLength));
            if (read(data, block.data(), block.size()) && MendIptcBlock(block))
                w.edits.push_back({data, std::move(block)});
        }
        pos = data + dataLength;
    }
    // libjpeg's profile reader warns (a damaged picture) of chunks that do
    // not make one profile: counts that differ, a number out of them or
    // twice, one missing, all empty. They are passed over then.
    if (!icc.empty()) {
        const unsigned count = icc[0].count;
        std::vector<bool> seen(256, false);
        uint64_t total = 0;
        bool sound = count > 0;
        for (const SIcc& chunk : icc) {
            sound = sound && chunk.count == count && chunk.number >= 1 && chunk.number <= count && !seen[chunk.number];
            if (sound) seen[chunk.number] = true;
            total += chunk.length;
        }
        for (unsigned i = 1; sound && i <= count; ++i) sound = seen[i];
        if (!sound || total == 0)
            for (const SIcc& chunk : icc) Hide(w, chunk.marker);
    }
    for (const SJfxx& j : jfxx) {
        bool keep = jfif && jfifMinor >= 2;
        if (keep && j.length >= 6 && read(j.data + 5, b, 1) && b[0] == 0x10) {
            Bytes thumbnail(static_cast<size_t>(j.length - 6));
            keep = read(j.data + 6, thumbnail.data(), thumbnail.size()) &&
                   JpegThumbnailReadable(thumbnail.data(), thumbnail.size(), depth + 1);
        }
        if (!keep) Hide(w, j.marker);
    }
    std::sort(w.edits.begin(), w.edits.end(), [](const MP_MetaEdit& a, const MP_MetaEdit& b) { return a.at < b.at; });
    return w;
}

ReadAt MemoryReader(const uint8_t* p, uint64_t size)
{
    return [p, size](uint64_t at, void* out, uint64_t bytes) {
        if (at > size || bytes > size - at) return false;
        if (bytes > 0) std::memcpy(out, p + at, size_t(bytes));
        return true;
    };
}

// Through a buffer: the marker walk reads a byte at a time.
ReadAt FileReader(const CFile& f)
{
    struct SCache
    {
        Bytes bytes = Bytes(size_t(1) << 16);
        uint64_t at = 0, held = 0;
    };
    auto cache = std::make_shared<SCache>();
    return [&f, cache](uint64_t at, void* out, uint64_t bytes) {
        if (at > f.Size() || bytes > f.Size() - at) return false;
        // An empty segment's buffer may be none at all.
        if (bytes == 0) return true;
        if (bytes > cache->bytes.size()) return f.Read(at, out, bytes);
        if (at < cache->at || at + bytes > cache->at + cache->held) {
            cache->at = at;
            cache->held = std::min<uint64_t>(cache->bytes.size(), f.Size() - at);
            if (!f.Read(at, cache->bytes.data(), cache->held)) {
                cache->held = 0;
                return false;
            }
        }
        std::memcpy(out, cache->bytes.data() + (at - cache->at), size_t(bytes));
        return true;
    };
}

struct SQuietJpeg
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned;
};

void QuietFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<SQuietJpeg*>(cinfo->err)->jump, 1); }
void QuietMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) reinterpret_cast<SQuietJpeg*>(cinfo->err)->warned = true;
}
void QuietOutput(j_common_ptr) {}

// Whether libjpeg decodes it whole without a warning: the reader's decode
// of a thumbnail tells its warnings as the picture's. Plain data only
// between setjmp and longjmp.
bool DecodesCleanly(const uint8_t* p, uint64_t size)
{
    jpeg_decompress_struct cinfo;
    SQuietJpeg err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = QuietFail;
    err.mgr.emit_message = QuietMessage;
    err.mgr.output_message = QuietOutput;
    err.warned = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, p, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    // From the decoder's pool, which it frees on every way out.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * JDIMENSION(cinfo.output_components), 1);
    while (cinfo.output_scanline < cinfo.output_height) jpeg_read_scanlines(&cinfo, row, 1);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return !err.warned;
}

// A thumbnail the reader decodes on the side: a Huffman-coded JPEG of a
// small frame, metadata that needs no mend, and data libjpeg decodes
// without a word.
bool JpegThumbnailReadable(const uint8_t* p, uint64_t size, int depth)
{
    if (depth > kThumbnailDepth) return false;
    const SJpegWalk w = WalkJpeg(MemoryReader(p, size), size, depth);
    if (!w.edits.empty() || !w.frame || !w.scan) return false;
    if (w.frameType != 0xC0 && w.frameType != 0xC1 && w.frameType != 0xC2) return false;
    if (w.width == 0 || w.height == 0 || w.width * w.height > kThumbnailPixels) return false;
    return DecodesCleanly(p, size);
}

// ---- PSD ----------------------------------------------------------------------
// psdParser::ReadImageResources, as the length check walks it: the IPTC
// resource (1028) and the Exif ones (1058, and 1059, which the reader takes
// only without 1058 and then asserts on), read at their padded length. An
// Exif resource of which nothing can be kept gets an id the reader skips.
constexpr uint16_t kPassedResource = 4000;

void PsdEdits(const CFile& f, std::vector<MP_MetaEdit>& edits)
{
    uint8_t h[26];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "8BPS", 4) != 0) return;
    uint8_t b[8];
    if (!f.Read(26, b, 4)) return;
    const uint64_t section = Add(30, BE32(b));
    if (!f.Read(section, b, 4)) return;
    const int64_t total = int32_t(BE32(b));
    const uint64_t start = section + 4;
    std::vector<uint64_t> exif1, exif3;  // where their ids lie
    int64_t n = 0;
    while (n < total) {
        uint8_t r[7];
        if (n + 4 > total || !f.Read(start + uint64_t(n), r, 4)) break;
        n += 4;
        if (n % 2 != 0) break;
        if (std::memcmp(r, "8BIM", 4) != 0) continue;
        const uint64_t idAt = start + uint64_t(n);
        if (!f.Read(idAt, r + 4, 3)) break;
        const uint32_t id = BE16(r + 4), nameLength = r[6];
        n += 3 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
        uint8_t s[4];
        if (n + 4 > total || !f.Read(start + uint64_t(n), s, 4)) break;
        n += 4;
        const int64_t size = int64_t(BE32(s)) + (BE32(s) & 1);
        if (size == 0) continue;
        const uint64_t data = start + uint64_t(n);
        switch (id) {
        case 1000: n += 10; break;
        case 1005: n += 16; break;
        case 1007: n += 14; break;
        case 1034:
        case 1046:
        case 1047: n += 2; break;
        case 1037: n += 4; break;
        case 1033:
        case 1036: n += size - 28; break;
        case 1028:
        case 1058:
        case 1059: {
            // The last one may lack its pad byte, which the loader's view
            // adds; one that runs on past the file is the length check's.
            const uint64_t have = std::min<uint64_t>(uint64_t(size), f.Size() - std::min(f.Size(), data));
            if (uint64_t(size) > have + 1) {
                n += size;
                break;
            }
            Bytes block(static_cast<size_t>(have));
            if (!f.Read(data, block.data(), block.size())) {
                n += size;
                break;
            }
            if (id == 1028) {
                if (MendIptcBlock(block)) edits.push_back({data, std::move(block)});
            } else {
                block.resize(size_t(size), 0);
                const EMend m = MendExif(block, 0);
                if (m == EMend::eMended) {
                    block.resize(size_t(have));
                    edits.push_back({data, std::move(block)});
                }
                if (m != EMend::eHidden) (id == 1058 ? exif1 : exif3).push_back(idAt);
                if (m == EMend::eHidden) edits.push_back({idAt, {uint8_t(kPassedResource >> 8), uint8_t(kPassedResource)}});
            }
            n += size;
            break;
        }
        default: n += size; break;
        }
    }
    if (exif1.empty())
        for (const uint64_t at : exif3) edits.push_back({at, {uint8_t(kPassedResource >> 8), uint8_t(kPassedResource)}});
}

// ---- WebP ---------------------------------------------------------------------
// The reader hands an EXIF chunk to the JPEG's Exif reader, which wants the
// "Exif\0\0" of a JPEG segment (most WebP files have none, and are passed
// over): a chunk shorter than that is renamed, so the reader does not find it.
void WebpEdits(const CFile& f, std::vector<MP_MetaEdit>& edits)
{
    uint8_t h[12];
    if (!f.Read(0, h, sizeof h) || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WEBP", 4) != 0) return;
    const uint64_t end = std::min<uint64_t>(f.Size(), 8 + uint64_t(LE32(h + 4)));
    for (uint64_t at = 12; at + 8 <= end;) {
        uint8_t c[8];
        if (!f.Read(at, c, 8)) break;
        const uint64_t length = LE32(c + 4), data = at + 8;
        if (std::memcmp(c, "EXIF", 4) == 0) {
            const uint64_t have = std::min(length, end - data);
            Bytes block(static_cast<size_t>(have));
            if (f.Read(data, block.data(), block.size())) {
                if (have < 6) {
                    edits.push_back({at, {'E', 'X', 'I', 'X'}});
                } else if (std::memcmp(block.data(), "Exif\0\0", 6) == 0) {
                    Bytes tiff(block.begin() + 6, block.end());
                    const EMend m = MendExif(tiff, 0);
                    if (m == EMend::eHidden) edits.push_back({at, {'E', 'X', 'I', 'X'}});
                    if (m == EMend::eMended) edits.push_back({data + 6, std::move(tiff)});
                }
            }
        }
        at = Add(Add(data, length), length & 1);
    }
}

// ---- TIFF ---------------------------------------------------------------------
// libtiff reads the first directory and, at its Exif tag's offset, the Exif
// directory, complaining (a damaged picture) of a count past the file or
// of entries it cannot read. The Exif directory keeps the entries of types
// it reads whose values lie in the file, as many as the file holds. The
// IPTC tag FreeImage reads at four times its length, as many 32-bit words
// as it has bytes, and byte-swaps them so in a big-endian file: its
// datasets must end on a byte that ends the walk within the tag, else the
// tag is passed over, as is any tag of these two that cannot be kept (a
// known tag of type 0 is one libtiff ignores with a warning).
constexpr uint16_t kIgnoredType = 0;

struct STiff
{
    const CFile& f;
    bool msb;
    bool U16(uint64_t at, uint32_t& v) const
    {
        uint8_t b[2];
        if (!f.Read(at, b, 2)) return false;
        v = msb ? BE16(b) : LE16(b);
        return true;
    }
    bool U32(uint64_t at, uint32_t& v) const
    {
        uint8_t b[4];
        if (!f.Read(at, b, 4)) return false;
        v = msb ? BE32(b) : LE32(b);
        return true;
    }
    void Put16(Bytes& b, size_t at, uint32_t v) const
    {
        b[at + (msb ? 0 : 1)] = uint8_t(v >> 8);
        b[at + (msb ? 1 : 0)] = uint8_t(v);
    }
    MP_MetaEdit IgnoredType(uint64_t entry) const
    {
        Bytes t(2);
        Put16(t, 0, kIgnoredType);
        return {entry + 2, t};
    }
};

unsigned TiffWidth(uint32_t type)
{
    static constexpr unsigned kWidths[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type < sizeof kWidths / sizeof kWidths[0] ? kWidths[type] : 0;
}

// The Exif directory at `at`, its unreadable entries left out; false when
// nothing of it lies in the file.
bool MendTiffExif(const STiff& t, uint64_t at, std::vector<MP_MetaEdit>& edits)
{
    uint32_t stated = 0;
    if (at < 8 || !t.U16(at, stated) || stated == 0) return false;
    // libtiff takes no directory of more than 4096 entries.
    const uint64_t room = t.f.Size() - std::min(t.f.Size(), at + 2);
    const uint32_t fits = uint32_t(std::min<uint64_t>({stated, room / 12, 4096}));
    if (fits == 0) return false;
    Bytes ifd(2 + 12 * size_t(fits));
    if (!t.f.Read(at, ifd.data(), ifd.size())) return false;
    Bytes out(2);
    for (uint32_t i = 0; i < fits; ++i) {
        const uint8_t* e = &ifd[2 + 12 * size_t(i)];
        const uint32_t type = t.msb ? BE16(e + 2) : LE16(e + 2), count = t.msb ? BE32(e + 4) : LE32(e + 4);
        const uint64_t length = uint64_t(count) * TiffWidth(type);
        const uint64_t offset = t.msb ? BE32(e + 8) : LE32(e + 8);
        if (TiffWidth(type) == 0 || count == 0) continue;
        if (length > 4 && (offset > t.f.Size() || length > t.f.Size() - offset)) continue;
        out.insert(out.end(), e, e + 12);
    }
    const uint32_t kept = uint32_t((out.size() - 2) / 12);
    if (kept == 0) return false;
    t.Put16(out, 0, kept);
    // A shorter directory ends with a link to none; a full one keeps its own.
    if (kept != stated) out.resize(out.size() + 4, 0);
    if (kept != stated || std::memcmp(out.data(), ifd.data(), out.size()) != 0) edits.push_back({at, std::move(out)});
    return true;
}

// The IPTC tag's bytes as FreeImage walks four times as many; false when
// the walk would leave them.
bool MendTiffIptc(Bytes& b)
{
    MendIptcBlock(b);
    const size_t length = b.size();
    if (length < 2) return false;
    for (bool again = true; again;) {
        again = false;
        size_t offset = 0;
        while (offset < length - 1 && !(b[offset] == 0x1C && b[offset + 1] == 0x02)) ++offset;
        if (offset >= length - 1) return false;
        size_t last = offset;
        while (offset < length && b[offset] == 0x1C) {
            const size_t count = offset + 5 <= length ? size_t(b[offset + 3]) << 8 | b[offset + 4] : 0;
            if (offset + 5 >= length || offset + 5 + count > length) {
                // Its header or data would be read past the tag.
                b[offset] = 0;
                again = true;
                break;
            }
            last = offset;
            offset += 5 + count;
        }
        if (!again && offset >= length) {
            // Nothing behind the last dataset ends the walk: it goes.
            if (last == 0 || b[last] != 0x1C) return false;
            b[last] = 0;
            again = true;
        }
    }
    return true;
}

void TiffEdits(const CFile& f, std::vector<MP_MetaEdit>& edits)
{
    uint8_t h[8];
    if (!f.Read(0, h, sizeof h)) return;
    STiff t{f, h[0] == 'M'};
    if (std::memcmp(h, "II*\0", 4) != 0 && std::memcmp(h, "MM\0*", 4) != 0) return;
    uint32_t first = 0, entries = 0;
    if (!t.U32(4, first) || !t.U16(first, entries)) return;
    for (uint32_t i = 0; i < entries; ++i) {
        const uint64_t entry = uint64_t(first) + 2 + 12 * uint64_t(i);
        uint32_t tag = 0, type = 0, count = 0, value = 0;
        if (!t.U16(entry, tag) || !t.U16(entry + 2, type) || !t.U32(entry + 4, count) || !t.U32(entry + 8, value))
            break;
        if (tag == 34665) {
            if (TiffWidth(type) != 4 || count != 1 || value == first || !MendTiffExif(t, value, edits))
                edits.push_back(t.IgnoredType(entry));
        } else if (tag == 33723) {
            const uint64_t length = uint64_t(count) * TiffWidth(type);
            const uint64_t at = length <= 4 ? entry + 8 : value;
            Bytes block(static_cast<size_t>(std::min<uint64_t>(length, f.Size())));
            const bool read = length > 0 && length <= f.Size() && f.Read(at, block.data(), block.size());
            const Bytes before = block;
            // Big-endian: swapped four times its length, past its buffer.
            if (!read || t.msb || !MendTiffIptc(block))
                edits.push_back(t.IgnoredType(entry));
            else if (block != before)
                edits.push_back({at, std::move(block)});
        }
    }
}

// ---- Camera files -----------------------------------------------------------------
// The RAW reader decodes a camera file's JPEG preview through FreeImage's
// JPEG reader, Exif and all, from the bytes LibRaw finds in the file: each
// JPEG in the file whose markers lead to a frame and a scan gets the JPEG's
// mends where it lies.
void CameraEdits(const CFile& f, std::vector<MP_MetaEdit>& edits)
{
    Bytes buffer(size_t(1) << 20);
    const ReadAt file = FileReader(f);
    for (uint64_t at = 0; at + 3 <= f.Size();) {
        const uint64_t n = std::min<uint64_t>(buffer.size(), f.Size() - at);
        if (!f.Read(at, buffer.data(), n)) break;
        for (uint64_t i = 0; i + 3 <= n; ++i) {
            if (buffer[i] != 0xFF || buffer[i + 1] != 0xD8 || buffer[i + 2] != 0xFF) continue;
            const uint64_t start = at + i;
            const ReadAt from = [&file, start](uint64_t offset, void* out, uint64_t bytes) {
                return file(start + offset, out, bytes);
            };
            const SJpegWalk w = WalkJpeg(from, f.Size() - start, 0);
            if (!w.frame || !w.scan) continue;
            for (const MP_MetaEdit& e : w.edits) edits.push_back({start + e.at, e.bytes});
        }
        // Overlapping by the length of the mark.
        at += n > 2 ? n - 2 : n;
    }
}

}  // namespace

std::vector<MP_MetaEdit> MP_MetaEdits(FREE_IMAGE_FORMAT fif, const char* path)
{
    std::vector<MP_MetaEdit> edits;
    if (fif != FIF_JPEG && fif != FIF_PSD && fif != FIF_WEBP && fif != FIF_TIFF && fif != FIF_RAW) return edits;
    const CFile f(path);
    if (!f.Open()) return edits;
    if (fif == FIF_JPEG) edits = WalkJpeg(FileReader(f), f.Size(), 0).edits;
    if (fif == FIF_PSD) PsdEdits(f, edits);
    if (fif == FIF_WEBP) WebpEdits(f, edits);
    if (fif == FIF_TIFF) TiffEdits(f, edits);
    if (fif == FIF_RAW) CameraEdits(f, edits);
    std::sort(edits.begin(), edits.end(), [](const MP_MetaEdit& a, const MP_MetaEdit& b) { return a.at < b.at; });
    // A JPEG inside another's Exif is found twice in a camera file: the
    // outer one's mend holds the inner one's bytes as they are read.
    std::vector<MP_MetaEdit> apart;
    for (MP_MetaEdit& e : edits)
        if (apart.empty() || e.at >= apart.back().at + apart.back().bytes.size()) apart.push_back(std::move(e));
    return apart;
}

bool MP_MetaMendExif(std::vector<uint8_t>& block)
{
    const EMend m = MendExif(block, 0);
    if (m == EMend::eHidden) block.clear();
    return m != EMend::eSound;
}

bool MP_MetaMendIptc(std::vector<uint8_t>& block) { return MendIptcBlock(block); }
