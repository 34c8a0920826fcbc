// Map-file pieces: a length-prefixed deflate stream per piece, read into a
// buffer of the size the project keys give.
#include <vector>

#include "document/mapfiles.h"
#include "engine/mp_values.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    MP_UI_SetCompression(data[0] & 1);
    const QString path = fuzzutil::Write("CMap0000.dat", data + 1, size - 1);
    std::vector<uint8_t> buffer(16 * 16 * 6);
    ReadBufferChunks(buffer.data(), uint32_t(buffer.size()), path);
    return 0;
}
