#pragma once
// The user-interface services that the operator chain calls: main window,
// image preview, options window, usage statistics, post-processing dock and
// document model. The chain never includes a user-interface class; the
// program installs its implementation of this interface once the windows
// exist. Until then a null host answers: it does nothing and logs so.
#include <cstdint>

class CExposureSeries;  // document model; opaque to the engine
class QString;

// Floats of one film-type record.
constexpr int32_t PP_FILMTYPE_VALUES = 25;

class IPostProcessingHost {
public:
    virtual ~IPostProcessingHost() = default;

    // ---- main window, image preview, timeline, options window, statistics
    // Re-centres the preview when a reset is pending (not in batch mode).
    virtual void ApplyPendingPreviewReset() = 0;
    // A new result: save-project action on, result counter + 1, timeline
    // label highlights reset above 2 results, window title refreshed.
    virtual void ResultChanged() = 0;
    // A full-size run ended by the abort flag: the preview is finished and
    // marked aborted.
    virtual void CalculationAborted() = 0;
    // The options window's gamma sliders into the engine.
    virtual void ApplyGammaToEngine() = 0;
    // Usage statistic update; ignored while there is no statistic object.
    virtual void UpdateStatistic(const char* key, int32_t value) = 0;

    // ---- post-processing dock
    virtual bool HasPostProcessingDock() = 0;
    // Whether the dock offers the operator (asked only while the dock exists).
    virtual bool IsOperatorAvailable(const QString& kernel) = 0;
    // The dock's film type, intensity and graining; false without the dock.
    virtual bool ReadFilmTypeControls(int32_t* type, float* strength, float* graining) = 0;
    // Copies the record of a film type; false when the table has no such index.
    virtual bool GetFilmTypeRecord(int32_t type, float values[PP_FILMTYPE_VALUES]) = 0;

    // ---- document model
    virtual void SetCurrentExposureSeries(CExposureSeries* series) = 0;
    // The series' depth map; false when it has none.
    virtual bool GetDepthMap(CExposureSeries* series, int32_t* width, int32_t* height,
                             const uint16_t** pixels) = 0;
};

// The 32-bit identity of an operator, kept in SPPOperator::uiHash: the
// string hash of its kernel name (never stored in files).
uint32_t PP_KernelHash(const QString& kernel);

// The catalogue of kernels the post-processing dock has loaded. The dock
// installs it while it exists (null: none); hosts answer
// HasPostProcessingDock and IsOperatorAvailable from it.
using PPOperatorCatalog = bool (*)(const QString& kernel);
void PP_SetOperatorCatalog(PPOperatorCatalog catalog);
bool PP_HasOperatorCatalog();
// Whether the catalogue offers the kernel; true without a catalogue.
bool PP_CatalogOffers(const QString& kernel);

// The film types of the post-processing dock, installed while it exists
// (null: none); hosts answer ReadFilmTypeControls and GetFilmTypeRecord
// from them. The controls are read on the GUI thread.
using PPFilmTypeControls = bool (*)(int32_t* type, float* strength, float* graining);
using PPFilmTypeRecord = bool (*)(int32_t type, float values[PP_FILMTYPE_VALUES]);
void PP_SetFilmTypeSource(PPFilmTypeControls controls, PPFilmTypeRecord record);
bool PP_HasFilmTypeSource();
// False without a source.
bool PP_ReadFilmTypeControls(int32_t* type, float* strength, float* graining);
bool PP_ReadFilmTypeRecord(int32_t type, float values[PP_FILMTYPE_VALUES]);

// Installs the host (null: back to the null host). The host must outlive
// every chain run.
void PP_SetHost(IPostProcessingHost* host);
// The installed host, or the null host.
IPostProcessingHost& PP_Host();
