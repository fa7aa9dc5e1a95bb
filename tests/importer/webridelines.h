/*
 * Writes each ride as its values joined by "|", followed by one space-joined group for each of its
 * video files, and returns the lines in the order of the rides. The order of rides and files is
 * kept, so the same content in a different order compares unequal.
 */
#pragma once

#include "importer/webrideimporter.h"

#include <QStringList>

#include <vector>

namespace velorin::test {

// Every field of the rides, a line a ride, for comparing two readings of one answer.
inline QStringList webRideLines(const std::vector<importer::WebRideImporter::Ride>& rides)
{
    QStringList lines;
    for (const importer::WebRideImporter::Ride& ride : rides) {
        // A value takes part in the comparison by standing in this list; a new ride field has to
        // be added here, or two readings that differ in it still compare equal.
        QStringList fields{QString::number(ride.rideId), ride.name, ride.country, ride.releaseDate.toString(Qt::ISODate),
                           QString::number(ride.difficulty), QString::number(ride.estimatedRideTime),
                           QString::number(ride.favorite), QString::number(ride.popularity),
                           QString::number(ride.rating), QString::number(ride.completed),
                           QString::number(ride.scheduled), ride.videoDemoUrl, QString::number(ride.freeRide),
                           QString::number(ride.loop), QString::number(ride.videoFrameRate),
                           QString::number(ride.rideType), QString::number(ride.maxSpeed), ride.controlFileUrl,
                           ride.thumbUrl, QString::number(ride.videoSaturation)};
        for (const importer::WebRideImporter::VideoFile& file : ride.videoFiles) {
            // The inner list is joined first, so a file becomes a single field such as "file 7
            // clip mp4 1200 720 5000".
            fields << QStringList{QStringLiteral("file"), QString::number(file.videoFileId), file.name,
                                  file.formatName, QString::number(file.effectiveBitRate),
                                  QString::number(file.resolution), QString::number(file.size)}
                          .join(QLatin1Char(' '));
        }
        lines << fields.join(QLatin1Char('|'));
    }
    return lines;
}

} // namespace velorin::test
