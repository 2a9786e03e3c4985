#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

// Runs `act` on the modal widget of type W as soon as there is one, while
// the returned timer lives.
template <typename W>
std::unique_ptr<QTimer> WhenModal(std::function<void(W&)> act) {
  auto poll = std::make_unique<QTimer>();
  QTimer* timer = poll.get();
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    if (auto* widget = qobject_cast<W*>(QApplication::activeModalWidget())) {
      timer->stop();
      act(*widget);
    }
  });
  timer->start(10);
  return poll;
}
