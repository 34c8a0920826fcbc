// The output formats of a batch run and the choice remembered per mode.
#include <QFileInfo>
#include <QSettings>

#include <iostream>
#include <iterator>

#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "platform/pl_settingsfile.h"

namespace {

struct SFormat
{
    const char* m_pszText;
    const char* m_pszExtension;
};

const SFormat kPostProcessingFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
};
const SFormat kFusionFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};

const char* Key(bool bHDR32) { return bHDR32 ? "saveformat_fusion" : "saveformat_pp"; }

}  // namespace

QString HDRBatchWindow::BatchSaveFormatPath() { return Helper::GetUserFolder() + "batchsaveformat.ini"; }

void HDRBatchWindow::FillFormatComboBox()
{
    {
        const QSignalBlocker block(m_pFormatComboBox);
        m_pFormatComboBox->clear();
        if (m_bHDR32Mode)
            for (const SFormat& f : kFusionFormats) m_pFormatComboBox->addItem(tr(f.m_pszText), QString(f.m_pszExtension));
        else
            for (const SFormat& f : kPostProcessingFormats)
                m_pFormatComboBox->addItem(tr(f.m_pszText), QString(f.m_pszExtension));
    }
    m_pFormatComboBox->setCurrentIndex(ReadBatchSaveFormat());
}

int HDRBatchWindow::ReadBatchSaveFormat()
{
    const int iDefault = m_bHDR32Mode ? 0 : 1;
    const int iCount = m_bHDR32Mode ? int(std::size(kFusionFormats)) : int(std::size(kPostProcessingFormats));
    if (!platform::SettingsFileExists(BatchSaveFormatPath())) return iDefault;
    platform::CSettingsFile settings(BatchSaveFormatPath());
    const QVariant value = settings.value(QLatin1String(Key(m_bHDR32Mode)));
    if (!value.isValid()) return iDefault;
    // The file is outside input: only an index of the mode's list is taken.
    bool bOk = false;
    const int iIndex = value.toInt(&bOk);
    return bOk && iIndex >= 0 && iIndex < iCount ? iIndex : iDefault;
}

void HDRBatchWindow::WriteBatchSaveFormat(int iIndex)
{
    platform::CSettingsFile settings(BatchSaveFormatPath());
    settings.setValue(QLatin1String(Key(m_bHDR32Mode)), iIndex);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cout << "HDRBatchWindow::WriteBatchSaveFormat() -> " << BatchSaveFormatPath().toStdString()
                  << " could not be written" << std::endl;
}

void HDRBatchWindow::formatComboBoxIndexChanged(int iIndex)
{
    std::cout << "index: " << iIndex << std::endl;
    if (iIndex >= 0) WriteBatchSaveFormat(iIndex);
}
