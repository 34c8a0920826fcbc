#include "engine/chain/pp_host.h"

#include <QHash>
#include <QString>

#include <atomic>

#include "engine/mp_log.h"

namespace {

// Stands in until the user interface installs itself; tools and tests run the
// chain with it.
class NullPostProcessingHost final : public IPostProcessingHost {
public:
    void ApplyPendingPreviewReset() override { say("ApplyPendingPreviewReset"); }
    void ResultChanged() override { say("ResultChanged"); }
    void CalculationAborted() override { say("CalculationAborted"); }
    void ApplyGammaToEngine() override { say("ApplyGammaToEngine"); }
    void UpdateStatistic(const char* key, int32_t value) override
    {
        MP_Log("PostProcessingHost: UpdateStatistic(%s, %d) - no user interface\n", key ? key : "", value);
    }
    bool HasPostProcessingDock() override { return PP_HasOperatorCatalog(); }
    bool IsOperatorAvailable(const QString& kernel) override { return PP_CatalogOffers(kernel); }
    bool ReadFilmTypeControls(int32_t* type, float* strength, float* graining) override
    {
        if (PP_HasFilmTypeSource()) return PP_ReadFilmTypeControls(type, strength, graining);
        say("ReadFilmTypeControls");
        return false;
    }
    bool GetFilmTypeRecord(int32_t type, float* values) override
    {
        if (PP_HasFilmTypeSource()) return PP_ReadFilmTypeRecord(type, values);
        say("GetFilmTypeRecord");
        return false;
    }
    void SetCurrentExposureSeries(CExposureSeries*) override { say("SetCurrentExposureSeries"); }
    bool GetDepthMap(CExposureSeries*, int32_t*, int32_t*, const uint16_t**) override
    {
        say("GetDepthMap");
        return false;
    }

private:
    static void say(const char* what) { MP_Log("PostProcessingHost: %s - no user interface\n", what); }
};

NullPostProcessingHost g_nullHost;
// Set on the GUI thread while chain runs on worker threads read them.
std::atomic<IPostProcessingHost*> g_host{nullptr};
std::atomic<PPOperatorCatalog> g_catalog{nullptr};
std::atomic<PPFilmTypeControls> g_filmControls{nullptr};
std::atomic<PPFilmTypeRecord> g_filmRecord{nullptr};

}  // namespace

void PP_SetHost(IPostProcessingHost* host) { g_host = host; }

IPostProcessingHost& PP_Host()
{
    IPostProcessingHost* host = g_host.load();
    return host ? *host : g_nullHost;
}

uint32_t PP_KernelHash(const QString& kernel) { return static_cast<uint32_t>(qHash(kernel)); }

void PP_SetOperatorCatalog(PPOperatorCatalog catalog) { g_catalog = catalog; }
bool PP_HasOperatorCatalog() { return g_catalog != nullptr; }
bool PP_CatalogOffers(const QString& kernel)
{
    const PPOperatorCatalog catalog = g_catalog.load();
    return !catalog || catalog(kernel);
}

void PP_SetFilmTypeSource(PPFilmTypeControls controls, PPFilmTypeRecord record)
{
    g_filmControls = controls;
    g_filmRecord = record;
}
bool PP_HasFilmTypeSource() { return g_filmControls != nullptr && g_filmRecord != nullptr; }
bool PP_ReadFilmTypeControls(int32_t* type, float* strength, float* graining)
{
    const PPFilmTypeControls controls = g_filmControls.load();
    return controls && controls(type, strength, graining);
}
bool PP_ReadFilmTypeRecord(int32_t type, float values[PP_FILMTYPE_VALUES])
{
    const PPFilmTypeRecord record = g_filmRecord.load();
    return record && record(type, values);
}
