#pragma once
// One post-processing preset: an ordered stack of operators (a kernel name
// with its parameters) with the preset's identity, applied in place to an
// RGB48 image held in one of two process-wide image slots. This is the one
// engine class built on QtCore (text, preset files); the user-interface
// services it needs go through IPostProcessingHost (pp_host.h).
#include <QString>

#include <cstdint>
#include <vector>

#include "engine/mp_params.h"

class CExposureSeries;

enum EPPParameterType : int32_t {
    eSLIDER = 0,  // 1 value: slider 0..1
    ePOS = 1,     // 2 values: x, y
    eSPLINE = 2,  // 12 values: six curve points x, y
    eCOLOR = 3,   // 5 values: x, y, r, g, b
    eLINE = 4,    // 4 values: x1, y1, x2, y2
    eCOMBO = 5,   // 2 values: layer method, opacity in percent
    eGEO = 6,     // 256 values: 32 geometry sets of 8
};

enum EPPOperatorType : int32_t {
    eTONEMAPPING = 0,
    eENHANCE = 1,
    eGEOMETRY = 2,
    eEXPOSURE = 3,
    eCOLOR_OPERATOR = 4,
    eSMOOTH = 5,
    eARTWORK = 6,
    eMASK = 7,
};

constexpr int32_t PP_PARAMETER_VALUES = 256;
// Parameter groups a preset file can name per operator.
constexpr int32_t PP_MAX_FILE_PARAMETERS = 16;

struct SPPParameter {
    int32_t eType = eSLIDER;
    float pfValues[PP_PARAMETER_VALUES] = {};
};

struct SPPOperator {
    QString Kernel;           // "MP_calcPixel" + operator name
    uint32_t uiHash = 0;      // string hash of Kernel
    QString Label;            // translated operator name (progress text)
    int32_t eType = 0;        // EPPOperatorType
    bool bActive = false;
    int32_t iprecalcSmooth = 0;  // > 0: smoothing pre-pass
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;       // suits panoramas (from the operator definition; not in presets)
    std::vector<SPPParameter> Parameters;
};

// The executor the chain hands every kernel to. The program uses the OpenCL
// manager's executeKernel; tests install a recorder.
using PPExecuteKernelFunc = int32_t (*)(const char* name, uint32_t width, uint32_t height,
                                        uint16_t* source, uint16_t* destination, uint32_t srcBpp,
                                        uint32_t dstBpp, Params* params, int32_t progressStep,
                                        float progressOffset, float progressScale,
                                        bool uploadSource, bool readBack);

class CPostProcessing {
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // ---- identity
    void setName(const QString& name) { m_sDisplayName = name; }
    // The display name translated in context "PPPreset"; unchanged for user presets.
    QString getName() const;
    void setCategory(const QString& category) { m_sCategory = category; }
    QString getCategory() const { return m_sCategory; }
    // Translated category, a blank and getName(); getName() without a category.
    QString getFullName() const;
    void setFileName(const QString& path) { m_sFileName = path; }
    QString getFileName() const { return m_sFileName; }
    int32_t getTimeStamp() const { return m_iTimeStamp; }
    void setTimeStamp(int32_t stamp) { m_iTimeStamp = stamp; }
    QString getSearchTag() const { return m_sSearchTag; }
    QString getTranslatedSearchTag() const { return m_sSearchTagTranslated; }

    // ---- settings of the docks that travel with the preset
    void setGreyScaleColor(float hue) { m_fGreyScaleColor = hue; }
    void setGreyScaleIntensity(float intensity) { m_fGreyScaleIntensity = intensity; }
    float getGreyScaleColor() const { return m_fGreyScaleColor; }
    float getGreyScaleIntensity() const { return m_fGreyScaleIntensity; }
    void setFilmType(int32_t type) { m_iFilmType = type; }
    int32_t getFilmType() const { return m_iFilmType; }
    void setStructure(int32_t type, float v1, float v2, float v3, float v4, float v5, uint8_t flag,
                      uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);
    int32_t getStructureType() const { return m_iStructureType; }
    // 0: smoothing, 1..4: the class values.
    float getStructureValue(int32_t i) const { return i >= 0 && i < 5 ? m_fStructureValue[i] : 0.0f; }
    void setRecalculation(bool on) { m_bRecalc = on; }
    bool getRecalculation() const { return m_bRecalc; }
    void setSecondRequest(bool on) { m_bSecondRequest = on; }
    bool getSecondRequest() const { return m_bSecondRequest; }

    // ---- the stack
    std::vector<SPPOperator>& Operators() { return m_Operators; }
    const std::vector<SPPOperator>& Operators() const { return m_Operators; }

    // ---- image slots (process-wide, shared by all objects)
    void SetExposureSeries(CExposureSeries* series);
    // Fits the target size to the source's aspect and fills the preview or
    // full-size slot. MP_OUTOFMEMORY when the slot cannot be allocated (the
    // slot is then empty), MP_ZEROPOINTER / MP_INVALIDPARAMETER for a missing
    // or empty source.
    static int32_t SetImage(const uint16_t* source, int32_t sourceWidth, int32_t sourceHeight,
                            int32_t targetWidth, int32_t targetHeight, bool preview);
    static void FreeImages();
    static uint16_t* GetImage(bool preview = false);
    static void GetImageSize(int32_t* width, int32_t* height, bool preview = false);

    // ---- the chain
    bool IsOperatorEffective(const SPPOperator& op) const;
    bool IsPreviousStepOnCPU(int32_t index) const;
    bool IsNextStepOnCPU(int32_t index) const;
    int32_t GetLayerModeChannel(int32_t index) const;
    // Runs the film type and the stack on the preview or full-size slot.
    // Returns MP_SUCCESS, or the status of the step that failed (the chain
    // stops there); MP_ZEROPOINTER when the slot is empty.
    int32_t Process(int32_t fullWidth, int32_t fullHeight, bool preview);
    // The step that stopped the last Process: the index of the failed
    // operator, or one of the PP_STEP_ values below.
    int32_t GetFailedStep() const { return m_iFailedStep; }
    static constexpr int32_t PP_STEP_NONE = -1;      // nothing failed, or the slot was empty
    static constexpr int32_t PP_STEP_FILMTYPE = -2;  // the film type, before or after the stack
    static constexpr int32_t PP_STEP_INPUT = -3;     // the copy of the input image

    // ---- film type
    void ReadFilmtypeSettings();
    // MP_INVALIDPARAMETER when the film type is not in the table, else the
    // status of the first kernel that failed, else MP_SUCCESS.
    int32_t ProcessFilmtype(int32_t fullWidth, int32_t fullHeight, bool preview, uint16_t* pixels,
                            int32_t width, int32_t height);

    // ---- preset files
    // False when the post-processing dock does not offer one of the file's
    // operators, which is then left out. Without the dock every operator is
    // kept; Process passes over one whose kernel this program lacks.
    bool Load();
    void AppendOperators(const QString& path);
    // False (and logged) when the file could not be written.
    bool Save(bool makeUserPreset);
    bool SaveTo(const QString& path, bool makeUserPreset);
    static QString getParameterGroupName(int32_t index);

    // Test seam: the executor every kernel call goes through (null: the
    // OpenCL manager).
    static void SetKernelExecutor(PPExecuteKernelFunc executor);

    // Kept on the stack for the main window and the post-processing dock:
    // force the next recalculation; the dock changed the stack; leave the
    // preset tile's buttons as they are.
    bool m_bForceRecalculation = false;
    bool m_bModified = false;
    bool m_bSkipTileButtons = false;

private:
    bool writeFile(const QString& path, bool makeUserPreset) const;
    int32_t runOperator(int32_t index, int32_t fullWidth, int32_t fullHeight, bool preview,
                        uint16_t* slot, int32_t width, int32_t height, const uint16_t* inputCopy,
                        int32_t step, int32_t activeCount);

    std::vector<SPPOperator> m_Operators;
    QString m_sDisplayName;
    QString m_sCategory;
    QString m_sFileName;
    bool m_bAppend = false;
    bool m_bRecalc = false;
    bool m_bSecondRequest = false;
    int32_t m_iTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleIntensity = 0.0f;
    int32_t m_iStructureType = 0;
    float m_fStructureValue[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    uint32_t m_uiStructureColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    uint8_t m_bStructureFlag = 0;
    int32_t m_iFilmType = 0;
    float m_fFilmStrength = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries* m_pExposureSeries = nullptr;
    int32_t m_iFailedStep = PP_STEP_NONE;
    QString m_sSearchTagTranslated;
    QString m_sSearchTag;
};
