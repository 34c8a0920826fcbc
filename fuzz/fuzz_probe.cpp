// ffprobe replies in INI form, as the movie handling reads them.
#include "fuzz/fuzz_util.h"
#include "video/probeini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzutil::Write("probe.ini", data, size);
    CProbeIni ini;
    if (!ini.Load(path)) return 0;
    int v = 0;
    for (const char* section : {"format", "streams.stream.0", "streams.stream.1"})
        for (const char* key : {"nb_streams", "width", "height", "nb_frames", "r_frame_rate", "duration"})
            if (CProbeIni::IsPresent(ini.Value(QString::fromLatin1(section), QString::fromLatin1(key))))
                CProbeIni::ToInt(ini.Value(QString::fromLatin1(section), QString::fromLatin1(key)), &v);
    return 0;
}
