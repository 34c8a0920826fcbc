#include "gui/colormodule/colormoduleconstants.h"

#include <iostream>

namespace ColorModule {

SSharedImages& SharedImages()
{
    static SSharedImages images;
    return images;
}

void CleanUpSharedImages()
{
    SSharedImages& s = SharedImages();
    if (s.m_Images[0].isNull() && s.m_Images[1].isNull() && s.m_Images[2].isNull()) {
        std::cout << "ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources." << std::endl;
        return;
    }
    s = SSharedImages();
}

}  // namespace ColorModule
