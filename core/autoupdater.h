#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace velorin::util {

// The program's way of keeping itself up to date. The application state runs a silent
// check once start-up is ready, the settings window runs the check the rider asks for,
// and the main window says when a ride starts and ends: nothing about an update may
// interrupt a ride.
class AutoUpdater : public QObject {
    Q_OBJECT
public:
    using BetaPredicate = std::function<bool()>;

    explicit AutoUpdater(QObject* parent = nullptr);
    ~AutoUpdater() override;

    // The check the rider asked for: it reports its outcome whatever it is.
    virtual void checkForUpdates() = 0;
    // A silent check: the rider hears of it only when there is something new.
    virtual void checkForUpdatesInBackground() = 0;
    virtual void setRideInProgress(bool rideInProgress);

    // Asked each time a feed is chosen, not when it is set; true sends the rider to
    // the beta feed.
    void setBetaPredicate(BetaPredicate isBeta) { m_isBeta = std::move(isBeta); }

    // The feed for this rider: the release feed, or for the maker's administrators and
    // testers the same file name with "-beta" before its last ".xml".
    QString feedUrl(const QString& releaseFeed) const;

signals:
    // The update needs the program to end now.
    void shutdownRequested();

private:
    BetaPredicate m_isBeta;
};

} // namespace velorin::util
