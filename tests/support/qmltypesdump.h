#pragma once

#include "app/uiregistrations.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velorin::test {

// The UI module's C++ types described for qmllint, which cannot see registrations made at run
// time: a qmldir and a qmltypes file of the module "velorinox" with every registered type, the
// classes it derives from and the classes its properties, methods and signals name, down to
// the framework's own classes (which qmllint knows from the framework's modules).
struct UiModuleDescription {
    QByteArray qmldir;
    QByteArray qmltypes;
};
UiModuleDescription describeUiModule(const QList<maingui::UiType>& types);

// Writes the description of the registered types as <folder>/velorinox/qmldir and
// velorinox.qmltypes, for qmllint's -I <folder>; false when it cannot be written.
bool writeUiModuleDescription(const QString& folder);

} // namespace velorin::test
