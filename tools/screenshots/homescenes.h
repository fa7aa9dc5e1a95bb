#pragma once

#include <QObject>

namespace velorin::demo {
class DemoService;
}

class OutsideText;

// What the home scenes take from the demo service: its home feed, its posts, the demo
// catalogue's scheduled, top-rated and newest rides and the rider's training plan, read by
// the real builders of the home and training backends and set on the pages' fakes of those
// backends ("homeBackend", "trainingBackend").
class HomeScenes : public QObject {
    Q_OBJECT

public:
    HomeScenes(const velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent = nullptr);

    // The home data as loaded: a new rider has no rides, challenges, progress nor plan yet.
    Q_INVOKABLE void showHome(QObject* home, QObject* training, bool newRider) const;
    // The article of that slug opened and loaded.
    Q_INVOKABLE void showArticle(QObject* home, const QString& slug) const;

private:
    const velorin::demo::DemoService& m_service;
    const OutsideText& m_outside;
};
