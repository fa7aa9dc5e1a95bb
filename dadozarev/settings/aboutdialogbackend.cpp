/*
 * Hands the running build's version, as text, to the property the About pane reads.
 */
#include "dadozarev/settings/aboutdialogbackend.h"

#include "core/buildversion.h"

AboutDialogBackend::AboutDialogBackend(QObject* parent)
    : QObject(parent)
{ }

QString AboutDialogBackend::appVersion() const
{
    return BuildVersion::current().toString();
}

#include "moc_aboutdialogbackend.cpp"
