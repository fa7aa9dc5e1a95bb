#pragma once

#include <QDate>
#include <QObject>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace velorin::test {

// The challenges backend as the challenges page and the challenge view know it (the value
// "challengesBackend" of the pages' contexts), for their page tests and screenshot scenes:
// the real one's properties and signals, every call a page makes written down, and what the
// real one does at once on a call (a refresh starts loading unless a load runs, opening a
// challenge empties the view and starts loading it, closing empties it, a ride opens only
// when the catalogue has it). What the service answers comes from the test: in the
// service's own shape, read by the real backend's builders (answerList, answerChallenge),
// or as records made by hand for cases the builders never make (showLists, showChallenge).
class FakeChallengesBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList live READ live NOTIFY listChanged)
    Q_PROPERTY(QVariantList upcoming READ upcoming NOTIFY listChanged)
    Q_PROPERTY(QVariantList past READ past NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(bool signedIn READ signedIn WRITE setSignedIn NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap challenge READ challenge NOTIFY detailChanged)
    Q_PROPERTY(QVariantList rides READ rides NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap fastest READ fastest NOTIFY detailChanged)
    Q_PROPERTY(QVariantMap distance READ distance NOTIFY detailChanged)
    Q_PROPERTY(bool detailOpen READ detailOpen NOTIFY detailChanged)
    Q_PROPERTY(bool detailLoading READ detailLoading NOTIFY detailChanged)
    Q_PROPERTY(bool detailFailed READ detailFailed NOTIFY detailChanged)
    // The test's side.
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)
    Q_PROPERTY(int listRequests READ listRequests NOTIFY called)
    // The day the answers are read on; the current clock's to start with.
    Q_PROPERTY(QDate today READ today WRITE setToday)

public:
    explicit FakeChallengesBackend(QObject* parent = nullptr);

    QVariantList live() const { return m_live; }
    QVariantList upcoming() const { return m_upcoming; }
    QVariantList past() const { return m_past; }
    bool loading() const { return m_loading; }
    bool loaded() const { return m_loaded; }
    bool failed() const { return m_listFailed && !m_loaded; }
    bool signedIn() const { return m_signedIn; }
    void setSignedIn(bool signedIn)
    {
        m_signedIn = signedIn;
        emit stateChanged();
    }
    QVariantMap challenge() const { return m_challenge; }
    QVariantList rides() const { return m_rides; }
    QVariantMap fastest() const { return m_fastest; }
    QVariantMap distance() const { return m_distance; }
    bool detailOpen() const { return m_detailOpen; }
    bool detailLoading() const { return m_detailLoading; }
    bool detailFailed() const { return m_detailFailed; }

    // Each call of a page as "name(argument, ...)", in order.
    QStringList calls() const { return m_calls; }
    // The list requests a refresh sent (one that came while a load ran sent none).
    int listRequests() const { return m_listRequests; }
    QDate today() const { return m_today; }
    void setToday(const QDate& day) { m_today = day; }

    // What the pages call, by the real backend's names.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void setActive(bool active);
    Q_INVOKABLE void openChallenge(int challengeId);
    Q_INVOKABLE void closeChallenge();
    Q_INVOKABLE bool openRide(int rideId);
    Q_INVOKABLE void openUrl(const QString& url);

    Q_INVOKABLE void clearCalls();
    // The list's answer, a body of the service ({"challenges": {"live": [...], ...}}); one
    // without a challenges object fails as the real backend fails it.
    Q_INVOKABLE void answerList(const QVariantMap& reply);
    Q_INVOKABLE void failList();
    // The three lists as they are given, as a successful load.
    Q_INVOKABLE void showLists(const QVariantList& live, const QVariantList& upcoming, const QVariantList& past);
    // The open challenge's answer ({"challenge": {...}}), applied in place of what shows, as
    // the first answer and as a reload after a ride alike; one without a challenge fails.
    Q_INVOKABLE void answerChallenge(const QVariantMap& reply);
    Q_INVOKABLE void failChallenge();
    // The open challenge as it is given, as an answer.
    Q_INVOKABLE void showChallenge(const QVariantMap& challenge, const QVariantList& rides,
                                   const QVariantMap& fastest, const QVariantMap& distance);
    // The catalogue's web rides ({"rideID": n, "imageUrl": "..."}): the rides of an answer
    // that it holds can be opened and show its pictures.
    Q_INVOKABLE void setCatalogue(const QVariantList& rides);

signals:
    void listChanged();
    void stateChanged();
    void detailChanged();
    void called();

private:
    void record(const QString& call);
    void emptyDetail();

    QVariantList m_live;
    QVariantList m_upcoming;
    QVariantList m_past;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_listFailed = false;
    bool m_signedIn = true;
    QVariantMap m_challenge;
    QVariantList m_rides;
    QVariantMap m_fastest;
    QVariantMap m_distance;
    bool m_detailOpen = false;
    bool m_detailLoading = false;
    bool m_detailFailed = false;
    QStringList m_calls;
    int m_listRequests = 0;
    QDate m_today;
    // Ride id to its picture's address.
    QHash<int, QString> m_catalogue;
};

} // namespace velorin::test
