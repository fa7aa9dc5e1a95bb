#pragma once

#include <QObject>
#include <QString>

namespace velorin::demo {
class DemoService;
}

class OutsideText;

// What the training scenes take from the demo service: its plan catalogue and plans handed
// to the scene's training backend (the pages' fake, "trainingBackend"), read by the real
// builders on today's date, as the demo service dates them.
class TrainingScenes : public QObject {
    Q_OBJECT

public:
    TrainingScenes(velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent = nullptr);

    // The service's plan catalogue.
    Q_INVOKABLE void showCatalogue(QObject* backend) const;
    // The plan of that slug opened, loading until answered.
    Q_INVOKABLE void openPlan(QObject* backend, const QString& slug) const;
    // Its answer read.
    Q_INVOKABLE void answerPlan(QObject* backend, const QString& slug) const;
    // The service's workout library at the backend's FTP.
    Q_INVOKABLE void showLibrary(QObject* backend) const;
    // The demo rider's own plan as the service tells it today: the plan, its schedule and the next session.
    Q_INVOKABLE void showRiderPlan(QObject* backend) const;

private:
    velorin::demo::DemoService& m_service;
    const OutsideText& m_outside;
};
