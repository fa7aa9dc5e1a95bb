#pragma once

#include "model/reallifevideo.h"

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// What the challenges page and the view of one challenge show, made from the service's
// challenge list and challenge: plain maps and lists for the pages to bind to. Every figure
// of a challenge (rides done, days left, badge, boards) comes from the service; these turn
// raw values into texts and shares. Translated texts are the challenges backend's.
namespace velorin::dadozarev::challenges {

// A web ride of the catalogue by its id; an invalid route when there is none.
using RideLookup = std::function<RealLifeVideo(int rideId)>;

// The cards of the list's three bands, each in the service's order.
struct Bands {
    QVariantList live;
    QVariantList upcoming;
    QVariantList past;
};

// The most cards of a band that are read: the page lays every card out.
inline constexpr qsizetype maximumBandCards = 100;
// The most rides of a challenge, and rows of a board, that are read: the view pages through them.
inline constexpr qsizetype maximumDetailRows = 1000;

// The bands of the list object (the answer's "challenges"); a missing band is empty.
Bands bandsFrom(const QJsonObject& list, const QDate& today);

// One challenge as a card of the band named by the status; the share of its period gone by
// is counted up to today.
QVariantMap challengeCard(const QJsonObject& challenge, const QString& status, const QDate& today);

// "3 Mar – 28 Apr 2026", "20 Dec 2025 – 10 Jan 2026", or the end alone when the start is not
// known; empty without an end.
QString dateRangeText(const QDate& start, const QDate& end);
// How much of a live challenge's period has gone by on that day, 0 to 1; 1 for a past one,
// 0 for any other.
double elapsedShare(const QString& status, const QDate& start, const QDate& end, const QDate& today);
// The rider's share of the challenge's rides, 0 to 1; 0 when either count is unknown.
double progressShare(int totalRides, int doneRides);

// The open challenge: its card with its web page and totals, its rides and its two boards.
struct Detail {
    QVariantMap challenge;
    QVariantList rides;
    QVariantMap fastest;
    QVariantMap distance;
};

// The answer's "challenge" object read whole; each ride is looked up in the catalogue now.
// The totals count every ride, in the catalogue or not.
Detail detailFrom(const QJsonObject& challenge, const QDate& today, const RideLookup& findRide);

QVariantMap rideRow(const QJsonObject& ride, const RideLookup& findRide);
// A board: its rows, how many riders are on it, and the rider's own row or a null value.
QVariantMap leaderboard(const QJsonObject& board);
QVariantMap boardRow(const QJsonObject& row);

// "1:02:05": whole hours, then minutes and seconds of two digits; a negative time reads as 0.
QString rideTimeText(qint64 seconds);
// "850 (Hard)": the score, then its level's name; empty for a score below 1.
QString difficultyText(int score);

} // namespace velorin::dadozarev::challenges
