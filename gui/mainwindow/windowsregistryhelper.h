#pragma once
// The user's own registration of the project file type. Values are written
// as class keys; on this desktop the platform layer turns them into the MIME
// type, the desktop entry and the default application.
#include <QString>

class WindowsRegistryHelper
{
public:
    // Writes one value; an empty value name is the key's unnamed value. A
    // failure shows the warning "Error in setting Registry values".
    bool SetClassesValue(QString key, const QString& data, const QString& valueName);
    // Description, icon and open command of the class, the same for the
    // program, then the extension unless another program owns it.
    void SetFileAssociation(const QString& progId, const QString& description, const QString& extension,
                            int iconIndex);
};

// The program's own project file type, registered at every normal start.
void RegisterProjectFileTypeForUser();
