// The image corpus through the loader under valgrind's memcheck: FreeImage
// and its codecs are not built with the sanitizers, so a read past a
// buffer or a picture made of memory nobody wrote shows only here. Each
// load (whole, then header-only) counts the errors memcheck reports while
// it runs, and the bitmap it gives (pixels and palette) must be all written
// memory. Any such error fails the run and names the file. Behind the
// corpus come the files of the loader's format table (every format
// FreeImage reads, from a photo), whole and cut as the table test cuts them,
// and the files of the field tables (each header field of a small file at
// its extremes, and the fields a decoder combines at the extremes of their
// combination) when their folder is given. Every tag the loads give is
// turned into text as the Exif panel turns it.
//
//     hostile_image_valgrind CORPUS_IMAGE_FOLDER PHOTO.jpg [FIELD_TABLE_FOLDER]   (under valgrind --tool=memcheck)
#include <FreeImage.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <valgrind/memcheck.h>
#include <valgrind/valgrind.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "imageio/metatext.h"
#include "tests/engine/imaging/formatfiles.h"

namespace {

// Errors memcheck reported in the bitmap's pixels and palette.
unsigned UnwrittenBytes(FIBITMAP* dib)
{
    const unsigned before = VALGRIND_COUNT_ERRORS;
    for (unsigned y = 0; y < FreeImage_GetHeight(dib); ++y)
        (void)VALGRIND_CHECK_MEM_IS_DEFINED(FreeImage_GetScanLine(dib, int(y)), FreeImage_GetLine(dib));
    if (const RGBQUAD* palette = FreeImage_GetPalette(dib))
        (void)VALGRIND_CHECK_MEM_IS_DEFINED(palette, FreeImage_GetColorsUsed(dib) * sizeof(RGBQUAD));
    return VALGRIND_COUNT_ERRORS - before;
}

// The format table's files in a fresh folder: each whole and cut at a
// tenth, 40 %, 90 % and one byte behind its header.
std::string WriteFormatTable(const char* photoPath)
{
    char pattern[] = "/tmp/brivex-formats-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    const std::string dir = pattern;
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, photoPath, 0);
    FIBITMAP* rgb = photo ? FreeImage_Rescale(photo, 61, 47, FILTER_BILINEAR) : nullptr;
    if (photo) FreeImage_Unload(photo);
    if (!rgb) return {};
    for (const formatfiles::SFile& f : formatfiles::AllFormats(rgb, dir)) {
        const size_t n = f.bytes.size();
        for (const size_t cut : {n, n / 10, n * 4 / 10, n * 9 / 10, f.header + 1}) {
            const std::string path = dir + "/" + std::to_string(cut) + "_" + f.name;
            std::ofstream(path, std::ios::binary).write(f.bytes.data(), std::streamsize(std::min(cut, n)));
        }
    }
    FreeImage_Unload(rgb);
    return dir;
}

// The files of the field tables in `fields` (see the field test): each
// line's field (or fields, on a line of a combination) of its base file set
// to each of its values, in `dir`.
void WriteFieldTables(const std::string& fields, const std::string& dir)
{
    std::vector<std::string> tables;
    if (DIR* d = opendir(fields.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) tables.push_back(name);
        }
        closedir(d);
    }
    const auto split = [](const std::string& text, char separator) {
        std::vector<std::string> parts;
        std::stringstream list(text);
        for (std::string token; std::getline(list, token, separator);) parts.push_back(token);
        return parts;
    };
    int written = 0;
    for (const std::string& table : tables) {
        std::ifstream in(fields + "/" + table);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string base, offset, width, order, expect, values = "0,1,0x7f..,0x80..,0xff..,double";
            if (!(words >> base >> offset >> width >> order >> expect)) continue;
            words >> values;
            std::ifstream f(fields + "/" + base, std::ios::binary);
            std::vector<char> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
            const std::vector<std::string> offsets = split(offset, '+'), widths = split(width, '+');
            if (offsets.empty() || (widths.size() != 1 && widths.size() != offsets.size())) continue;
            struct SPart
            {
                size_t at;
                unsigned n;
                uint64_t original;
            };
            std::vector<SPart> parts;
            for (size_t i = 0; i < offsets.size(); ++i) {
                const size_t at = std::strtoul(offsets[i].c_str(), nullptr, 0);
                const unsigned n = unsigned(std::atoi(widths[widths.size() == 1 ? 0 : i].c_str()));
                if (n < 1 || n > 4 || at + n > bytes.size()) break;
                parts.push_back({at, n, 0});
            }
            if (parts.size() != offsets.size()) continue;
            const auto byte = [&](const SPart& p, unsigned i) { return order == "be" ? p.at + p.n - 1 - i : p.at + i; };
            for (SPart& p : parts)
                for (unsigned i = 0; i < p.n; ++i) p.original |= uint64_t(uint8_t(bytes[byte(p, i)])) << 8 * i;
            for (const std::string& value : split(values, ',')) {
                const std::vector<std::string> tokens = split(value, '/');
                if (tokens.size() != 1 && tokens.size() != parts.size()) continue;
                for (size_t k = 0; k < parts.size(); ++k) {
                    const SPart& p = parts[k];
                    const std::string& token = tokens[tokens.size() == 1 ? 0 : k];
                    const uint64_t top = uint64_t(1) << (8 * p.n - 1);
                    const uint64_t v = token == "0x7f.."   ? top - 1
                                       : token == "0x80.." ? top
                                       : token == "0xff.." ? top * 2 - 1
                                       : token == "double" ? p.original * 2
                                                           : std::strtoull(token.c_str(), nullptr, 0);
                    for (unsigned i = 0; i < p.n; ++i) bytes[byte(p, i)] = char(uint8_t(v >> 8 * i));
                }
                const std::string path = dir + "/field" + std::to_string(++written) + "_" + base;
                std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
            }
        }
    }
}

// Errors memcheck reported while every tag of every metadata model of the
// bitmap was turned into text as the program's Exif panel does it.
unsigned MetadataErrors(FIBITMAP* dib)
{
    const unsigned before = VALGRIND_COUNT_ERRORS;
    for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model) {
        // FreeImage leaves an empty model behind a tag it refused, and its
        // search hands out the end of an empty one: the panel counts first.
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), dib) == 0) continue;
        FITAG* tag = nullptr;
        FIMETADATA* handle = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), dib, &tag);
        if (!handle) continue;
        do {
            std::string text;
            ImageIO::MetaTagText(FREE_IMAGE_MDMODEL(model), tag, text);
            (void)VALGRIND_CHECK_MEM_IS_DEFINED(text.data(), text.size());
            for (const char* s : {FreeImage_GetTagKey(tag), FreeImage_GetTagDescription(tag)})
                if (s) (void)VALGRIND_CHECK_MEM_IS_DEFINED(s, std::strlen(s));
        } while (FreeImage_FindNextMetadata(handle, &tag));
        FreeImage_FindCloseMetadata(handle);
    }
    return VALGRIND_COUNT_ERRORS - before;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s CORPUS_IMAGE_FOLDER PHOTO.jpg [FIELD_TABLE_FOLDER]\n", argv[0]);
        return 2;
    }
    if (!RUNNING_ON_VALGRIND) {
        std::fprintf(stderr, "%s: run it under valgrind --tool=memcheck\n", argv[0]);
        return 2;
    }
    // The corpus's claims are judged as on a machine of 2 GB: sizes beyond
    // that are refused from the header, the rest decodes quickly enough.
    MP_ImageLoadSetMemory(uint64_t(2) << 30);
    const std::string table = WriteFormatTable(argv[2]);
    if (table.empty()) {
        std::fprintf(stderr, "%s: the format table could not be written from %s\n", argv[0], argv[2]);
        return 2;
    }
    if (argc == 4) WriteFieldTables(argv[3], table);
    std::vector<std::string> paths;
    for (const std::string& folder : {std::string(argv[1]), table}) {
        std::vector<std::string> names;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* e = readdir(dir)) names.emplace_back(e->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (name != "." && name != "..") paths.push_back(folder + "/" + name);
    }
    int files = 0, faults = 0;
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.rfind('/') + 1);
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        ++files;
        // As the loader threads do: the format by content, else by the name.
        FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
        if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(path.c_str());
        if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) continue;
        // Whole, then header-only as the stacking's memory report reads its
        // first frame (FreeImage decodes some formats whole there too).
        const int whole = fif == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0;
        for (const int flags : {whole, FIF_LOAD_NOPIXELS}) {
            const unsigned before = VALGRIND_COUNT_ERRORS;
            MP_LoadReport report;
            FIBITMAP* dib = MP_FI_Load(fif, path.c_str(), flags, &report);
            const unsigned inLoad = VALGRIND_COUNT_ERRORS - before;
            const unsigned unwritten = dib && FreeImage_HasPixels(dib) ? UnwrittenBytes(dib) : 0;
            const unsigned metadata = dib ? MetadataErrors(dib) : 0;
            if (dib) FreeImage_Unload(dib);
            if (inLoad > 0 || unwritten > 0 || metadata > 0) {
                ++faults;
                std::fprintf(stderr,
                             "FAULT %s%s: %u memcheck errors in the load, %u in the picture it gave, %u in its "
                             "metadata's text (%s)\n",
                             name.c_str(), flags == FIF_LOAD_NOPIXELS ? " (header only)" : "", inLoad, unwritten,
                             metadata, report.status == MP_LOAD_OK ? "loaded" : MP_LoadReportText(report).c_str());
            }
        }
    }
    std::printf("%d files, %d with memory faults\n", files, faults);
    if (DIR* dir = opendir(table.c_str())) {
        while (const dirent* e = readdir(dir))
            if (e->d_name[0] != '.') unlink((table + "/" + e->d_name).c_str());
        closedir(dir);
    }
    rmdir(table.c_str());
    return faults == 0 && files > 0 ? 0 : 1;
}
