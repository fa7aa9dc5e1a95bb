#pragma once

// The rider at a modal window that blocks the test in its own event loop: steps tried in
// order on every turn of that loop, each until it reports done. An action that opens a
// window or a box of its own is posted (a queued call), so that the script goes on inside
// the loop of that one. A script that stalls closes every window after a bound of real
// time, so the blocked call returns and the test can fail on timedOut() instead of hanging.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickView>
#include <QTimer>
#include <QWindow>

#include <deque>
#include <functional>

namespace velorin::test {

// The visible Qt Quick window of that title, or null.
inline QQuickView* openQuickWindow(const QString& title)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* view = qobject_cast<QQuickView*>(window); view && view->isVisible() && view->title() == title)
            return view;
    }
    return nullptr;
}

// The object a window's page reads under that name.
template <class T>
T* contextObject(QQuickView* view, const char* name)
{
    return view ? qobject_cast<T*>(view->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>())
                : nullptr;
}

class RiderScript {
public:
    // As long as a save on a loaded machine under the sanitizers may take.
    static constexpr int boundMs = 60000;

    RiderScript()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { tick(); });
        m_timer.start();
        m_sinceLastStep.start();
    }

    // A step that is done once it returns true.
    RiderScript& then(std::function<bool()> step)
    {
        m_steps.push_back(std::move(step));
        return *this;
    }

    // Waits for the window of that title to be open, then acts on it once.
    RiderScript& atWindow(const QString& title, std::function<void(QQuickView*)> act)
    {
        return then([title, act = std::move(act)]() {
            QQuickView* view = openQuickWindow(title);
            if (view)
                act(view);
            return view != nullptr;
        });
    }

    bool isDone() const { return m_steps.empty(); }
    bool timedOut() const { return m_timedOut; }
    int stepsDone() const { return m_done; }

private:
    void tick()
    {
        if (m_steps.empty() || m_inStep)
            return;
        m_inStep = true;
        // A step that opened a loop of its own after all is not tried again from inside it.
        const bool done = m_steps.front()();
        m_inStep = false;
        if (done) {
            m_steps.pop_front();
            ++m_done;
            m_sinceLastStep.restart();
        } else if (m_sinceLastStep.elapsed() > boundMs) {
            m_timedOut = true;
            m_steps.clear();
            for (QWindow* window : QGuiApplication::topLevelWindows())
                window->close();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_sinceLastStep;
    std::deque<std::function<bool()>> m_steps;
    bool m_inStep = false;
    bool m_timedOut = false;
    int m_done = 0;
};

} // namespace velorin::test
