#include "gui/mainwindow/windowsregistryhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "gui/foundation/modalseam.h"
#include "platform/pl_desktopclasses.h"

namespace {

void Warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error in setting Registry values"), text, QMessageBox::Ok);
    GUI::ExecDialog(&box);
}

}  // namespace

bool WindowsRegistryHelper::SetClassesValue(QString key, const QString& data, const QString& valueName)
{
    const QString full = QStringLiteral("Software\\Classes\\") + key;
    std::string error;
    if (platform::SetClassValue(key.toStdString(), data.toStdString(), valueName.toStdString(), &error)) return true;
    Warn(QStringLiteral("registration database update failed for key '%1'.").arg(full) + QStringLiteral("\n") +
         QString::fromStdString(error));
    return false;
}

void WindowsRegistryHelper::SetFileAssociation(const QString& progId, const QString& description,
                                               const QString& extension, int iconIndex)
{
    const QString path = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const QString exe = QCoreApplication::applicationFilePath().section(QLatin1Char('/'), -1);
    const QString icon = QStringLiteral("\"%1\",%2").arg(path, QString::number(iconIndex));
    const QString command = QStringLiteral("\"%1\" \"%2\"").arg(path, QStringLiteral("%1"));

    if (!SetClassesValue(progId, description, QString())) return;
    if (!SetClassesValue(progId + QStringLiteral("\\DefaultIcon"), icon, QString())) return;
    if (!SetClassesValue(progId + QStringLiteral("\\shell\\Open\\command"), command, QString())) return;

    if (SetClassesValue(QStringLiteral("Applications\\%1\\DefaultIcon").arg(exe), icon, QString()))
        SetClassesValue(QStringLiteral("Applications\\%1\\shell\\Open\\command").arg(exe), command, QString());

    // An extension that another program owns is left to it.
    const QString owner = QString::fromStdString(platform::QueryExtensionOwner(extension.toStdString()));
    if (!owner.isEmpty() && owner != progId) return;
    SetClassesValue(extension, progId, QString());
    // The empty "new file" template has no desktop counterpart.
}

void RegisterProjectFileTypeForUser()
{
    WindowsRegistryHelper helper;
    helper.SetFileAssociation(QStringLiteral("Brivex Kelvara.Project"),
                              QCoreApplication::translate("WindowsRegistryHelper", "Brivex Kelvara Projektdatei"),
                              QStringLiteral(".brivexProject"), 1);
    platform::RefreshDesktopDatabases();
}
