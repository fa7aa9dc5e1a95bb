/*
 * Checks how a live session is read from JSON, alone and in a list, and how Competitor shortens a
 * name. In these rows a field that cannot be used becomes 0, an empty name or no ride, and
 * isValid() tells afterwards whether the result is a session. That takes a session id and a name,
 * while the ride is optional.
 */
#include "model/competitor.h"
#include "model/livesession.h"

#include <QJsonDocument>
#include <QTest>

#include <optional>

using velorin::model::LiveSession;

class LiveSessionTest : public QObject {
    Q_OBJECT

private slots:
    void readFromSessionObject_data();
    void readFromSessionObject();
    void listKeepsEveryElementInOrder();
    void shortName_data();
    void shortName();
};

void LiveSessionTest::readFromSessionObject_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<LiveSession>("expected");
    QTest::addColumn<bool>("valid");
    // The uid is above the 32-bit range, so it has to be read and held as a 64-bit number.
    QTest::newRow("on a ride") << R"({"sid": 25, "uid": 9000000001, "name": "Anna", "rideId": 311})"
                               << LiveSession(25, 9000000001, "Anna", 311) << true;
    // Ride ids that are 0, negative, fractional or absent are treated alike: the session has no
    // ride but stays valid.
    QTest::newRow("ride 0") << R"({"sid": 25, "uid": 7, "name": "Anna", "rideId": 0})"
                            << LiveSession(25, 7, "Anna", std::nullopt) << true;
    QTest::newRow("negative ride") << R"({"sid": 25, "uid": 7, "name": "Anna", "rideId": -3})"
                                   << LiveSession(25, 7, "Anna", std::nullopt) << true;
    QTest::newRow("fractional ride") << R"({"sid": 25, "uid": 7, "name": "Anna", "rideId": 3.5})"
                                     << LiveSession(25, 7, "Anna", std::nullopt) << true;
    QTest::newRow("no ride") << R"({"sid": 25, "uid": 7, "name": "Anna"})"
                             << LiveSession(25, 7, "Anna", std::nullopt) << true;
    QTest::newRow("no session") << R"({"sid": 0, "uid": 7, "name": "Anna", "rideId": 311})"
                                << LiveSession(0, 7, "Anna", 311) << false;
    QTest::newRow("no name") << R"({"sid": 25, "uid": 7, "name": "", "rideId": 311})"
                             << LiveSession(25, 7, "", 311) << false;
    // A number is not turned into text, so the name stays empty and the session is invalid.
    QTest::newRow("name not text") << R"({"sid": 25, "uid": 7, "name": 42})" << LiveSession(25, 7, "", std::nullopt)
                                   << false;
    QTest::newRow("empty object") << "{}" << LiveSession() << false;
}

void LiveSessionTest::readFromSessionObject()
{
    QFETCH(QString, json);
    QFETCH(LiveSession, expected);
    QFETCH(bool, valid);
    const LiveSession read = LiveSession::fromJson(QJsonDocument::fromJson(json.toUtf8()).object());
    QCOMPARE(read, expected);
    QCOMPARE(read.isValid(), valid);
}

void LiveSessionTest::listKeepsEveryElementInOrder()
{
    const QJsonArray sessions
        = QJsonDocument::fromJson(R"([{"sid": 3, "name": "C"}, 17, {"sid": 0, "name": ""}, {"sid": 1, "name": "A"}])")
              .array();
    const std::vector<LiveSession> read = LiveSession::listFromJson(sessions);
    // The bare 17 and the object with empty values both become a default session instead of being
    // dropped, so the element at index 3 of the array is still at index 3 of the result.
    const std::vector<LiveSession> expected{LiveSession(3, 0, "C", std::nullopt), LiveSession(),
                                            LiveSession(), LiveSession(1, 0, "A", std::nullopt)};
    QVERIFY(read == expected);
    // Two sessions differ by their ride alone when one has none.
    QVERIFY(LiveSession(3, 0, "C", 0) != LiveSession(3, 0, "C", std::nullopt));
}

void LiveSessionTest::shortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("one word") << "Anna" << int(Competitor::Live) << "Anna";
    // Words before the last shrink to their first character and are joined without blanks; the
    // last one stays whole after a blank.
    QTest::newRow("three words") << "Jan van Dijk" << int(Competitor::Recorded) << "Jv Dijk";
    QTest::newRow("hyphen") << "Anna-Lena Meyer" << int(Competitor::Live) << "AL Meyer";
    QTest::newRow("dot and blank") << "Dr. Who" << int(Competitor::Live) << "D Who";
    // An accented letter does not belong to a word but ends it: "Jos" gives J, and the surname
    // falls apart into N and ez, of which ez is the last word.
    QTest::newRow("accented letters split") << "José Núñez" << int(Competitor::Live) << "JN ez";
    QTest::newRow("underscore and digits stay") << "rider_42 x" << int(Competitor::Live) << "r x";
    // The blank ends the word, so Anna is no longer the last one and shrinks; what follows the
    // blank is empty.
    QTest::newRow("trailing blank") << "Anna " << int(Competitor::Live) << "A ";
    QTest::newRow("empty") << "" << int(Competitor::Live) << "";
    // Shortened like a rider's name, this would be "FlJv Dijk".
    QTest::newRow("fastest lap pacer") << "Fastest lap: Jan van Dijk" << int(Competitor::FastestLapPacer)
                                       << "Fastest lap: Jan van Dijk";
    QTest::newRow("coach pacer") << "Coach" << int(Competitor::CoachPacer) << "Coach W200";
}

void LiveSessionTest::shortName()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, shortName);
    // Each row gets a power of 200, but only the coach pacer shows it, as W200.
    const Competitor competitor = Competitor(10025, name, 70.0, QDate(2026, 1, 1), Qt::cyan, type).withPower(200);
    QCOMPARE(competitor.shortName(), shortName);
}

QTEST_GUILESS_MAIN(LiveSessionTest)
#include "tst_livesession.moc"
