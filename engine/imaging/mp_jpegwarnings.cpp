#include "engine/imaging/mp_jpegwarnings.h"

#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct SWarnings
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    int count;
    bool costly;
    char first[JMSG_LENGTH_MAX];
};

bool CostsNothing(int code)
{
    switch (code) {
    case JWRN_EXTRANEOUS_DATA:
    case JWRN_BOGUS_ICC:
    case JWRN_JFIF_MAJOR:
    case JWRN_NOT_SEQUENTIAL: return true;
    default: return false;
    }
}

void Fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<SWarnings*>(cinfo->err)->jump, 1); }

void Emit(j_common_ptr cinfo, int level)
{
    // Levels of 0 and above are trace messages.
    if (level >= 0) return;
    auto* w = reinterpret_cast<SWarnings*>(cinfo->err);
    if (w->count++ == 0) w->mgr.format_message(cinfo, w->first);
    if (!CostsNothing(w->mgr.msg_code)) w->costly = true;
}

void Silent(j_common_ptr) {}

// libjpeg's state and the file are plain data here: longjmp skips no
// destructor. The file is read as FreeImage reads it: every COM and APPn
// marker kept, the decode started (a progressive file's scans are all read
// then, for the header alone too), the ICC profile joined, every row read
// and the decode finished. The rows at an eighth of the size still go
// through all of the entropy-coded data.
bool Read(std::FILE* file, SWarnings& w, bool headerOnly)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&w.mgr);
    w.mgr.error_exit = Fail;
    w.mgr.emit_message = Emit;
    w.mgr.output_message = Silent;
    if (setjmp(w.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_save_markers(&cinfo, JPEG_COM, 0xFFFF);
    for (int m = 0; m < 16; ++m) jpeg_save_markers(&cinfo, JPEG_APP0 + m, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&cinfo);
    JOCTET* icc = nullptr;
    unsigned int iccBytes = 0;
    if (jpeg_read_icc_profile(&cinfo, &icc, &iccBytes)) std::free(icc);
    if (!headerOnly) {
        JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                         cinfo.output_width * JDIMENSION(cinfo.output_components), 1);
        while (cinfo.output_scanline < cinfo.output_height)
            if (jpeg_read_scanlines(&cinfo, row, 1) != 1) break;
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

bool MP_JpegWarningsLoseNothing(const char* path, const std::string& first, bool headerOnly)
{
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return false;
    SWarnings w;
    std::memset(&w, 0, sizeof w);
    const bool read = Read(file, w, headerOnly);
    std::fclose(file);
    return read && w.count > 0 && !w.costly && first == w.first;
}
