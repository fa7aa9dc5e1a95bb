/*
 * Stores the mode the caller passes and logs the construction; no video is opened here.
 */
#include "video/genericvideoreader.h"

#include "core/logging.h"

GenericVideoReader::GenericVideoReader(int mode, QObject* parent) : QObject(parent), m_mode(mode)
{
    qCDebug(lcVideo) << "GenericVideoReader: stub constructor (Phase 2a)";
}

#include "moc_genericvideoreader.cpp"
