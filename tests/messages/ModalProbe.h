#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window of type W from inside its modal loop: polls
// (without sleeping) until one is active, then hands it to answer, which must
// close it.
template <class W> class ModalProbe {
public:
    explicit ModalProbe(std::function<void(W*)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
                m_timer.stop();
                ++m_answered;
                m_answer(w);
            }
        });
        m_timer.start(5);
    }
    int answered() const { return m_answered; }

private:
    std::function<void(W*)> m_answer;
    QTimer m_timer;
    int m_answered = 0;
};
