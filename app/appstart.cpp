#include "app/appstart.h"

#include <cstdlib>
#include <iostream>

#include "app/hdrapplication.h"

void ChooseHeadlessPlatformIfNeeded()
{
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

bool ForwardToRunningInstance(HDRApplication& app, const QStringList& arguments)
{
    if (!app.isRunning()) return false;
    const QString text = arguments.mid(1).join(QLatin1Char(' '));
    std::cout << "Application already running: terminating" << std::endl;
    std::cout << "SendMessage: " << text.toLocal8Bit().constData() << std::endl;
    app.sendMessage(text);
    return true;
}
