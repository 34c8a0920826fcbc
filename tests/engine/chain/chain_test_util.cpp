#include "tests/engine/chain/chain_test_util.h"

#include <QString>

#include <algorithm>

#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace chaintest {

namespace {

Recorder* g_recorder = nullptr;
ProgressRecorder* g_progress = nullptr;

int32_t recordingExecutor(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                          uint16_t* destination, uint32_t, uint32_t, Params* params, int32_t progressStep,
                          float progressOffset, float progressScale, bool uploadSource, bool readBack)
{
    Call call;
    call.name = name;
    call.step = progressStep;
    call.offset = progressOffset;
    call.scale = progressScale;
    call.upload = uploadSource;
    call.readBack = readBack;
    call.forceMode = MP_UI_GetCalcForceMode();
    call.panorama = MP_UI_GetPanoramaMode();
    call.preSmooth = MP_UI_GetPreSmoothFlags();
    call.sourceIsDestination = source == destination;
    call.params = std::make_shared<Params>(*params);
    g_recorder->calls.push_back(call);
    if (g_recorder->action) return g_recorder->action(call, width, height, source, destination, params);
    return 0;
}

void sendValue(int32_t step, float fraction) { g_progress->events.push_back({false, step, {}, fraction}); }
void sendMessage(int32_t step, const char* text, int32_t, float fraction)
{
    g_progress->events.push_back({true, step, text, fraction});
}

}  // namespace

Recorder::Recorder()
{
    g_recorder = this;
    CPostProcessing::SetKernelExecutor(recordingExecutor);
}

Recorder::~Recorder()
{
    CPostProcessing::SetKernelExecutor(nullptr);
    g_recorder = nullptr;
}

std::vector<std::string> Recorder::names() const
{
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.name);
    return out;
}

std::vector<const Call*> Recorder::named(const std::string& name) const
{
    std::vector<const Call*> out;
    for (const Call& c : calls)
        if (c.name == name) out.push_back(&c);
    return out;
}

TestHost::TestHost() { PP_SetHost(this); }
TestHost::~TestHost() { PP_SetHost(nullptr); }

bool TestHost::IsOperatorAvailable(const QString& kernel)
{
    return std::find(unavailable.begin(), unavailable.end(), kernel.toStdString()) == unavailable.end();
}

bool TestHost::ReadFilmTypeControls(int32_t* type, float* strength, float* graining)
{
    if (!dock) return false;
    *type = filmType;
    *strength = filmStrength;
    *graining = filmGraining;
    return true;
}

bool TestHost::GetFilmTypeRecord(int32_t type, float values[PP_FILMTYPE_VALUES])
{
    auto it = filmTable.find(type);
    if (it == filmTable.end()) return false;
    std::copy(it->second.begin(), it->second.end(), values);
    return true;
}

ProgressRecorder::ProgressRecorder()
{
    g_progress = this;
    static const MP_ProgressSink sink{sendValue, sendMessage};
    MP_SetProgressSink(&sink);
}

ProgressRecorder::~ProgressRecorder()
{
    MP_SetProgressSink(nullptr);
    g_progress = nullptr;
}

SPPOperator MakeOperator(const std::string& kernel, std::vector<float> sliders, bool active)
{
    SPPOperator op;
    op.Kernel = QString::fromStdString(kernel);
    op.Label = QString::fromStdString(kernel.substr(12));
    op.bActive = active;
    for (float v : sliders) {
        SPPParameter p;
        p.eType = eSLIDER;
        p.pfValues[0] = v;
        op.Parameters.push_back(p);
    }
    SPPParameter geo;
    geo.eType = eGEO;
    op.Parameters.push_back(geo);
    return op;
}

void AddLayer(SPPOperator& op, float method, float opacity)
{
    SPPParameter p;
    p.eType = eCOMBO;
    p.pfValues[0] = method;
    p.pfValues[1] = opacity;
    op.Parameters.insert(op.Parameters.end() - 1, p);
}

float Row(const Call& call, int32_t row, int32_t column) { return call.params->p[row][column]; }

}  // namespace chaintest
