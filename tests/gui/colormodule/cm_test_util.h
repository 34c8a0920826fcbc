#pragma once
// A real photo as the post-processed picture, the colour-module dialog built
// on it, and a capture of standard output.
#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/colormodule/cmlayersettings.h"

namespace ColorModule {
class CColorModule;
}

namespace cmtest {

QString PhotoPath(int index);
std::vector<uint16_t> PhotoRGB48(const QString& path, int width, int height);

// Installs the photo as the main window's post-processed picture; masks
// handed to the mask writer are kept.
struct Host
{
    Host();
    ~Host();
    void SetPhoto(int index, int width, int height);
    std::vector<uint16_t> m_Post;
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<uint16_t> m_SavedMask;
    int m_iSavedWidth = 0;
    int m_iSavedHeight = 0;
};

class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    QString Text();

private:
    int m_iSaved = -1;
    QString m_strPath;
};

// All 27 members equal.
bool SameRecord(const ColorModule::SLayerSettings& a, const ColorModule::SLayerSettings& b);
// Hue distance from a up to b.
float HueSpan(float a, float b);

}  // namespace cmtest
