#pragma once

#include "dadozarev/backendservices.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the shell's web pages (home, challenges) show alike: figures in the rider's unit
// system and the default locale, dates, facts joined in one line, and the one kind of link
// those pages open.
namespace velorin::dadozarev {

// Facts inside one text are joined with two blanks, a middle dot and two blanks.
QString joinedFacts(const QStringList& facts);

// A number text of the C form ("1234.50", "-3") written again in the default locale, with its
// digit grouping, decimal separator and as many decimals as the text had; any other text is
// only trimmed.
QString localisedNumberText(const QString& text);

// "1,234.50 km" or "767.10 mi": a distance given in kilometres, in the rider's large unit with
// two decimals.
QString distanceText(double kilometres);
// "850 m" or "2,789 ft": an elevation given in metres, whole, in the rider's display unit.
QString elevationText(double metres);

// "3 Mar 2026" in the default locale; empty for an invalid date.
QString pageDateText(const QDate& date);

// Opens the text as a page of the maker's web site when it is an https link to the site's
// host or one of its sub-domains (hosts matched as openOutsideLink matches them); any other
// text is ignored without a word, and then nothing opens.
void openMakerSitePage(const BackendServices& services, const QString& text);

} // namespace velorin::dadozarev
