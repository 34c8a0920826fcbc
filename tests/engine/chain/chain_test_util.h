#pragma once
// Shared pieces of the operator-chain tests: a recording executor, a host that
// plays the user interface, a progress recorder and operator builders.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/pp_host.h"
#include "engine/mp_params.h"

namespace chaintest {

struct Call {
    std::string name;
    int32_t step = 0;
    float offset = 0.0f;
    float scale = 0.0f;
    bool upload = false;
    bool readBack = false;
    int32_t forceMode = 0;
    int32_t panorama = 0;
    int32_t preSmooth = 0;
    bool sourceIsDestination = false;
    std::shared_ptr<Params> params;  // as handed over
};

// Replaces the executor while alive; records every call. `action` may change
// the pixels and decides the result (default: nothing, 0).
struct Recorder {
    using Action = std::function<int32_t(const Call&, uint32_t width, uint32_t height, uint16_t* src,
                                         uint16_t* dst, Params* params)>;
    Recorder();
    ~Recorder();
    std::vector<Call> calls;
    Action action;
    std::vector<std::string> names() const;
    std::vector<const Call*> named(const std::string& name) const;
};

// Plays the user interface: a post-processing dock with film-type controls and
// a film-type table, and counters of the services called.
struct TestHost : IPostProcessingHost {
    TestHost();
    ~TestHost() override;
    bool dock = true;
    int32_t filmType = 0;
    float filmStrength = 0.0f;
    float filmGraining = 0.0f;
    std::map<int32_t, std::vector<float>> filmTable;
    std::vector<std::string> unavailable;
    std::map<std::string, int32_t> counts;
    std::map<std::string, int32_t> statistics;

    void ApplyPendingPreviewReset() override { ++counts["ApplyPendingPreviewReset"]; }
    void ResultChanged() override { ++counts["ResultChanged"]; }
    void CalculationAborted() override { ++counts["CalculationAborted"]; }
    void ApplyGammaToEngine() override { ++counts["ApplyGammaToEngine"]; }
    void UpdateStatistic(const char* key, int32_t value) override { statistics[key] = value; }
    bool HasPostProcessingDock() override { return dock; }
    bool IsOperatorAvailable(const QString& kernel) override;
    bool ReadFilmTypeControls(int32_t* type, float* strength, float* graining) override;
    bool GetFilmTypeRecord(int32_t type, float values[PP_FILMTYPE_VALUES]) override;
    void SetCurrentExposureSeries(CExposureSeries*) override { ++counts["SetCurrentExposureSeries"]; }
    bool GetDepthMap(CExposureSeries*, int32_t*, int32_t*, const uint16_t**) override { return false; }
};

struct ProgressEvent {
    bool message = false;
    int32_t step = 0;
    std::string text;
    float fraction = 0.0f;
};
// Installs a progress sink while alive.
struct ProgressRecorder {
    ProgressRecorder();
    ~ProgressRecorder();
    std::vector<ProgressEvent> events;
};

// An operator with the given slider values in rows 0.., then the extra
// parameters, then a geometry parameter.
SPPOperator MakeOperator(const std::string& kernel, std::vector<float> sliders, bool active = true);
// Appends a layer parameter (method, opacity) before the geometry parameter.
void AddLayer(SPPOperator& op, float method, float opacity);
// Parameter value j of row 0 of each row, as the executor saw it.
float Row(const Call& call, int32_t row, int32_t column = 0);

}  // namespace chaintest
