#include "gui/raw/crawmodule.h"

#include <iostream>

#include "gui/raw/module/rawmoduledesccontainer.h"

CRawModule::CRawModule(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("raw_adjust_window"));
    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();
}
CRawModule::~CRawModule() = default;

bool CRawModule::Show() { return false; }

void CRawModule::Clear()
{
    std::cout << "CRawModule::Clear()" << std::endl;
    m_sCurrentData = m_sDefaultData;
}

void CRawModule::SetUpDefaultData()
{
    auto setFloat = [this](const SRawModuleValueFloatDesc& d) {
        if (float* p = m_sDefaultData.GetFloatValuePtr(unsigned(d.eValue))) *p = d.RelativeDefault();
    };
    const CRawModuleSliderDescContainer& sliders = m_pValueContainer->m_sliderDescs;
    for (int i = 0; i < sliders.Count(); ++i) setFloat(sliders.At(i));
    const CRawModuleSpinBoxDescContainer& spinBoxes = m_pValueContainer->m_spinBoxDescs;
    for (int i = 0; i < spinBoxes.Count(); ++i) setFloat(spinBoxes.At(i));
    const CRawModuleCheckBoxDescContainer& checkBoxes = m_pValueContainer->m_checkBoxDescs;
    for (int i = 0; i < checkBoxes.Count(); ++i) {
        const SRawModuleCheckBoxDesc& d = checkBoxes.At(i);
        if (int32_t* p = m_sDefaultData.GetBoolValuePtr(unsigned(d.eValue))) *p = d.bDefault ? 1 : 0;
    }
    std::cout << "CRawModule::SetUpDefaultData()" << std::endl;
}
