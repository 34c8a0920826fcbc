#include "app/appstart.h"

#include <QDir>

#include <cstdlib>
#include <iostream>

#include "app/hdrapplication.h"

void ChooseHeadlessPlatformIfNeeded()
{
    if (std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

QString CommandLineText(const QStringList& arguments, const QString& strStartFolder)
{
    const QDir start(strStartFolder);
    QStringList parts;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg.isEmpty() || arg.startsWith(QLatin1Char('-')) || strStartFolder.isEmpty() || !QDir::isRelativePath(arg))
            parts << arg;
        else
            parts << QDir::cleanPath(start.absoluteFilePath(arg));
    }
    return parts.join(QLatin1Char(' '));
}

bool ForwardToRunningInstance(HDRApplication& app, const QStringList& arguments)
{
    if (!app.isRunning()) return false;
    const QString text = CommandLineText(arguments, QDir::currentPath());
    std::cout << "Application already running: terminating" << std::endl;
    std::cout << "SendMessage: " << text.toLocal8Bit().constData() << std::endl;
    app.sendMessage(text);
    return true;
}
