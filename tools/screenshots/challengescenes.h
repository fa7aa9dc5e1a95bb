#pragma once

#include <QObject>

namespace velorin::demo {
class DemoService;
}

class OutsideText;

// What the challenge scenes take from the demo service: its challenge list and its
// challenges handed to the scene's challenges backend (the pages' fake, "challengesBackend"),
// read by the real builders on today's date, as the demo service dates them, with the demo
// catalogue's rides and their pictures.
class ChallengeScenes : public QObject {
    Q_OBJECT

public:
    ChallengeScenes(const velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent = nullptr);

    // The list as loaded.
    Q_INVOKABLE void showList(QObject* backend) const;
    // The challenge opened and loaded.
    Q_INVOKABLE void showChallenge(QObject* backend, int challengeId) const;

private:
    const velorin::demo::DemoService& m_service;
    const OutsideText& m_outside;
};
