#pragma once

#include "model/reallifevideo.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the dialog pages read of their backends, for page tests and screenshot scenes: every
// member the page reads is writable, and every call it makes is recorded. Page tests get
// them as the pages' named fakes ("ert", "srd", "msgbox"); scenes make them as the types
// FakeEndRunBackend, FakeSaveRideBackend and FakeMessageBox of the module "velorinox.test".
namespace velorin::test {

// The end-of-ride page's "ert". Its summary is a real one (RideScene.rideSummary).
class FakeEndRunBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString savePath MEMBER m_savePath NOTIFY changed)
    Q_PROPERTY(bool showFeedback MEMBER m_showFeedback NOTIFY changed)
    Q_PROPERTY(bool showCoolDown MEMBER m_showCoolDown NOTIFY changed)
    Q_PROPERTY(bool showCancel MEMBER m_showCancel NOTIFY changed)
    Q_PROPERTY(int rating READ rating WRITE setRating NOTIFY ratingChanged)
    Q_PROPERTY(bool favorite READ favorite WRITE setFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(QObject* summary MEMBER m_summary NOTIFY changed)
    Q_PROPERTY(QString summaryNote MEMBER m_summaryNote NOTIFY changed)
    Q_PROPERTY(RealLifeVideo rlv MEMBER m_rlv NOTIFY changed)
    Q_PROPERTY(double courseStartDistance MEMBER m_courseStartDistance NOTIFY changed)
    Q_PROPERTY(double courseEndDistance MEMBER m_courseEndDistance NOTIFY changed)
    Q_PROPERTY(bool hasLeaderboard MEMBER m_hasLeaderboard NOTIFY leaderboardChanged)
    Q_PROPERTY(QString positionText MEMBER m_positionText NOTIFY leaderboardChanged)
    Q_PROPERTY(QString gapText MEMBER m_gapText NOTIFY leaderboardChanged)
    Q_PROPERTY(bool isPersonalBest MEMBER m_isPersonalBest NOTIFY leaderboardChanged)
    Q_PROPERTY(bool hasStandingsList MEMBER m_hasStandingsList NOTIFY leaderboardChanged)
    Q_PROPERTY(QVariantList standings MEMBER m_standings NOTIFY leaderboardChanged)
    // The page's calls so far, by name ("requestSave", ...), in order.
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)
    // The rating and favourite writes so far, in order, as "rating=3" and "favorite=true".
    Q_PROPERTY(QStringList writes READ writes NOTIFY called)

public:
    using QObject::QObject;

    QStringList calls() const { return m_calls; }
    QStringList writes() const { return m_writes; }
    int rating() const { return m_rating; }
    bool favorite() const { return m_favorite; }
    // As the backend: an equal value is kept without a signal (the write is recorded all the same).
    void setRating(int rating)
    {
        m_writes.append(QStringLiteral("rating=%1").arg(rating));
        emit called();
        if (rating == m_rating)
            return;
        m_rating = rating;
        emit ratingChanged();
    }
    void setFavorite(bool favorite)
    {
        m_writes.append(QStringLiteral("favorite=%1").arg(favorite ? QStringLiteral("true") : QStringLiteral("false")));
        emit called();
        if (favorite == m_favorite)
            return;
        m_favorite = favorite;
        emit favoriteChanged();
    }

    Q_INVOKABLE void requestSave() { record(QStringLiteral("requestSave")); }
    Q_INVOKABLE void requestDiscard() { record(QStringLiteral("requestDiscard")); }
    Q_INVOKABLE void requestContinue() { record(QStringLiteral("requestContinue")); }
    Q_INVOKABLE void requestCoolDown() { record(QStringLiteral("requestCoolDown")); }
    Q_INVOKABLE void clearCalls()
    {
        m_calls.clear();
        m_writes.clear();
        emit called();
    }

signals:
    void changed();
    void ratingChanged();
    void favoriteChanged();
    void leaderboardChanged();
    void called();

private:
    void record(const QString& call)
    {
        m_calls.append(call);
        emit called();
    }

    QString m_title;
    QString m_savePath;
    bool m_showFeedback = false;
    bool m_showCoolDown = false;
    bool m_showCancel = false;
    int m_rating = 0;
    bool m_favorite = false;
    QObject* m_summary = nullptr;
    QString m_summaryNote;
    RealLifeVideo m_rlv;
    double m_courseStartDistance = -1.0;
    double m_courseEndDistance = -1.0;
    bool m_hasLeaderboard = false;
    QString m_positionText;
    QString m_gapText;
    bool m_isPersonalBest = false;
    bool m_hasStandingsList = false;
    QVariantList m_standings;
    QStringList m_calls;
    QStringList m_writes;
};

// The save page's "srd": the step and the bar as the test sets them; start() counted.
class FakeSaveRideBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)
    Q_PROPERTY(int progress MEMBER m_progress NOTIFY progressChanged)
    Q_PROPERTY(int starts READ starts NOTIFY started)

public:
    using QObject::QObject;

    int starts() const { return m_starts; }
    Q_INVOKABLE void start()
    {
        ++m_starts;
        emit started();
    }

signals:
    void messageChanged();
    void progressChanged();
    void started();

private:
    QString m_message;
    int m_progress = 0;
    int m_starts = 0;
};

// The message box's "msgbox": what one box shows; every value the page reports is kept.
class FakeMessageBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(int iconType MEMBER m_iconType NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString informativeText MEMBER m_informativeText NOTIFY changed)
    Q_PROPERTY(bool richText MEMBER m_richText NOTIFY changed)
    // Maps of "text", "value" and "isDefault", in row order.
    Q_PROPERTY(QVariantList buttons MEMBER m_buttons NOTIFY changed)
    Q_PROPERTY(QVariantList clicks READ clicks NOTIFY closeRequested)

public:
    using QObject::QObject;

    QVariantList clicks() const { return m_clicks; }

    Q_INVOKABLE void clicked(int value)
    {
        m_clicks.append(value);
        emit closeRequested();
    }

signals:
    void changed();
    void closeRequested();

private:
    int m_iconType = 0;
    QString m_title;
    QString m_text;
    QString m_informativeText;
    bool m_richText = false;
    QVariantList m_buttons;
    QVariantList m_clicks;
};

} // namespace velorin::test
